// The two input frames of the REACTION builder driven as a user drives them: boxes filled,
// buttons pressed, the lines of the text frame read back.
#include "reactions/frame_models.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

using B = ReactionBox;

class CompactFrameTest : public ::testing::Test {
 protected:
  // Empty nuclide and compound lists with By Charge: box codes are read as typed, with no name
  // lookup.
  ReactionCodeReader reader{ReactionFrameKind::Compact, ElementSortForm::ByCharge, {}, {}};
  FrameText text;
  // Declared after reader and text, so both are constructed before the frame that receives them.
  CompactReactionFrame frame{reader, text};
};

TEST_F(CompactFrameTest, StartsWithEverythingDisabled) {
  EXPECT_FALSE(frame.NewRecordEnabled());
  EXPECT_FALSE(frame.AddEnabled(B::Target));
  EXPECT_FALSE(frame.PointerUse());
  EXPECT_FALSE(frame.PointerControlsEnabled());
  // The pointer starts at "1", and the product box starts enabled.
  EXPECT_EQ(frame.PointerValue(), "1");
  EXPECT_TRUE(frame.ProductEnabled());
}

TEST_F(CompactFrameTest, NewRecordWithOnlySf6GivesTheDoubleComma) {
  frame.SetBoxText(B::Target, "26-FE-56 - Iron 56");
  frame.SetBoxText(B::Incident, "N - Neutron");
  frame.SetBoxText(B::Process, "P");
  // Target, incident and process alone are not enough, and adding a product without SF6 or a
  // quantity is not either.
  EXPECT_FALSE(frame.NewRecordEnabled());
  frame.SetBoxText(B::Product, "25-MN-56");
  EXPECT_FALSE(frame.NewRecordEnabled());
  frame.SetBoxText(B::Product, "");
  frame.SetBoxText(B::Parameter, "SIG - Cross section");
  // The product may be left out.
  EXPECT_TRUE(frame.NewRecordEnabled());
  frame.SetBoxText(B::Product, "25-MN-56");
  EXPECT_TRUE(frame.NewRecordEnabled());
  EXPECT_TRUE(frame.AddEnabled(B::Parameter));
  frame.NewRecord();
  // New Record wraps the compact code in parentheses, writes it as a line and clears the boxes,
  // which disables everything again.
  EXPECT_EQ(text.lines, (TextLines{"(26-FE-56(N,P)25-MN-56,,SIG)"}));
  EXPECT_EQ(frame.BoxText(B::Target), "");
  EXPECT_FALSE(frame.NewRecordEnabled());
  EXPECT_FALSE(frame.AddEnabled(B::Parameter));
}

TEST_F(CompactFrameTest, IncidentZeroEmptiesAndDisablesTheProduct) {
  frame.SetBoxText(B::Target, "98-CF-252");
  frame.SetBoxText(B::Product, "55-CS-137");
  frame.SetBoxText(B::Incident, "0 - Nuclear quantity");
  EXPECT_FALSE(frame.ProductEnabled());
  // The "0" read from "0 - Nuclear quantity" empties the product box as well as disabling it.
  EXPECT_EQ(frame.BoxText(B::Product), "");
  EXPECT_FALSE(frame.AddEnabled(B::Product));
  frame.SetBoxText(B::Process, "F");
  frame.SetBoxText(B::Parameter, "NU");
  EXPECT_TRUE(frame.NewRecordEnabled());
  frame.NewRecord();
  EXPECT_EQ(text.lines, (TextLines{"(98-CF-252(0,F),,NU)"}));
  // Another incident particle makes the product available again; emptying the box does not.
  frame.SetBoxText(B::Incident, "");
  EXPECT_FALSE(frame.ProductEnabled());
  frame.SetBoxText(B::Incident, "N");
  EXPECT_TRUE(frame.ProductEnabled());
}

TEST_F(CompactFrameTest, CombinedQuantityWithDataTypeIgnoresTheSingleBoxes) {
  frame.SetBoxText(B::Target, "92-U-235");
  frame.SetBoxText(B::Incident, "N");
  frame.SetBoxText(B::Process, "F");
  frame.SetBoxText(B::Product, "55-CS-137");
  frame.SetBoxText(B::Branch, "PAR");
  // The item's code "CUM,FY" spans SF5 and SF6, so CALC needs three commas; the Branch box's "PAR"
  // is not written.
  frame.SetBoxText(B::Quantity, "CUM,FY - Cumulative fission product yield");
  frame.SetBoxText(B::DataType, "CALC");
  frame.NewRecord();
  EXPECT_EQ(text.lines, (TextLines{"(92-U-235(N,F)55-CS-137,CUM,FY,,,CALC)"}));
}

