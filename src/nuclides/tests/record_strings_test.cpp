// Every record the decay-data, nuclide-field and heading editors write, as a table of the inputs a
// compiler gives and the line that comes out.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "nuclides/decay_records.h"
#include "nuclides/heading_records.h"
#include "nuclides/nuclide_records.h"

namespace quillet {
namespace {

struct RecordCase {
  const char* name;
  std::function<std::string()> build;
  const char* line;
};

class Records : public ::testing::TestWithParam<RecordCase> {};

TEST_P(Records, Line) { EXPECT_EQ(GetParam().build(), GetParam().line); }

DecayRecordInput Decay(std::string opening, std::string nuclide, std::string halfLife, std::string type = "",
                       std::string energy = "", std::string abundance = "") {
  DecayRecordInput input;
  input.opening = std::move(opening);
  input.nuclide = std::move(nuclide);
  input.halfLife = std::move(halfLife);
  input.radiationGiven = !type.empty() || !energy.empty() || !abundance.empty();
  input.radiation = MakeRadiationGroup(type, energy, abundance);
  return input;
}

RadDetRecordInput RadDet(std::string pointer, std::string opening, std::string nuclide, std::string radiation) {
  RadDetRecordInput input;
  input.pointer = std::move(pointer);
  input.opening = std::move(opening);
  input.nuclide = std::move(nuclide);
  input.radiationGiven = !radiation.empty();
  input.radiation = std::move(radiation);
  return input;
}

INSTANTIATE_TEST_SUITE_P(
    DecayData, Records,
    ::testing::Values(
        RecordCase{"Full", [] { return DecayRecord(Decay("", "26-FE-59", "44.6D", "DG", "1099.2", "0.565")); },
                   "(26-FE-59,44.6D,DG,1099.2,0.565)"},
        RecordCase{"NuclideOnly", [] { return DecayRecord(Decay("", "26-FE-59", "")); }, "(26-FE-59)"},
        RecordCase{"Flag", [] { return DecayRecord(Decay(FlagOpening(1), "26-FE-59", "44.6D")); },
                   "((1.)26-FE-59,44.6D)"},
        RecordCase{"MonitorHeading", [] { return DecayRecord(Decay(HeadingOpening("MONIT"), "26-FE-59", "44.6D")); },
                   "((MONIT)26-FE-59,44.6D)"},
        RecordCase{"NoHalfLife", [] { return DecayRecord(Decay("", "26-FE-59", "", "DG", "1099.2")); },
                   "(26-FE-59,,DG,1099.2)"},
        RecordCase{"TypeOnly", [] { return DecayRecord(Decay("", "26-FE-59", "44.6D", "DG")); }, "(26-FE-59,44.6D,DG)"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    NuclideFields, Records,
    ::testing::Values(
        RecordCase{"HalfLifeHeading", [] { return HalfLifeHeadingPiece(2); }, "(HL2,"},
        RecordCase{"HalfLife", [] { return HalfLifeRecord(1, "26-FE-59"); }, "(HL1,26-FE-59)"},
        RecordCase{"SampleAbundance", [] { return AbundancePiece("NAT=", "0.9175"); }, "NAT=0.9175)"},
        RecordCase{"Sample", [] { return SampleRecord("26-FE-56", "ENR=", "0.95"); }, "(26-FE-56,ENR=0.95)"},
        RecordCase{"RadDet", [] { return RadDetRecord(RadDet("", "", "26-FE-59", "DG")); }, "(26-FE-59,DG)"},
        RecordCase{"RadDetPointer", [] { return RadDetRecord(RadDet("1", "", "26-FE-59", "DG")); }, "1(26-FE-59,DG)"},
        RecordCase{"RadDetFlag", [] { return RadDetRecord(RadDet("", FlagOpening(1), "26-FE-59", "DG")); },
                   "((1.)26-FE-59,DG)"},
        RecordCase{"RadDetNoRadiation", [] { return RadDetRecord(RadDet("", "", "26-FE-59", "")); }, "(26-FE-59)"},
        RecordCase{"LevelIdentification", [] { return LevelIdentification("0.847", "3", ""); },
                   "E-LVL=0.847,LVL-NUMB=3."},
        RecordCase{"LevelIdentificationAll", [] { return LevelIdentification("1", "2.5", "4"); },
                   "E-LVL=1.,LVL-NUMB=2.,IAS-NUMB=4."},
        RecordCase{"LevelNumberOnly", [] { return LevelIdentification("", "1", ""); }, "LVL-NUMB=1."},
        RecordCase{"LevelProperties", [] { return LevelProperties("2", "+1."); }, "SPIN=2.,PARITY=+1."},
        RecordCase{"ParityOnly", [] { return LevelProperties("", "-1."); }, "PARITY=-1."},
        RecordCase{"LevelProp",
                   [] {
                     return LevelPropRecord("", "26-FE-56", LevelIdentification("0.847", "1", ""),
                                            LevelProperties("2", "+1."));
                   },
                   "(26-FE-56,E-LVL=0.847,LVL-NUMB=1.,SPIN=2.,PARITY=+1.)"},
        RecordCase{"LevelPropFlagOnly", [] { return LevelPropRecord(FlagOpening(3), "26-FE-56", "", ""); },
                   "((3.)26-FE-56)"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Headings, Records,
    ::testing::Values(
        RecordCase{"Monitor", [] { return MonitorRecord("", "MONIT", "26-FE-56(N,P)25-MN-56,,SIG"); },
                   "((MONIT)26-FE-56(N,P)25-MN-56,,SIG)"},
        RecordCase{"MonitorPointer", [] { return MonitorRecord("1", "", "26-FE-56(N,P)25-MN-56,,SIG"); },
                   "1(26-FE-56(N,P)25-MN-56,,SIG)"},
        RecordCase{"MonitorTrailingCommas", [] { return MonitorRecord("", "", "26-FE-56(N,P)25-MN-56,SIG,,"); },
                   "(26-FE-56(N,P)25-MN-56,SIG)"},
        RecordCase{"MonitorOneTrailingComma", [] { return MonitorRecord("", "", "92-U-235(N,F),SIG,"); },
                   "(92-U-235(N,F),SIG)"},
        // A one-letter last field is data, not an empty field.
        RecordCase{"MonitorOneLetterField", [] { return MonitorRecord("", "", "26-FE-56(N,X)2-HE-4,,DA,A"); },
                   "(26-FE-56(N,X)2-HE-4,,DA,A)"},
        RecordCase{"AssumedOpening", [] { return AssumedOpening("ASSUM1"); }, "(ASSUM1,"},
        RecordCase{"Assumed", [] { return AssumedRecord("ASSUM1", "26-FE-56(N,G)26-FE-57,,SIG"); },
                   "(ASSUM1,26-FE-56(N,G)26-FE-57,,SIG)"},
        RecordCase{"MiscCol", [] { return MiscColLine("MISC1"); }, "(MISC1)"},
        RecordCase{"SecondaryOpening", [] { return SecondaryOpening("E"); }, "(E"},
        RecordCase{"SecondaryParticle", [] { return SecondaryRecord("E", "N", ""); }, "(E,N)"},
        RecordCase{"SecondaryBoth", [] { return SecondaryRecord("E", "A", "2-HE-4"); }, "(E,A+2-HE-4)"},
        RecordCase{"SecondaryNucleus", [] { return SecondaryRecord("E", "", "26-FE-56"); }, "(E,26-FE-56)"},
        RecordCase{"MomentumSecondary", [] { return SecondaryRecord("MOM", "P", ""); }, "(MOM,P)"}),
    [](const auto& info) { return std::string(info.param.name); });

struct HeadingCodeCase {
  const char* text;
  const char* code;
  bool listItem;
};

TEST(HeadingCode, ItemsAndTypedCodes) {
  for (const HeadingCodeCase& c : {HeadingCodeCase{"MONIT - Monitor value", "MONIT", true},
                                   HeadingCodeCase{"monit", "MONIT", false},
                                   HeadingCodeCase{" assum1 ", "ASSUM1", false},
                                   HeadingCodeCase{"E-MIN - Minimum energy", "E-MIN", true}}) {
    EXPECT_EQ(HeadingCode(c.text), c.code) << c.text;
    EXPECT_EQ(IsListItem(c.text), c.listItem) << c.text;
  }
}

}  // namespace
}  // namespace quillet
