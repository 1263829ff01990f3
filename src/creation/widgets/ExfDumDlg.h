// "EXFOR Dummy Wizard" (TDumDlg): a dummy entry, for a work whose numerical data are not
// available. The tree SbntTree lists the subentries "SUBENTRY1", "SUBENTRY2", ...; page 0 holds
// subentry 001 (TITLE, AUTHOR, INSTITUTE, REFERENCE and FACILITY frames), page 1 is shared by the
// data subentries (REACTION, STATUS on Dictionary 016, COMMON). A data subentry's REACTION, STATUS
// and COMMON columns live in its record (TSubDiscript, STATUS "(UNOBT)" at opening) and pass
// through page 1 when its node is selected and left, and when "CREATE" is pressed.
//
// "CREATE" is enabled once "ENTRY Number:" holds five characters and closes with OK; the main
// window then reads Entry() for the writer (creation/dummy_entry.h) and TypedName().
#pragma once

#include <QDialog>

#include <string>

#include "creation/dummy_entry.h"
#include "creation/subentry_description.h"

class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace quillet {

class Prompter;
class TAuthFrm;
class TCodFrm;
class TComnFrm;
class TDtMd;
class TFclFrm;
class TReacFrm;
class TRfrnFrm;
class TTtlFr;
struct ReactionFrameSetup;
struct TSettings;

class TDumDlg : public QDialog {
  Q_OBJECT

 public:
  TDumDlg(TDtMd& module, TSettings& settings, const ReactionFrameSetup& setup, QWidget* parent = nullptr,
          Prompter* prompter = nullptr);
  ~TDumDlg() override;

  DummyEntry Entry() const;
  std::string TypedName() const;

  int SubentryCount() const { return subentryCount_; }
  int PreviousSubentry() const { return previousSubentry_; }
  const TSubDiscript& Record(int k) const { return records_.Of(k); }
  QTreeWidget* Tree() const { return SbntTree; }

 private:
  void AddSbntBtnClick();
  void DelSubBtnClick();
  void SbntTreeClick(QTreeWidgetItem* current);
  void SaveDataPage(int k);
  void LoadDataPage(int k);
  void EnEdtExit();
  void CrtBtnClick();

  TSettings& settings_;
  TSubDiscripts records_;
  int subentryCount_ = kMinCreatedSubentries;
  int previousSubentry_ = 1;

  QLineEdit* EnEdt = nullptr;
  QPushButton* AddSbntBtn = nullptr;
  QPushButton* DelSubBtn = nullptr;
  QPushButton* CrtBtn = nullptr;
  QPushButton* CnclBtn = nullptr;
  QPushButton* HlpBtn = nullptr;
  QPushButton* ExfHlpBtn = nullptr;
  QTreeWidget* SbntTree = nullptr;
  QStackedWidget* PgCnt = nullptr;

  TTtlFr* TtlFrm = nullptr;
  TAuthFrm* AuthFrm = nullptr;
  TCodFrm* InstFrm = nullptr;
  TRfrnFrm* RfrFrm = nullptr;
  TFclFrm* FacilFr = nullptr;
  TReacFrm* ReacFrm = nullptr;
  TCodFrm* SbStatFrm = nullptr;
  TComnFrm* ComFrm = nullptr;
};

}  // namespace quillet
