/*
 * Tests the dictionary data module TDtMd in two ways: against the real imported store, and against
 * small stores that each test writes. DataModuleTest opens the module on the real store and counts
 * panel-fill callbacks. Its tests compare what each dataset shows with counts the fixture runs
 * straight through the module's own store. FixtureStoreTest writes one table into a temporary
 * SQLite file, then opens the module on that file. The module fields that control filtering are
 * read only when a dataset's filter is applied again, through SetFiltered or Open. These fields
 * are ExtinctUse, ObsoleteUse, NameFilter, AllowedSfKey and ReactionExample, so each test sets
 * them first and then calls SetFiltered(true).
 */
#include "dictionary/data_module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>

#include "dictionary/dictionary_tables.h"
#include "dictionary/dictionary_text.h"
#include "dictionary/long_explanation.h"
#include "testing/real_archive.h"

namespace quillet {
namespace {

// The rows of a dataset from its cursor: First, then Next until Eof.
std::vector<std::string> Names(Dataset& dataset) {
  std::vector<std::string> names;
  // The loop leaves the cursor at Eof, so a caller that needs a current row must call First or
  // Locate afterwards.
  for (dataset.First(); !dataset.Eof(); dataset.Next()) names.emplace_back(dataset.Name());
  return names;
}

// Walks the rows the same way as Names but reads one column as text. The cursor-access test shows
// that the column lookup ignores case and that an unknown column gives empty strings.
std::vector<std::string> Column(Dataset& dataset, std::string_view column) {
  std::vector<std::string> values;
  for (dataset.First(); !dataset.Eof(); dataset.Next()) values.emplace_back(dataset.FieldByName(column));
  return values;
}

class DataModuleTest : public ::testing::Test {
 protected:
  // Checks once per suite that the real archive was imported. Every test then stops with the
  // import error instead of failing later on an empty or absent store.
  static void SetUpTestSuite() { ASSERT_TRUE(testing::RealImportReport().ok) << testing::RealImportReport().error; }

  void SetUp() override {
    // The hook is set before DataModuleCreate, so the single panel fill made during creation is
    // counted; the start test expects exactly one.
    module_.OnFillPanel = [this] { ++panelFills_; };
    std::string error;
    // An ASSERT failing in SetUp ends the test before its body runs, so no test body runs on a
    // module that failed to open.
    ASSERT_TRUE(module_.DataModuleCreate(testing::RealStorePath(), &error)) << error;
  }

  // A number from the store itself, to compare a dataset with.
  std::int64_t Count(const std::string& sql, const std::vector<QueryParam>& params = {}) {
    // Expects a query that yields one numeric cell, and reads cell (0,0). std::stoll throws if
    // that cell is not a number.
    const RowSet rows = module_.Store()->Query(sql, params);
    return std::stoll(std::string(rows.Value(0, 0)));
  }

  // Only writes the two module flags. A dataset keeps its rows until SetFiltered(true) applies the
  // filter again, which is why callers reapply it after each change.
  void SetOptions(bool extinct, bool obsolete) {
    module_.ExtinctUse = extinct;
    module_.ObsoleteUse = obsolete;
  }

