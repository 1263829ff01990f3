/*
 * Provides a bold label over a fixed-pitch text area with Clear, Compress and Spell Checking
 * buttons, plus a context menu for compress, case format, symbol substitution, clipboard, clear
 * and undo. Each block of the area is one keyword line: Lines() splits the text and JoinLines
 * rebuilds it. Positions are exchanged as caret offsets in which each line break counts two
 * characters, converted by CaretOffsetOf and PositionOf. Editor operations change the lines
 * through quillet:: functions and write them back with setPlainText, which drops the undo history.
 * Compress, case format, substitute and paste use one edit block instead, so each can be undone in
 * a single step.
 */
#include "editors/widgets/ExfTTlFrm.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

#include "core/prompter.h"
#include "core/widgets/DialogPrompter.h"
#include "core/widgets/QtText.h"
#include "editors/widgets/FrmtRegDlg.h"

namespace quillet {

namespace {

// The text of the lines as the area holds it: one block per line.
QString JoinLines(const TextLines& lines) {
  QString text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // A '\n' goes before every line after the first. No lines, or one empty line, both give an
    // empty text.
    if (i > 0) text += QLatin1Char('\n');
    text += ToQt(lines[i]);
  }
  return text;
}

// The lines of the area's text: none for an empty text, and no line after a final line break.
TextLines SplitText(const QString& text) {
  TextLines lines;
  if (text.isEmpty()) return lines;
  const QStringList parts = text.split(QLatin1Char('\n'));
  for (const QString& part : parts) lines.push_back(FromQt(part));
  // Only one trailing empty part is dropped: "A\nB\n" gives A and B, "A\n\n" gives A and one empty
  // line, and "\n" gives a single empty line.
  if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  return lines;
}

// A text in the frame's caret measure: every line break counts two characters.
int OffsetLength(const std::string& text) {
  // For example, "ab\ncd" has 5 characters and one break, so it measures 6.
  return static_cast<int>(text.size() + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
}

// Line breaks of any kind as the area's "\n".
std::string UnifyLineBreaks(std::string text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += '\n';
      // A "\r\n" pair counts as one break, and a lone '\r' also becomes '\n'. So "a\r\nb\rc" gives
      // "a\nb\nc".
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

int CaretOffsetOf(const QTextCursor& cursor) { return cursor.position() + cursor.blockNumber(); }

// The document position of a caret offset; an offset between the two characters of a line break
// stands at the start of the next line, one beyond the text at its end.
int PositionOf(const QTextDocument& document, int offset) {
  int position = 0;
  // Negative offsets count as 0.
  int remaining = std::max(0, offset);
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    // block.length() includes the block's separator, so one less is the visible length of the
    // line.
    const int length = block.length() - 1;
    if (remaining <= length) return position + remaining;
    // Traced on "ab\ncd": offset 3 lies inside the first break, so remaining becomes -1 and
    // position 3, the start of "cd". Offset 4 reaches the second block with remaining 0 and also
    // gives 3. Any offset past the end returns characterCount() - 1, which is 5 here.
    remaining -= length + 2;
    position += length + 1;
    if (remaining < 0) return std::min(position, document.characterCount() - 1);
  }
  return document.characterCount() - 1;
}

// The symbols of the Substitute items, by tag.
constexpr char16_t kSymbols[12] = {u'\u00B0', u'\u03B1', u'\u03B2', u'\u03B3', u'\u00B5', u'\u03B8',
                                   u'\u03C9', u'\u03BD', u'\u0127', u'\u2264', u'\u2265', u'\u2248'};
// The tag whose icon also gets a bar drawn over its glyph in SymbolIcon.
constexpr int kNuBarTag = 7;

QIcon SymbolIcon(int tag, qreal devicePixelRatio) {
  // Drawn at the menus' icon size, so that it is not scaled.
  constexpr int kSide = 16;
  // The pixmap is sized in device pixels but keeps a 16-unit logical size. At a ratio of 2 it is
  // 32 by 32 pixels and still shows at 16 by 16.
  QPixmap picture(QSize(kSide, kSide) * devicePixelRatio);
  picture.setDevicePixelRatio(devicePixelRatio);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  QFont font(QStringLiteral("Times New Roman"));
  font.setStyleHint(QFont::Serif);
  font.setPixelSize(15);
  painter.setFont(font);
  painter.setPen(QColor(0, 0, 128));
  const QRect box(0, 0, kSide, kSide);
  // The tag indexes kSymbols directly, so it must lie between 0 and 11.
  painter.drawText(box, Qt::AlignCenter, QString(QChar(kSymbols[tag])));
  if (tag == kNuBarTag) {
    // The bar over nu.
    const QRect glyph = painter.boundingRect(box, Qt::AlignCenter, QString(QChar(kSymbols[tag])));
    // The bar sits a quarter of the glyph's height below the glyph's top, inset 1.5 pixels from
    // each side of its box.
    const int y = glyph.top() + glyph.height() / 4;
    painter.drawLine(QPointF(glyph.left() + 1.5, y), QPointF(glyph.right() - 1.5, y));
  }
  return QIcon(picture);
}

}  // namespace

TTtlFr::TTtlFr(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TtlFr"));

  NmLbl = new QLabel;
  NmLbl->setObjectName(QStringLiteral("NmLbl"));
  QFont labelFont = NmLbl->font();
  labelFont.setBold(true);
  NmLbl->setFont(labelFont);
  QPalette labelPalette = NmLbl->palette();
  labelPalette.setColor(QPalette::WindowText, QColor(0, 0, 128));
  NmLbl->setPalette(labelPalette);

  TtlEdt = new QPlainTextEdit;
  TtlEdt->setObjectName(QStringLiteral("TtlEdt"));
  QFont textFont(QStringLiteral("Courier New"));
  textFont.setStyleHint(QFont::TypeWriter);
  textFont.setFixedPitch(true);
  textFont.setPointSize(10);
  TtlEdt->setFont(textFont);
  // Long lines wrap at the area's width; each block stays one of the keyword's lines.
  TtlEdt->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  TtlEdt->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  TtlEdt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  TtlEdt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // With the custom policy the area emits customContextMenuRequested instead of showing its own
  // menu, and ShowMenu opens PopMn in answer.
  TtlEdt->setContextMenuPolicy(Qt::CustomContextMenu);
  // With the area as its buddy, the label's mnemonic moves focus into the area.
  NmLbl->setBuddy(TtlEdt);

  ClrBtn = new QPushButton(QStringLiteral("Clear"));
  ClrBtn->setObjectName(QStringLiteral("ClrBtn"));
  ClrBtn->setToolTip(QStringLiteral("Clear edit field"));
  CmprBtn = new QPushButton(QStringLiteral("Compress"));
  CmprBtn->setObjectName(QStringLiteral("CmprBtn"));
  CmprBtn->setToolTip(QStringLiteral("Compress information according to EXFOR rules"));
  SplChckBtn = new QPushButton(QStringLiteral("Spell Checking"));
  SplChckBtn->setObjectName(QStringLiteral("SplChckBtn"));
  SplChckBtn->setToolTip(QStringLiteral("Checking of input information"));
  for (QPushButton* button : {ClrBtn, CmprBtn, SplChckBtn}) {
    // Enter in the text area stays a line break; the dialog's buttons are not pressed by it.
    button->setAutoDefault(false);
    button->setMinimumWidth(100);
  }

  auto* buttons = new QVBoxLayout;
  buttons->setSpacing(6);
  buttons->addWidget(ClrBtn);
  buttons->addWidget(CmprBtn);
  buttons->addWidget(SplChckBtn);
  buttons->addStretch();

  auto* body = new QHBoxLayout;
  body->addWidget(TtlEdt, 1);
  body->addLayout(buttons);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(3);
  layout->addWidget(NmLbl);
  layout->addLayout(body, 1);

  BuildMenu();

  // Each text change refreshes the buttons and menu items before TextChanged reaches listeners.
  connect(TtlEdt, &QPlainTextEdit::textChanged, this, [this] {
    UpdateEnabling();
    emit TextChanged();
  });
  // The Undo item depends on the undo history as well as the text, so it is refreshed when that
  // history changes.
  connect(TtlEdt, &QPlainTextEdit::undoAvailable, this, [this](bool) { UpdateEnabling(); });
  connect(TtlEdt, &QWidget::customContextMenuRequested, this, &TTtlFr::ShowMenu);
  connect(ClrBtn, &QPushButton::clicked, this, &TTtlFr::Clear);
  connect(CmprBtn, &QPushButton::clicked, this, &TTtlFr::CompressText);
  connect(SplChckBtn, &QPushButton::clicked, this, &TTtlFr::SplChckBtnClick);

  // Sets the starting state: with an empty area, Clear, Compress and Spell Checking begin
  // disabled.
  UpdateEnabling();
}

TTtlFr::~TTtlFr() = default;

void TTtlFr::BuildMenu() {
  PopMn = new QMenu(this);
  PopMn->setObjectName(QStringLiteral("PopMn"));

  cmCmpr = PopMn->addAction(QStringLiteral("Compress"));
  cmCmpr->setObjectName(QStringLiteral("cmCmpr"));
  connect(cmCmpr, &QAction::triggered, this, &TTtlFr::CompressText);

  cmFrmt = PopMn->addAction(QStringLiteral("Case Format..."));
  cmFrmt->setObjectName(QStringLiteral("cmFrmt"));
  connect(cmFrmt, &QAction::triggered, this, &TTtlFr::CaseFormatClick);

  SbstMn = PopMn->addMenu(QStringLiteral("Substitute"));
  SbstMn->setObjectName(QStringLiteral("SbstMn"));
  SbstMn->menuAction()->setObjectName(QStringLiteral("cmSbst"));
  const qreal ratio = devicePixelRatioF();
  // There is one Substitute item per entry of SubstituteWords, showing the word with its symbol
  // icon. The captured tag is what reaches SubstituteWord.
  for (int tag = 0; tag < static_cast<int>(SubstituteWords.size()); ++tag) {
    const std::string_view word = SubstituteWords[static_cast<std::size_t>(tag)];
    QAction* item = SbstMn->addAction(SymbolIcon(tag, ratio), QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size())));
    item->setObjectName(QStringLiteral("cmSbst%1").arg(tag));
    item->setData(tag);
    item->setIconVisibleInMenu(true);
    connect(item, &QAction::triggered, this, [this, tag] { SubstituteWord(tag); });
  }

  PopMn->addSeparator();
  cmCp = PopMn->addAction(QStringLiteral("Copy"));
  cmCp->setObjectName(QStringLiteral("cmCp"));
  connect(cmCp, &QAction::triggered, TtlEdt, &QPlainTextEdit::copy);
  cmCt = PopMn->addAction(QStringLiteral("Cut"));
  cmCt->setObjectName(QStringLiteral("cmCt"));
  connect(cmCt, &QAction::triggered, TtlEdt, &QPlainTextEdit::cut);
  cmPst = PopMn->addAction(QStringLiteral("Paste"));
  cmPst->setObjectName(QStringLiteral("cmPst"));
  // Paste goes through PasteText instead of the area's own paste, so the clipboard text has its
  // line breaks unified and is spliced in as one undo step.
  connect(cmPst, &QAction::triggered, this, [this] {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data != nullptr && data->hasText()) PasteText(FromQt(data->text()));
  });

  PopMn->addSeparator();
  cmClear = PopMn->addAction(QStringLiteral("Clear"));
  cmClear->setObjectName(QStringLiteral("cmClear"));
  connect(cmClear, &QAction::triggered, this, &TTtlFr::Clear);
  cmUnd = PopMn->addAction(QStringLiteral("Undo"));
  cmUnd->setObjectName(QStringLiteral("cmUnd"));
  connect(cmUnd, &QAction::triggered, TtlEdt, &QPlainTextEdit::undo);

  // Copy, Cut, Case Format and Paste depend on the selection and clipboard at the moment the menu
  // opens, so PrepareMenu sets them then.
  connect(PopMn, &QMenu::aboutToShow, this, &TTtlFr::PrepareMenu);
}

