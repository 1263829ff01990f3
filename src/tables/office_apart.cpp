/*
 * Runs an office reader in a child process through RunIsolated and carries its result back as
 * bytes. The child's answer opens with the read status and reason. The payload follows: a cell
 * block, or a document as its lines in a one-row block, a table count and each table. Numbers are
 * 32-bit in host byte order, and texts carry their length in front. RunApart decodes the answer
 * with Answer and otherwise returns the status the child's reader gave.
 */
#include "tables/office_apart.h"

#include <cstdint>
#include <cstring>

#include "tables/isolated_call.h"

namespace quillet {

namespace {

// The answer of a reading child: numbers, and texts with their length in front.
void Put(std::string& out, std::uint32_t value) { out.append(reinterpret_cast<const char*>(&value), sizeof value); }
void Put(std::string& out, const std::string& text) {
  Put(out, static_cast<std::uint32_t>(text.size()));
  out += text;
}
// A block is its row count, then for each row its cell count and cells: {{"a"},{}} gives 2, 1, 1,
// "a", 0.
void Put(std::string& out, const CellBlock& block) {
  Put(out, static_cast<std::uint32_t>(block.size()));
  for (const auto& row : block) {
    Put(out, static_cast<std::uint32_t>(row.size()));
    for (const auto& cell : row) Put(out, cell);
  }
}

class Answer {
 public:
  // bytes_ is held by reference, so the answer string must outlive the Answer.
  explicit Answer(const std::string& bytes) : bytes_(bytes) {}
  bool Get(std::uint32_t& value) {
    // at_ never passes the size, so this subtraction cannot wrap, and each Get fails rather than
    // reading past the end.
    if (bytes_.size() - at_ < sizeof value) return false;
    std::memcpy(&value, bytes_.data() + at_, sizeof value);
    at_ += sizeof value;
    return true;
  }
  bool Get(std::string& text) {
    std::uint32_t size = 0;
    if (!Get(size) || bytes_.size() - at_ < size) return false;
    text.assign(bytes_, at_, size);
    at_ += size;
    return true;
  }
  bool Get(CellBlock& block) {
    std::uint32_t rows = 0;
    if (!Get(rows)) return false;
    for (std::uint32_t r = 0; r < rows; ++r) {
      std::uint32_t cells = 0;
      if (!Get(cells)) return false;
      // Rows and cells are appended to block as they are read, so a failed Get leaves the rows
      // read before it.
      auto& row = block.emplace_back();
      for (std::uint32_t c = 0; c < cells; ++c)
        if (!Get(row.emplace_back())) return false;
    }
    return true;
  }
  // The status and the reason that open every answer.
  bool GetStatus(OfficeReadStatus& status, std::string& error) {
    std::uint32_t value = 0;
    // Only values up to ReaderMissing's are taken as a status.
    if (!Get(value) || value > static_cast<std::uint32_t>(OfficeReadStatus::ReaderMissing) || !Get(error)) return false;
    status = static_cast<OfficeReadStatus>(value);
    return true;
  }
  bool AtEnd() const { return at_ == bytes_.size(); }

 private:
  const std::string& bytes_;
  std::size_t at_ = 0;
};

std::string Head(OfficeReadStatus status, const std::string& error) {
  std::string out;
  Put(out, static_cast<std::uint32_t>(status));
  Put(out, error);
  return out;
}

// Runs work apart and hands its answer to take; an unreadable file when there is none or take
// finds it damaged.
OfficeReadStatus RunApart(const std::function<std::string()>& work, const std::function<bool(Answer&)>& take,
                          std::string& error) {
  const IsolatedResult result = RunIsolated(work, kOfficeReadSeconds);
  if (!result.completed) {
    error = "the file could not be read (" + result.problem + ")";
    return OfficeReadStatus::Unreadable;
  }
  Answer answer(result.answer);
  OfficeReadStatus status = OfficeReadStatus::Unreadable;
  // An answer that is short, holds an unknown status or has bytes left over counts as damaged.
  // Otherwise the status is the child's own, so a reported ReaderMissing or Unreadable comes back
  // with the child's reason in error.
  if (!answer.GetStatus(status, error) || !take(answer) || !answer.AtEnd()) {
    error = "the file could not be read (the reader's answer is damaged)";
    return OfficeReadStatus::Unreadable;
  }
  return status;
}

}  // namespace

OfficeReadStatus ReadCellsApart(const std::function<OfficeReadStatus(CellBlock&, std::string&)>& read,
                                CellBlock& rows, std::string& error) {
  rows.clear();
  const OfficeReadStatus status = RunApart(
      [&read] {
        CellBlock block;
        std::string reason;
        const OfficeReadStatus read_status = read(block, reason);
        std::string out = Head(read_status, reason);
        Put(out, block);
        return out;
      },
      [&rows](Answer& answer) { return answer.Get(rows); }, error);
  // Rows from a damaged answer, or from a read the child reported as failed, are dropped.
  if (status != OfficeReadStatus::Ok) rows.clear();
  return status;
}

OfficeReadStatus ReadNamesApart(const std::function<OfficeReadStatus(std::vector<std::string>&, std::string&)>& read,
                                std::vector<std::string>& names, std::string& error) {
  CellBlock rows;
  const OfficeReadStatus status = ReadCellsApart(
      [&read](CellBlock& block, std::string& reason) {
        std::vector<std::string> found;
        const OfficeReadStatus read_status = read(found, reason);
        block.push_back(std::move(found));
        return read_status;
      },
      rows, error);
  names = status == OfficeReadStatus::Ok && rows.size() == 1 ? std::move(rows.front()) : std::vector<std::string>{};
  return status;
}

OfficeReadStatus ReadDocumentApart(const std::function<OfficeReadStatus(DocumentContent&, std::string&)>& read,
                                   DocumentContent& content, std::string& error) {
  content = {};
  const OfficeReadStatus status = RunApart(
      [&read] {
        DocumentContent document;
        std::string reason;
        const OfficeReadStatus read_status = read(document, reason);
        std::string out = Head(read_status, reason);
        // The lines go as a one-row block, which the parent checks for exactly one row.
        Put(out, CellBlock{document.lines});
        Put(out, static_cast<std::uint32_t>(document.tables.size()));
        for (const CellBlock& table : document.tables) Put(out, table);
        return out;
      },
      [&content](Answer& answer) {
        CellBlock lines;
        std::uint32_t tables = 0;
        if (!answer.Get(lines) || lines.size() != 1 || !answer.Get(tables)) return false;
        content.lines = std::move(lines.front());
        for (std::uint32_t t = 0; t < tables; ++t)
          if (!answer.Get(content.tables.emplace_back())) return false;
        return true;
      },
      error);
  if (status != OfficeReadStatus::Ok) content = {};
  return status;
}

}  // namespace quillet
