/*
 * Checks and assembles the coded parts of the reference-type editors: REFERENCE strings, library
 * codes, RELREF and MONITOR-REF records, data-source sentences and subaccession/author info.
 * LoadTypes reads the reference types, and TypeDictionary and EnableFields decide which form
 * fields apply to a dictionary number. BuildReference normalises the date, checks the code in the
 * dataset named by CodeDatasetName, asks about its status, and joins the parts with
 * ReferenceString. Codes are found with Locate, which positions the dataset's row. The status
 * checks then read that row, so they must follow a successful lookup.
 */
#include "editors/reference_rules.h"

#include <algorithm>
#include <charconv>

#include "dictionary/data_module.h"
#include "dictionary/dataset.h"
#include "dictionary/dictionary_text.h"
#include "editors/code_frame.h"
#include "editors/free_text.h"

namespace quillet {

namespace {

constexpr std::string_view kNameSeparator = " - ";

// A whole number of the text (blanks around it allowed); nullopt for anything else.
std::optional<int> WholeNumber(std::string_view text) {
  // The trimmed text must be consumed whole: " 12 " gives 12, while "12a" and "" give nothing.
  text = TrimText(text);
  if (text.empty()) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The code of a list's text: the text before separator trimmed (and upper-cased when upperBefore),
// else the whole text upper-cased. hadSeparator says which.
std::string ListCode(std::string_view listText, std::string_view separator, bool upperBefore, bool& hadSeparator) {
  // "jrn - Journal" gives "jrn", or "JRN" when upperBefore is set. Without a separator, the whole
  // untrimmed text is upper-cased.
  const std::size_t at = listText.find(separator);
  hadSeparator = at != std::string_view::npos;
  if (hadSeparator) {
    const std::string_view before = TrimText(listText.substr(0, at));
    return upperBefore ? UpperAscii(before) : std::string(before);
  }
  return UpperAscii(listText);
}

}  // namespace

int TypeDictionary(std::string_view typeCode, std::string_view dictNum) {
  // Type code "B" always maps to 207. Any other type uses its DictNum, giving 0 when that is blank
  // or not a number.
  if (TrimText(typeCode) == "B") return 207;
  return WholeNumber(dictNum).value_or(0);
}

std::vector<ReferenceType> LoadTypes(Dataset& referenceTypes) {
  std::vector<ReferenceType> types;
  // An inactive dataset is opened, and a failed Open gives an empty list. The Close at the end
  // runs even if the dataset was active on entry.
  if (!referenceTypes.Active() && !referenceTypes.Open()) return types;
  referenceTypes.First();
  // The first kSkippedTypeRows rows are passed over, and at most kMaxReferenceTypes rows are read
  // after them.
  for (int skipped = 0; skipped < kSkippedTypeRows && !referenceTypes.Eof(); ++skipped) referenceTypes.Next();
  for (; !referenceTypes.Eof() && types.size() < kMaxReferenceTypes; referenceTypes.Next()) {
    ReferenceType type;
    type.code = std::string(TrimText(referenceTypes.FieldByName("Code")));
    type.text = std::string(referenceTypes.FieldByName("LongExpansion"));
    type.dictNum = TypeDictionary(type.code, referenceTypes.FieldByName("DictNum"));
    types.push_back(std::move(type));
  }
  referenceTypes.Close();
  return types;
}

std::string_view CodeDatasetName(int dictNum) {
  switch (dictNum) {
    case 5: return "JrnTbl";
    case 6: return "RptTbl";
    case 7: return "CnfTbl";
    case 207: return "BkTbl";
    default: return {};
  }
}

std::string_view SearchDatasetName(int dictNum) {
  const std::string_view name = CodeDatasetName(dictNum);
  // Numbers with no code dataset, including 0, search in JrnTbl.
  return name.empty() ? std::string_view("JrnTbl") : name;
}

FieldEnabling EnableFields(int dictNum) {
  FieldEnabling e;
  // Any dictionary number enables code, volume and issue. Only 0 enables author and the new-record
  // button, and only 6 enables number.
  e.code = e.volume = e.issue = dictNum > 0;
  e.author = dictNum == 0;
  e.number = dictNum == 6;
  e.newRecordOn = dictNum == 0;
  return e;
}

std::optional<std::string> NormaliseDate(std::string_view date) {
  if (date.size() <= 1) return std::nullopt;
  const std::string_view head = date.substr(0, 2);
  const std::optional<int> century = WholeNumber(head);
  if (!century) return std::nullopt;
  std::string text(date);
  // A two-digit year is widened: "8503" has head 85, which is not below 41, giving "198503".
  // "0312" gives "200312". Dates starting with 19 or 20 stay as they are.
  if (*century != 19 && *century != 20) text.insert(0, *century < 41 ? "20" : "19");
  return text;
}

std::optional<std::string> CheckCode(std::string_view listText, Dataset& dataset, int dictNum,
                                     std::string_view number, bool report, Prompter& prompter) {
  // Text containing " -" is a list line: it is found or gives nothing, with no message and no
  // report-number check.
  const std::size_t at = listText.find(" -");
  if (at != std::string_view::npos) {
    const std::string code(TrimText(listText.substr(0, at)));
    if (!code.empty() && dataset.Locate(code)) return code;
    return std::nullopt;
  }
  const std::string code = UpperAscii(listText);
  if (code.empty() || !dataset.Locate(code)) {
    if (report) prompter.ErrorDialog("Code does not exist");
    return std::nullopt;
  }
  // Report codes (dictionary 6) also need the number field filled.
  if (dictNum == 6 && number.empty()) {
    if (report) prompter.ErrorDialog("Number field is need for Reports");
    return std::nullopt;
  }
  return code;
}

bool CheckStatus(std::string_view statFlag, Prompter& prompter) {
  const std::string_view status = TrimText(statFlag);
  // PRE and TRA pass without a question. Any other status asks, and only a Yes continues.
  if (status == "PRE" || status == "TRA") return true;
  const std::string question =
      std::string(status) + " code " + std::string(StatusDescription(status)) + ". Continue to insert?";
  return prompter.ConfirmDialog(question, false) == DialogResult::Yes;
}

bool CheckStatus(const Dataset& dataset, Prompter& prompter) {
  return CheckStatus(dataset.FieldByName("statFlag"), prompter);
}

std::string ReferenceString(const ReferenceForm& form, std::string_view code, std::string_view date) {
  // With type "J", dictionary 5, code "PR", volume "83", no issue, page "100" and date "1951",
  // this builds "J,PR,83,100,1951". For dictionary 6, code "INDC" with number "-123" and no volume
  // or issue gives "R,INDC-123,1990".
  std::string s = form.typeCode + ",";
  if (form.dictNum == 6) {
    s += code;
    s += TrimText(form.number);
    if (!form.volume.empty())
      s += "(" + form.volume + "),";
    else if (!form.issue.empty())
      s += "(" + form.issue + "),";
    else
      s += ",";
  } else if (form.dictNum > 0) {
    s += std::string(code) + "," + form.volume + ",";
    if (!form.issue.empty()) s += "(" + form.issue + "),";
  } else {
    s += form.author + ",";
  }
  if (!form.page.empty()) s += form.page + ",";
  s += date;
  return s;
}

std::optional<std::string> BuildReference(const ReferenceForm& form, TDtMd& module, bool report,
                                          Prompter& prompter) {
  std::string date;
  if (const std::optional<std::string> normalised = NormaliseDate(form.date)) {
    date = *normalised;
  } else {
    if (report) {
      prompter.ErrorDialog("Error in Date field");
      return std::nullopt;
    }
    date = form.date;
  }
  // Without reporting, the date is cut to four characters, so "198503" becomes "1985".
  if (!report && date.size() > 3) date.resize(4);

  std::string code;
  if (form.dictNum > 0) {
    const std::string_view datasetName = CodeDatasetName(form.dictNum);
    // A positive dictionary number with no code dataset gives nothing, without a message.
    if (datasetName.empty()) return std::nullopt;
    Dataset& dataset = module.DataSet(datasetName);
    const std::optional<std::string> found =
        CheckCode(form.codeText, dataset, form.dictNum, form.number, report, prompter);
    // The status is read only after CheckCode has located the code's row. That status question is
    // asked even when report is false.
    if (!found || !CheckStatus(dataset, prompter)) return std::nullopt;
    code = *found;
  }
  return ReferenceString(form, code, date);
}

std::string ReferenceRecord(std::string_view reference) { return "(" + std::string(reference) + ")"; }

std::string DoiLine(std::string_view doi) { return "#doi:" + std::string(doi); }

bool SourceTakesNumber(std::string_view source) { return source == "FIGURE" || source == "TABLE"; }

std::string DataSourceSentence(std::string_view source, std::string_view number,
                               const std::optional<std::string>& reference) {
  std::string s(kDataSourceStart);
  s += source == "FIGURE" ? std::string_view("Fig.") : source;
  if (SourceTakesNumber(source)) {
    s += " " + std::string(number) + " of ";
    if (reference) s += *reference;
  }
  return s;
}

std::optional<LibraryCode> CheckLibrary(std::string_view listText, Dataset& libraries, bool report,
                                        Prompter& prompter) {
  bool hadSeparator = false;
  // With a separator, the part before it is kept in its typed case; otherwise the whole text is
  // upper-cased.
  const std::string code = ListCode(listText, kNameSeparator, false, hadSeparator);
  libraries.First();
  if (!code.empty() && libraries.Locate(code))
    return LibraryCode{code, std::string(TrimText(libraries.FieldByName("DateUp")))};
  if (report) prompter.ErrorDialog("Code does not exist");
  return std::nullopt;
}

std::string LibraryString(std::string_view code, std::string_view version, std::string_view material,
                          std::string_view date) {
  // Code "X", version "1", material "M" and date "2001" give "3,X1,M,2001".
  return "3," + std::string(code) + std::string(version) + "," + std::string(material) + "," + std::string(date);
}

std::optional<std::string> BuildLibrary(const LibraryForm& form, Dataset& libraries, Prompter& prompter) {
  const std::optional<LibraryCode> library = CheckLibrary(form.codeText, libraries, true, prompter);
  if (!library || !StatusAllowsInsert(libraries, prompter)) return std::nullopt;
  // An empty form date falls back to the library's DateUp.
  return LibraryString(library->code, form.version, form.material, form.date.empty() ? library->dateUp : form.date);
}

std::string AuthorName(std::string_view author) { return ConvertCase(TrimText(author), CaseRule::StartUpper); }

std::string SubaccessionInfo(std::string_view subaccession) { return std::string(TrimText(subaccession)) + ","; }

std::string AuthorInfo(std::string_view author) { return AuthorName(author) + ","; }

std::string ReferenceInfo(std::string_view subaccession, std::string_view author, std::string_view reference) {
  return std::string(TrimText(subaccession)) + "," + AuthorName(author) + "," + std::string(reference);
}

TextLines AppendReferencePart(TextLines lines, std::string_view part) {
  const std::string text(TrimText(part));
  if (text.empty()) return lines;
  if (lines.empty()) {
    AddLine(lines, text);
    return lines;
  }
  const std::string& last = lines.back();
  const auto opened = std::count(last.begin(), last.end(), '(');
  const auto closed = std::count(last.begin(), last.end(), ')');
  // While the last line still has an unclosed "(", the part is joined directly: "(J,PR," plus "83"
  // gives "(J,PR,83".
  if (opened > closed)
    lines.back() += text;
  else
    AppendToLastLine(lines, text, false, true);
  return lines;
}

std::optional<std::string> CheckRelCode(std::string_view listText, Dataset& relations, Prompter& prompter) {
  bool hadSeparator = false;
  const std::string code = ListCode(listText, kNameSeparator, true, hadSeparator);
  if (!code.empty() && relations.Locate(code)) return code;
  // Messages are shown only for typed text; a list line with a separator fails silently.
  if (!hadSeparator) {
    if (code.empty())
      prompter.ErrorDialog("RELREF Code is empty");
    else
      prompter.ErrorDialog("RELREF Code " + code + " does not exist");
  }
  return std::nullopt;
}

std::string RelRefCodeLine(std::string_view code) { return "(" + std::string(code) + ","; }

std::string RelRefRecord(std::string_view code, std::string_view info) {
  return "(" + std::string(code) + "," + std::string(info) + ")";
}

std::vector<std::string> MonitorHeadingNames(Dataset& headings) {
  // The filter is switched off so every row is scanned. Only rows of DataType 1 and DataSubtype 1
  // whose name lacks "ERR" are kept.
  headings.SetFiltered(false);
  std::vector<std::string> names;
  for (int row = 0; row < headings.RecordCount(); ++row) {
    if (TrimText(headings.FieldAt(row, "DataType")) != "1") continue;
    if (TrimText(headings.FieldAt(row, "DataSubtype")) != "1") continue;
    const std::string_view name = headings.NameAt(row);
    if (name.find("ERR") != std::string_view::npos) continue;
    names.emplace_back(name);
  }
  return names;
}

std::optional<std::string> CheckHeading(std::string_view listText, Dataset& headings, Prompter& prompter) {
  bool hadSeparator = false;
  const std::string code = ListCode(listText, kNameSeparator, true, hadSeparator);
  if (!code.empty() && headings.Locate(code)) return code;
  if (!hadSeparator) prompter.ErrorDialog("Code " + code + " does not exist");
  return std::nullopt;
}

std::string MonitRefHeadingLine(std::string_view heading) { return "((" + std::string(heading) + ")"; }

std::string MonitRefRecord(const std::optional<std::string>& heading, std::string_view info) {
  // Heading "MON" with info "x" gives "((MON)x)", and no heading gives "(x)".
  return (heading ? MonitRefHeadingLine(*heading) : std::string("(")) + std::string(info) + ")";
}

}  // namespace quillet
