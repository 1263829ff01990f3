// "Input Mode": asked when the place chosen for new keyword text already holds that keyword
// (replace it or add to it), and by the new-subentry commands when subentry 001 already exists.
// The table editors ask their own "COMMON Input Mode" and "DATA Input Mode" with the same dialog,
// given a title, a message and their choices.
#pragma once

#include <QDialog>
#include <QString>

#include <string>
#include <utility>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quillet {

class TInpRgmDlg : public QDialog {
  Q_OBJECT

 public:
  enum Mode : int { kReplace = 0, kAdd = 1 };

  // message is the whole text of the label, for example "This SUBENTRY already contains DETECTOR".
  explicit TInpRgmDlg(const QString& message, QWidget* parent = nullptr);

  // One radio button per choice (its caption and object name) in the group "What to Do:", the
  // first checked at opening; Choice() gives the index of the checked one.
  using ModeChoice = std::pair<QString, QString>;
  TInpRgmDlg(const QString& title, const QString& message, const std::vector<ModeChoice>& choices,
             QWidget* parent = nullptr);
  // Shows such a dialog: the index of the choice, -1 when it was cancelled.
  static int ChooseFrom(const QString& title, const QString& message, const std::vector<ModeChoice>& choices,
                        QWidget* parent = nullptr);

  QString Message() const;
  // 0 "Replace Information" (chosen at opening), 1 "Add Information".
  int Choice() const;
  void SetChoice(int mode);

  // Shows the dialog for keyword ("This SUBENTRY already contains " + keyword): 0 replace, 1 add,
  // -1 when it was cancelled.
  static int ChooseInputMode(const std::string& keyword, QWidget* parent = nullptr);
  // The same with a whole message of its own (Windows-1251 text).
  static int ChooseInputModeFor(const std::string& message, QWidget* parent = nullptr);

 private:
  QLabel* MsgLbl = nullptr;
  QGroupBox* RgmGrp = nullptr;
  QButtonGroup* modes_ = nullptr;
  std::vector<QRadioButton*> choices_;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
};

}  // namespace quillet
