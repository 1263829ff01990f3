// The form the two subentry wizards share: a tree of nodes on the left, one page per node, and
// "BACK", "NEXT", "OK", "CANCEL" ("HELP" and "EXFOR-HELP" are there but hidden).
//
// Navigation: "NEXT" goes to the next node and "BACK" to the one before; "BACK" is off on the
// first node and "NEXT" on the last. A section node (COMMON, and the DATA node of the SUBENTRY
// wizard) is reached only while its box on the context page is ticked: "NEXT" and "BACK" pass it
// (and "NEXT" does not move when only such nodes follow), and selecting it in the tree shows the
// context page with its node selected. Ticking the box gives the node its normal image, unticking
// it the greyed one. Return typed into a box presses no button.
//
// Each keyword of a wizard has a box on the context page and a frame on the keywords page; the
// frame is enabled only while its box is ticked. "OK" with "COMMON section" ticked and no column in
// the grid shows "Code is not determined" and keeps the wizard open. The main window reads
// Result() after OK.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "creation/new_subentry.h"

class QCheckBox;
class QHBoxLayout;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace quillet {

class Prompter;
class TComnFrm;
class TDatFrm;
class TDtMd;
class TTtlFr;

class TSubentryWizard : public QDialog {
  Q_OBJECT

 public:
  int CurrentNode() const { return current_; }
  int NodeCount() const { return static_cast<int>(nodes_.size()); }
  // Shows the node's page (the context page for the COMMON node while COMMON is unticked).
  void SelectNode(int node);
  void NextClick();
  void BackClick();

  bool CommonTicked() const;
  TComnFrm* CommonFrame() const { return CmnFrm; }
  // The DATA frame (nullptr in a wizard without a DATA node) and whether its box is ticked.
  TDatFrm* DataFrame() const { return DatFrm; }
  bool DataTicked() const;
  QTreeWidget* Tree() const { return WzrdTr; }

  // The keywords whose boxes are ticked, with their frames' lines, and the COMMON choice.
  WizardSubentry Result() const;

 protected:
  TSubentryWizard(TDtMd& module, QWidget* parent, Prompter* prompter);

  // The layout above the pages (the number and placement groups of the SUBENTRY wizard).
  QHBoxLayout* TopLayout() const { return top_; }
  // Adds a node (under the node parent, or at the top with -1) with its page; nodes are numbered
  // in the order they are added.
  int AddNode(const QString& caption, QWidget* page, int parent);
  // The node of the COMMON page, the context node shown in its place, and the box that opens it.
  void SetCommonNode(int node, int contextNode, QCheckBox* commonBox);
  // The node of the DATA page with its frame, and the box that opens it (the context node is the
  // COMMON node's).
  void SetDataNode(int node, TDatFrm* frame, QCheckBox* dataBox);
  // A keyword that is always written, with the frame holding its text.
  void AddFixedKeyword(std::string_view keyword, TTtlFr* text);
  // A keyword written while its box is ticked; frame is enabled by the box.
  void AddOptionalKeyword(std::string_view keyword, QCheckBox* box, QWidget* frame, TTtlFr* text);
  // A box on the context page (object name keyword + "ChBx").
  static QCheckBox* ContextBox(std::string_view keyword);
  // The REACTION frame's pointer state is read when Result() is built.
  std::function<bool()> ReactionPointer;

  void SetOkHint(const QString& hint);
  // Asked by "OK" before the COMMON check: false keeps the wizard open (the owner has told why).
  virtual bool CanCreate() { return true; }
  Prompter* DialogPrompter() const { return prompter_; }
  // The prompter, or the message dialogs when none was given.
  Prompter& Messages();
  TDtMd& Module() const { return module_; }
  bool useSpaceInAuthorList_ = false;

 private:
  struct Keyword {
    std::string keyword;
    QCheckBox* box;  // nullptr: always written
    TTtlFr* text;
  };
  struct Section {
    int node;
    QCheckBox* box;
  };
  void UpdateButtons();
  void UpdateSectionImages();
  // Whether node is a section node whose box is unticked.
  bool SectionOff(int node) const;
  void OkClick();

  TDtMd& module_;
  Prompter* prompter_;
  std::unique_ptr<Prompter> ownPrompter_;
  std::vector<QTreeWidgetItem*> nodes_;
  std::vector<Keyword> keywords_;
  int current_ = 0;
  int contextNode_ = 0;
  QCheckBox* commonBox_ = nullptr;
  QCheckBox* dataBox_ = nullptr;
  std::vector<Section> sections_;
  QHBoxLayout* top_ = nullptr;

  QTreeWidget* WzrdTr = nullptr;
  QStackedWidget* PgCntrl = nullptr;
  TComnFrm* CmnFrm = nullptr;
  TDatFrm* DatFrm = nullptr;
  QPushButton* BackBtn = nullptr;
  QPushButton* NextBtn = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QPushButton* HelpBtn = nullptr;
  QPushButton* ExfHelpBtn = nullptr;
};

// A tab page per frame: the keyword frames of a page, one tab each.
QTabWidget* MakeFrameTabs(const QString& objectName);
// Enables or disables a keyword frame with its tab (when it sits in a tab page).
void EnableFrameTab(QWidget* frame, bool on);
// The tab shown stays when it is enabled; otherwise the first enabled tab is shown (the first
// keyword whose box is ticked), so that a page never opens on a keyword that is not chosen.
void ShowTickedTab(QTabWidget& tabs);

}  // namespace quillet
