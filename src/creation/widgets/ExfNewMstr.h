// "EXFOR file wizard" (TNewExfMstrDlg): a new entry with its information filled in. The tree
// MstrTree on the left has one node per page (creation/wizard_tree.h): "Obligatory information"
// (ENTRY, the number of subentries, TITLE, AUTHOR, INSTITUTE, REFERENCE), "SUBENTRY1" (its further
// keywords and COMMON yes or no) with "BIB SECTION" and "COMMON SECTION", and for each data
// subentry "SUBENTRY" + k with "REACTION", "BIB SECTION", "COMMON SECTION" and "DATA SECTION"
// (its DATA table, TDatFrm; the box "DATA section" of its context page, ticked at first, takes it
// out). The data subentries share the pages 4-8; what they hold lives in their records
// (TSubDiscript) and passes through the pages as their nodes are selected and left.
//
// The pages embed the keyword frames of the editors (TTtlFr, TAuthFrm, TCodFrm, TRfrnFrm, TFclFrm,
// TErrAnlFrm), the REACTION frame TReacFrm, the COMMON frame TComnFrm and the DATA frame TDatFrm.
// Every page fits a 1600 x 1000 screen without sideways scrolling, and Return typed into a box
// presses no button. "CREATE" is enabled once
// "ENTRY:" holds five characters; it saves the page shown and closes with OK. The main window
// then reads Entry() (the choices for the writer, creation/wizard_entry.h) and TypedName() (the
// name of the new file).
#pragma once

#include <QDialog>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "creation/subentry_description.h"
#include "creation/wizard_entry.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace quillet {

class Prompter;
class TAuthFrm;
class TCodFrm;
class TComnFrm;
class TDatFrm;
class TDtMd;
class TErrAnlFrm;
class TFclFrm;
class TReacFrm;
class TRfrnFrm;
class TTtlFr;
struct ReactionFrameSetup;
struct TSettings;

class TNewExfMstrDlg : public QDialog {
  Q_OBJECT

 public:
  // settings: "Use space in author list" of the AUTHOR frame; prompter: the frames' questions and
  // errors (nullptr: the message dialogs).
  TNewExfMstrDlg(TDtMd& module, TSettings& settings, const ReactionFrameSetup& setup, QWidget* parent = nullptr,
                 Prompter* prompter = nullptr);
  ~TNewExfMstrDlg() override;

  // After OK: the choices for the writer and the text of "ENTRY:".
  WizardEntry Entry() const;
  std::string TypedName() const;

  // A new last subentry "SUBENTRY" + count with its three children; nothing at 20.
  void AddSubentry();
  // Removes the last subentry and resets its record; nothing at 2.
  void RemoveSubentry();

  int SubentryCount() const { return subentryCount_; }
  int CurrentSubentry() const { return currentSubentry_; }
  int SelectedNode() const;
  // Selects node as a click on it does.
  void SelectNode(int node);
  const TSubDiscript& Record(int k) const { return records_.Of(k); }
  // Whether the COMMON (or DATA) node shows the greyed image.
  bool CommonNodeGreyed(int node) const;

  QTreeWidget* Tree() const { return MstrTree; }

 private:
  void BuildObligatoryPage();
  void BuildFirstContextPage();
  void BuildFirstBibPage();
  void BuildContextPage();
  void BuildBibPage();
  void BuildButtons();

  QTreeWidgetItem* Node(int node) const;
  int NodeIndex(const QTreeWidgetItem* item) const;
  bool CommonOn(int subentry) const;
  bool DataOn(int subentry) const;
  void SetCommonImage(int subentry);
  // The normal image for a section that is on, the greyed one for a section that is off.
  void SetSectionImage(int node, bool on);
  void TreeChange(QTreeWidgetItem* current, QTreeWidgetItem* previous);
  // Saves the data of the page into the record of subentry k (pages 5-7 of a data subentry).
  void SavePage(int page, int k);
  void LoadPage(int page, int k);
  void UpdateNavigation();
  void Step(int direction);
  void FirstBoxToggled();
  void ContextBoxToggled();
  void EntrEdtExit();
  void SubCountChanged(int value);
  void CrtBtnClick();

  TSettings& settings_;
  TSubDiscripts records_;
  int subentryCount_ = kMinCreatedSubentries;
  int currentSubentry_ = 1;
  int previousSubentry_ = 1;
  int shownNode_ = 0;
  bool changing_ = false;

  QTreeWidget* MstrTree = nullptr;
  QStackedWidget* PgCnt = nullptr;
  QScrollArea* Pages = nullptr;

  // Page 0
  QLineEdit* EntrEdt = nullptr;
  QSpinBox* SubUpDn = nullptr;
  TTtlFr* TtlFrm = nullptr;
  TAuthFrm* AuthFrm = nullptr;
  TCodFrm* InstFrm = nullptr;
  TRfrnFrm* RfrFrm = nullptr;
  // Page 1: by kWizardFirstKeywords
  std::array<QCheckBox*, kWizardFirstKeywords.size()> FirstBoxes{};
  QCheckBox* CmnChbx = nullptr;
  // Page 2: the frames of kWizardFirstKeywords, one tab each
  QTabWidget* FirstTabs = nullptr;
  std::array<QWidget*, kWizardFirstKeywords.size()> FirstFrames{};
  std::array<TTtlFr*, kWizardFirstKeywords.size()> FirstTexts{};
  // Page 3
  TComnFrm* Cmn1Frm = nullptr;
  // Page 4: by kSubentryKeywords
  QGroupBox* ContextGrp = nullptr;
  std::array<QCheckBox*, kSubentryKeywords.size()> ContextBoxes{};
  QCheckBox* SbCmnChbx = nullptr;
  QCheckBox* SbDatChbx = nullptr;
  // Page 5
  TReacFrm* ReacFrm = nullptr;
  // Page 6: by kSubentryKeywords
  QTabWidget* BibTabs = nullptr;
  std::array<QWidget*, kSubentryKeywords.size()> BibFrames{};
  std::array<TTtlFr*, kSubentryKeywords.size()> BibTexts{};
  // Page 7
  TComnFrm* CmnFrm = nullptr;
  // Page 8
  TDatFrm* DatFrm = nullptr;

  QPushButton* AddSbBtn = nullptr;
  QPushButton* BckBtn = nullptr;
  QPushButton* NxtBtn = nullptr;
  QPushButton* CrtBtn = nullptr;
  QPushButton* CnclBtn = nullptr;
  QPushButton* HlpBtn = nullptr;
  QPushButton* ExfHlpBtn = nullptr;
};

}  // namespace quillet
