// The heading and units picker THdFrm over the real EXFOR dictionaries (the archive imported once
// into a temporary store), driven by object name as a user would; errors go to a scripted prompter.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "core/prompter.h"
#include "dictionary/data_module.h"
#include "dictionary/widgets/ExfSrch.h"
#include "tables/widgets/ExfHdFrm.h"
#include "testing/widgets/widget_driving.h"

using namespace quillet;
using namespace quillet::testing;

namespace {

std::vector<std::string> Texts(const ScriptedPrompter& prompter) {
  std::vector<std::string> texts;
  for (const auto& message : prompter.Messages()) texts.push_back(message.text);
  return texts;
}

QStringList Items(QComboBox* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
  return items;
}

// The codes of a list's items ("MEV - MeV" gives "MEV").
QStringList Codes(QComboBox* list) {
  QStringList codes;
  for (const QString& item : Items(list)) codes << item.section(QStringLiteral(" - "), 0, 0).trimmed();
  return codes;
}

}  // namespace

class HeadingPickerTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TDtMd> module_;
  std::unique_ptr<QWidget> host_;
  THdFrm* frame_ = nullptr;
  QLineEdit* other_ = nullptr;
  std::unique_ptr<ScriptedPrompter> prompter_;

  // Focus into the units box, as a click or Tab into it does.
  void EnterUnits() {
    ClosePopup();
    frame_->UnitsBox()->lineEdit()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }
  // A click elsewhere first closes the completion list that typing dropped down; the window is
  // the active one again.
  void ClosePopup() {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    host_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(host_.get()));
  }
  // Into the heading box, then the text typed there.
  void TypeHeading(const QString& text) {
    ClosePopup();
    frame_->HeadingBox()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    Type(frame_->HeadingBox(), text);
  }
  // Focus out of both boxes.
  void LeaveBoxes() {
    ClosePopup();
    other_->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }

 private slots:
  void initTestCase() {
    module_ = std::make_unique<TDtMd>();
    std::string error;
    QVERIFY2(module_->DataModuleCreate(RealStorePath(), &error), error.c_str());
  }

  void init() {
    prompter_ = std::make_unique<ScriptedPrompter>();
    host_ = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(host_.get());
    frame_ = new THdFrm(*module_);
    frame_->SetPrompter(prompter_.get());
    other_ = new QLineEdit;
    layout->addWidget(frame_);
    layout->addWidget(other_);
    host_->show();
    host_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(host_.get()));
  }

  void cleanup() { host_.reset(); }

  void captionsAndLists() {
    QCOMPARE(Child<QLabel>(frame_, "HdLbl")->text(), QStringLiteral("Heading :"));
    QCOMPARE(Child<QLabel>(frame_, "UntLbl")->text(), QStringLiteral("Units :"));
    auto* search = Child<QPushButton>(frame_, "SrchBtn");
    QCOMPARE(search->text(), QStringLiteral("Search"));
    QCOMPARE(search->toolTip(), QStringLiteral("Find Data heading in dictionary"));
    auto* headings = Child<QComboBox>(frame_, "HdCmbBx");
    QVERIFY(Codes(headings).contains(QStringLiteral("EN")));
    QVERIFY(Codes(headings).contains(QStringLiteral("DATA")));
    QVERIFY(headings->currentText().isEmpty());
    // Before any heading, every unit is offered.
    auto* units = Child<QComboBox>(frame_, "UntCmbBx");
    QVERIFY2(units->count() > 200, qPrintable(QString::number(units->count())));
    QVERIFY(Codes(units).contains(QStringLiteral("MEV")));
    QVERIFY(Codes(units).contains(QStringLiteral("ADEG")));
  }

  void aHeadingSelectsItsUnitFamily() {
    auto* headings = Child<QComboBox>(frame_, "HdCmbBx");
    auto* units = Child<QComboBox>(frame_, "UntCmbBx");
    const int all = units->count();
    Type(units, QStringLiteral("typed first"));
    TypeHeading(QStringLiteral("en"));
    EnterUnits();
    // EN has the energy units: MEV, EV, KEV..., no angle or cross section unit; the typed units go.
    QVERIFY(units->count() < all);
    QVERIFY(Codes(units).contains(QStringLiteral("MEV")));
    QVERIFY(Codes(units).contains(QStringLiteral("KEV")));
    QVERIFY(!Codes(units).contains(QStringLiteral("ADEG")));
    QVERIFY(!Codes(units).contains(QStringLiteral("MB")));
    QVERIFY(units->currentText().isEmpty());

    // The same heading again keeps the list and what is typed.
    Type(units, QStringLiteral("MEV"));
    headings->setFocus(Qt::TabFocusReason);
    Choose(headings, headings->itemText(headings->findText(QStringLiteral("EN - "), Qt::MatchStartsWith)));
    LeaveBoxes();
    QCOMPARE(units->currentText(), QStringLiteral("MEV"));

    // ANG has the angle units.
    TypeHeading(QStringLiteral("ANG"));
    LeaveBoxes();
    QVERIFY(Codes(units).contains(QStringLiteral("ADEG")));
    QVERIFY(!Codes(units).contains(QStringLiteral("MEV")));
    QVERIFY(units->currentText().isEmpty());

    // DATA's unit code starts with "*": every unit again.
    TypeHeading(QStringLiteral("DATA"));
    EnterUnits();
    QCOMPARE(units->count(), all);

    // An unknown heading leaves the list alone.
    TypeHeading(QStringLiteral("NOSUCH"));
    LeaveBoxes();
    QCOMPARE(units->count(), all);
    QVERIFY(Texts(*prompter_).empty());
  }

  void acceptGivesTheUpperCaseCodes() {
    auto* headings = Child<QComboBox>(frame_, "HdCmbBx");
    auto* units = Child<QComboBox>(frame_, "UntCmbBx");
    QSignalSpy changes(frame_, &THdFrm::textsChanged);
    QVERIFY(!frame_->BothFilled());
    Type(headings, QStringLiteral("en - anything"));
    QVERIFY(!frame_->BothFilled());
    EnterUnits();
    Type(units, QStringLiteral(" kev "));
    QVERIFY(frame_->BothFilled());
    QVERIFY(changes.count() > 0);
    const std::optional<ColumnTitle> title = frame_->Accept();
    QVERIFY(title.has_value());
    QCOMPARE(title->Heading, std::string("EN"));
    QCOMPARE(title->Units, std::string("KEV"));
    QVERIFY(Texts(*prompter_).empty());
    frame_->Clear();
    QVERIFY(headings->currentText().isEmpty());
    QVERIFY(units->currentText().isEmpty());
    QVERIFY(!frame_->BothFilled());
  }

  void unknownCodesAreReported() {
    auto* headings = Child<QComboBox>(frame_, "HdCmbBx");
    auto* units = Child<QComboBox>(frame_, "UntCmbBx");
    Type(headings, QStringLiteral("xyz"));
    Type(units, QStringLiteral("MEV"));
    QVERIFY(!frame_->Accept());
    QCOMPARE(Texts(*prompter_), std::vector<std::string>{"Code XYZ does not exist"});

    // A units code that is no unit, after a good heading.
    Type(headings, QStringLiteral("EN"));
    Type(units, QStringLiteral("barns"));
    QVERIFY(!frame_->Accept());
    QCOMPARE(Texts(*prompter_).back(), std::string("Code BARNS does not exist"));

    // A chosen-looking line that names no code is refused without a message.
    const std::size_t before = prompter_->Messages().size();
    Type(headings, QStringLiteral("XYZ - not a heading"));
    Type(units, QStringLiteral("MEV"));
    QVERIFY(!frame_->Accept());
    QCOMPARE(prompter_->Messages().size(), before);
  }

  void searchPutsTheFoundHeadingIntoTheBox() {
    auto* headings = Child<QComboBox>(frame_, "HdCmbBx");
    auto* units = Child<QComboBox>(frame_, "UntCmbBx");
    Type(headings, QStringLiteral("incident projectile"));
    QString searched;
    WhenModal<TSrchDlg>([&](TSrchDlg& search) {
      searched = Child<QLineEdit>(&search, "FndEdt")->text();
      QTest::mouseClick(Child<QPushButton>(&search, "OKBtn"), Qt::LeftButton);
    });
    Click(frame_, "SrchBtn");
    QCOMPARE(searched, QStringLiteral("incident projectile"));
    QVERIFY2(headings->currentText().contains(QStringLiteral("projectile"), Qt::CaseInsensitive),
             qPrintable(headings->currentText()));
    QVERIFY(headings->findText(headings->currentText()) >= 0);
    QVERIFY(module_->NameFilter.empty());
    QVERIFY(module_->DataSet("HdTbl").Filtered());
    // The found heading has chosen its units.
    QVERIFY(units->count() > 0);
    QVERIFY(units->count() < 200);
  }
};

QTEST_MAIN(HeadingPickerTest)
#include "heading_picker_test.moc"
