// The keyword input panel at the bottom of every keyword dialog: where the new text goes ("Keyword
// Input Option"), the position of the cursor line, and the buttons "OK", "Cancel", "Help" and
// "EXFOR-Help". The owning dialog closes on okClicked / cancelClicked; "Help" and "EXFOR-Help"
// open the panel's two topics.
#pragma once

#include <QString>
#include <QWidget>

#include <string>

#include "editors/keyword_insertion.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quillet {

class TPnl : public QWidget {
  Q_OBJECT

 public:
  explicit TPnl(QWidget* parent = nullptr);

  // Checks the radio button of options.option and enables "Cursor Position", "SUBENTRY-001",
  // "Current SUBENTRY" and "End of File" by the four flags. Option kInPlaceOfEdited hides the
  // group, as HideOptions does; any other option shows it.
  void SetOptions(const InputOptions& options);
  // The current edit: no option to choose, the text goes in place of the keyword being edited.
  void HideOptions();
  // The group is shown (new input) or hidden (editing an existing keyword).
  bool OptionsVisible() const;
  // The chosen option: 0-3 from the group, kInPlaceOfEdited (4) while the group is hidden.
  int Option() const;

  // The position of the cursor line after "Current Position: "; an empty text hides the label.
  void SetPosition(const QString& text);
  void SetPosition(const std::string& text);
  QString Position() const;

  // The LEXFOR topic of "EXFOR-Help" and the program topic of "Help".
  void SetTopics(const QString& lexforTopic, const QString& programTopic);
  const QString& LexforTopic() const { return lexforTopic_; }
  const QString& ProgramTopic() const { return programTopic_; }

 signals:
  void okClicked();
  void cancelClicked();

 private:
  QGroupBox* RgGrp = nullptr;
  QButtonGroup* options_ = nullptr;
  QRadioButton* CrBtn = nullptr;
  QRadioButton* EndBtn = nullptr;
  QRadioButton* CrSbBtn = nullptr;
  QRadioButton* Sb1Btn = nullptr;
  QLabel* CrPosLbl = nullptr;
  QLabel* PosLbl = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QPushButton* HelpBtn = nullptr;
  QPushButton* ExfHelpBtn = nullptr;

  int option_ = kCursorPosition;
  bool optionsHidden_ = false;
  QString lexforTopic_;
  QString programTopic_;
};

}  // namespace quillet