  // A fresh module for each test, because gtest builds a new fixture object for each test.
  TDtMd module_;
  int panelFills_ = 0;
};

TEST_F(DataModuleTest, StartOpensTheTwentyDatasetsAndAsksForThePanel) {
  // After creation the panel has been filled once, the name filter is empty and particle-scroll
  // notification is off.
  EXPECT_EQ(panelFills_, 1);
  EXPECT_TRUE(module_.NameFilter.empty());
  EXPECT_FALSE(module_.IncScrollNotify);
  // Only datasets listed in kStartDatasets may be active after creation; every other dataset must
  // still be closed.
  const std::set<std::string> start(kStartDatasets.begin(), kStartDatasets.end());
  for (const std::string& name : module_.DataSetNames()) {
    EXPECT_EQ(module_.DataSet(name).Active(), start.count(name) == 1) << name;
  }
  // After DataModuleDestroy the module reports no connection and each start dataset is closed
  // again.
  module_.DataModuleDestroy();
  EXPECT_FALSE(module_.Connected());
  for (std::string_view name : kStartDatasets) EXPECT_FALSE(module_.DataSet(name).Active()) << name;
}

TEST_F(DataModuleTest, AMissingStoreLeavesTheDatasetsClosed) {
  TDtMd other;
  int fills = 0;
  other.OnFillPanel = [&fills] { ++fills; };
  std::string error;
  // The path sits in a newly made temporary directory and the file is never created, so opening
  // must fail.
  const std::string path = testing::MakeTempDir() + "/d4acc1.sqlite";
  EXPECT_FALSE(other.DataModuleCreate(path, &error));
  // The error text must name the path that failed.
  EXPECT_NE(error.find(path), std::string::npos) << error;
  EXPECT_EQ(fills, 0);
  EXPECT_FALSE(other.DataSet("InstTbl").Active());
  // Without a store, a dataset stays inactive and Open also fails.
  EXPECT_FALSE(other.DataSet("InstTbl").Open());
  // StoreUnavailableMessage must repeat the path and name the CLI import command a user can run.
  const std::string message = StoreUnavailableMessage(path, error);
  EXPECT_NE(message.find(path), std::string::npos);
  EXPECT_NE(message.find("quillet-cli import-dictionaries"), std::string::npos);
}

TEST_F(DataModuleTest, EveryDatasetOfTheModuleOpensOnTheRealStore) {
  // These two queries are opened through their own methods with the LIKE pattern "26-%", so that
  // they carry a parameter before the generic Open loop below.
  module_.OpenIstpQr("26-%", true);
  module_.OpenCmpndQr("26-%");
  for (const std::string& name : module_.DataSetNames()) {
    Dataset& dataset = module_.DataSet(name);
    if (!dataset.Active()) {
      EXPECT_TRUE(dataset.Open()) << name << ": " << dataset.LastError();
    }
  }
  // The expected total grows with kBrowseDictionaries, so adding a browse dictionary needs no
  // change here.
  EXPECT_EQ(module_.DataSetNames().size(), 33u + kBrowseDictionaries.size() + 6u);
  // The two lookups differ on unknown names: FindDataSet returns nullptr while DataSet throws
  // std::out_of_range.
  EXPECT_EQ(module_.FindDataSet("NoSuchTbl"), nullptr);
  EXPECT_THROW(module_.DataSet("NoSuchTbl"), std::out_of_range);
}

// One expectation for a real row: the dataset, the code to Locate, and the exact Name text.
struct RealName {
  std::string dataset;
  std::string code;
  std::string name;
};

class RealNameTest : public DataModuleTest, public ::testing::WithParamInterface<RealName> {};

TEST_P(RealNameTest, NameOfARealRow) {
  Dataset& dataset = module_.DataSet(GetParam().dataset);
  if (!dataset.Active()) {
    ASSERT_TRUE(dataset.Open()) << dataset.LastError();
  }
  // The filter is switched off so rows hidden by status or name rules can still be located.
  dataset.SetFiltered(false);
  ASSERT_TRUE(dataset.Locate(GetParam().code)) << GetParam().code;
  // Name joins the code and its text with " - ". When a row has no text it is the code alone, as
  // "26-FE-56" shows.
  EXPECT_EQ(dataset.Name(), GetParam().name);
}

// Each instance checks one formatting rule of Name against real data; the trailing marks tag the
// rule each row exercises.
INSTANTIATE_TEST_SUITE_P(
    EveryRule, RealNameTest,
    ::testing::Values(
        RealName{"InstTbl", "1CANALA", "1CANALA - Univ. of Alberta, Edmonton, Alberta"},  // N1
        RealName{"DtctTbl", "GELI", "GELI - Germanium-Lithium detector (GAM)"},         // N2
        RealName{"DtctTbl", "BAF2", "BAF2 - Scintillator BaF2"},
        RealName{"Dic002", "ANALYSIS", "ANALYSIS - Analysis"},                           // N3
        RealName{"Dic950Tbl", "024", "024 - Data headings"},
        RealName{"Dic113", "CS", "CS - Cross section data"},                             // N4
        RealName{"Dic004", "B", "B - Book"},                                             // N5
        RealName{"HistTbl", "A", "A - Important alterations"},
        RealName{"Dic008", "26", "26 - Iron"},                                           // N6
        RealName{"Dic047", "ABS", "ABS - N,ABS"},                                        // N7
        RealName{"Dic001", "ARCHIVE", "ARCHIVE - First record of an archive file."},     // N8
        RealName{"Dic001", "BIB",
                 "BIB - First record of each BIB section.; N1=number of keywords in the BIB section, disregarding;"
                 "    pointers in col.11; N2=number of records in the BIB section"},
        RealName{"Dic007", "55GENEVA",
                 "55GENEVA - 1st UN Conf.Peaceful Uses Atomic Energy, Geneva 1955  ((1st U.N. Conf. Peaceful Uses "
                 "of Atomic Energy, Geneva,  8-20 Aug. 1955))"},                          // N9
        RealName{"Dic016", "BERMN", "BERMN - Data converted from file of B.Berman"},
        RealName{"Dic033", "A", "A - Alphas  (He-4)"},                                   // N10
        RealName{"Dic144", "ENDL-", "ENDL- - Livermore Evaluated Nuclear Data Library (ENDL)"},  // N11
        RealName{"Dic052", "&", "& - Other than NNDC (U.S.A)"},                          // N12
        RealName{"Dic052", "$", "$ - IAEA Nuclear Data Section"},
        RealName{"Dic236", "(CUM),SIG",
                 "(CUM),SIG - Cross section (uncertain if cumulative)((Cross section, uncertain if cumulative))"},  // N13
        RealName{"IstpTbl", "26-FE-0", "26-FE-0 - Natural iron"},                        // N14
        RealName{"IstpTbl", "26-FE-56", "26-FE-56"},
        RealName{"CmpndTbl", "1-H-D2O", "1-H-D2O - Heavy water"}));

TEST_F(DataModuleTest, NuclideListsOfferTheElementFirstName) {
  Dataset& nuclides = module_.DataSet("IstpTbl");
  ASSERT_TRUE(nuclides.Open());
  ASSERT_TRUE(nuclides.Locate("26-FE-56"));
  // NameElm drops the leading element number and its dash: "26-FE-56" becomes "FE-56", and
  // "26-FE-0" keeps its text as "FE-0 - Natural iron".
  EXPECT_EQ(nuclides.NameElm(), "FE-56");
  ASSERT_TRUE(nuclides.Locate("26-FE-0"));
  EXPECT_EQ(nuclides.NameElm(), "FE-0 - Natural iron");
  EXPECT_TRUE(nuclides.HasField("NameElm"));
  // A dataset without that field reports so and gives an empty NameElm.
  EXPECT_FALSE(module_.DataSet("InstTbl").HasField("NameElm"));
  EXPECT_EQ(module_.DataSet("InstTbl").NameElm(), "");
}

// Statuses that F1, F2 and F5 let through with the two options.
std::set<std::string> Shown(bool extinct, bool obsolete) {
  // TRA is always shown. For example, Shown(true, false) gives {"EXT", "TRA"}, and Shown(false,
  // false) gives only {"TRA"}.
  std::set<std::string> shown = {"TRA"};
  if (extinct) shown.insert("EXT");
  if (obsolete) shown.insert("OBS");
  return shown;
}

struct OptionCase {
  bool extinct;
  bool obsolete;
};

class StatusFilterTest : public DataModuleTest, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(StatusFilterTest, StatusDatasetsShowTransmittedAndTheChosenOthers) {
  SetOptions(GetParam().extinct, GetParam().obsolete);
  // Statuses outside this set, such as CIN and INT, must never pass for any option pair.
  const std::set<std::string> shown = Shown(GetParam().extinct, GetParam().obsolete);
  // F1 and F2 datasets over dictionaries with EXT, OBS, CIN and INT codes.
  for (const char* name : {"InstTbl", "RptTbl", "JrnTbl", "CnfTbl", "PrmTbl", "BrnTbl", "Dic006", "Dic034"}) {
    SCOPED_TRACE(name);
    Dataset& dataset = module_.DataSet(name);
    ASSERT_TRUE(dataset.Open());
    // Applies the filter after SetOptions, so the options just set take effect.
    dataset.SetFiltered(true);
    std::int64_t expected = 0;
    for (const auto& status : shown) {
      // The expected count adds one store count per shown status, read from the table behind the
      // dataset's definition and with the status bound to :S.
      expected += Count("SELECT COUNT(*) FROM " + dataset.Definition().table + " WHERE statFlag = :S", {{"S", status}});
    }
    EXPECT_EQ(dataset.RecordCount(), expected);
    for (const auto& status : Column(dataset, "statFlag")) EXPECT_EQ(shown.count(status), 1u) << status;
  }
  // An obsolete and an extinct institute.
  Dataset& institutes = module_.DataSet("InstTbl");
  institutes.SetFiltered(true);
  // Locate searches only the rows that pass the filter. The obsolete institute is therefore found
  // exactly when ObsoleteUse is on.
  EXPECT_EQ(institutes.Locate("1CANKQU"), GetParam().obsolete);
  // The extinct code is read from the store rather than fixed. This needs at least one EXT row in
  // Dictionary003.
  const std::string extinct = std::string(
      module_.Store()->Query("SELECT Code FROM Dictionary003 WHERE statFlag = 'EXT' LIMIT 1").Value(0, 0));
  EXPECT_EQ(institutes.Locate(extinct), GetParam().extinct);
  // With the filter off every row shows.
  institutes.SetFiltered(false);
  // With the filter off, every row of the table is shown whatever the options say.
  EXPECT_EQ(institutes.RecordCount(), Count("SELECT COUNT(*) FROM Dictionary003"));
  EXPECT_TRUE(institutes.Locate("1CANKQU"));
}

// All four option pairs are tested.
INSTANTIATE_TEST_SUITE_P(Options, StatusFilterTest,
                         ::testing::Values(OptionCase{true, true}, OptionCase{false, false}, OptionCase{true, false},
                                           OptionCase{false, true}));

TEST_F(DataModuleTest, TheSettingsChooseTheStatusOptions) {
  TSettings settings;
  EXPECT_TRUE(module_.ExtinctUse && module_.ObsoleteUse);  // both on by default
  settings.ExtinctUse = false;
  settings.ObsoleteUse = true;
  // ApplyStatusOptions copies the two settings onto the module. The dataset changes only when its
  // filter is applied again below.
  module_.ApplyStatusOptions(settings);
  EXPECT_FALSE(module_.ExtinctUse);
  EXPECT_TRUE(module_.ObsoleteUse);
  Dataset& institutes = module_.DataSet("InstTbl");
  institutes.SetFiltered(true);
  EXPECT_TRUE(institutes.Locate("1CANKQU"));  // obsolete
  settings.ObsoleteUse = false;
  module_.ApplyStatusOptions(settings);
  institutes.SetFiltered(true);
  EXPECT_FALSE(institutes.Locate("1CANKQU"));
}

TEST_F(DataModuleTest, NameFilterMatchesNamesWhateverTheirCaseButNeverRejectedStatuses) {
  // Lower case on purpose: the match compares upper-cased text, so "mev" finds "MeV".
  module_.NameFilter = "mev";
  Dataset& units = module_.DataSet("Dic025");
  ASSERT_TRUE(units.Open());
  units.SetFiltered(true);
  ASSERT_TRUE(units.Locate("1/MEV"));
  EXPECT_EQ(units.Name(), "1/MEV - per MeV");
  // Every shown name contains MEV once upper-cased, and a unit whose name lacks it, "1/EV", is
  // hidden.
  for (const auto& name : Names(units)) EXPECT_NE(UpperAscii(name).find("MEV"), std::string::npos) << name;
  EXPECT_FALSE(units.Locate("1/EV"));

  // "TM" of Dictionary 34 is obsolete; its Name holds "MeV".
  Dataset& modifiers = module_.DataSet("Dic034");
  ASSERT_TRUE(modifiers.Open());
  // The status rule still applies: TM's Name matches the filter, but it stays hidden while
  // ObsoleteUse is off.
  SetOptions(true, false);
  modifiers.SetFiltered(true);
  EXPECT_FALSE(modifiers.Locate("TM"));
  SetOptions(true, true);
  modifiers.SetFiltered(true);
  ASSERT_TRUE(modifiers.Locate("TM"));
  EXPECT_NE(modifiers.Name().find("MeV"), std::string_view::npos);

  // F2 ignores the name filter.
  Dataset& parameters = module_.DataSet("PrmTbl");
  ASSERT_TRUE(parameters.Open());
  parameters.SetFiltered(true);
  // The PrmTbl count with the filter must equal the count after the filter is cleared, showing
  // this filter leaves names untested.
  const int withFilter = parameters.RecordCount();
  module_.NameFilter.clear();
  parameters.SetFiltered(true);
  EXPECT_EQ(parameters.RecordCount(), withFilter);
}

TEST_F(DataModuleTest, ANameFilterLeftSetNarrowsDatasetsFilteredAfterwards) {
  Dataset& headings = module_.DataSet("HdTbl");
  // HdTbl is read without Open, which relies on the module having opened it at start.
  const int all = headings.RecordCount();
  module_.NameFilter = "resolution";
  // Setting NameFilter alone does not change the rows; only SetFiltered(true) reads it again.
  EXPECT_EQ(headings.RecordCount(), all);  // not until the filter is applied again
  headings.SetFiltered(true);
  EXPECT_LT(headings.RecordCount(), all);
  EXPECT_GT(headings.RecordCount(), 0);
  module_.NameFilter.clear();
  // Clearing the filter and reapplying restores the full count.
  headings.SetFiltered(true);
  EXPECT_EQ(headings.RecordCount(), all);
}

TEST_F(DataModuleTest, ErrorAnalysisListsTheErrCodesOfEveryStatus) {
  // Both options off, yet the obsolete +RATIO-ERR still shows. This filter keeps any row whose
  // Code contains ERR, whatever its status.
  SetOptions(false, false);
  Dataset& errors = module_.DataSet("ErrAnlTbl");
  errors.SetFiltered(true);
  EXPECT_EQ(errors.RecordCount(), Count("SELECT COUNT(*) FROM Dictionary024 WHERE instr(Code, 'ERR') > 0"));
  for (const auto& code : Column(errors, "Code")) EXPECT_NE(code.find("ERR"), std::string::npos);
  EXPECT_TRUE(errors.Locate("+RATIO-ERR"));  // obsolete
  // The name filter narrows the ERR rows further and must leave at least one.
  module_.NameFilter = "unsymmetric";
  errors.SetFiltered(true);
  for (const auto& name : Names(errors)) EXPECT_NE(UpperAscii(name).find("UNSYMMETRIC"), std::string::npos);
  EXPECT_GT(errors.RecordCount(), 0);
}

TEST_F(DataModuleTest, NameOnlyFilterStartsOffAndTestsNoStatus) {
  Dataset& facilities = module_.DataSet("FacilTbl");
  // FacilTbl starts unfiltered and shows the whole table.
  EXPECT_FALSE(facilities.Filtered());
  EXPECT_EQ(facilities.RecordCount(), Count("SELECT COUNT(*) FROM Dictionary018"));
  // Options off do not hide facilities, because this filter tests only the name.
  SetOptions(false, false);
  module_.NameFilter = "accel";
  facilities.SetFiltered(true);
  ASSERT_GT(facilities.RecordCount(), 0);
  for (const auto& name : Names(facilities)) EXPECT_NE(UpperAscii(name).find("ACCEL"), std::string::npos);
  EXPECT_TRUE(facilities.Locate("ACCEL"));
  // The switch stays on when the dataset is closed and opened again.
  const int filtered = facilities.RecordCount();
  // The Filtered switch and the resulting rows survive Close and Open.
  facilities.Close();
  ASSERT_TRUE(facilities.Open());
  EXPECT_TRUE(facilities.Filtered());
  EXPECT_EQ(facilities.RecordCount(), filtered);
}

TEST_F(DataModuleTest, ReactionTypesMatchTheNameFilterAgainstTheirExpansion) {
  Dataset& types = module_.DataSet("TpRctTbl");
  EXPECT_FALSE(types.Filtered());
  // TpRctTbl has no Name, so the name filter is tested against the Expansion column instead.
  EXPECT_FALSE(types.HasName());
  module_.NameFilter = "resonance";
  types.SetFiltered(true);
  ASSERT_GT(types.RecordCount(), 0);
  for (const auto& expansion : Column(types, "Expansion"))
    EXPECT_NE(UpperAscii(expansion).find("RESONANCE"), std::string::npos) << expansion;
}

TEST_F(DataModuleTest, QuantitiesAreOrderedByReactionTypeAndFollowTheCurrentType) {
  Dataset& quantities = module_.DataSet("QntTbl");
  Dataset& types = module_.DataSet("TpRctTbl");
  // QntTbl follows the current row of TpRctTbl. Opening it with types on CS gives only CS
  // quantities.
  ASSERT_TRUE(types.Locate("CS"));
  ASSERT_TRUE(quantities.Open());
  EXPECT_EQ(quantities.RecordCount(), Count("SELECT COUNT(*) FROM Dictionary236 WHERE ReactionType = 'CS'"));
  for (const auto& type : Column(quantities, "ReactionType")) EXPECT_EQ(type, "CS");

  quantities.SetFiltered(false);
  // Unfiltered, the rows must come in ReactionType order, then store order within each type,
  // matching this query row by row.
  const RowSet ordered = module_.Store()->Query("SELECT Code FROM Dictionary236 ORDER BY ReactionType, rowid");
  const auto codes = Column(quantities, "Code");
  ASSERT_EQ(codes.size(), ordered.RowCount());
  for (std::size_t i = 0; i < codes.size(); ++i) ASSERT_EQ(codes[i], ordered.Value(i, 0)) << i;

  // Moving the type cursor does nothing by itself; the quantities change once the filter is
  // reapplied.
  ASSERT_TRUE(types.Locate("DA"));
  quantities.SetFiltered(true);
  EXPECT_EQ(quantities.RecordCount(), Count("SELECT COUNT(*) FROM Dictionary236 WHERE ReactionType = 'DA'"));
  // With the types dataset closed there is no current type, so no quantity passes.
  types.Close();
  quantities.SetFiltered(true);
  EXPECT_EQ(quantities.RecordCount(), 0);
}

TEST_F(DataModuleTest, ParticlesSortedByCodeForAReactionSubfield) {
  Dataset& particles = module_.DataSet("IncTbl");
  ASSERT_TRUE(particles.Open());
  EXPECT_FALSE(particles.Filtered());
  // Key "7" with both options off should give the TRA rows whose AllowedSF contains the character
  // 7.
  module_.AllowedSfKey = "7";
  SetOptions(false, false);
  particles.SetFiltered(true);
  // SetSort takes a column and direction; is_sorted then checks byte order of the codes.
  ASSERT_TRUE(particles.SetSort("Code ASC"));
  const auto codes = Column(particles, "Code");
  EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
  EXPECT_EQ(static_cast<std::int64_t>(codes.size()),
            Count("SELECT COUNT(*) FROM Dictionary033 WHERE statFlag = 'TRA' AND instr(AllowedSF, '7') > 0"));
  for (const auto& allowed : Column(particles, "AllowedSF")) EXPECT_NE(allowed.find('7'), std::string::npos);
  // An unknown column is refused with false.
  EXPECT_FALSE(particles.SetSort("NoSuchColumn ASC"));
  // Without a sort the rows come in store order again.
  EXPECT_TRUE(particles.SetSort(""));
  const RowSet stored = module_.Store()->Query(
      "SELECT Code FROM Dictionary033 WHERE statFlag = 'TRA' AND instr(AllowedSF, '7') > 0 ORDER BY rowid");
  const auto unsorted = Column(particles, "Code");
  ASSERT_EQ(unsorted.size(), stored.RowCount());
  for (std::size_t i = 0; i < unsorted.size(); ++i) EXPECT_EQ(unsorted[i], stored.Value(i, 0));

  module_.AllowedSfKey = "";
  particles.SetFiltered(true);
  EXPECT_EQ(particles.RecordCount(), 0);  // an empty key occurs nowhere
}

TEST_F(DataModuleTest, RowAccessWalksTheRowsThatPassTheFilter) {
  Dataset& particles = module_.DataSet("IncTbl");
  ASSERT_TRUE(particles.Open());
  const int count = particles.RecordCount();
  // Unfiltered, IncTbl shows every row of Dictionary033.
  EXPECT_EQ(count, Count("SELECT COUNT(*) FROM Dictionary033"));
  EXPECT_EQ(static_cast<int>(Names(particles).size()), count);
  // Names walked past the last row, so the cursor is at Eof until First moves it.
  EXPECT_TRUE(particles.Eof());
  particles.First();
  EXPECT_FALSE(particles.Eof());
  // RecNo counts from 1.
  EXPECT_EQ(particles.RecNo(), 1);
  EXPECT_EQ(particles.FieldByName("Code"), "0");
  EXPECT_EQ(particles.FieldByName("code"), "0");  // column names ignore case
  // An unknown column reads as an empty string rather than failing.
  EXPECT_EQ(particles.FieldByName("NoSuchColumn"), "");

  // Locate: exact and case-sensitive; the cursor stays when nothing is found.
  ASSERT_TRUE(particles.Locate("N"));
  EXPECT_EQ(particles.FieldByName("Expansion"), "Neutrons");
  const int at = particles.RecNo();
  EXPECT_FALSE(particles.Locate("n"));
  EXPECT_FALSE(particles.Locate("N "));
  EXPECT_EQ(particles.RecNo(), at);
  // NameAt and FieldAt take a 0-based row index, so the current row is RecNo() - 1.
  EXPECT_EQ(particles.NameAt(at - 1), particles.Name());
  EXPECT_EQ(particles.FieldAt(at - 1, "Code"), "N");
  // An unknown column counts as null.
  EXPECT_TRUE(particles.FieldIsNull("NoSuchColumn"));
  // MoveTo accepts row numbers 1 to RecordCount. One past the end returns false.
  EXPECT_TRUE(particles.MoveTo(count));
  EXPECT_FALSE(particles.MoveTo(count + 1));
  particles.Next();
  EXPECT_TRUE(particles.Eof());

  // A code hidden by the filter is not found.
  module_.AllowedSfKey = "2";
  // With key "2" the filter hides B12, and unfiltered it is found again.
  particles.SetFiltered(true);
  EXPECT_FALSE(particles.Locate("B12"));
  particles.SetFiltered(false);
  EXPECT_TRUE(particles.Locate("B12"));
  // A closed dataset shows no rows and an empty Name.
  particles.Close();
  EXPECT_EQ(particles.RecordCount(), 0);
  EXPECT_EQ(particles.Name(), "");
}

TEST_F(DataModuleTest, IncScrollNotifyReportsEveryMoveOfTheParticleCursor) {
  int refreshes = 0;
  module_.OnIncScroll = [&refreshes] { ++refreshes; };
  Dataset& particles = module_.DataSet("IncTbl");
  ASSERT_TRUE(particles.Open());
  // No callback while IncScrollNotify is off.
  particles.Next();
  EXPECT_EQ(refreshes, 0);
  module_.IncScrollNotify = true;
  // Next, Locate and First each move the cursor once, giving three callbacks.
  particles.Next();
  particles.Locate("G");
  particles.First();
  EXPECT_EQ(refreshes, 3);
  // Switching notification off again stops the callbacks.
  module_.IncScrollNotify = false;
  particles.Next();
  EXPECT_EQ(refreshes, 3);
}

TEST_F(DataModuleTest, NuclidesOfOneElementForTargetsAndProducts) {
  // The first argument is a LIKE pattern on Code, and only TRA rows pass.
  ASSERT_TRUE(module_.OpenIstpQr("26-%", true));
  Dataset& query = module_.DataSet("IstpQr");
  EXPECT_EQ(query.RecordCount(), Count("SELECT COUNT(*) FROM Dictionary227 WHERE Code LIKE '26-%' AND statFlag = 'TRA'"));
  for (const auto& code : Column(query, "Code")) EXPECT_EQ(code.rfind("26-", 0), 0u) << code;
  EXPECT_FALSE(query.HasName());

  // Element 0 holds the particles that may not stand as targets (UseFlag Z).
  ASSERT_TRUE(module_.OpenIstpQr("0-%", true));
  const int withZ = query.RecordCount();
  ASSERT_TRUE(module_.OpenIstpQr("0-%", false));
  EXPECT_EQ(query.RecordCount(),
            Count("SELECT COUNT(*) FROM Dictionary227 WHERE Code LIKE '0-%' AND statFlag = 'TRA' AND UseFlag <> 'Z'"));
  EXPECT_LT(query.RecordCount(), withZ);
  // The per-row check is looser than the SQL count: it only requires that the flag does not begin
  // with Z.
  for (const auto& flag : Column(query, "UseFlag")) EXPECT_NE(flag.rfind("Z", 0), 0u);
}

TEST_F(DataModuleTest, CompoundsOfOneElement) {
  ASSERT_TRUE(module_.OpenCmpndQr("1-%"));
  Dataset& query = module_.DataSet("CmpndQr");
  // The compound query keeps only TRA rows matching the pattern.
  EXPECT_EQ(query.RecordCount(), Count("SELECT COUNT(*) FROM Dictionary209 WHERE Code LIKE '1-%' AND statFlag = 'TRA'"));
  ASSERT_TRUE(query.Locate("1-H-D2O"));
  EXPECT_EQ(query.Name(), "1-H-D2O - Heavy water");
  // Both options are on by default, so the obsolete code is excluded by the query itself rather
  // than by the status options.
  EXPECT_FALSE(query.Locate("1-D-D2O"));  // obsolete
}

TEST_F(DataModuleTest, ReactionCodesOfOneTypeOrAll) {
  ASSERT_TRUE(module_.OpenRctCdQr(std::string("CS")));
  Dataset& query = module_.DataSet("RctCdQr");
  // With a type, the query binds it as :RctCd and opens with its filter on.
  EXPECT_EQ(query.Sql(), "SELECT * from Dictionary236 where ReactionType = :RctCd");
  EXPECT_TRUE(query.Filtered());
  SetOptions(true, true);
  query.SetFiltered(false);
  EXPECT_EQ(query.RecordCount(), Count("SELECT COUNT(*) FROM Dictionary236 WHERE ReactionType = 'CS'"));
  for (const auto& type : Column(query, "ReactionType")) EXPECT_EQ(type, "CS");
  query.First();
  // Here Name joins Code and ShortHelp with " - ".
  EXPECT_EQ(query.Name(), std::string(query.FieldByName("Code")) + " - " + std::string(query.FieldByName("ShortHelp")));

  ASSERT_TRUE(module_.OpenRctCdQr(std::nullopt));
  // With std::nullopt the query selects the whole table.
  EXPECT_EQ(query.Sql(), "SELECT * FROM Dictionary236");
  query.SetFiltered(false);
  EXPECT_EQ(query.RecordCount(), Count("SELECT COUNT(*) FROM Dictionary236"));
  SetOptions(false, false);
  query.SetFiltered(true);
  // With both options off, reapplying the filter leaves only TRA rows.
  EXPECT_EQ(query.RecordCount(), Count("SELECT COUNT(*) FROM Dictionary236 WHERE statFlag = 'TRA'"));
}

TEST_F(DataModuleTest, UnitsOfOneFamilyOrAll) {
  ASSERT_TRUE(module_.OpenUntQr(std::string("E")));
  Dataset& query = module_.DataSet("UntQr");
  EXPECT_EQ(query.RecordCount(), Count("SELECT COUNT(*) FROM Dictionary025 WHERE UnitCode = 'E'"));
  EXPECT_TRUE(query.HasField("UnitCode"));
  // With a family, the query returns only Code, Expansion and UnitCode, so Factor is absent;
  // without one it has every column.
  EXPECT_FALSE(query.HasField("Factor"));  // only Code, Expansion and UnitCode
  ASSERT_TRUE(query.Locate("MEV"));
  EXPECT_EQ(query.Name(), "MEV - MeV");
  for (const auto& family : Column(query, "UnitCode")) EXPECT_EQ(family, "E");

  ASSERT_TRUE(module_.OpenUntQr(std::nullopt));
  EXPECT_EQ(query.RecordCount(), Count("SELECT COUNT(*) FROM Dictionary025"));
  EXPECT_TRUE(query.HasField("Factor"));
}

TEST_F(DataModuleTest, BrowseTablesFollowTheListOfDictionaries) {
  module_.NameFilter = "left over";
  // Opening the browse tables also clears any leftover name filter.
  module_.OpenBrowseTables();
  EXPECT_TRUE(module_.NameFilter.empty());
  Dataset& list = module_.DataSet("Dic950Tbl");
  EXPECT_TRUE(list.Active());
  // Every browse dictionary's dataset must be active, plus Dic017. Dic017 starts unfiltered while
  // Dic024 starts filtered.
  for (int number : kBrowseDictionaries) EXPECT_TRUE(module_.DataSet(BrowseDatasetName(number)).Active()) << number;
  EXPECT_TRUE(module_.DataSet("Dic017").Active());
  EXPECT_FALSE(module_.DataSet("Dic017").Filtered());
  EXPECT_TRUE(module_.DataSet("Dic024").Filtered());

  ASSERT_TRUE(list.Locate("024"));
  // SelectBrowseTable uses the list's current code: "024" selects Dic024, and data source TblDtSrc
  // then points to the same dataset.
  module_.SelectBrowseTable();
  ASSERT_NE(module_.BrowseTable, nullptr);
  EXPECT_EQ(module_.BrowseTable->DatasetName(), "Dic024");
  EXPECT_EQ(module_.DataSource("TblDtSrc"), module_.BrowseTable);
  ASSERT_TRUE(list.Locate("026"));  // listed, but no browse dataset
  // A listed number with no browse dataset leaves BrowseTable null.
  module_.SelectBrowseTable();
  EXPECT_EQ(module_.BrowseTable, nullptr);

  module_.NameFilter = "x";
  // Closing clears the name filter and closes the list and browse datasets, but the start datasets
  // stay open.
  module_.CloseBrowseTables();
  EXPECT_TRUE(module_.NameFilter.empty());
  EXPECT_FALSE(list.Active());
  EXPECT_FALSE(module_.DataSet("Dic236").Active());
  EXPECT_TRUE(module_.DataSet("InstTbl").Active());  // the start datasets stay open
}

TEST_F(DataModuleTest, DataSourcesNameTheirDatasets) {
  // Each data-source name maps to one fixed dataset.
  EXPECT_EQ(module_.DataSource("DicDtSrc"), module_.FindDataSet("Dic950Tbl"));
  EXPECT_EQ(module_.DataSource("IncDtSrc"), module_.FindDataSet("IncTbl"));
  EXPECT_EQ(module_.DataSource("PrcDtSrc"), module_.FindDataSet("PrcTbl"));
  EXPECT_EQ(module_.DataSource("RctCdDtSrc"), module_.FindDataSet("RctCdQr"));
  EXPECT_EQ(module_.DataSource("TpRctDtSrc"), module_.FindDataSet("TpRctTbl"));
  EXPECT_EQ(module_.DataSource("RctSrchDtSrc"), module_.FindDataSet("RctSrchTbl"));
  // DtSrc follows DtSrcDataSet, which is null until set. Unknown names give nullptr.
  EXPECT_EQ(module_.DataSource("DtSrc"), nullptr);
  module_.DtSrcDataSet = module_.FindDataSet("JrnTbl");
  EXPECT_EQ(module_.DataSource("DtSrc"), module_.FindDataSet("JrnTbl"));
  EXPECT_EQ(module_.DataSource("Nothing"), nullptr);
}

// A store made by the test, for the cases that the real dictionaries do not hold.
class FixtureStoreTest : public ::testing::Test {
 protected:
  using Cells = std::map<std::string, std::string>;

