// The code frame: a free-text frame with a dictionary list below it. The list holds the Names of
// one dictionary dataset ("SCIN - Scintillation detector"); "New Code" writes the chosen code as a
// new line "(SCIN)", "Add to String" adds it to the parenthesis group of the caret's line, and
// "Search" finds a code by a piece of its expansion. In ERR-ANALYS mode the one button "Add" opens
// a line "(" + code that the value buttons of the ERR-ANALYS editor continue.
//
// Set-up by the owning editor, in this order: SetKeyword, SetDataset, FillList.
#pragma once

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QGroupBox;
class QPushButton;

namespace quillet {

class Dataset;
class Prompter;
class TDtMd;
class TTtlFr;

// The least width of the buttons beside a code list, so that the buttons of lists one above the
// other line up.
inline constexpr int kCodeButtonWidth = 100;

// The dictionary list of the code frames: editable, completing what is typed from its items,
// twelve rows when dropped down. Enter in it does not close the dialog.
QComboBox* MakeCodeList(QWidget* parent = nullptr);
// Puts the texts into a code list (sorted or in the order given), with its text left empty.
void FillCodeList(QComboBox* list, std::vector<std::string> texts, bool sorted);
// Clears the text of a code list.
void ClearCodeList(QComboBox* list);

class TCodFrm : public QWidget {
  Q_OBJECT

 public:
  explicit TCodFrm(TDtMd& module, QWidget* parent = nullptr);
  ~TCodFrm() override;

  // The text frame's label; "ERR-ANALYS" shows "Add" in place of "New Code" and "Add to String".
  // Clears the data module's NameFilter.
  void SetKeyword(const std::string& name);
  bool ErrAnalysMode() const { return errAnalysMode_; }
  // The dictionary dataset of the list (one of the data module's datasets).
  void SetDataset(Dataset& dataset);
  Dataset* CurrentDataset() const { return dataset_; }
  // The list from the dataset's rows that pass its filter, sorted; the insert buttons disabled.
  void FillList();
  // Enables the text frame, the group and the list; disabling also disables the insert buttons.
  void EnableCodeFrame(bool enabled);
  // The group's caption ("Dictionary" unless the owner names it otherwise).
  void SetDictionaryCaption(const QString& caption);

  // The code of the list's text when the dataset holds it ("Code does not exist" when not and
  // reportMissing); the dataset's cursor then stands on its row. The code is kept as Code().
  std::optional<std::string> ExtractCode(bool reportMissing);
  // The status question for the row the dataset's cursor stands on.
  bool StatusAllowsInsert();
  // The last code extracted.
  const std::string& Code() const { return code_; }

  // The text of the list, and the way to set it as typing does.
  std::string ListText() const;
  void SetListText(const std::string& text);
  void ClearList();

  TTtlFr* TextFrame() const { return TtlFr; }
  QComboBox* List() const { return CmbBx; }
  // Questions and errors: those of the text frame.
  Prompter& DialogPrompter();

 private:
  void UpdateButtons();
  void NewBtnClick();
  void AddBtnClick();
  void ErrAddBtnClick();
  void FndBtnClick();

  TDtMd& module_;
  Dataset* dataset_ = nullptr;
  bool errAnalysMode_ = false;
  bool enabled_ = true;
  std::string code_;

  TTtlFr* TtlFr = nullptr;
  QGroupBox* DictGrp = nullptr;
  QComboBox* CmbBx = nullptr;
  QPushButton* FndBtn = nullptr;
  QPushButton* NewBtn = nullptr;
  QPushButton* AddBtn = nullptr;
  QPushButton* ErrAddBtn = nullptr;
};

// "Search" of a code list over dataset: the Find Text dialog narrowed by the list's text unless
// that names a code; the chosen row's Name goes into the list. The dataset's filter is left as it
// was and NameFilter empty.
void SearchIntoList(TDtMd& module, Dataset& dataset, QComboBox* list, QWidget* parent, Prompter& prompter);

}  // namespace quillet