TEST_F(CompactFrameTest, DataTypeOnlyBesidesSf6GivesThreeCommas) {
  frame.SetBoxText(B::Target, "92-U-235");
  frame.SetBoxText(B::Incident, "N");
  frame.SetBoxText(B::Process, "F");
  frame.SetBoxText(B::Product, "55-CS-137");
  frame.SetBoxText(B::Parameter, "SIG");
  frame.SetBoxText(B::DataType, "EVAL");
  frame.NewRecord();
  // An empty SF5 before SIG, and empty SF7 and SF8 before EVAL, give ",,SIG,,,EVAL".
  EXPECT_EQ(text.lines, (TextLines{"(92-U-235(N,F)55-CS-137,,SIG,,,EVAL)"}));
}

TEST_F(CompactFrameTest, PointerUsedAndStepped) {
  // Pointer use enables the pointer controls, and the current value "1" makes its Add available.
  frame.SetPointerUse(true);
  EXPECT_TRUE(frame.PointerControlsEnabled());
  EXPECT_TRUE(frame.PointerAddEnabled());
  frame.SetBoxText(B::Target, "92-U-235");
  frame.SetBoxText(B::Incident, "N");
  frame.SetBoxText(B::Process, "F");
  frame.SetBoxText(B::Product, "55-CS-137");
  frame.SetBoxText(B::Parameter, "FY");
  frame.NewRecord();
  EXPECT_EQ(text.lines, (TextLines{"1(92-U-235(N,F)55-CS-137,,FY)"}));
  // "New Record" stepped the pointer for the next code.
  EXPECT_EQ(frame.PointerValue(), "2");
  frame.SetPointerValue("1");
  // Writes the pointer as a line of its own and steps it from "1" to "2".
  frame.AddPointer();
  EXPECT_EQ(text.lines, (TextLines{"1(92-U-235(N,F)55-CS-137,,FY)", "1"}));
  EXPECT_EQ(frame.PointerValue(), "2");
  frame.SetPointerValue("");
  EXPECT_FALSE(frame.PointerAddEnabled());
  frame.SetPointerValue("A");
  // "A" is written but does not step.
  frame.AddPointer();
  EXPECT_EQ(frame.PointerValue(), "A");
  frame.SetPointerUse(false);
  EXPECT_FALSE(frame.PointerAddEnabled());
}

TEST_F(CompactFrameTest, AddButtonsBuildTheCodeAtTheCaret) {
  frame.SetBoxText(B::Target, "92-U-235");
  // The target's Add keeps its code in LastTarget and empties the box, which disables its Add.
  frame.Add(B::Target);
  EXPECT_EQ(frame.LastTarget, "92-U-235");
  EXPECT_EQ(frame.BoxText(B::Target), "");
  EXPECT_FALSE(frame.AddEnabled(B::Target));
  frame.SetBoxText(B::Incident, "N");
  frame.Add(B::Incident);
  frame.SetBoxText(B::Process, "F");
  frame.Add(B::Process);
  frame.SetBoxText(B::Product, "55-CS-137");
  frame.Add(B::Product);
  frame.SetBoxText(B::Quantity, "CUM,FY");
  frame.Add(B::Quantity);
  // The pieces join on one line: "(92-U-235(", "N,", "F)", "55-CS-137", ",CUM,FY)"; the quantity
  // takes one comma from SF4 and closes the code.
  EXPECT_EQ(text.lines, (TextLines{"(92-U-235(N,F)55-CS-137,CUM,FY)"}));
  // The single quantity boxes add their code and a comma, SF9 closes the code.
  text = FrameText{};
  for (const auto& [box, code] :
       {std::pair{B::Branch, "PAR"}, std::pair{B::Parameter, "DA"}, std::pair{B::Particle, "G"},
        std::pair{B::Modifier, "REL"}, std::pair{B::DataType, "CALC"}}) {
    frame.SetBoxText(box, code);
    frame.Add(box);
  }
  EXPECT_EQ(text.lines, (TextLines{"PAR,DA,G,REL,CALC)"}));
}

