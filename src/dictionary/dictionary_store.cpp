/*
 * Wraps SQLite for the dictionary store: DictionaryStore reads it and StoreWriter builds it. Reads
 * go through a Statement that finalizes itself and through ReadStatement, which turns each result
 * row into text values column after column and keeps NULL apart from empty text. OpenReadOnly
 * checks the path with stat and fopen before SQLite opens it, then requires every table of
 * StoreTables() and a clean quick check. StoreWriter::Create deletes any old file and creates
 * every table in one transaction, and WriteRows then fills one table per transaction, rolling back
 * on any failure. Open and write calls report errors as message strings, while read calls throw
 * std::runtime_error.
 */
#include "dictionary/dictionary_store.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdio>
#include <stdexcept>

#include "dictionary/dictionary_text.h"

namespace quillet {
namespace {

// A prepared statement that finalizes itself.
class Statement {
 public:
  // The whole of sql is prepared by its length, so the view needs no terminating NUL. The message
  // is taken before finalizing, and because the constructor throws, no destructor runs, so stmt_
  // is finalized here.
  Statement(sqlite3* db, std::string_view sql) {
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK) {
      const std::string message = sqlite3_errmsg(db);
      sqlite3_finalize(stmt_);
      stmt_ = nullptr;
      throw std::runtime_error("dictionary store: " + message + " in \"" + std::string(sql) + "\"");
    }
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

// Wraps a name in double quotes and doubles each quote inside it, so the name can be spliced into
// SQL text: a"b becomes "a""b".
std::string QuoteName(std::string_view name) {
  std::string quoted = "\"";
  for (char c : name) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

// Reads every remaining row of stmt into a RowSet whose columns are the statement's result names.
// Any step result other than a row or done throws, so a partly read set is never returned.
RowSet ReadStatement(sqlite3* db, sqlite3_stmt* stmt) {
  const int columnCount = sqlite3_column_count(stmt);
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(columnCount));
  for (int i = 0; i < columnCount; ++i) names.emplace_back(sqlite3_column_name(stmt, i));
  RowSet rows(std::move(names));
  while (true) {
    const int step = sqlite3_step(stmt);
    if (step == SQLITE_DONE) break;
    if (step != SQLITE_ROW) throw std::runtime_error(std::string("dictionary store: ") + sqlite3_errmsg(db));
    for (int i = 0; i < columnCount; ++i) {
      // NULL is stored as an empty value flagged as null, so callers can tell it from an empty
      // text.
      if (sqlite3_column_type(stmt, i) == SQLITE_NULL) {
        rows.AppendValue({}, true);
        continue;
      }
      // sqlite3_column_text converts numbers to text, and the byte count is read after it so that
      // it matches the converted text; the explicit length also keeps any NUL bytes inside a
      // value.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
      const int size = sqlite3_column_bytes(stmt, i);
      rows.AppendValue(std::string(text, static_cast<std::size_t>(size)), false);
    }
  }
  return rows;
}

// Runs one or more statements. On failure it copies SQLite's message into error when one is given,
// and it frees the message in every case.
bool Execute(sqlite3* db, const std::string& sql, std::string* error) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return true;
  if (error != nullptr) *error = message != nullptr ? message : "unknown SQLite error";
  sqlite3_free(message);
  return false;
}

}  // namespace

// Lengths must match, and only ASCII letters compare case-insensitively; the first match wins, so
// "code" finds the column "Code".
int RowSet::ColumnIndex(std::string_view name) const {
  auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    const std::string& column = columns_[i];
    if (column.size() != name.size()) continue;
    bool same = true;
    for (std::size_t k = 0; k < name.size() && same; ++k) same = upper(column[k]) == upper(name[k]);
    if (same) return static_cast<int>(i);
  }
  return -1;
}

// A missing nulls entry counts as not NULL, and the size of values decides how many values are
// appended.
void RowSet::AppendRow(std::vector<std::string> values, const std::vector<bool>& nulls) {
  for (std::size_t i = 0; i < values.size(); ++i) AppendValue(std::move(values[i]), i < nulls.size() && nulls[i]);
}

DictionaryStore::~DictionaryStore() { sqlite3_close(db_); }

std::unique_ptr<DictionaryStore> DictionaryStore::OpenReadOnly(const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<DictionaryStore> {
    if (error != nullptr) *error = "The dictionary store \"" + path + "\" " + why;
    return nullptr;
  };
  // Checked before opening: opening a FIFO would wait for a writer.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return fail("is missing or cannot be read.");
  if (!S_ISREG(info.st_mode)) return fail("is not a regular file.");
  // stat succeeds on a file the process cannot read, so a read open checks access before SQLite is
  // asked.
  if (FILE* probe = std::fopen(path.c_str(), "rb")) {
    std::fclose(probe);
  } else {
    return fail("is missing or cannot be read.");
  }
  sqlite3* db = nullptr;
  // Even on failure SQLite usually returns a handle that holds the message and must still be
  // closed; a null handle means none could be allocated.
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    const std::string message = db != nullptr ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    return fail("cannot be opened: " + message + ".");
  }
  std::unique_ptr<DictionaryStore> store(new DictionaryStore(db, path));
  // HasTable throws when the file is not an SQLite database because its statement fails to
  // prepare, and that becomes "is not a dictionary store". Every early return destroys store,
  // which closes the handle.
  try {
    for (const auto& table : StoreTables()) {
      if (!store->HasTable(table.name)) return fail("lacks the table " + table.name + ".");
    }
  } catch (const std::runtime_error&) {
    return fail("is not a dictionary store.");
  }
  // Damaged pages would otherwise read as missing rows: an empty dictionary instead of an error.
  const std::string damage = store->DamageReport();
  if (!damage.empty())
    return fail("is damaged (" + damage + "). Build it again with quillet-cli import-dictionaries.");
  return store;
}

