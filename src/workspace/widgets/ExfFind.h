// The dialogs of "Find..." ("Find", TFndDlg) and "Replace..." ("Replace Text", TReplDlg). They show
// the search text and read the options; the search itself is text_search.
#pragma once

#include <QDialog>

#include "workspace/text_search.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quillet {

class TFndDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TFndDlg(QWidget* parent = nullptr);

  void SetSearchText(const QString& text);
  QString SearchText() const;
  // Backwards iff "Up", match case, global and whole words from the three boxes.
  SearchOptions Options() const;
  // "Entire scope" chosen in "Origin".
  bool EntireScope() const;

 private:
  QGroupBox* SrchGrp = nullptr;
  QLineEdit* SrchEdt = nullptr;
  QGroupBox* OptnGrp = nullptr;
  QRadioButton* FrwdRdBtn = nullptr;
  QRadioButton* BckRdBtn = nullptr;
  QCheckBox* MtchChck = nullptr;
  QCheckBox* GlblChck = nullptr;
  QCheckBox* WhlChck = nullptr;
  QGroupBox* OrgBx = nullptr;
  QRadioButton* CrsrRdBtn = nullptr;
  QRadioButton* ScpRdBtn = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
};

class TReplDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TReplDlg(QWidget* parent = nullptr);

  void SetSearchText(const QString& text);
  QString SearchText() const;
  QString ReplaceText() const;
  SearchOptions Options() const;
  bool EntireScope() const;

 private:
  QLineEdit* SrchEdt = nullptr;
  QLineEdit* RplEdt = nullptr;
  QGroupBox* OptnGrp = nullptr;
  QCheckBox* MtchCh = nullptr;
  QCheckBox* WhlCh = nullptr;
  QCheckBox* GlblCh = nullptr;
  QGroupBox* DrctBx = nullptr;
  QRadioButton* DownRdBtn = nullptr;
  QRadioButton* UpRdBtn = nullptr;
  QGroupBox* OrgBx = nullptr;
  QRadioButton* CrsrRdBtn = nullptr;
  QRadioButton* ScpRdBtn = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CnclBtn = nullptr;
};

}  // namespace quillet
