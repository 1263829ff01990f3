// The form the two subentry wizards share: a tree of nodes on the left, one page per node, and
// "BACK", "NEXT", "OK", "CANCEL" ("HELP" and "EXFOR-HELP" are there but hidden).
//
// Navigation: "NEXT" goes to the next node and "BACK" to the one before; "BACK" is off on the
// first node and "NEXT" on the last. The COMMON node is reached only while the context page's box
// "COMMON section" is ticked: "NEXT" does not move onto it, and selecting it in the tree shows the
// context page with its node selected. Ticking the box gives the COMMON node its normal image,
// unticking it the greyed one.
//
// Each keyword of a wizard has a box on the context page and a frame on the keywords page; the
// frame is enabled only while its box is ticked. "OK" with "COMMON section" ticked and no column in
// the grid shows "Code is not determined" and keeps the wizard open. The main window reads
// Result() after OK.
#pragma once

#include <QDialog>

#include <functional>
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
  // A keyword that is always written, with the frame holding its text.
  void AddFixedKeyword(std::string_view keyword, TTtlFr* text);
  // A keyword written while its box is ticked; frame is enabled by the box.
  void AddOptionalKeyword(std::string_view keyword, QCheckBox* box, QWidget* frame, TTtlFr* text);
  // A box on the context page (object name keyword + "ChBx").
  static QCheckBox* ContextBox(std::string_view keyword);
  // The REACTION frame's pointer state is read when Result() is built.
  std::function<bool()> ReactionPointer;

  void SetOkHint(const QString& hint);
  Prompter* DialogPrompter() const { return prompter_; }
  TDtMd& Module() const { return module_; }
  bool useSpaceInAuthorList_ = false;

 private:
  struct Keyword {
    std::string keyword;
    QCheckBox* box;  // nullptr: always written
    TTtlFr* text;
  };
  void UpdateButtons();
  void UpdateCommonImage();
  void OkClick();

  TDtMd& module_;
  Prompter* prompter_;
  std::vector<QTreeWidgetItem*> nodes_;
  std::vector<Keyword> keywords_;
  int current_ = 0;
  int commonNode_ = -1;
  int contextNode_ = 0;
  QCheckBox* commonBox_ = nullptr;
  QHBoxLayout* top_ = nullptr;

  QTreeWidget* WzrdTr = nullptr;
  QStackedWidget* PgCntrl = nullptr;
  TComnFrm* CmnFrm = nullptr;
  QPushButton* BackBtn = nullptr;
  QPushButton* NextBtn = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QPushButton* HelpBtn = nullptr;
  QPushButton* ExfHelpBtn = nullptr;
};

// A tab page per frame: the keyword frames of a page, one tab each.
QTabWidget* MakeFrameTabs(const QString& objectName);

}  // namespace quillet
