// The state of the REACTION builder's two input frames and what each of their buttons does.
//
// CompactReactionFrame is TInpReactFrm (one box per subfield, "Add" buttons that build a code
// piece by piece at the caret, "New Record"); FullReactionFrame is TInpRctFrm (SF1-SF4 with one
// "Add", a first page with the quantity codes of Dictionary 236 and a second page with SF5-SF9
// one by one). A frame widget forwards every change of a box and every click to its model, then
// shows the model's texts and enabled states; the model writes into the free-text frame's text.
#pragma once

#include <array>
#include <string>

#include "editors/free_text.h"
#include "reactions/composition.h"
#include "reactions/reaction_code.h"

namespace quillet {

class CompactReactionFrame {
 public:
  // InitLists: remembers the code reader and the text it writes into, unticks "Use", sets the
  // pointer value to "1", empties the boxes and disables every "Add" and "New Record".
  CompactReactionFrame(const ReactionCodeReader& reader, FrameText& text);

  // The change handlers (typing and list selection) and the pickers' results: the box takes the
  // text; SF2 goes through CheckIncident. A box's "Add" is enabled while it holds text, "New
  // Record" by CompactRecordEnabled.
  void SetBoxText(ReactionBox box, std::string text);
  const std::string& BoxText(ReactionBox box) const { return texts_[Index(box)]; }
  bool AddEnabled(ReactionBox box) const { return !texts_[Index(box)].empty(); }
  bool ProductEnabled() const { return productEnabled_; }
  bool NewRecordEnabled() const;

  // The "Add" of a box: inserts its piece at the caret, fitted to the code the caret stands in
  // (ReactionPiece, reaction_pieces.h), empties the box, disables its "Add" and updates "New
  // Record". Target: "(" SF1 "(" (when TargetOpensReaction), LastTarget <- SF1; incident:
  // SF2 ","; process: SF3 ")"; product: SF4; SF5-SF8: the commas that lead to the subfield, the
  // code, and the code's ")" after the caret; quantity: QNT ")"; SF9: SF9 ")".
  void Add(ReactionBox box);
  // "New Record": [pointer] "(" ComposeReaction() ")" as a new line, then ClearInputs; with "Use"
  // the pointer steps on (NextPointerValue) for the next code.
  void NewRecord();
  void ClearInputs();

  // The codes of the boxes through ExtractCode.
  ReactionFields Fields() const;
  std::string ComposeReaction() const { return quillet::ComposeReaction(Fields()); }

  // The pointer: "Use" enables the value and its "Add"; the value's "Add" is enabled while "Use"
  // is ticked and the value is not empty; it appends the value as a new last line and steps it.
  void SetPointerUse(bool on);
  void SetPointerValue(std::string value);
  void AddPointer();
  bool PointerUse() const { return pointerUse_; }
  bool PointerControlsEnabled() const { return pointerControlsEnabled_; }
  bool PointerAddEnabled() const { return pointerControlsEnabled_ && pointerAddEnabled_; }
  const std::string& PointerValue() const { return pointerValue_; }

  // Set false by the ASSUMED editor: the target "Add" then inserts nothing but is remembered.
  bool TargetOpensReaction = true;
  std::string LastTarget;

 private:
  static constexpr std::size_t kBoxes = 10;
  static std::size_t Index(ReactionBox box) { return static_cast<std::size_t>(box); }
  void CheckIncident();
  void EnableProduct(bool on);

  const ReactionCodeReader& reader_;
  FrameText& text_;
  std::array<std::string, kBoxes> texts_{};
  bool productEnabled_ = true;
  bool pointerUse_ = false;
  bool pointerControlsEnabled_ = false;
  bool pointerAddEnabled_ = true;
  std::string pointerValue_ = "1";
};

class FullReactionFrame {
 public:
  // The boxes of the frame: SF1-SF4 (head), QntBx and SF9Bx (first page), SF5Bx-SF8Bx and Sf9Bx1
  // (second page).
  enum class Box {
    Target,
    Incident,
    Process,
    Product,
    Quantity,
    DataType,
    Branch,
    Parameter,
    Particle,
    Modifier,
    DetailDataType
  };

  FullReactionFrame(const ReactionCodeReader& reader, FrameText& text);

  // TgtBxChange (SF1, SF2, SF3, SF7), QntBxChange and SF6BxChange, and the pickers' results.
  void SetBoxText(Box box, std::string text);
  const std::string& BoxText(Box box) const { return texts_[static_cast<std::size_t>(box)]; }

  // The buttons follow the box texts: SF14AddBtn, SF59AddBtn, SF59AddBtn1, NewRctBtn, NewRctbtn1.
  bool HeadAddEnabled() const;
  bool QuantityAddEnabled() const;
  bool DetailAddEnabled() const;
  bool NewRecordEnabled() const { return HeadAddEnabled() && QuantityAddEnabled(); }
  bool NewDetailRecordEnabled() const { return HeadAddEnabled() && DetailAddEnabled(); }

  // The codes that carry the pointer (AddHead, NewRecord, NewDetailRecord) step it on with "Use".
  void AddHead();          // AddLine(ComposeHead()), ClearHead
  void AddQuantity();      // AppendToLastLine(ComposeQuantity()), ClearQuantity
  void AddDetail();        // AppendToLastLine(ComposeDetail()), ClearDetail
  void NewRecord();        // AddLine(ComposeHead() + ComposeQuantity()), ClearHead, ClearQuantity
  void NewDetailRecord();  // AddLine(ComposeHead() + ComposeDetail()), ClearHead, ClearDetail
  // A new reaction type in the grid: LoadQuantities (the widget refills QntBx), ClearQuantity.
  void ReactionTypeChanged();

  std::string ComposeHead() const;
  std::string ComposeQuantity() const;
  std::string ComposeDetail() const;
  // The code of the head and the second page without a pointer: what "Replace Code" puts in place
  // of a code, whose pointer stays.
  std::string ComposedCode() const;
  // The boxes of the head and the second page from a simple reaction read out of a code.
  void LoadReaction(const ReactionUnit& unit);
  // The code a box's text stands for (ExtractCode with the box's subfield).
  std::string Code(Box box) const;

  void SetPointerUse(bool on) { pointerUse_ = on; }
  void SetPointerValue(std::string value) { pointerValue_ = std::move(value); }
  // The pointer "Add": the value as a new last line, the caret moved on by its length, the value
  // stepped (as the compact frame's).
  void AddPointer();
  bool PointerUse() const { return pointerUse_; }
  const std::string& PointerValue() const { return pointerValue_; }

 private:
  static constexpr std::size_t kBoxes = 11;
  ReactionFields Fields() const;
  void Clear(std::initializer_list<Box> boxes);
  void StepPointer();

  const ReactionCodeReader& reader_;
  FrameText& text_;
  std::array<std::string, kBoxes> texts_{};
  bool pointerUse_ = false;
  std::string pointerValue_ = "1";
};

}  // namespace quillet