  static StoreWriter::Row MakeRow(const TableDef& table, const Cells& cells) {
    // The row has one cell per table column. Columns not named in cells keep a default-constructed
    // value.
    StoreWriter::Row row(table.columns.size());
    for (const auto& [column, value] : cells) row[static_cast<std::size_t>(table.ColumnIndex(column))] = value;
    return row;
  }

  void Build(const std::string& tableName, const std::vector<Cells>& rows) {
    // Each test builds exactly one table, because the fixture's module is opened only once.
    const std::string path = testing::MakeTempDir() + "/store.sqlite";
    std::string error;
    auto writer = StoreWriter::Create(path, &error);
    ASSERT_TRUE(writer) << error;
    const TableDef& table = *FindStoreTable(tableName);
    std::vector<StoreWriter::Row> made;
    for (const auto& cells : rows) made.push_back(MakeRow(table, cells));
    // An empty string from InsertRows or Close means success. The tests rely on insertion order
    // being store order.
    ASSERT_EQ(writer->InsertRows(table, made), "");
    // The writer is closed before the module opens the same file.
    ASSERT_EQ(writer->Close(), "");
    ASSERT_TRUE(module_.DataModuleCreate(path, &error)) << error;
  }

  // The same walk as Column, but always reading Code.
  std::vector<std::string> Codes(Dataset& dataset) {
    std::vector<std::string> codes;
    for (dataset.First(); !dataset.Eof(); dataset.Next()) codes.emplace_back(dataset.FieldByName("Code"));
    return codes;
  }

