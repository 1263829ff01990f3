// "Editor Options", "Customise" and "About Quillet", driven by their object names.
#include <QCheckBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <optional>
#include <utility>
#include <vector>

#include "core/settings.h"
#include "workspace/toolbar_flags.h"
#include "workspace/widgets/EdtSet.h"
#include "workspace/widgets/ExfAbout.h"
#include "workspace/widgets/ExfToolDlg.h"
#include "testing/widgets/widget_driving.h"

using quillet::TAbtDlg;
using quillet::TEdtSetDlg;
using quillet::ToolbarFlags;
using quillet::TSettings;
using quillet::TToolDlg;
using quillet::testing::Child;

namespace {

// Walks only the radio buttons inside the group box named TpSrtGrp and matches their caption
// exactly. If no caption matches, qFatal ends the whole run, so a renamed button fails loudly
// instead of handing back a null pointer.
QRadioButton* SortButton(QWidget& dialog, const char* text) {
  for (QRadioButton* button : Child<QGroupBox>(dialog, "TpSrtGrp")->findChildren<QRadioButton*>())
    if (button->text() == QLatin1String(text)) return button;
  qFatal("no sort button %s", text);
}

// The three ways a user can close a dialog. Used as a data column so one test body runs once for
// each way.
enum class CloseWay { ExitButton, Frame, Escape };

// Each way takes a different route through QDialog. Clicking OKBtn goes through the button's
// handler. close() is what the window frame's close button triggers. Escape is turned into
// reject() by QDialog.
void CloseDialog(QDialog& dialog, CloseWay way) {
  switch (way) {
    case CloseWay::ExitButton: QTest::mouseClick(Child<QPushButton>(dialog, "OKBtn"), Qt::LeftButton); break;
    case CloseWay::Frame: dialog.close(); break;
    case CloseWay::Escape: QTest::keyClick(&dialog, Qt::Key_Escape); break;
  }
}

}  // namespace

// Lets QTest::addColumn<CloseWay> and QFETCH store the enum inside a QVariant. Without it the
// data-driven close test would not compile.
Q_DECLARE_METATYPE(CloseWay)

class OptionsDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // ---- Editor Options ----

  void editorOptionsLayout() {
    // The empty braces given to TEdtSetDlg are the font-apply callback slot, which other tests
    // fill with a lambda. Here no callback is installed.
    TSettings settings;
    TEdtSetDlg dialog(settings, {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Editor Options"));
    // Equal minimum and maximum sizes are how a fixed-size dialog shows through Qt.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());  // fixed size
    auto* exit = Child<QPushButton>(dialog, "OKBtn");
    QCOMPARE(exit->text(), QStringLiteral("EXIT"));
    // Being the default button means Enter in the dialog acts like EXIT.
    QVERIFY(exit->isDefault());
    QCOMPARE(Child<QPushButton>(dialog, "ChngFntBtn")->text(), QStringLiteral("Change Font"));
    QCOMPARE(Child<QGroupBox>(dialog, "TpSrtGrp")->title(), QStringLiteral("Isotope and Compound Sort Type"));
    QCOMPARE(Child<QCheckBox>(dialog, "ExtChBx")->text(), QStringLiteral("Use Extinct Codes for Searching"));
    QCOMPARE(Child<QCheckBox>(dialog, "ObsChBx")->text(), QStringLiteral("Use Obsolete Codes for Searching"));
    // "By Charge" and "By Name" stand side by side.
    const QRadioButton* byCharge = SortButton(dialog, "By Charge");
    const QRadioButton* byName = SortButton(dialog, "By Name");
    // Same y and a smaller x means both buttons sit on one row, with By Charge on the left.
    QCOMPARE(byCharge->y(), byName->y());
    QVERIFY(byCharge->x() < byName->x());
    // The dictionary group is found by its title rather than an object name. It passes only if
    // some group titled "Dictionary Options" actually contains the obsolete-codes box.
    bool dictionaryGroup = false;
    for (const QGroupBox* group : dialog.findChildren<QGroupBox*>())
      dictionaryGroup |= group->title() == QLatin1String("Dictionary Options") && group->isAncestorOf(Child<QCheckBox>(dialog, "ObsChBx"));
    QVERIFY(dictionaryGroup);
    QCOMPARE(Child<QCheckBox>(dialog, "CntChBx")->text(),
             QStringLiteral("Keep record counts and identifications up to date when saving"));
    // Relies on a default-constructed TSettings having KeepCountsOnSave set.
    QVERIFY(Child<QCheckBox>(dialog, "CntChBx")->isChecked());  // on by default
  }

  // The saving option is shown as set and taken when the dialog closes.
  void editorOptionsSavingChoice() {
    TSettings settings;
    settings.KeepCountsOnSave = false;
    TEdtSetDlg dialog(settings, {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* box = Child<QCheckBox>(dialog, "CntChBx");
    QVERIFY(!box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton);
    // The click only changes the check box. The setting is still false until the dialog closes and
    // copies its widgets back.
    QCOMPARE(settings.KeepCountsOnSave, false);
    CloseDialog(dialog, CloseWay::ExitButton);
    QCOMPARE(settings.KeepCountsOnSave, true);
  }

  // A sort value of 0 means By Charge and any other value means By Name, as the checks in the test
  // body show.
  void editorOptionsShowCurrentValues_data() {
    QTest::addColumn<QString>("font");
    QTest::addColumn<int>("sort");
    QTest::addColumn<bool>("extinct");
    QTest::addColumn<bool>("obsolete");
    QTest::newRow("first run") << "Courier New" << 0 << true << true;
    QTest::newRow("by name, no extinct") << "Liberation Mono" << 1 << false << true;
    QTest::newRow("neither") << "DejaVu Sans Mono" << 1 << false << false;
    QTest::newRow("only extinct") << "Courier New" << 0 << true << false;
  }

  void editorOptionsShowCurrentValues() {
    QFETCH(QString, font);
    QFETCH(int, sort);
    QFETCH(bool, extinct);
    QFETCH(bool, obsolete);
    TSettings settings;
    settings.FontName = font.toStdString();
    settings.ElementSort = sort;
    settings.ExtinctUse = extinct;
    settings.ObsoleteUse = obsolete;
    TEdtSetDlg dialog(settings, {});
    // The dialog is never shown here. Every value must therefore be loaded into the widgets by the
    // constructor itself.
    QCOMPARE(Child<QLabel>(dialog, "FntLbl")->text(), font);
    QCOMPARE(SortButton(dialog, "By Charge")->isChecked(), sort == 0);
    QCOMPARE(SortButton(dialog, "By Name")->isChecked(), sort != 0);
    QCOMPARE(Child<QCheckBox>(dialog, "ExtChBx")->isChecked(), extinct);
    QCOMPARE(Child<QCheckBox>(dialog, "ObsChBx")->isChecked(), obsolete);
  }

  // Escape and the frame normally reject a QDialog. This test holds that even those routes keep
  // the user's choices.
  void editorOptionsKeepChoicesHoweverClosed_data() {
    QTest::addColumn<CloseWay>("way");
    QTest::newRow("EXIT") << CloseWay::ExitButton;
    QTest::newRow("frame") << CloseWay::Frame;
    QTest::newRow("Escape") << CloseWay::Escape;
  }

  void editorOptionsKeepChoicesHoweverClosed() {
    QFETCH(CloseWay, way);
    TSettings settings;
    settings.ExtinctUse = true;
    settings.ObsoleteUse = false;
    // A copy taken before any clicks, so the whole struct can be compared later.
    const TSettings before = settings;
    TEdtSetDlg dialog(settings, {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(SortButton(dialog, "By Name"), Qt::LeftButton);
    QTest::mouseClick(Child<QCheckBox>(dialog, "ExtChBx"), Qt::LeftButton);
    QTest::mouseClick(Child<QCheckBox>(dialog, "ObsChBx"), Qt::LeftButton);
    // Comparing every field proves nothing was written back while the widgets were being changed.
    QCOMPARE(settings, before);  // taken only when the dialog closes
    CloseDialog(dialog, way);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(settings.ElementSort, 1);
    QCOMPARE(settings.ExtinctUse, false);
    QCOMPARE(settings.ObsoleteUse, true);
    // No font was chosen, so the font name must come through the close untouched.
    QCOMPARE(settings.FontName, before.FontName);
  }

  // Unlike the other options, a font change is applied at once, both through the callback and in
  // the settings. It is not held back until close.
  void changeFontAppliesAtOnce() {
    TSettings settings;
    settings.FontName = "Courier New";
    settings.FontSize = 10;
    std::vector<std::pair<QString, int>> applied;
    TEdtSetDlg dialog(settings, [&applied](const QString& family, int size) { applied.emplace_back(family, size); });
    QFont offered;
    // Replaces the real font dialog with a lambda, so no modal window opens. The lambda records
    // which font the editor offered as the starting point.
    dialog.SetFontChooser([&offered](const QFont& current, QWidget*) -> std::optional<QFont> {
      offered = current;
      QFont chosen(QStringLiteral("Liberation Mono"));
      chosen.setPointSize(14);
      return chosen;
    });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(Child<QPushButton>(dialog, "ChngFntBtn"), Qt::LeftButton);
    QCOMPARE(offered.family(), QStringLiteral("Courier New"));
    QCOMPARE(offered.pointSize(), 10);
    // Exactly one callback call, with the chosen family and point size.
    QCOMPARE(applied.size(), std::size_t{1});
    QCOMPARE(applied.front().first, QStringLiteral("Liberation Mono"));
    QCOMPARE(applied.front().second, 14);
    QCOMPARE(settings.FontName, std::string("Liberation Mono"));
    QCOMPARE(settings.FontSize, 14);
    QCOMPARE(Child<QLabel>(dialog, "FntLbl")->text(), QStringLiteral("Liberation Mono"));
    dialog.close();  // the font holds without any other change
    QCOMPARE(settings.FontName, std::string("Liberation Mono"));
    QCOMPARE(settings.FontSize, 14);
  }

  // A chooser that returns nullopt stands for a cancelled font dialog.
  void changeFontCancelledChangesNothing() {
    TSettings settings;
    const TSettings before = settings;
    int applied = 0;
    TEdtSetDlg dialog(settings, [&applied](const QString&, int) { ++applied; });
    dialog.SetFontChooser([](const QFont&, QWidget*) -> std::optional<QFont> { return std::nullopt; });
    QTest::mouseClick(Child<QPushButton>(dialog, "ChngFntBtn"), Qt::LeftButton);
    QCOMPARE(applied, 0);
    // The label still shows the default settings' font name. This relies on a default TSettings
    // naming Courier New.
    QCOMPARE(Child<QLabel>(dialog, "FntLbl")->text(), QStringLiteral("Courier New"));
    dialog.close();
    QCOMPARE(settings, before);
  }

  // Drives the real ChooseFontWithDialog, which blocks in a modal loop. The zero-delay timer fires
  // once that loop is running, so the lambda can inspect and accept the open dialog.
  void fontDialogOffersScalableFontsFromTheCurrentOne() {
    QFont current(QStringLiteral("Liberation Mono"));
    current.setPointSize(12);
    bool seen = false;
    QTimer::singleShot(0, this, [&seen] {
      auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
      // A failed QVERIFY inside the lambda only returns from the lambda. The `seen` flag checked
      // afterwards is what makes such a failure end the test.
      QVERIFY(dialog != nullptr);
      QCOMPARE(dialog->objectName(), QStringLiteral("FntDlg"));
      QVERIFY(dialog->testOption(QFontDialog::ScalableFonts));
      QCOMPARE(dialog->currentFont().family(), QStringLiteral("Liberation Mono"));
      QCOMPARE(dialog->currentFont().pointSize(), 12);
      QVERIFY(!dialog->currentFont().bold());
      QVERIFY(!dialog->currentFont().italic());
      seen = true;
      // Accepting returns the dialog's current font, so the chooser yields the font it was given.
      dialog->accept();
    });
    const std::optional<QFont> chosen = TEdtSetDlg::ChooseFontWithDialog(current, nullptr);
    QVERIFY(seen);
    QVERIFY(chosen.has_value());
    QCOMPARE(chosen->family(), QStringLiteral("Liberation Mono"));

    // Closing a QDialog rejects it, which the chooser must report as an empty optional.
    QTimer::singleShot(0, this, [] { QApplication::activeModalWidget()->close(); });
    QVERIFY(!TEdtSetDlg::ChooseFontWithDialog(current, nullptr).has_value());
  }

  // ---- Customise ----

  void customiseLayout() {
    // Defaults() gives the flag set that the Default button also restores in a later test.
    ToolbarFlags flags = ToolbarFlags::Defaults();
    TToolDlg dialog(flags);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Customise"));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    auto* pages = dialog.findChild<QTabWidget*>();
    QVERIFY(pages != nullptr);
    // West puts the tabs down the left side of the dialog.
    QCOMPARE(pages->tabPosition(), QTabWidget::West);
    QCOMPARE(pages->count(), 2);
    QCOMPARE(pages->tabText(0), QStringLiteral("Toolbars"));
    QCOMPARE(pages->tabText(1), QStringLiteral("Keyword Buttons"));
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(Child<QCheckBox>(dialog, "Tl1ChBx")->text(), QStringLiteral("First Line of Keywords"));
    QCOMPARE(Child<QCheckBox>(dialog, "Tl2ChBx")->text(), QStringLiteral("Second Line of Keywords"));
    QCOMPARE(Child<QCheckBox>(dialog, "Tl3ChBx")->text(), QStringLiteral("Third Line Of Sections"));
    auto* list = Child<QListWidget>(dialog, "BtnLstBx");
    // One list row per kKeywordButtons entry, in the same order and with the same caption. Every
    // row can be ticked.
    QCOMPARE(list->count(), static_cast<int>(quillet::kKeywordButtons.size()));
    for (int i = 0; i < list->count(); ++i) {
      const std::string_view caption = quillet::kKeywordButtons[static_cast<std::size_t>(i)].caption;
      QCOMPARE(list->item(i)->text(), QString::fromLatin1(caption.data(), static_cast<qsizetype>(caption.size())));
      QVERIFY(list->item(i)->flags() & Qt::ItemIsUserCheckable);
    }
    // Pins the caption of row 12 exactly as it stands in the button table.
    QCOMPARE(list->item(12)->text(), QStringLiteral("CURRENT EDTIT"));
    QVERIFY(Child<QPushButton>(dialog, "OKBtn")->isDefault());
    QCOMPARE(Child<QPushButton>(dialog, "CancelBtn")->text(), QStringLiteral("Cancel"));
    QCOMPARE(Child<QPushButton>(dialog, "DfltBtn")->text(), QStringLiteral("Default"));
  }

  void customiseShowsFlags() {
    // Flag sets built from default settings, then changed in the second toolbar row and buttons 0
    // and 33. These show that the dialog reads each flag rather than assuming defaults.
    ToolbarFlags flags = ToolbarFlags::FromSettings(TSettings{});
    flags.rows[1] = false;
    flags.buttons[0] = false;
    flags.buttons[33] = false;
    TToolDlg dialog(flags);
    QVERIFY(Child<QCheckBox>(dialog, "Tl1ChBx")->isChecked());
    QVERIFY(!Child<QCheckBox>(dialog, "Tl2ChBx")->isChecked());
    QVERIFY(Child<QCheckBox>(dialog, "Tl3ChBx")->isChecked());
    auto* list = Child<QListWidget>(dialog, "BtnLstBx");
    for (int i = 0; i < list->count(); ++i)
      QCOMPARE(list->item(i)->checkState() == Qt::Checked, flags.buttons[static_cast<std::size_t>(i)]);
    // Button 17 is already off in flags built from default settings.
    QCOMPARE(list->item(17)->checkState(), Qt::Unchecked);  // RAD-DET, hidden at start
  }

  // Default only resets the widgets. OK then commits them, while Cancel throws away both the reset
  // and the original edits.
  void customiseButtons_data() {
    QTest::addColumn<bool>("pressDefault");
    QTest::addColumn<QString>("closeWith");
    QTest::addColumn<bool>("expectDefaults");
    QTest::newRow("Default then Cancel") << true << "CancelBtn" << false;
    QTest::newRow("Default then OK") << true << "OKBtn" << true;
    QTest::newRow("Cancel alone") << false << "CancelBtn" << false;
  }

  void customiseButtons() {
    QFETCH(bool, pressDefault);
    QFETCH(QString, closeWith);
    QFETCH(bool, expectDefaults);
    ToolbarFlags flags = ToolbarFlags::FromSettings(TSettings{});
    flags.rows[2] = false;
    flags.buttons[5] = false;
    const ToolbarFlags before = flags;
    TToolDlg dialog(flags);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (pressDefault) {
      QTest::mouseClick(Child<QPushButton>(dialog, "DfltBtn"), Qt::LeftButton);
      QVERIFY(dialog.isVisible());  // "Default" leaves the dialog open
      QVERIFY(Child<QCheckBox>(dialog, "Tl3ChBx")->isChecked());
      // After Default, the third-row box and item 26 are ticked again, undoing the changes set up
      // before the dialog opened.
      QCOMPARE(Child<QListWidget>(dialog, "BtnLstBx")->item(26)->checkState(), Qt::Checked);  // HISTORY
      // The caller's flags are untouched while the dialog is still open.
      QCOMPARE(flags, before);
    }
    // The button to close with is looked up by the object name in the data row.
    QTest::mouseClick(dialog.findChild<QPushButton*>(closeWith), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    // OK must end with Accepted and Cancel with Rejected.
    QCOMPARE(dialog.result(), closeWith == QLatin1String("OKBtn") ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(flags, expectDefaults ? ToolbarFlags::Defaults() : before);
  }

  // Entries unticked by keyboard must reach the flags, but only once OK is pressed.
  void customiseOkStoresUntickedEntries() {
    ToolbarFlags flags = ToolbarFlags::Defaults();
    TToolDlg dialog(flags);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(Child<QCheckBox>(dialog, "Tl2ChBx"), Qt::LeftButton);
    auto* pages = dialog.findChild<QTabWidget*>();
    // Shows the Keyword Buttons page so its list is visible and can take keyboard focus.
    pages->setCurrentIndex(1);
    auto* list = Child<QListWidget>(dialog, "BtnLstBx");
    list->setFocus();
    for (const int row : {3, 24, 35}) {  // REFERENCE, CORRECTION, Alteration Flag I
      list->setCurrentRow(row);
      // Space toggles the tick on the current item of a checkable QListWidget row.
      QTest::keyClick(list, Qt::Key_Space);
      QCOMPARE(list->item(row)->checkState(), Qt::Unchecked);
    }
    // Nothing is written to the flags before OK.
    QCOMPARE(flags, ToolbarFlags::Defaults());
    QTest::mouseClick(Child<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
    ToolbarFlags expected = ToolbarFlags::Defaults();
    expected.rows[1] = false;
    // Row index 1 is the second toolbar line, ticked off above through Tl2ChBx.
    expected.buttons[3] = expected.buttons[24] = expected.buttons[35] = false;
    QCOMPARE(flags, expected);
  }

  // ---- About ----

  void aboutShowsProgramVersionAndLicence() {
    TAbtDlg dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About Quillet"));
    // The version must be filled in, not empty and not the "unknown" placeholder.
    QVERIFY(!quillet::QuilletVersion().isEmpty());
    QVERIFY(quillet::QuilletVersion() != QLatin1String("unknown"));
    QString texts;
    // Label texts are joined with line breaks, so "Quillet\n" matches a label whose text ends in
    // the program name.
    for (const QLabel* label : dialog.findChildren<QLabel*>()) texts += label->text() + QLatin1Char('\n');
    QVERIFY(texts.contains(QStringLiteral("Quillet\n")));
    QVERIFY(texts.contains(QStringLiteral("Version ") + quillet::QuilletVersion()));
    QVERIFY(texts.contains(QStringLiteral("GPL-3.0-or-later")));
    const QLabel* picture = Child<QLabel>(dialog, "ProgramIcon");
    QVERIFY(!picture->pixmap().isNull());
    // The picture is painted, not empty: some of its pixels are opaque.
    const QImage image = picture->pixmap().toImage();
    // The pixel at the centre of the picture must not be fully transparent.
    QVERIFY(image.pixelColor(image.width() / 2, image.height() / 2).alpha() > 0);
    QTest::mouseClick(Child<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    // The dialog's only button accepts it.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
  }
};

// QTEST_MAIN creates the QApplication and runs each private slot. Each _data slot feeds the test
// of the same name.
QTEST_MAIN(OptionsDialogsTest)
#include "options_dialogs_test.moc"