// ---- Set-up ----

void TTtlFr::SetLabel(const std::string& name) { NmLbl->setText(ToQt(name)); }

std::string TTtlFr::Label() const { return FromQt(NmLbl->text()); }

bool TTtlFr::IsAuthor() const {
  // Only the exact labels "AUTHOR" and "AUTHOR :" count. CompressText passes the result on as its
  // author flag.
  const QString label = NmLbl->text();
  return label == QLatin1String("AUTHOR") || label == QLatin1String("AUTHOR :");
}

void TTtlFr::SetPrompter(Prompter* prompter) { prompter_ = prompter; }

Prompter& TTtlFr::DialogPrompter() {
  // A prompter given through SetPrompter takes precedence. Otherwise one DialogPrompter is made on
  // first use and kept as long as the frame exists.
  if (prompter_ != nullptr) return *prompter_;
  if (!ownPrompter_) ownPrompter_ = std::make_unique<quillet::DialogPrompter>();
  return *ownPrompter_;
}

void TTtlFr::SetSpellCheckVisible(bool visible) { SplChckBtn->setVisible(visible); }

// ---- Enabling ----

void TTtlFr::EnableFrame(bool enabled) {
  // The flag is kept so UpdateEnabling can leave the buttons off in a disabled frame even when the
  // frame holds text.
  frameEnabled_ = enabled;
  NmLbl->setEnabled(enabled);
  TtlEdt->setEnabled(enabled);
  UpdateEnabling();
}

