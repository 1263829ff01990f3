// The zip container of .xlsx and .docx files: the parts of a package read by name, and a new
// package put together in memory. Part names are compared without regard to case, as the package
// format says. A part larger than kMaxPartSize is refused, so that a small damaged or hostile file
// cannot make the reader unpack gigabytes.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillet {

inline constexpr std::size_t kMaxPartSize = std::size_t{256} << 20;

class ZipPackage {
 public:
  // The package in the file, or in the bytes (which must outlive the package).
  static std::unique_ptr<ZipPackage> OpenFile(const std::string& path, std::string& error);
  static std::unique_ptr<ZipPackage> OpenBytes(std::string_view bytes, std::string& error);
  ~ZipPackage();
  ZipPackage(const ZipPackage&) = delete;
  ZipPackage& operator=(const ZipPackage&) = delete;

  bool Has(const std::string& name) const;
  // The part's bytes; false with error set when it is missing, too large or damaged.
  bool Read(const std::string& name, std::string& bytes, std::string& error) const;
  // The part's bytes handed to piece as they are unpacked, so that a reader can stop early (piece
  // returns false) without unpacking the rest; false with error set when the part is missing, too
  // large or damaged.
  bool ReadPieces(const std::string& name, const std::function<bool(std::string_view)>& piece,
                  std::string& error) const;

 private:
  struct Archive;
  explicit ZipPackage(Archive* archive) : archive_(archive) {}
  Archive* archive_;
};

// The bytes of a zip file holding the parts (name, bytes) in the order given, compressed.
// Empty with error set when the library fails.
std::string BuildZip(const std::vector<std::pair<std::string, std::string>>& parts, std::string& error);

// A part name relative to the folder of another part ("xl/workbook.xml" + "worksheets/s.xml" ->
// "xl/worksheets/s.xml"; a target starting with "/" is taken from the package root; ".." steps up).
std::string ResolvePartName(std::string_view sourcePart, std::string_view target);

}  // namespace quillet
