// Faults put into real entries are found at their line: each case changes one record of an
// entry the network accepted and expects an error there that the untouched entry does not have.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "checker/diagnostics.h"
#include "core/memory_lines.h"
#include "core/records.h"
#include "core/structure.h"
#include "core/text_file.h"
#include "dictionary/dictionary_store.h"
#include "shared_data.h"
#include "testing/real_archive.h"

namespace quillet {
namespace {

using Lines = std::vector<std::string>;

std::vector<std::string> ReadEntry(const std::string& name) {
  const TextFileResult file = ReadTextFile((testing_support::ExforDir() / "entries" / name).string());
  EXPECT_TRUE(file.ok) << name;
  return SplitLines(file.bytes);
}

// 0-based index of the nth record (from 1) whose structure key is `key`.
std::size_t FindRecord(const Lines& lines, const std::string& key, int nth = 1) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (LineKey(lines[i]) == key && --nth == 0) return i;
  ADD_FAILURE() << "no record " << key;
  return 0;
}

// 0-based index of the first record holding text.
[[maybe_unused]] std::size_t FindText(const Lines& lines, const std::string& text) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].find(text) != std::string::npos) return i;
  ADD_FAILURE() << "no record with " << text;
  return 0;
}

// Writes text over the record from column `column` on.
void Overwrite(std::string& line, int column, const std::string& text) {
  if (line.size() < static_cast<std::size_t>(column - 1 + text.size())) line.resize(column - 1 + text.size(), ' ');
  line.replace(static_cast<std::size_t>(column - 1), text.size(), text);
}

// The first data record of the first DATA section: after its headings and units.
std::size_t FirstValueRecord(const Lines& lines) {
  const std::size_t data = FindRecord(lines, "DATA");
  return data + 1 + 2 * static_cast<std::size_t>(LinesPerRowFor(FieldInt(lines[data], 12, 23)));
}

struct Fault {
  const char* name;
  const char* entry;
  // Puts the fault into the lines; returns the 1-based line where it must be found.
  std::function<int(Lines&)> put;
  const char* message;  // a part of the error's message
};

// Faults of the structure: order, counts, numbers, dates, keywords.
const Fault kStructureFaults[] = {
    {"DataRowsNotMatchingN2", "12205.txt",
     [](Lines& l) {
       const std::size_t i = FindRecord(l, "DATA");
       Overwrite(l[i], 23, PadLeftTo(std::to_string(FieldInt(l[i], 23, 34) + 1), ' ', 11));
       return static_cast<int>(i) + 1;
     },
     "DATA N2"},
    {"MissingEndData", "11448.txt",
     [](Lines& l) {
       const std::size_t i = FindRecord(l, "ENDDATA");
       l.erase(l.begin() + static_cast<std::ptrdiff_t>(i));
       return static_cast<int>(i) + 1;
     },
     "expected ENDDATA"},
    {"ValueNotANumber", "12205.txt",
     [](Lines& l) {
       const std::size_t i = FirstValueRecord(l);
       Overwrite(l[i], 1, "  1.2X4    ");
       return static_cast<int>(i) + 1;
     },
     "\"1.2X4\" is not a number"},
    {"SubentryOfAnotherEntry", "13360.txt",
     [](Lines& l) {
       const std::size_t i = FindRecord(l, "SUBENT", 2);
       std::string number = FieldText(l[i], 12, 23);
       number[4] = number[4] == '9' ? '8' : '9';
       Overwrite(l[i], 12, PadLeftTo(number, ' ', 11));
       return static_cast<int>(i) + 1;
     },
     "does not belong to entry"},
    {"MisspeltKeyword", "12276.txt",
     [](Lines& l) {
       const std::size_t i = FindRecord(l, "INSTITUTE");
       Overwrite(l[i], 1, "INSTITUTO ");
       return static_cast<int>(i) + 1;
     },
     "Unknown keyword \"INSTITUTO\""},
    {"ImpossibleDate", "13448.txt",
     [](Lines& l) {
       const std::size_t i = FindRecord(l, "SUBENT", 2);
       Overwrite(l[i], 23, "   20010230");
       return static_cast<int>(i) + 1;
     },
     "not a date"},
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name << " in " << fault.entry; }

class CheckerFaultTest : public ::testing::TestWithParam<Fault> {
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

  static bool HasErrorAt(const std::vector<Diagnostic>& found, int line, const std::string& part) {
    for (const Diagnostic& d : found)
      if (d.severity == Severity::Error && d.line == line && d.message.find(part) != std::string::npos) return true;
    return false;
  }

  static inline const DictionaryStore* store_ = nullptr;
  static inline const Checker* checker_ = nullptr;
};

TEST_P(CheckerFaultTest, FoundAtItsLine) {
  const Fault& fault = GetParam();
  Lines lines = ReadEntry(fault.entry);
  ASSERT_FALSE(lines.empty());
  const Lines original = lines;
  const int line = fault.put(lines);
  ASSERT_GT(line, 0);

  const std::vector<Diagnostic> before = checker_->CheckFile(original);
  EXPECT_FALSE(HasErrorAt(before, line, fault.message)) << "the untouched entry has the error already";

  const std::vector<Diagnostic> after = checker_->CheckFile(lines);
  std::string all;
  for (const Diagnostic& d : after) all += std::to_string(d.line) + ":" + std::to_string(d.column) + " " + d.message + "\n";
  EXPECT_TRUE(HasErrorAt(after, line, fault.message)) << "line " << line << "; found:\n" << all;
}

std::string FaultName(const ::testing::TestParamInfo<Fault>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Structure, CheckerFaultTest, ::testing::ValuesIn(kStructureFaults), FaultName);

}  // namespace
}  // namespace quillet
