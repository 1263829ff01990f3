// Every creation writer, filled with valid choices, gives a file that the built-in checker with
// the store of the real archive passes without an error, once its counts and identifications are
// written as the main window writes them: NewFileLines where a new file of "EXFOR file...", the
// file wizard or the dummy wizard is opened, CountsAndIdentifications when a page to which one of
// the four subentry commands added a subentry is saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "checker/diagnostics.h"
#include "core/memory_lines.h"
#include "core/records.h"
#include "core/structure.h"
#include "creation/dummy_entry.h"
#include "creation/entry_pattern.h"
#include "creation/new_subentry.h"
#include "creation/subentry_placement.h"
#include "creation/wizard_entry.h"
#include "dictionary/dictionary_store.h"
#include "external/record_order.h"
#include "testing/real_archive.h"
#include "workspace/save_ordering.h"

namespace quillet {
namespace {

using Lines = std::vector<std::string>;

const Lines kTitle = {"Neutron induced fission cross section of Pu-239"};
const Lines kAuthors = {"A.B.Person", "C.Other"};
const Lines kInstitute = {"(1USAANL)"};
const Lines kReference = {"(J,PR,20,1,1955)"};
const Lines kReaction = {"(94-PU-239(N,F),,SIG)"};

class CreationValidity : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    store_ = DictionaryStore::OpenReadOnly(testing::RealStorePath(), &error).release();
    ASSERT_NE(store_, nullptr) << error;
    checker_ = new Checker(store_);
  }
  static void TearDownTestSuite() {
    delete checker_;
    delete store_;
  }

  // The errors the checker finds, one a line with the record, "" when none. A pattern writes a
  // skeleton whose keywords (REACTION, AUTHOR, INSTITUTE, ...) the compiler fills in later: with
  // skeleton, the error of such a bare keyword record (a keyword and nothing in columns 11-66) is
  // left out and counted in bareKeywords.
  static std::string Errors(const Lines& lines, bool skeleton = false, int* bareKeywords = nullptr) {
    std::ostringstream out;
    for (const Diagnostic& d : checker_->CheckFile(lines)) {
      const std::string record =
          d.line >= 1 && d.line <= static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(d.line - 1)] : "";
      const std::string keyword = Trim(record.substr(0, std::min<std::size_t>(record.size(), 10)));
      const bool bare = !keyword.empty() && (record.size() <= 10 || Trim(record.substr(10, 56)).empty());
      if (skeleton && bare && d.severity == Severity::Error) {
        if (bareKeywords != nullptr) ++*bareKeywords;
        continue;
      }
      if (d.severity == Severity::Error)
        out << d.line << ":" << d.column << " " << d.message << "\n    "
            << (d.line >= 1 && d.line <= static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(d.line - 1)]
                                                                      : std::string())
            << "\n";
    }
    return out.str();
  }

  static WizardEntry Wizard() {
    WizardEntry entry;
    entry.accession = "12345";
    entry.title = kTitle;
    entry.author = kAuthors;
    entry.institute = kInstitute;
    entry.reference = kReference;
    entry.subentryCount = 2;
    entry.subentries.ResetForWizard();
    entry.subentries.Of(2).ReactionLines = kReaction;
    return entry;
  }

  // A page holding a new file of the wizard, as opened.
  static Lines WizardPage() { return NewFileLines(WriteEntry(Wizard())); }

  static inline const DictionaryStore* store_ = nullptr;
  static inline const Checker* checker_ = nullptr;
};

TEST_F(CreationValidity, NewFileFromThePattern) {
  EntryPattern pattern;
  pattern.EntryText = "12345";
  pattern.DataSubentries = {DataSubentryPattern{}};
  const Lines opened = NewFileLines(WriteEntry(pattern));
  EXPECT_TRUE(CarriesIdentifications(opened));
  // Nothing but the keywords (REACTION, AUTHOR, INSTITUTE, REFERENCE) that the skeleton leaves
  // for the compiler to fill in.
  int bare = 0;
  EXPECT_EQ(Errors(opened, true, &bare), "");
  EXPECT_GE(bare, 4);
}

TEST_F(CreationValidity, NewFileFromTheWizard) {
  const Lines opened = WizardPage();
  EXPECT_TRUE(CarriesIdentifications(opened));
  EXPECT_EQ(Errors(opened), "");
  // What the writer alone gives is what the checker used to reject: blank counts.
  EXPECT_NE(Errors(WriteEntry(Wizard())), "");
}

TEST_F(CreationValidity, NewFileFromTheDummyWizard) {
  DummyEntry entry;
  entry.accession = "12345";
  entry.title = kTitle;
  entry.author = kAuthors;
  entry.institute = kInstitute;
  entry.reference = kReference;
  entry.facility = {"(VDG,1USAANL)"};
  entry.subentryCount = 3;
  entry.subentries.ResetForDummy();
  entry.subentries.Of(2).ReactionLines = kReaction;
  entry.subentries.Of(3).ReactionLines = {"(92-U-235(N,F),,SIG)"};
  const Lines opened = NewFileLines(WriteEntry(entry));
  EXPECT_EQ(Errors(opened), "");
}

// The page after a subentry command, as saved.
Lines Saved(const MemoryLines& page) { return CountsAndIdentifications(page.Lines(), false, {}); }

TEST_F(CreationValidity, NewSubentryFromThePattern) {
  MemoryLines page(WizardPage());
  const std::vector<TSubent> subentries = ParseStructure(page, KeywordCodes());
  PlaceDataSubentry(page, subentries, 1, SubentryPlace::EndOfFile, "12345", 3, DataSubentryRecords(DataSubentryPattern{}));
  int bare = 0;
  EXPECT_EQ(Errors(Saved(page), true, &bare), "");
  EXPECT_GE(bare, 1);
}

TEST_F(CreationValidity, NewSubentryFromTheWizard) {
  MemoryLines page(WizardPage());
  WizardSubentry wizard;
  wizard.Keywords = {{"REACTION", {"(92-U-235(N,F),,SIG)"}, false}, {"STATUS", {"(UNOBT)"}, false}};
  PlaceDataSubentry(page, ParseStructure(page, KeywordCodes()), 1, SubentryPlace::AfterCurrent, "12345", 3,
                    WizardSubentryRecords(wizard));
  EXPECT_EQ(Errors(Saved(page)), "");
}

TEST_F(CreationValidity, NewFirstSubentryFromThePattern) {
  MemoryLines page(WizardPage());
  ASSERT_TRUE(PlaceFirstSubentry(page, ParseStructure(page, KeywordCodes()), "12345",
                                 FirstSubentryRecords(FirstSubentryPattern{}), [](const std::string&) { return 0; }));
  // The pattern's AUTHOR, INSTITUTE and REFERENCE wait for the compiler's text.
  int bare = 0;
  EXPECT_EQ(Errors(Saved(page), true, &bare), "");
  EXPECT_GE(bare, 3);
}

TEST_F(CreationValidity, NewFirstSubentryFromTheWizard) {
  MemoryLines page(WizardPage());
  WizardSubentry wizard;
  wizard.Keywords = {{"TITLE", kTitle, false},
                     {"AUTHOR", kAuthors, false},
                     {"INSTITUTE", kInstitute, false},
                     {"REFERENCE", kReference, false}};
  ASSERT_TRUE(PlaceFirstSubentry(page, ParseStructure(page, KeywordCodes()), "12345",
                                 WizardFirstSubentryRecords(wizard), [](const std::string&) { return 0; }));
  EXPECT_EQ(Errors(Saved(page)), "");
}

}  // namespace
}  // namespace quillet
