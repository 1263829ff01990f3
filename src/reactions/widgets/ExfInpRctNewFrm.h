// TInpRctFrm, the full REACTION input frame of the REACTION dialog:
// - the group "SF1-SF4": target, incident particle, process and product, each with "Search", the
//   pointer ("Use", its value and its "Add", which writes the value as a new line; every code that
//   carries the pointer steps it on) and SF14AddBtn "Add", which
//   opens a new line [pointer] "(" SF1 "(" SF2 "," SF3 ")" SF4 ",";
// - the page "Use 213th and 236th DICTIONARIES": the reaction-type grid of Dictionary 213 (DBGrid1,
//   with "Find" on its expansions), the quantity codes of the chosen type (QntBx) and SF9 (SF9Bx);
//   SF59AddBtn "Add" closes the open line with QNT [, SF9] ")", NewRctBtn "New Record" adds a
//   whole code;
// - the page "Use SF5-SF9 one by one": SF5-SF9 in single boxes with their searches; SF59AddBtn1
//   "Add SF5-SF9" closes the open line with the detail D ")", NewRctbtn1 "New Record" adds a whole
//   code; "Reaction  LEXFOR Help" shows the picture of an SF6/SF8 quantity;
// - on both pages "Reaction  Examples", the codes of REACSTR that match the boxes;
// - below the pages, the codes already in the text: "Read Code" fills the head and the second page
//   from the simple code at the text's cursor (LoadCode; "REACTION Edit" does so when it opens),
//   "Replace Code" puts the composed code in its place (its pointer and free text stay), and
//   "Combine Last Two" joins the last two codes with the chosen operator into ((A)/(B)).
// The rules and texts come from reactions/frame_models.h (FullReactionFrame); the buttons follow
// the box texts.
//
// Set-up: InitLists(textFrame, setup) by TRctFrm. The frame owns the reaction-type table TpRctTbl
// and NameFilter while it lives: it opens the one and clears the other when it goes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editors/free_text.h"
#include "reactions/frame_models.h"
#include "reactions/frame_setup.h"
#include "reactions/widgets/ReactionInputFrame.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace quillet {

class TDatasetGrid;

class TInpRctFrm : public TReactionInputFrm {
  Q_OBJECT

 public:
  using Box = FullReactionFrame::Box;

  explicit TInpRctFrm(QWidget* parent = nullptr);
  ~TInpRctFrm() override;

  void InitLists(TTtlFr* textFrame, const ReactionFrameSetup& setup) override;
  void SetPointerUse(bool on) override;
  bool PointerUse() const override;
  void SetPointerValue(const std::string& value) override;

  // Refills QntBx with the quantity codes of the grid's current reaction type.
  void LoadQuantities();
  std::string ExtractCode(Box box) const;
  std::string ComposeHead() const;
  std::string ComposeQuantity() const;
  std::string ComposeDetail() const;

  QComboBox* BoxOf(Box box) const;

  // Fills the head and the second page from the simple code that the text's line (0-based) belongs
  // to and shows the second page; false (nothing changed) when that is no simple code.
  bool LoadCode(int line);

 private:
  void BoxEdited(Box box);
  void Search(Box box);
  void ReactionTypeChosen();
  void FndBtnClick();
  void ExamplesClick();
  void RctHlpBtnClick();
  void Write(const std::function<void()>& operation);
  void RdCdBtnClick();
  void RplcBtnClick();
  void CmbnBtnClick();
  void Sync();

  ReactionFrameSetup setup_;
  TTtlFr* textFrame_ = nullptr;
  std::unique_ptr<ReactionCodeReader> reader_;
  FrameText text_;
  std::unique_ptr<FullReactionFrame> model_;
  bool syncing_ = false;
  bool typesOpen_ = false;

  std::vector<QComboBox*> boxes_;  // by Box
  QCheckBox* PntUseBx = nullptr;
  QLineEdit* VlEdt = nullptr;
  QPushButton* VlAddBtn = nullptr;
  QPushButton* SF14AddBtn = nullptr;
  QTabWidget* PgCntrl = nullptr;
  TDatasetGrid* DBGrid1 = nullptr;
  QLineEdit* FndEdt = nullptr;
  QPushButton* FndBtn = nullptr;
  QPushButton* SF59AddBtn = nullptr;
  QPushButton* NewRctBtn = nullptr;
  QPushButton* SF59AddBtn1 = nullptr;
  QPushButton* NewRctbtn1 = nullptr;
  QPushButton* RctHlpBtn = nullptr;
  QPushButton* RdCdBtn = nullptr;
  QPushButton* RplcBtn = nullptr;
  QComboBox* CmbOpBx = nullptr;
  QPushButton* CmbnBtn = nullptr;
};

}  // namespace quillet
