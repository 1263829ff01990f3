// TOrdRsltDlg, "ORDER Results for " + the file: the result of the ordering program in RsltMem.
// "Save" (RwrtBtn) asks "Replace Source File?" and on Yes hands every line of the result, made 80
// columns wide, to the main window, which puts them in place of the page text (the file on disk
// changes only when the page is saved). "Close" (OKBtn) closes; "Help" opens "Data_ordering".
#pragma once

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

#include "core/prompter.h"

class QPlainTextEdit;
class QPushButton;

namespace quillet {

class TOrdRsltDlg : public QDialog {
  Q_OBJECT

 public:
  // rewrite puts the lines in place of the page text.
  TOrdRsltDlg(const QString& file, const std::vector<std::string>& lines, Prompter& prompter,
              std::function<void(const std::vector<std::string>&)> rewrite, QWidget* parent = nullptr);

 private:
  void RwrtBtnClick();

  Prompter& prompter_;
  std::function<void(const std::vector<std::string>&)> rewrite_;
  QPlainTextEdit* result_ = nullptr;
  QPushButton* close_ = nullptr;
  QPushButton* save_ = nullptr;
};

}  // namespace quillet