// quick_check(1) stops at the first fault, so at most one row comes back, and "ok" becomes the
// empty report. A failed prepare or step yields SQLite's message, so a check that could not run
// also counts as damage.
std::string DictionaryStore::DamageReport() const {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA quick_check(1)", -1, &stmt, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return sqlite3_errmsg(db_);
  }
  std::string report;
  const int step = sqlite3_step(stmt);
  if (step == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    report = text != nullptr ? text : "no answer";
    if (report == "ok") report.clear();
  } else {
    report = sqlite3_errmsg(db_);
  }
  sqlite3_finalize(stmt);
  return report;
}

// The name is bound rather than spliced, so it is looked up exactly as given; only tables match,
// not views or indexes.
bool DictionaryStore::HasTable(std::string_view table) const {
  Statement stmt(db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
  sqlite3_bind_text(stmt.get(), 1, table.data(), static_cast<int>(table.size()), SQLITE_TRANSIENT);
  return sqlite3_step(stmt.get()) == SQLITE_ROW;
}

std::vector<std::pair<std::string, std::string>> DictionaryStore::TableColumns(std::string_view table) const {
  Statement stmt(db_, "SELECT name, type FROM pragma_table_info(?1) ORDER BY cid");
  sqlite3_bind_text(stmt.get(), 1, table.data(), static_cast<int>(table.size()), SQLITE_TRANSIENT);
  std::vector<std::pair<std::string, std::string>> columns;
  while (sqlite3_step(stmt.get()) == SQLITE_ROW) {
    columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0)),
                         reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 1)));
  }
  return columns;
}

// HasTable is checked first because the name is spliced into the SQL, which gives an unknown table
// a clear message instead of a prepare error.
std::int64_t DictionaryStore::CountRows(std::string_view table) const {
  if (!HasTable(table)) throw std::runtime_error("dictionary store: no table " + std::string(table));
  Statement stmt(db_, "SELECT COUNT(*) FROM " + QuoteName(table));
  if (sqlite3_step(stmt.get()) != SQLITE_ROW) throw std::runtime_error(sqlite3_errmsg(db_));
  return sqlite3_column_int64(stmt.get(), 0);
}

RowSet DictionaryStore::ReadTable(std::string_view table) const {
  if (!HasTable(table)) throw std::runtime_error("dictionary store: no table " + std::string(table));
  // rowid order returns the rows in the order the writer inserted them, which is the store order
  // the datasets read.
  Statement stmt(db_, "SELECT * FROM " + QuoteName(table) + " ORDER BY rowid");
  return ReadStatement(db_, stmt.get());
}

