// The data-library frame of REL-REF and MONIT-REF: a library of Dictionary144 with its material
// number, date and version, built into ",3," + code + version + "," + material + "," + date.
#pragma once

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace quillet {

class Dataset;
class Prompter;
class TDtMd;
class TTtlFr;

class TDtLbrFrm : public QWidget {
  Q_OBJECT

 public:
  explicit TDtLbrFrm(TDtMd& module, QWidget* parent = nullptr);
  ~TDtLbrFrm() override;

  void SetMessageFrame(TTtlFr* frame) { messageFrame_ = frame; }
  Prompter& DialogPrompter();

  // The libraries of LbrTbl (its filter applied) into the list, their DateUp remembered.
  void FillLibraries();
  // The library of the list's text ("Code does not exist" when report and not found); its DateUp
  // becomes the library date.
  bool CheckLibrary(bool report);
  // "New Record": the library string, kept as Library(); nullopt when a check stops it.
  std::optional<std::string> BuildLibrary();
  const std::string& Library() const { return library_; }
  bool Succeeded() const { return succeeded_; }
  const std::string& LibraryDate() const { return date_; }

 signals:
  void newRecordClicked();

 private:
  void ListChosen(int index);
  void FndBtnClick();

  TDtMd& module_;
  Dataset& libraries_;
  TTtlFr* messageFrame_ = nullptr;
  std::vector<std::string> dates_;
  std::string code_;
  std::string date_;
  std::string library_;
  bool succeeded_ = false;

  QComboBox* CmbBx = nullptr;
  QPushButton* FndBtn = nullptr;
  QLineEdit* MtrlEdt = nullptr;
  QLineEdit* DtEdt = nullptr;
  QLineEdit* VrsEdt = nullptr;
  QPushButton* NewBtn = nullptr;
};

}  // namespace quillet