void TTtlFr::UpdateEnabling() {
  const bool hasLines = HasLines();
  // The buttons need both an enabled frame and some text; the menu's Clear and Compress need only
  // text.
  const bool buttons = frameEnabled_ && hasLines;
  ClrBtn->setEnabled(buttons);
  CmprBtn->setEnabled(buttons);
  SplChckBtn->setEnabled(buttons);
  cmClear->setEnabled(hasLines);
  cmCmpr->setEnabled(hasLines);
  // Undo follows the text, and there must be an edit of the user's to take back: programmatic
  // insertions leave none.
  cmUnd->setEnabled(hasLines && TtlEdt->document()->isUndoAvailable());
}

void TTtlFr::PrepareMenu() {
  UpdateEnabling();
  // Copy, Cut and Case Format act on the selection, so they are off without one. Paste needs text
  // on the clipboard.
  const bool selection = TtlEdt->textCursor().hasSelection();
  cmCp->setEnabled(selection);
  cmCt->setEnabled(selection);
  cmFrmt->setEnabled(selection);
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  cmPst->setEnabled(data != nullptr && data->hasText());
}

// The request position is in viewport coordinates, so it is mapped from the viewport to the
// screen.
void TTtlFr::ShowMenu(const QPoint& position) { PopMn->popup(TtlEdt->viewport()->mapToGlobal(position)); }

