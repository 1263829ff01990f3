// The structure tree's context menu: editing and deleting the section or keyword of a node.
#include <QAction>
#include <QMenu>
#include <QTreeWidget>

#include "core/widgets/DialogPrompter.h"
#include "core/widgets/QtText.h"
#include "workspace/structure_tree.h"
#include "workspace/tree_deletion.h"
#include "workspace/widgets/CnfDlg.h"
#include "workspace/widgets/ExfMain.h"
#include "workspace/widgets/PageEditor.h"

namespace quillet {

// The menu acts on the node under the click when there is one, otherwise on the tree's current
// node. Edit is enabled only when that node is editable and the "inpEdit" action is enabled too,
// so the context menu never offers editing that the main command forbids.
void TMainFrm::TreePopMnPopup(const QPoint& point) {
  if (ActiveEditor() == nullptr) return;
  QAction* edit = treeMenu_->findChild<QAction*>(QStringLiteral("cmEdt"));
  QAction* remove = treeMenu_->findChild<QAction*>(QStringLiteral("cmDel"));
  QTreeWidgetItem* item = tree_->itemAt(point);
  if (item != nullptr) tree_->setCurrentItem(item);
  item = tree_->currentItem();
  const std::string caption = item != nullptr ? FromQt(item->text(0)) : std::string();
  edit->setEnabled(item != nullptr && TreeNodeEditable(caption) && actions_["inpEdit"]->isEnabled());
  remove->setEnabled(item != nullptr && TreeNodeDeletable(caption));
  treeMenu_->exec(tree_->viewport()->mapToGlobal(point));
}

// Works on the current node and does nothing when there is no page, no node, or a node that
// ClassifyForDeletion rejects. It returns early when the confirmation dialog is cancelled or no
// deletion range is found.
void TMainFrm::cmDelClick() {
  TPageEditor* editor = ActiveEditor();
  QTreeWidgetItem* item = tree_->currentItem();
  if (editor == nullptr || item == nullptr) return;
  const std::string caption = FromQt(item->text(0));
  const DeletionTarget target = ClassifyForDeletion(caption);
  if (target.kind == DeletionKind::None) return;

  TCnfDlg dialog(ToQt(caption), target.kind == DeletionKind::Section, ToQt(target.replacement), this);
  if (dialog.exec() != QDialog::Accepted) return;

  // The node's user data holds its 1-based page line. Moving the caret there and parsing again
  // lets FindDeletionRange work on the page as it stands now.
  const int line = item->data(0, Qt::UserRole).toInt();
  editor->SetCaret({line, 1});
  ParseActive();
  const auto range = FindDeletionRange(*editor, Structure(), line, target, *prompter_);
  if (!range) return;
  {
    // Redraw stays off, and the edit block groups every change ApplyDeletion makes into one undo
    // step.
    RedrawOff redrawOff(*editor);
    QTextCursor group(editor->document());
    group.beginEditBlock();
    ApplyDeletion(*editor, *range, dialog.ReplaceChecked());
    group.endEditBlock();
  }
  ReparseAndRefresh();
}

}  // namespace quillet
