/*
 * Holds the box texts and button states of the two reaction input frames and turns their button
 * presses into edits of the shared frame text. The compact frame places single pieces at the caret
 * through PutPiece and ReactionPiece, or whole codes through ComposeReaction; the full frame
 * composes a head, a quantity part and a detail part and adds them as new lines or appends them to
 * the last line. Both read box texts into codes through the shared code reader and keep a pointer
 * value that steps on after codes that carry it.
 */
#include "reactions/frame_models.h"

#include <algorithm>

#include "reactions/reaction_pieces.h"

namespace quillet {

namespace {

constexpr int kBreakWidth = 2;  // a line break counts two characters in the caret offset

// A piece at the caret: the caret's line as InsertAtCursor finds it (a caret right after a line
// break, or past the end, starts a new last line, where the piece stands alone).
void PutPiece(FrameText& text, ReactionBox box, std::string_view code, bool targetOpensReaction) {
  TextLines& lines = text.lines;
  // The caret counts characters across all lines with each break as kBreakWidth; a negative caret
  // is read as 0.
  int offset = std::max(text.caret, 0);
  std::size_t i = 0;
  auto length = [&lines](std::size_t n) { return static_cast<int>(lines[n].size()); };
  while (i < lines.size() && offset - length(i) - kBreakWidth > 0) {
    offset -= length(i) + kBreakWidth;
    ++i;
  }
  // Caret 4 with the same lines gives 4 - 2 - 2 = 0 and takes this branch, as does a caret beyond
  // the last line; the piece is built with no text around it.
  if (i == lines.size() || offset - length(i) - kBreakWidth == 0) {
    const ReactionPieceEdit edit = ReactionPiece("", "", box, code, targetOpensReaction);
    if (edit.text.empty()) return;
    InsertAtCursor(text, edit.text);
    // Moves the caret back by the piece's length less caretInText, so a caret left after the
    // inserted piece lands at caretInText inside it.
    text.caret -= static_cast<int>(edit.text.size()) - edit.caretInText;
    return;
  }
  std::string& line = lines[i];
  const std::size_t at = static_cast<std::size_t>(std::min(offset, length(i)));
  const ReactionPieceEdit edit = ReactionPiece(std::string_view(line).substr(0, at), std::string_view(line).substr(at),
                                               box, code, targetOpensReaction);
  // The erase is limited to the text before the caret, so it never starts before the line's
  // beginning.
  const std::size_t erase = std::min(static_cast<std::size_t>(edit.erase), at);
  line.erase(at - erase, erase);
  line.insert(at - erase, edit.text);
  // The caret moves to where the erased text began plus caretInText: caret 7, erase 2 and
  // caretInText 3 give 8.
  text.caret = std::max(text.caret, 0) - static_cast<int>(erase) + edit.caretInText;
}

}  // namespace

// ---- The compact frame ----

CompactReactionFrame::CompactReactionFrame(const ReactionCodeReader& reader, FrameText& text)
    : reader_(reader), text_(text) {}

void CompactReactionFrame::SetBoxText(ReactionBox box, std::string text) {
  texts_[Index(box)] = std::move(text);
  if (box == ReactionBox::Incident) CheckIncident();
}

bool CompactReactionFrame::NewRecordEnabled() const {
  // Branch, particle, modifier and data type boxes take no part; the product box's enabled state
  // is passed alongside.
  return CompactRecordEnabled({BoxText(ReactionBox::Target), BoxText(ReactionBox::Incident),
                               BoxText(ReactionBox::Process), BoxText(ReactionBox::Product),
                               BoxText(ReactionBox::Parameter), BoxText(ReactionBox::Quantity), productEnabled_});
}

void CompactReactionFrame::CheckIncident() {
  const std::string& incident = BoxText(ReactionBox::Incident);
  if (incident.empty()) return;
  const bool available = ProductAvailable(reader_.ExtractCode(incident, ReactionBox::Incident));
  if (available != productEnabled_) EnableProduct(available);
}

void CompactReactionFrame::EnableProduct(bool on) {
  productEnabled_ = on;
  // Disabling also empties the product box, so a stale product code cannot reach Fields.
  if (!on) texts_[Index(ReactionBox::Product)].clear();
}

void CompactReactionFrame::Add(ReactionBox box) {
  const std::string code = reader_.ExtractCode(BoxText(box), box);
  // Remembered before the piece is placed, whatever TargetOpensReaction makes of it.
  if (box == ReactionBox::Target) LastTarget = code;
  PutPiece(text_, box, code, TargetOpensReaction);
  texts_[Index(box)].clear();
  // The box was just emptied, so this returns at once: the product state stays as the last
  // non-empty incident text set it.
  if (box == ReactionBox::Incident) CheckIncident();
}

ReactionFields CompactReactionFrame::Fields() const {
  auto code = [this](ReactionBox box) { return reader_.ExtractCode(BoxText(box), box); };
  ReactionFields f;
  f.SF1 = code(ReactionBox::Target);
  f.SF2 = code(ReactionBox::Incident);
  f.SF3 = code(ReactionBox::Process);
  f.SF4 = code(ReactionBox::Product);
  f.SF5 = code(ReactionBox::Branch);
  f.SF6 = code(ReactionBox::Parameter);
  f.SF7 = code(ReactionBox::Particle);
  f.SF8 = code(ReactionBox::Modifier);
  f.QNT = code(ReactionBox::Quantity);
  f.SF9 = code(ReactionBox::DataType);
  return f;
}

void CompactReactionFrame::NewRecord() {
  // PointerPrefix decides from Use whether the value is written; the line uses the value before it
  // steps.
  AddLine(text_.lines, PointerPrefix(pointerUse_, pointerValue_) + "(" + ComposeReaction() + ")");
  // The next code takes the next pointer.
  if (pointerUse_) pointerValue_ = NextPointerValue(pointerValue_);
  ClearInputs();
}

void CompactReactionFrame::ClearInputs() {
  for (std::string& text : texts_) text.clear();
}

void CompactReactionFrame::SetPointerUse(bool on) {
  pointerUse_ = on;
  pointerControlsEnabled_ = on;
}

void CompactReactionFrame::SetPointerValue(std::string value) {
  pointerValue_ = std::move(value);
  // The value's Add follows emptiness only while Use is ticked; otherwise the flag keeps its last
  // state, and PointerAddEnabled masks it with the controls anyway.
  if (pointerUse_) pointerAddEnabled_ = !pointerValue_.empty();
}

void CompactReactionFrame::AddPointer() {
  // The caret is saved before AddLine and set from that saved value plus the value's length,
  // whatever AddLine does to it.
  const int caret = text_.caret;
  AddLine(text_.lines, pointerValue_);
  text_.caret = caret + static_cast<int>(pointerValue_.size());
  // Steps even without Use, unlike NewRecord.
  pointerValue_ = NextPointerValue(pointerValue_);
}

// ---- The full frame ----

FullReactionFrame::FullReactionFrame(const ReactionCodeReader& reader, FrameText& text)
    : reader_(reader), text_(text) {}

void FullReactionFrame::SetBoxText(Box box, std::string text) {
  texts_[static_cast<std::size_t>(box)] = std::move(text);
}

bool FullReactionFrame::HeadAddEnabled() const {
  return quillet::HeadAddEnabled(BoxText(Box::Target), BoxText(Box::Incident), BoxText(Box::Process));
}
bool FullReactionFrame::QuantityAddEnabled() const { return quillet::QuantityAddEnabled(BoxText(Box::Quantity)); }
bool FullReactionFrame::DetailAddEnabled() const { return quillet::DetailAddEnabled(BoxText(Box::Parameter)); }

std::string FullReactionFrame::Code(Box box) const {
  ReactionBox as = ReactionBox::Target;
  switch (box) {
    case Box::Target: as = ReactionBox::Target; break;
    case Box::Incident: as = ReactionBox::Incident; break;
    case Box::Process: as = ReactionBox::Process; break;
    case Box::Product: as = ReactionBox::Product; break;
    case Box::Quantity: as = ReactionBox::Quantity; break;
    case Box::DataType:
    case Box::DetailDataType: as = ReactionBox::DataType; break;
    case Box::Branch: as = ReactionBox::Branch; break;
    case Box::Parameter: as = ReactionBox::Parameter; break;
    case Box::Particle: as = ReactionBox::Particle; break;
    case Box::Modifier: as = ReactionBox::Modifier; break;
  }
  return reader_.ExtractCode(BoxText(box), as);
}

ReactionFields FullReactionFrame::Fields() const {
  // SF9 is left empty here; ComposeQuantity and ComposeDetail each fill it from their own page's
  // data type box.
  ReactionFields f;
  f.SF1 = Code(Box::Target);
  f.SF2 = Code(Box::Incident);
  f.SF3 = Code(Box::Process);
  f.SF4 = Code(Box::Product);
  f.QNT = Code(Box::Quantity);
  f.SF5 = Code(Box::Branch);
  f.SF6 = Code(Box::Parameter);
  f.SF7 = Code(Box::Particle);
  f.SF8 = Code(Box::Modifier);
  return f;
}

std::string FullReactionFrame::ComposeHead() const {
  return quillet::ComposeHead(PointerPrefix(pointerUse_, pointerValue_), Fields());
}

std::string FullReactionFrame::ComposeQuantity() const {
  ReactionFields f = Fields();
  f.SF9 = reader_.ExtractCode(BoxText(Box::DataType), ReactionBox::DataType);
  return quillet::ComposeQuantity(f);
}

std::string FullReactionFrame::ComposeDetail() const {
  ReactionFields f = Fields();
  f.SF9 = reader_.ExtractCode(BoxText(Box::DetailDataType), ReactionBox::DataType);
  return quillet::ComposeDetail(f);
}

// The head takes an empty prefix, so no pointer is written; SF9 comes from the second page's box
// through ComposeDetail.
std::string FullReactionFrame::ComposedCode() const { return quillet::ComposeHead("", Fields()) + ComposeDetail(); }

void FullReactionFrame::LoadReaction(const ReactionUnit& unit) {
  // SF1-SF9 of the unit in order; SF9 goes to the second page's data type box, and the quantity
  // and first-page data type boxes are not touched.
  const Box boxes[] = {Box::Target, Box::Incident, Box::Process,  Box::Product,       Box::Branch,
                       Box::Parameter, Box::Particle, Box::Modifier, Box::DetailDataType};
  for (std::size_t i = 0; i < unit.SF.size(); ++i) SetBoxText(boxes[i], unit.SF[i]);
}

void FullReactionFrame::Clear(std::initializer_list<Box> boxes) {
  for (Box box : boxes) texts_[static_cast<std::size_t>(box)].clear();
}

void FullReactionFrame::StepPointer() {
  if (pointerUse_) pointerValue_ = NextPointerValue(pointerValue_);
}

void FullReactionFrame::AddPointer() {
  const int caret = text_.caret;
  AddLine(text_.lines, pointerValue_);
  text_.caret = caret + static_cast<int>(pointerValue_.size());
  pointerValue_ = NextPointerValue(pointerValue_);
}

void FullReactionFrame::AddHead() {
  AddLine(text_.lines, ComposeHead());
  StepPointer();
  Clear({Box::Target, Box::Incident, Box::Process, Box::Product});
}

void FullReactionFrame::AddQuantity() {
  AppendToLastLine(text_.lines, ComposeQuantity(), false, true);
  Clear({Box::Quantity, Box::DataType});
}

void FullReactionFrame::AddDetail() {
  AppendToLastLine(text_.lines, ComposeDetail(), false, true);
  Clear({Box::Branch, Box::Parameter, Box::Particle, Box::Modifier, Box::DetailDataType});
}

void FullReactionFrame::NewRecord() {
  // Head and quantity go on one new line; the pointer steps only after both were composed from the
  // same box texts.
  AddLine(text_.lines, ComposeHead() + ComposeQuantity());
  StepPointer();
  Clear({Box::Target, Box::Incident, Box::Process, Box::Product, Box::Quantity, Box::DataType});
}

void FullReactionFrame::NewDetailRecord() {
  AddLine(text_.lines, ComposeHead() + ComposeDetail());
  StepPointer();
  Clear({Box::Target, Box::Incident, Box::Process, Box::Product, Box::Branch, Box::Parameter, Box::Particle,
         Box::Modifier, Box::DetailDataType});
}

// The widget refills the quantity list, so the chosen quantity and its data type are emptied.
void FullReactionFrame::ReactionTypeChanged() { Clear({Box::Quantity, Box::DataType}); }

}  // namespace quillet