// ---- Text and caret ----

TextLines TTtlFr::Lines() const { return SplitText(TtlEdt->toPlainText()); }

// This is true once the document holds any character, even a single line break.
bool TTtlFr::HasLines() const { return !TtlEdt->document()->isEmpty(); }

void TTtlFr::SetLines(const TextLines& lines) {
  // setPlainText empties the undo history, and the caret goes back to the start.
  TtlEdt->setPlainText(JoinLines(lines));
  SetCaretOffset(0);
  UpdateEnabling();
}

FrameText TTtlFr::Text() const { return FrameText{Lines(), CaretOffset()}; }

void TTtlFr::SetText(const FrameText& text) { WriteProgrammatic(text); }

int TTtlFr::CaretOffset() const { return CaretOffsetOf(TtlEdt->textCursor()); }

void TTtlFr::SetCaretOffset(int offset) {
  QTextCursor cursor = TtlEdt->textCursor();
  cursor.setPosition(PositionOf(*TtlEdt->document(), offset));
  TtlEdt->setTextCursor(cursor);
}

int TTtlFr::EndOffset() const {
  // A separate cursor moved to the end finds the end offset without moving the user's caret.
  QTextCursor cursor(TtlEdt->document());
  cursor.movePosition(QTextCursor::End);
  return CaretOffsetOf(cursor);
}