// The shapes real entries hold, built piece by piece: every piece brings the separators that lead to
// its subfield.
TEST_F(CompactFrameTest, PiecesBuildCodesWithoutProductOrSkippedSubfields) {
  struct Step {
    B box;
    const char* code;
  };
  // Each build starts on an empty text and presses Add box by box, returning the lines.
  const auto build = [this](std::initializer_list<Step> steps) {
    text = FrameText{};
    for (const Step& step : steps) {
      frame.SetBoxText(step.box, step.code);
      frame.Add(step.box);
    }
    return text.lines;
  };
  // WID crosses from SF4 to SF6 as ",,WID)" with the caret before the ")"; G then needs ",,G" and
  // reuses that ")".
  EXPECT_EQ(build({{B::Target, "95-AM-241"}, {B::Incident, "N"}, {B::Process, "EL"}, {B::Parameter, "WID"},
                   {B::Modifier, "G"}}),
            (TextLines{"(95-AM-241(N,EL),,WID,,G)"}));
  // NU is written as ",,NU)"; EVAL from SF6 needs ",,,EVAL", and the caret moves past the existing
  // ")".
  EXPECT_EQ(build({{B::Target, "92-U-235"}, {B::Incident, "N"}, {B::Process, "F"}, {B::Parameter, "NU"},
                   {B::DataType, "EVAL"}}),
            (TextLines{"(92-U-235(N,F),,NU,,,EVAL)"}));
  // Branch from SF4 is ",PAR)", and DA and G each add one comma inside it.
  EXPECT_EQ(build({{B::Target, "26-FE-56"}, {B::Incident, "N"}, {B::Process, "X"}, {B::Branch, "PAR"},
                   {B::Parameter, "DA"}, {B::Particle, "G"}}),
            (TextLines{"(26-FE-56(N,X),PAR,DA,G)"}));
  // The quantity ",SIG" closes the code; EVAL then erases that ")" and goes on from SF6 with
  // ",,,EVAL)".
  EXPECT_EQ(build({{B::Target, "26-FE-56"}, {B::Incident, "N"}, {B::Process, "P"}, {B::Product, "25-MN-56"},
                   {B::Quantity, ",SIG"}, {B::DataType, "EVAL"}}),
            (TextLines{"(26-FE-56(N,P)25-MN-56,,SIG,,,EVAL)"}));
}

TEST_F(CompactFrameTest, TargetThatDoesNotOpenAReaction) {
  // With this off, the target's Add writes nothing.
  frame.TargetOpensReaction = false;
  frame.SetBoxText(B::Target, "79-AU-197");
  frame.Add(B::Target);
  EXPECT_TRUE(text.lines.empty());
  EXPECT_EQ(frame.LastTarget, "79-AU-197");
}

TEST(CompactFrameByNameTest, ComposesFromSymbolMassItems) {
  // The reader maps symbol-mass text to the listed codes, so "FE-56" and "MN-56" become full
  // codes.
  const ReactionCodeReader reader(ReactionFrameKind::Compact, ElementSortForm::ByName, {"26-FE-56", "25-MN-56"}, {});
  FrameText text;
  CompactReactionFrame frame(reader, text);
  frame.SetBoxText(B::Target, "FE-56 - Iron 56");
  frame.SetBoxText(B::Incident, "N");
  frame.SetBoxText(B::Process, "P");
  frame.SetBoxText(B::Product, "MN-56");
  frame.SetBoxText(B::Parameter, "SIG");
  // ComposeReaction gives the code without outer parentheses or a pointer.
  EXPECT_EQ(frame.ComposeReaction(), "26-FE-56(N,P)25-MN-56,,SIG");
}

using F = FullReactionFrame::Box;

class FullFrameTest : public ::testing::Test {
 protected:
  // Fills the three boxes the head needs; the product stays empty.
  void Head() {
    frame.SetBoxText(F::Target, "92-U-235 - Uranium 235");
    frame.SetBoxText(F::Incident, "N");
    frame.SetBoxText(F::Process, "F");
  }
  ReactionCodeReader reader{ReactionFrameKind::Full, ElementSortForm::ByCharge, {}, {}};
  FrameText text;
  FullReactionFrame frame{reader, text};
};

TEST_F(FullFrameTest, CodeOfEachBoxIsItsListCode) {
  Head();
  frame.SetBoxText(F::Quantity, ",SIG - Cross section");
  frame.SetBoxText(F::DetailDataType, "eval - Evaluated");
  frame.SetBoxText(F::Modifier, "mxw");
  EXPECT_EQ(frame.Code(F::Target), "92-U-235");
  EXPECT_EQ(frame.Code(F::Quantity), ",SIG");
  // The list item's code keeps its lower case; only typed text such as "mxw" is uppercased, and an
  // empty box gives "".
  EXPECT_EQ(frame.Code(F::DetailDataType), "eval");
  EXPECT_EQ(frame.Code(F::Modifier), "MXW");
  EXPECT_EQ(frame.Code(F::Branch), "");
}

