/*
 * Renders parsed subentries as one JSON array through JsonWriter, with one object per TSubent.
 * WriteStructureJson opens the array, and WriteSubent writes each subentry's fields in a fixed
 * order. The keywords go in a nested array of name and line objects, and the headings and units go
 * in two string arrays. Each value follows its key on the same writer, so keys and values must
 * alternate exactly as written.
 */
#include "app/cli/structure_json.h"

#include <algorithm>
#include <utility>

#include "app/cli/json_writer.h"

namespace quillet::cli {

namespace {

// Writes one subentry object; the key order here is the order in which fields appear in the
// output.
void WriteSubent(JsonWriter& json, const TSubent& s) {
  json.BeginObject();
  // The comma operator runs Key before Int, so each line emits a key and then its value, keeping
  // the pairing the writer expects.
  json.Key("SubentLine"), json.Int(s.SubentLine);
  json.Key("EndSubentLine"), json.Int(s.EndSubentLine);
  json.Key("Number"), json.String(s.Number);
  json.Key("SeqNo"), json.Int(s.SeqNo);
  json.Key("BibLine"), json.Int(s.BibLine);
  json.Key("EndBibLine"), json.Int(s.EndBibLine);
  json.Key("IsNoSubent"), json.Bool(s.IsNoSubent);
  json.Key("KeywordCount"), json.Int(s.KeywordCount);
  json.Key("Keywords");
  json.BeginArray();
  // Only the first KeywordCount entries of Keywords are written, not the whole container.
  for (int i = 0; i < s.KeywordCount; ++i) {
    const TKeyword& keyword = s.Keywords[static_cast<std::size_t>(i)];
    json.BeginObject();
    json.Key("Name"), json.String(keyword.Name);
    json.Key("Line"), json.Int(keyword.Line);
    json.EndObject();
  }
  json.EndArray();
  json.Key("ReactionText"), json.String(s.ReactionText);
  json.Key("StatusText"), json.String(s.StatusText);
  json.Key("HasCommon"), json.Bool(s.HasCommon);
  json.Key("CommonLine"), json.Int(s.CommonLine);
  json.Key("EndCommonLine"), json.Int(s.EndCommonLine);
  json.Key("CommonFields"), json.Int(s.CommonFields);
  json.Key("HasData"), json.Bool(s.HasData);
  json.Key("DataLine"), json.Int(s.DataLine);
  json.Key("FirstDataLine"), json.Int(s.FirstDataLine);
  json.Key("DataRows"), json.Int(s.DataRows);
  json.Key("EndDataLine"), json.Int(s.EndDataLine);
  json.Key("DataFields"), json.Int(s.DataFields);
  json.Key("LinesPerRow"), json.Int(s.LinesPerRow);
  // The declared column count is capped at kMaxTableColumns, so the loop below never indexes
  // Headings or Units past that limit.
  const auto columns = static_cast<std::size_t>(std::min(s.DataFields, kMaxTableColumns));
  // Each pair holds a key and a pointer to the array, so the arrays themselves are not copied into
  // the initializer list.
  for (const auto& [key, texts] : {std::pair{"Headings", &s.Headings}, std::pair{"Units", &s.Units}}) {
    json.Key(key);
    json.BeginArray();
    for (std::size_t i = 0; i < columns; ++i) json.String((*texts)[i]);
    json.EndArray();
  }
  json.EndObject();
}

}  // namespace

// Uses the writer's default Indented layout.
void WriteStructureJson(std::ostream& out, const std::vector<TSubent>& subentries) {
  JsonWriter json(out);
  json.BeginArray();
  for (const TSubent& subent : subentries) WriteSubent(json, subent);
  json.EndArray();
}

}  // namespace quillet::cli