void TTtlFr::WriteProgrammatic(const FrameText& text) {
  // setPlainText empties the undo history.
  TtlEdt->setPlainText(JoinLines(text.lines));
  SetCaretOffset(text.caret);
  UpdateEnabling();
}

void TTtlFr::ReplaceUndoable(const TextLines& lines, int caret) {
  QTextCursor cursor(TtlEdt->document());
  // Selecting the whole document and inserting within one edit block makes the replacement a
  // single undo step. WriteProgrammatic, by contrast, drops the history.
  cursor.beginEditBlock();
  cursor.select(QTextCursor::Document);
  cursor.insertText(JoinLines(lines));
  cursor.endEditBlock();
  SetCaretOffset(caret);
  UpdateEnabling();
}

// ---- Operations of the editors ----

bool TTtlFr::CodeAlreadyEntered(const std::string& code) {
  return quillet::CodeAlreadyEntered(Lines(), code, DialogPrompter());
}

bool TTtlFr::AddCodeLine(const std::string& code) {
  TextLines lines = Lines();
  // When the free function refuses the code, the text is left untouched and false is returned.
  if (!quillet::AddCodeLine(lines, code, DialogPrompter())) return false;
  // The caret follows the new line, so that "Add to String" continues it.
  WriteProgrammatic(FrameText{lines, 0});
  SetCaretOffset(EndOffset());
  return true;
}

bool TTtlFr::AddCodeToGroup(const std::string& code) {
  FrameText text = Text();
  const TextLines before = text.lines;
  // before keeps the old lines, so the loop below can find the line that took the code.
  if (!quillet::AddCodeToGroup(text, code, DialogPrompter())) return false;
  WriteProgrammatic(text);
  // The caret goes to the end of the line that took the code, so that the next code joins the
  // same group.
  std::size_t changed = 0;
  while (changed < before.size() && changed < text.lines.size() && before[changed] == text.lines[changed]) ++changed;
  // changed is the first line that differs: old "A","B" and new "A","B C" give 1, and the caret
  // goes to the end of block 1. When no line within the new text differs, the caret goes to the
  // end of the text.
  if (changed >= text.lines.size()) {
    SetCaretOffset(EndOffset());
  } else {
    QTextCursor cursor(TtlEdt->document()->findBlockByNumber(static_cast<int>(changed)));
    cursor.movePosition(QTextCursor::EndOfBlock);
    TtlEdt->setTextCursor(cursor);
  }
  return true;
}

void TTtlFr::InsertAtCursor(const std::string& text) {
  QTextCursor cursor = TtlEdt->textCursor();
  // The selection is removed through the area's cursor first, so Text() reads the text and caret
  // as they are after the removal.
  cursor.removeSelectedText();
  TtlEdt->setTextCursor(cursor);
  FrameText frame = Text();
  quillet::InsertAtCursor(frame, text);
  // The write is programmatic, so this insertion cannot be undone from the menu.
  WriteProgrammatic(frame);
}

void TTtlFr::AppendToLastLine(const std::string& text, bool addComma, bool keepClosingParen) {
  TextLines lines = Lines();
  quillet::AppendToLastLine(lines, text, addComma, keepClosingParen);
  // The lines are written with caret 0 and the caret is then moved to the end of the text, as
  // AddLine and PutLines also do.
  WriteProgrammatic(FrameText{lines, 0});
  SetCaretOffset(EndOffset());
}

void TTtlFr::AddLine(const std::string& text) {
  TextLines lines = Lines();
  quillet::AddLine(lines, text);
  WriteProgrammatic(FrameText{lines, 0});
  SetCaretOffset(EndOffset());
}

void TTtlFr::PutLines(const TextLines& lines) {
  WriteProgrammatic(FrameText{lines, 0});
  SetCaretOffset(EndOffset());
}

void TTtlFr::CompressText() {
  TextLines lines = Lines();
  // An empty text is left alone, and an unchanged result returns before ReplaceUndoable, so no
  // empty undo step is recorded.
  if (lines.empty()) return;
  quillet::CompressText(lines, IsAuthor(), useSpaceInAuthorList_);
  if (lines == Lines()) return;
  ReplaceUndoable(lines, 0);
  SetCaretOffset(EndOffset());
}

