/*
 * Shows the spell-check dialog and connects the Hunspell speller and the free-text walk to the
 * editor. TSplDlg answers Ask by filling its fields and running modally, mapping its three buttons
 * to Replace, Ignore and Cancel. DialogSpeller builds a new dialog and HunspellSpeller on each
 * SpellerStart, forwards checks to it, and tears both down on close or destruction.
 * SpellCheckFrame runs SpellCheckFreeText over a copy of the frame's lines and mirrors each select
 * and replace into the QPlainTextEdit through text cursors.
 */
#include "spelling/widgets/ExfSplChck.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include "core/widgets/QtText.h"
#include "dictionary/data_module.h"
#include "editors/widgets/ExfTTlFrm.h"
#include "spelling/spell_walk.h"

namespace quillet {

namespace {

// The layout reparents content to the group.
QGroupBox* Group(const QString& caption, QWidget* content) {
  auto* group = new QGroupBox(caption);
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(content);
  return group;
}

// The dialog is modal while the walk shows the hourglass: the user gets the normal cursor.
class NormalCursor {
 public:
  NormalCursor() { QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor)); }
  ~NormalCursor() { QApplication::restoreOverrideCursor(); }
  // Copying is deleted so each override is restored exactly once, when the single object ends.
  NormalCursor(const NormalCursor&) = delete;
  NormalCursor& operator=(const NormalCursor&) = delete;
};

}  // namespace

TSplDlg::TSplDlg(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("SplDlg"));
  setWindowTitle(QStringLiteral("Spell Checker"));
  setModal(true);

  ErrEdt = new QLineEdit;
  ErrEdt->setObjectName(QStringLiteral("ErrEdt"));
  ErrEdt->setReadOnly(true);
  RplcEdt = new QLineEdit;
  RplcEdt->setObjectName(QStringLiteral("RplcEdt"));
  ChsLst = new QListWidget;
  ChsLst->setObjectName(QStringLiteral("ChsLst"));

  RplBtn = new QPushButton(QStringLiteral("Replace"));
  RplBtn->setObjectName(QStringLiteral("RplBtn"));
  // Replace is the default, so Enter accepts with the "Replace with" text. Ignore and Cancel do
  // not become default when focused.
  RplBtn->setDefault(true);
  RplBtn->setAutoDefault(true);
  IgnrBtn = new QPushButton(QStringLiteral("Ignore"));
  IgnrBtn->setObjectName(QStringLiteral("IgnrBtn"));
  IgnrBtn->setAutoDefault(false);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"));
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  CancelBtn->setAutoDefault(false);

  auto* left = new QVBoxLayout;
  left->addWidget(Group(QStringLiteral("NOT in Dictionary"), ErrEdt));
  left->addWidget(Group(QStringLiteral("Replace with"), RplcEdt));
  left->addWidget(Group(QStringLiteral("Choices"), ChsLst), 1);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(RplBtn);
  buttons->addWidget(IgnrBtn);
  buttons->addWidget(CancelBtn);
  buttons->addStretch(1);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(buttons);
  setFixedSize(380, 300);

  connect(RplBtn, &QPushButton::clicked, this, &QDialog::accept);
  // done(IgnoreResult) makes exec() return 2, distinct from Accepted (1) and Rejected (0).
  connect(IgnrBtn, &QPushButton::clicked, this, [this] { done(IgnoreResult); });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(ChsLst, &QListWidget::itemClicked, this, &TSplDlg::ChsLstClick);
}

// The same dialog serves every word of a walk, so each field is cleared first; with no choices,
// "Replace with" stays empty.
void TSplDlg::Fill(const std::string& word, const std::vector<std::string>& choices) {
  ErrEdt->setText(ToQt(word));
  RplcEdt->clear();
  ChsLst->clear();
  for (const std::string& choice : choices) ChsLst->addItem(ToQt(choice));
  if (ChsLst->count() > 0) {
    ChsLst->setCurrentRow(0);
    RplcEdt->setText(ChsLst->item(0)->text());
  }
  RplBtn->setFocus();
}

std::string TSplDlg::ReplaceWith() const { return FromQt(RplcEdt->text()); }

void TSplDlg::ChsLstClick(QListWidgetItem* item) {
  if (item != nullptr) RplcEdt->setText(item->text());
}