// Each param binds to ":" plus its name, and a param the statement lacks throws. A boolean binds
// as 1 or 0.
RowSet DictionaryStore::Query(std::string_view sql, const std::vector<QueryParam>& params) const {
  Statement stmt(db_, sql);
  for (const auto& param : params) {
    const std::string name = ":" + param.name;
    const int index = sqlite3_bind_parameter_index(stmt.get(), name.c_str());
    if (index == 0) throw std::runtime_error("dictionary store: the query has no parameter " + name);
    if (const auto* text = std::get_if<std::string>(&param.value)) {
      sqlite3_bind_text(stmt.get(), index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    } else if (const auto* number = std::get_if<std::int64_t>(&param.value)) {
      sqlite3_bind_int64(stmt.get(), index, *number);
    } else {
      sqlite3_bind_int(stmt.get(), index, std::get<bool>(param.value) ? 1 : 0);
    }
  }
  // Every parameter of the statement must also have been given: a statement with :Numb and no Numb
  // param throws instead of running with NULL. An unnamed "?" parameter never matches, so it
  // always throws.
  for (int i = 1; i <= sqlite3_bind_parameter_count(stmt.get()); ++i) {
    const char* name = sqlite3_bind_parameter_name(stmt.get(), i);
    bool given = false;
    for (const auto& param : params) given = given || (name != nullptr && ":" + param.name == name);
    if (!given) {
      throw std::runtime_error(std::string("dictionary store: no value for the parameter ") +
                               (name != nullptr ? name : "?"));
    }
  }
  return ReadStatement(db_, stmt.get());
}

StoreWriter::~StoreWriter() { sqlite3_close(db_); }

std::unique_ptr<StoreWriter> StoreWriter::Create(const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<StoreWriter> {
    if (error != nullptr) *error = "Cannot create the dictionary store \"" + path + "\": " + why;
    return nullptr;
  };
  // Any old file is removed first so the new store starts empty; a missing file is no error.
  std::remove(path.c_str());
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    const std::string message = db != nullptr ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    return fail(message);
  }
  std::unique_ptr<StoreWriter> writer(new StoreWriter(db, path));
  std::string message;
  // The file is built in one go and replaced as a whole on failure, so no rollback journal is kept.
  if (!Execute(db, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;", &message)) return fail(message);
  // All tables are created in one transaction. On failure the writer is destroyed by the return,
  // which closes the file.
  std::string schema = "BEGIN;";
  for (const auto& table : StoreTables()) {
    schema += "CREATE TABLE " + QuoteName(table.name) + " (";
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
      if (i > 0) schema += ", ";
      schema += QuoteName(table.columns[i].name) + " " + SqlColumnType(table.columns[i]);
    }
    schema += ");";
  }
  schema += "COMMIT;";
  if (!Execute(db, schema, &message)) return fail(message);
  return writer;
}

std::unique_ptr<StoreWriter> StoreWriter::OpenExisting(const std::string& path, std::string* error) {
  // The same checks as for reading: the file exists and holds every table.
  if (!DictionaryStore::OpenReadOnly(path, error)) return nullptr;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    if (error != nullptr)
      *error = "The dictionary store \"" + path + "\" cannot be written: " +
               (db != nullptr ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_close(db);
    return nullptr;
  }
  return std::unique_ptr<StoreWriter>(new StoreWriter(db, path));
}

std::string StoreWriter::InsertRows(const TableDef& table, const std::vector<Row>& rows) {
  return WriteRows(table, rows, false);
}

std::string StoreWriter::ReplaceRows(const TableDef& table, const std::vector<Row>& rows) {
  return WriteRows(table, rows, true);
}

// One transaction per call; replace deletes inside it, so the old rows survive any failure. The
// insert has one placeholder per column, so three columns give VALUES (?, ?, ?).
std::string StoreWriter::WriteRows(const TableDef& table, const std::vector<Row>& rows, bool replace) {
  std::string message;
  if (!Execute(db_, "BEGIN", &message)) return message;
  try {
    if (replace && !Execute(db_, "DELETE FROM " + QuoteName(table.name), &message)) throw std::runtime_error(message);
    std::string sql = "INSERT INTO " + QuoteName(table.name) + " VALUES (";
    for (std::size_t i = 0; i < table.columns.size(); ++i) sql += i == 0 ? "?" : ", ?";
    sql += ")";
    Statement stmt(db_, sql);
    for (const Row& row : rows) {
      // A row of the wrong width aborts the whole table before anything is bound for it.
      if (row.size() != table.columns.size()) throw std::runtime_error("a row of " + table.name + " has a wrong width");
      // The statement is reset before each row, and every column is bound again, so no value
      // carries over from the previous row.
      sqlite3_reset(stmt.get());
      for (std::size_t i = 0; i < row.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        const ColumnDef& column = table.columns[i];
        if (!row[i].has_value()) {
          sqlite3_bind_null(stmt.get(), index);
          continue;
        }
        const std::string& text = *row[i];
        // Integer and AutoNumber text must parse as an integer and Float text as a real, and a bad
        // value aborts the table; any other type is stored as text.
        if (column.type == ColumnType::Integer || column.type == ColumnType::AutoNumber) {
          std::int64_t number = 0;
          if (!ParseArchiveInteger(text, number)) throw std::runtime_error("\"" + text + "\" is not an integer");
          sqlite3_bind_int64(stmt.get(), index, number);
        } else if (column.type == ColumnType::Float) {
          double number = 0;
          if (!ParseArchiveReal(text, number)) throw std::runtime_error("\"" + text + "\" is not a number");
          sqlite3_bind_double(stmt.get(), index, number);
        } else {
          sqlite3_bind_text(stmt.get(), index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
      }
      if (sqlite3_step(stmt.get()) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    }
  } catch (const std::runtime_error& e) {
    // The rollback's own result is ignored, and the message is prefixed with the table name.
    Execute(db_, "ROLLBACK", nullptr);
    return table.name + ": " + e.what();
  }
  // A failed COMMIT is also rolled back so the connection is not left inside an open transaction.
  if (!Execute(db_, "COMMIT", &message)) {
    Execute(db_, "ROLLBACK", nullptr);
    return table.name + ": " + message;
  }
  return {};
}

std::string StoreWriter::Close() {
  const int rc = sqlite3_close(db_);
  // db_ is cleared so that the destructor's sqlite3_close gets a null handle and does not close
  // the file a second time.
  db_ = nullptr;
  return rc == SQLITE_OK ? std::string() : std::string("cannot close the dictionary store \"") + path_ + "\"";
}

}  // namespace quillet