void TTtlFr::Clear() {
  // QPlainTextEdit::clear also empties the undo history.
  TtlEdt->clear();
  UpdateEnabling();
}

// ---- Context menu operations ----

void TTtlFr::FormatSelection(CaseRule rule) {
  QTextCursor cursor = TtlEdt->textCursor();
  if (!cursor.hasSelection()) return;
  // start is kept so the converted text can be selected again afterwards.
  const int start = cursor.selectionStart();
  // The selection as plain text: paragraph separators become line breaks and stay in place.
  QString selected = cursor.selectedText();
  selected.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
  const QString converted = ToQt(ConvertCase(FromQt(selected), rule));
  cursor.beginEditBlock();
  cursor.insertText(converted);
  cursor.endEditBlock();
  // The converted text stays selected, as the selection was.
  cursor.setPosition(start);
  // Each '\n' inserted becomes one block separator, which takes one document position. So the
  // length of the converted text is also its extent in the document.
  cursor.setPosition(start + static_cast<int>(converted.size()), QTextCursor::KeepAnchor);
  TtlEdt->setTextCursor(cursor);
}

void TTtlFr::SpliceUndoable(const std::string& inserted, bool caretAfterText) {
  QTextCursor cursor = TtlEdt->textCursor();
  // One edit block covers both removing the selection and replacing the document, so a single undo
  // restores the text as it was before the splice.
  cursor.beginEditBlock();
  cursor.removeSelectedText();
  // The caret offset is taken after the selection is gone. SpliceAtCaret inserts the text at that
  // offset.
  FrameText text{SplitText(TtlEdt->toPlainText()), CaretOffsetOf(cursor)};
  // A caret at the start of a line after the first: the text goes to the end of the line before,
  // so the caret keeps its place in front of its own line.
  const bool textGoesBeforeCaret = cursor.atBlockStart() && cursor.blockNumber() > 0;
  const int caret = text.caret;
  SpliceAtCaret(text, inserted);
  cursor.select(QTextCursor::Document);
  cursor.insertText(JoinLines(text.lines));
  cursor.endEditBlock();
  // Paste leaves the caret after the text; a substitute keeps it before the word unless the text
  // went before the caret. Example: on "ab\ncd" with the caret at offset 4, the start of "cd",
  // three inserted characters make it 7, again the start of "cd".
  SetCaretOffset(caretAfterText || textGoesBeforeCaret ? caret + OffsetLength(inserted) : caret);
  UpdateEnabling();
}

void TTtlFr::SubstituteWord(int tag) {
  // Tags outside SubstituteWords are ignored.
  if (tag < 0 || tag >= static_cast<int>(SubstituteWords.size())) return;
  SpliceUndoable(std::string(SubstituteWords[static_cast<std::size_t>(tag)]), false);
}

void TTtlFr::PasteText(const std::string& text) {
  // Empty clipboard text changes nothing and records no undo step.
  if (text.empty()) return;
  SpliceUndoable(UnifyLineBreaks(text), true);
}

void TTtlFr::CaseFormatClick() {
  if (!TtlEdt->textCursor().hasSelection()) return;
  // If the ChooseCaseRule hook is set, it answers instead of the dialog. A nullopt answer leaves
  // the selection unchanged.
  const std::optional<CaseRule> rule = ChooseCaseRule ? ChooseCaseRule() : TFrmtRegDlg::ChooseCaseRule(this);
  if (rule) FormatSelection(*rule);
}

void TTtlFr::SplChckBtnClick() {
  // The text is compressed first, even when no SpellCheck hook is set.
  CompressText();
  if (!SpellCheck) return;
  QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  try {
    SpellCheck(*this);
  } catch (...) {
    QApplication::restoreOverrideCursor();
    SetCaretOffset(0);
    throw;
  }
  QApplication::restoreOverrideCursor();
  // The walk ends with the caret at the start of the text and nothing selected.
  SetCaretOffset(0);
}

}  // namespace quillet