SpellChoice TSplDlg::Ask(const std::string& word, const std::vector<std::string>& choices, std::string& replaceWith) {
  Fill(word, choices);
  // Starts as Rejected; the inner scope removes the arrow cursor as soon as exec returns. Closing
  // the window also rejects, which gives Cancel.
  int result = QDialog::Rejected;
  {
    NormalCursor cursor;
    result = exec();
  }
  if (result == QDialog::Accepted) {
    // The text is read as the user left it, possibly edited or empty.
    replaceWith = ReplaceWith();
    return SpellChoice::Replace;
  }
  return result == IgnoreResult ? SpellChoice::Ignore : SpellChoice::Cancel;
}

HunspellDictionary& SpellingDictionary() {
  // A function-local static, created on the first call and shared by every speller after that.
  static HunspellDictionary dictionary;
  return dictionary;
}

std::unordered_set<std::string> SpellingCodes(const TDtMd* dataModule) {
  if (dataModule == nullptr || !dataModule->Connected()) return {};
  return CollectDictionaryCodes(*dataModule->Store());
}

DialogSpeller::DialogSpeller(QWidget* owner, Prompter& prompter, const TDtMd* dataModule)
    : owner_(owner), prompter_(prompter), dataModule_(dataModule) {}

// Calls its own SpellerClose by qualified name, so no override is reached from the destructor;
// after an earlier close, both pointers are already empty and nothing more happens.
DialogSpeller::~DialogSpeller() { DialogSpeller::SpellerClose(); }

bool DialogSpeller::SpellerStart() {
  // The dialog is built first because the speller receives a reference to it; each start replaces
  // the dialog and speller from any earlier start.
  dialog_ = std::make_unique<TSplDlg>(owner_);
  speller_ = std::make_unique<HunspellSpeller>(prompter_, *dialog_, SpellingDictionary(), SpellingCodes(dataModule_));
  return speller_->SpellerStart();
}

int DialogSpeller::SpellerCheck(const std::string& word, std::string& replacement) {
  replacement.clear();
  // Before a start or after a close no speller exists, so the word is kept with an empty
  // replacement.
  return speller_ ? speller_->SpellerCheck(word, replacement) : kSpellKeep;
}

void DialogSpeller::SpellerFinish() {
  if (speller_) speller_->SpellerFinish();
}

void DialogSpeller::SpellerClose() {
  if (speller_) speller_->SpellerClose();
  // The speller is dropped before the dialog, so it never outlives the dialog it refers to.
  speller_.reset();
  dialog_.reset();
}

void SpellCheckFrame(TTtlFr& frame, Speller& speller) {
  QPlainTextEdit* edit = frame.Editor();
  // Selects length characters from offset start in the 0-based block line, with the anchor at the
  // word's start.
  auto cursorAt = [edit](int line, int start, int length) {
    const QTextBlock block = edit->document()->findBlockByNumber(line);
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + start);
    cursor.setPosition(block.position() + start + length, QTextCursor::KeepAnchor);
    return cursor;
  };
  FreeTextWalkHooks hooks;
  hooks.select = [edit, cursorAt](int line, int start, int length) {
    edit->setTextCursor(cursorAt(line, start, length));
    edit->ensureCursorVisible();
  };
  hooks.replace = [edit, cursorAt](int line, int start, int length, const std::string& text) {
    QTextCursor cursor = cursorAt(line, start, length);
    // insertText replaces the selection and leaves the caret after the new text, which then
    // becomes the editor's cursor.
    cursor.insertText(ToQt(text));
    edit->setTextCursor(cursor);
  };
  // The walk edits this copy while the hooks apply the same edits to the editor, keeping the
  // offsets of later words in step; the result is ignored.
  std::vector<std::string> lines = frame.Lines();
  SpellCheckFreeText(lines, speller, hooks);
}

void SpellCheckFrame(TTtlFr& frame, const TDtMd* dataModule) {
  // The speller lives only for this call, and its destructor closes the dialog and the speller
  // when the check ends.
  DialogSpeller speller(&frame, frame.DialogPrompter(), dataModule);
  SpellCheckFrame(frame, speller);
}

}  // namespace quillet