  TDtMd module_;
};

struct ParticleCase {
  std::string key;
  bool extinct;
  bool obsolete;
  std::vector<std::string> codes;
};

class ParticleFilterTest : public FixtureStoreTest, public ::testing::WithParamInterface<ParticleCase> {};

// Six particles with four statuses. PR has status PRO, which no option shows, although its
// AllowedSF contains every key tested.
TEST_P(ParticleFilterTest, AllowedSubfieldAndStatus) {
  Build("Dictionary033", {{{"Code", "N"}, {"AllowedSF", "D237"}, {"statFlag", "TRA"}},
                          {{"Code", "B12"}, {"AllowedSF", "   7"}, {"statFlag", "TRA"}},
                          {{"Code", "DG"}, {"AllowedSF", "D"}, {"statFlag", "TRA"}},
                          {{"Code", "XT"}, {"AllowedSF", "D"}, {"statFlag", "EXT"}},
                          {{"Code", "OB"}, {"AllowedSF", "D23"}, {"statFlag", "OBS"}},
                          {{"Code", "PR"}, {"AllowedSF", "D237"}, {"statFlag", "PRO"}}});
  module_.AllowedSfKey = GetParam().key;
  module_.ExtinctUse = GetParam().extinct;
  module_.ObsoleteUse = GetParam().obsolete;
  Dataset& particles = module_.DataSet("IncTbl");
  ASSERT_TRUE(particles.Open());
  particles.SetFiltered(true);
  // Trace for key "7" with both options on: N and B12 contain 7 and pass, DG lacks it and fails.
  // XT (EXT) and OB (OBS) pass despite lacking 7, giving N, B12, XT, OB.
  EXPECT_EQ(Codes(particles), GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParticleFilterTest,
    ::testing::Values(ParticleCase{"7", true, true, {"N", "B12", "XT", "OB"}},  // an EXT particle without 7
                      ParticleCase{"7", false, false, {"N", "B12"}},
                      ParticleCase{"7", true, false, {"N", "B12", "XT"}},
                      ParticleCase{"D", false, false, {"N", "DG"}},
                      ParticleCase{"2", false, true, {"N", "OB"}}));

TEST_F(FixtureStoreTest, SortingByCodeIsStableAndCanBeUndone) {
  Build("Dictionary033", {{{"Code", "P"}, {"Expansion", "first P"}, {"AllowedSF", "7"}, {"statFlag", "TRA"}},
                          {{"Code", "A"}, {"AllowedSF", "7"}, {"statFlag", "TRA"}},
                          {{"Code", "P"}, {"Expansion", "second P"}, {"AllowedSF", "7"}, {"statFlag", "TRA"}},
                          {{"Code", "B-"}, {"AllowedSF", "7"}, {"statFlag", "TRA"}},
                          {{"Code", "B+"}, {"AllowedSF", "7"}, {"statFlag", "TRA"}}});
  Dataset& particles = module_.DataSet("IncTbl");
  ASSERT_TRUE(particles.Open());
  // Unsorted, rows come in insertion order.
  EXPECT_EQ(Codes(particles), (std::vector<std::string>{"P", "A", "P", "B-", "B+"}));
  ASSERT_TRUE(particles.SetSort("Code ASC"));
  // "B+" sorts before "B-" because '+' precedes '-' in ASCII.
  EXPECT_EQ(Codes(particles), (std::vector<std::string>{"A", "B+", "B-", "P", "P"}));
  ASSERT_TRUE(particles.Locate("P"));
  // The two P rows keep their insertion order, so Locate finds the first one.
  EXPECT_EQ(particles.FieldByName("Expansion"), "first P");
  ASSERT_TRUE(particles.SetSort("Code DESC"));
  EXPECT_EQ(Codes(particles), (std::vector<std::string>{"P", "P", "B-", "B+", "A"}));
  // An unknown direction is refused with false.
  EXPECT_FALSE(particles.SetSort("Code SIDEWAYS"));
  ASSERT_TRUE(particles.SetSort(""));
  // An empty sort restores insertion order.
  EXPECT_EQ(Codes(particles), (std::vector<std::string>{"P", "A", "P", "B-", "B+"}));
}

struct ExampleCase {
  // Five search boxes; std::nullopt means the box is not ticked.
  std::array<std::optional<std::string>, 5> boxes;
  std::vector<std::string> codes;
};

class ReactionExampleFilterTest : public FixtureStoreTest, public ::testing::WithParamInterface<ExampleCase> {};

TEST_P(ReactionExampleFilterTest, EveryTickedBoxMustBeContained) {
  // Three reactions: two with target 26-FE-56, one with U-235. The second has an empty SF4.
  Build("REACSTR", {{{"SF1", "26-FE-56"}, {"SF2", "N"}, {"SF3", "G"}, {"SF4", "26-FE-57"}, {"SF58", "SIG"},
                     {"Code", "(26-FE-56(N,G)26-FE-57,,SIG)"}},
                    {{"SF1", "92-U-235"}, {"SF2", "N"}, {"SF3", "F"}, {"SF4", ""}, {"SF58", "SIG"},
                     {"Code", "(92-U-235(N,F),,SIG)"}},
                    {{"SF1", "26-FE-56"}, {"SF2", "P"}, {"SF3", "N"}, {"SF4", "27-CO-56"}, {"SF58", "SIG"},
                     {"Code", "(26-FE-56(P,N)27-CO-56,,SIG)"}}});
  module_.ReactionExample = GetParam().boxes;
  Dataset& examples = module_.DataSet("RctSrchTbl");
  ASSERT_TRUE(examples.Open());
  // The example dataset opens with its filter already on.
  EXPECT_TRUE(examples.Filtered());
  // Each ticked box is tested against its own subfield. With "FE" and "N", the third row fails on
  // SF2 "P", even though its Code text contains N.
  EXPECT_EQ(Codes(examples), GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReactionExampleFilterTest,
    ::testing::Values(
        ExampleCase{{}, {"(26-FE-56(N,G)26-FE-57,,SIG)", "(92-U-235(N,F),,SIG)", "(26-FE-56(P,N)27-CO-56,,SIG)"}},
        ExampleCase{{std::string("FE"), std::nullopt, std::nullopt, std::nullopt, std::nullopt},
                    {"(26-FE-56(N,G)26-FE-57,,SIG)", "(26-FE-56(P,N)27-CO-56,,SIG)"}},
        ExampleCase{{std::string("FE"), std::string("N"), std::nullopt, std::nullopt, std::nullopt},
                    {"(26-FE-56(N,G)26-FE-57,,SIG)"}},
        ExampleCase{{std::nullopt, std::nullopt, std::nullopt, std::string("CO"), std::string("SIG")},
                    {"(26-FE-56(P,N)27-CO-56,,SIG)"}},
        ExampleCase{{std::nullopt, std::nullopt, std::string("X"), std::nullopt, std::nullopt}, {}}));

}  // namespace
}  // namespace quillet

namespace quillet {
namespace {

TEST_F(DataModuleTest, LongExplanationsOfTheRealDictionaries) {
  Dataset& institutes = module_.DataSet("InstTbl");
  ASSERT_TRUE(institutes.Locate("1USAABD"));
  // LongExplanation takes a 0-based row index, hence RecNo() - 1. An institute without extra text
  // gives an empty string.
  EXPECT_EQ(LongExplanation(institutes, institutes.RecNo() - 1), "Compare 1USABRL which is not the same.");
  ASSERT_TRUE(institutes.Locate("1USABNL"));
  EXPECT_EQ(LongExplanation(institutes, institutes.RecNo() - 1), "");
  // Dictionary 21 keeps its comment lines as notes, one line end between them.
  Dataset& methods = module_.DataSet("MthdTbl");
  ASSERT_TRUE(methods.Locate("ABSFY"));
  const std::string absfy = LongExplanation(methods, methods.RecNo() - 1);
  EXPECT_TRUE(absfy.starts_with("i.e., not relative to another fission yield")) << absfy;
  EXPECT_NE(absfy.find("may be relative to a monitor cross section"), std::string::npos) << absfy;
  // Rows past the end and tables without the columns give nothing.
  EXPECT_EQ(LongExplanation(institutes, institutes.RecordCount()), "");
  Dataset& keywords = module_.DataSet("KeyTbl");
  ASSERT_TRUE(keywords.Open());
  ASSERT_GT(keywords.RecordCount(), 0);
  // KeyTbl has rows but no explanation columns, so its explanation is empty.
  EXPECT_EQ(LongExplanation(keywords, 0), "");

  int explained = 0;
  // Counts the institutes shown that have any long explanation. The figure is printed and must
  // exceed 100.
  for (int i = 0; i < institutes.RecordCount(); ++i)
    if (!LongExplanation(institutes, i).empty()) ++explained;
  std::cout << "[ figures  ] " << explained << " of " << institutes.RecordCount()
            << " institutes shown have a long explanation\n";
  EXPECT_GT(explained, 100);
}

}  // namespace
}  // namespace quillet