TEST_F(FullFrameTest, AddHeadThenAddQuantityMakeOneLine) {
  EXPECT_FALSE(frame.HeadAddEnabled());
  Head();
  EXPECT_TRUE(frame.HeadAddEnabled());
  EXPECT_FALSE(frame.NewRecordEnabled());
  frame.AddHead();
  // The head is written as its own line, ending with the comma that closes SF4.
  EXPECT_EQ(text.lines, (TextLines{"(92-U-235(N,F),"}));
  EXPECT_FALSE(frame.HeadAddEnabled());
  frame.SetBoxText(F::Quantity, ",SIG - Cross section");
  EXPECT_TRUE(frame.QuantityAddEnabled());
  // Once AddHead has written the head, New Record stays off even with a quantity.
  EXPECT_FALSE(frame.NewRecordEnabled());
  frame.AddQuantity();
  // The quantity piece ",SIG)" is appended to the head's line rather than written as a new one.
  EXPECT_EQ(text.lines, (TextLines{"(92-U-235(N,F),,SIG)"}));
  EXPECT_FALSE(frame.QuantityAddEnabled());
}

TEST_F(FullFrameTest, FirstPageNewRecordWithDataType) {
  Head();
  frame.SetBoxText(F::Product, "");
  frame.SetBoxText(F::Quantity, ",SIG");
  frame.SetBoxText(F::DataType, "EVAL");
  EXPECT_TRUE(frame.NewRecordEnabled());
  frame.NewRecord();
  // ",SIG" spans SF5-SF6, so EVAL needs three more commas.
  EXPECT_EQ(text.lines, (TextLines{"(92-U-235(N,F),,SIG,,,EVAL)"}));
}

TEST_F(FullFrameTest, SecondPageDropsTrailingCommas) {
  Head();
  frame.SetBoxText(F::Parameter, "SIG");
  EXPECT_TRUE(frame.DetailAddEnabled());
  EXPECT_TRUE(frame.NewDetailRecordEnabled());
  frame.NewDetailRecord();
  // Empty SF7 to SF9 after SIG leave no trailing commas.
  EXPECT_EQ(text.lines, (TextLines{"(92-U-235(N,F),,SIG)"}));
  EXPECT_FALSE(frame.NewDetailRecordEnabled());
}

TEST_F(FullFrameTest, SecondPageAllSubfieldsAndPointer) {
  frame.SetPointerUse(true);
  frame.SetPointerValue("2");
  Head();
  frame.SetBoxText(F::Product, "55-CS-137");
  frame.AddHead();
  frame.SetBoxText(F::Branch, "PAR");
  frame.SetBoxText(F::Parameter, "DA");
  frame.SetBoxText(F::Particle, "G");
  frame.SetBoxText(F::Modifier, "REL");
  frame.SetBoxText(F::DetailDataType, "CALC");
  frame.AddDetail();
  // The pointer "2" goes before the head, and AddDetail appends SF5-SF9 to that line and clears
  // the detail boxes.
  EXPECT_EQ(text.lines, (TextLines{"2(92-U-235(N,F)55-CS-137,PAR,DA,G,REL,CALC)"}));
  EXPECT_EQ(frame.BoxText(F::Parameter), "");
}

// A "New Record" of the first page leaves nothing for the second page's "New Record" to write
// with an empty head.
TEST_F(FullFrameTest, NewRecordOfOnePageDisablesTheOther) {
  Head();
  frame.SetBoxText(F::Quantity, ",SIG");
  frame.SetBoxText(F::Parameter, "SIG");
  EXPECT_TRUE(frame.NewDetailRecordEnabled());
  frame.NewRecord();
  EXPECT_FALSE(frame.NewDetailRecordEnabled());
  EXPECT_TRUE(frame.DetailAddEnabled());
}

TEST_F(FullFrameTest, ReactionTypeChangeClearsTheQuantity) {
  frame.SetBoxText(F::Quantity, ",SIG");
  frame.SetBoxText(F::DataType, "EVAL");
  // Changing the reaction type empties the quantity and data type boxes.
  frame.ReactionTypeChanged();
  EXPECT_EQ(frame.BoxText(F::Quantity), "");
  EXPECT_EQ(frame.BoxText(F::DataType), "");
  EXPECT_FALSE(frame.QuantityAddEnabled());
}

}  // namespace
}  // namespace quillet
