// TInpReactFrm, the compact REACTION input frame: one box per subfield (target, incident particle,
// process, product, SF5-SF9) and one box "All Quantity Fields" for SF5-SF8 together, each with
// "Search" (its picker) and "Add"; the pointer group ("Use", its value and "Add"); "New Record".
//
// It writes into a free-text frame it is given and does not own:
// - a box's "Add" inserts its piece at the caret, fitted to the code the caret stands in
//   (reactions/reaction_pieces.h): "(" SF1 "(" for the target (nothing when TargetOpensReaction is
//   off; LastTarget keeps the code), SF2 ",", SF3 ")", SF4, an SF5-SF8 code after the commas that
//   lead to its subfield (the code closed after the caret), QNT ")", SF9 ")"; so a code without a
//   product or with SF5 or SF7 left out is built piece by piece too;
// - "New Record" (target, incident and process given, and SF6 or a combined quantity; the product
//   may be left out) adds [pointer] "(" ComposeReaction() ")" as a new line, clears the boxes and
//   steps the pointer;
// - the pointer's "Add" adds its value as a new line and steps it ("1" becomes "2").
// The incident particle "0" empties and disables the product box. The rules and the texts come
// from reactions/frame_models.h; this widget forwards every change to that model and shows it.
//
// Set-up: InitLists(textFrame, setup). TReacFrm embeds it beside its own text frame; the MONITOR
// and ASSUMED editors embed it directly, hide its pointer group and "New Record" and call
// ComposeReaction.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "editors/free_text.h"
#include "reactions/composition.h"
#include "reactions/frame_setup.h"
#include "reactions/widgets/ReactionInputFrame.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quillet {

class CompactReactionFrame;

class TInpReactFrm : public TReactionInputFrm {
  Q_OBJECT

 public:
  explicit TInpReactFrm(QWidget* parent = nullptr);
  ~TInpReactFrm() override;

  void InitLists(TTtlFr* textFrame, const ReactionFrameSetup& setup) override;
  void SetPointerUse(bool on) override;
  bool PointerUse() const override;
  void SetPointerValue(const std::string& value) override;

  // The code a box's text stands for.
  std::string ExtractCode(ReactionBox box) const;
  // SF1(SF2,SF3)SF4,Q without pointer and outer parentheses.
  std::string ComposeReaction() const;
  // Empties every box; every "Add" and "New Record" disabled.
  void ClearInputs();

  // The ASSUMED editor: the target's "Add" then only remembers the target.
  void SetTargetOpensReaction(bool on);
  bool TargetOpensReaction() const;
  const std::string& LastTarget() const;

  // Editors that compose the code themselves hide the pointer group and "New Record".
  void SetPointerGroupVisible(bool visible);
  void SetRecordButtonVisible(bool visible);

  QComboBox* Box(ReactionBox box) const;
  TTtlFr* TextFrame() const { return textFrame_; }

 signals:
  // A box, the pointer or the text changed through the frame.
  void InputChanged();

 private:
  struct Row {
    ReactionBox box;
    QComboBox* list = nullptr;
    QPushButton* search = nullptr;
    QPushButton* add = nullptr;
  };

  Row& RowOf(ReactionBox box);
  const Row& RowOf(ReactionBox box) const;
  void BoxEdited(ReactionBox box);
  void Search(ReactionBox box);
  void Add(ReactionBox box);
  void NewRctBtnClick();
  void VlAddBtnClick();
  // Runs a model operation on the text frame's text and writes the result back.
  void Write(const std::function<void()>& operation, bool deleteSelection);
  // Shows the model: box texts, enabled buttons, the product box, the pointer controls.
  void Sync();

  ReactionFrameSetup setup_;
  TTtlFr* textFrame_ = nullptr;
  std::unique_ptr<ReactionCodeReader> reader_;
  FrameText text_;
  std::unique_ptr<CompactReactionFrame> model_;
  bool syncing_ = false;

  std::array<Row, 10> rows_{};
  QGroupBox* PntGrpBx = nullptr;
  QCheckBox* PntUseBx = nullptr;
  QLabel* VlLbl = nullptr;
  QLineEdit* VlEdt = nullptr;
  QPushButton* VlAddBtn = nullptr;
  QPushButton* NewRctBtn = nullptr;
};

}  // namespace quillet
