// "Editor Options": the font of the editor pages, the order in which nuclides and compounds are
// listed, whether extinct and obsolete dictionary codes are offered, and whether saving keeps the
// record counts and identifications up to date (CntChBx).
//
// The dialog edits the program's settings in place. A font chosen with "Change Font" takes effect
// at once (the main window re-fonts every page through the callback it hands over); the other
// choices are taken when the dialog closes, by "EXIT" or by its frame alike.
#pragma once

#include <QDialog>
#include <QFont>
#include <QString>

#include <functional>
#include <optional>

#include "core/settings.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace quillet {

class TEdtSetDlg : public QDialog {
  Q_OBJECT

 public:
  // Gives every editor page the font family and point size.
  using FontApplier = std::function<void(const QString& family, int pointSize)>;
  // Asks the user for a font starting from the current one; nothing when the user cancels.
  using FontChooser = std::function<std::optional<QFont>(const QFont& current, QWidget* parent)>;

  TEdtSetDlg(TSettings& settings, FontApplier applyFont, QWidget* parent = nullptr);

  // Replaces the font dialog (tests answer it without showing one).
  void SetFontChooser(FontChooser chooser);

  // The font dialog "FntDlg": scalable fonts only, opened with the family and size of current
  // (normal weight, upright).
  static std::optional<QFont> ChooseFontWithDialog(const QFont& current, QWidget* parent);

 public slots:
  // Every way of closing ends here: the choices go into the settings.
  void done(int result) override;

 private slots:
  void ChngFntBtnClick();

 private:
  TSettings& settings_;
  FontApplier applyFont_;
  FontChooser chooseFont_;
  QLabel* fntLbl_ = nullptr;
  QRadioButton* byCharge_ = nullptr;
  QRadioButton* byName_ = nullptr;
  QCheckBox* extChBx_ = nullptr;
  QCheckBox* obsChBx_ = nullptr;
  QCheckBox* cntChBx_ = nullptr;
};

}  // namespace quillet
