/*
 * Wraps libzip for the zip container of office packages. It opens an archive from a file or from
 * caller-held bytes, reads a named part whole or in pieces under the kMaxPartSize limit, builds a
 * new archive in memory, and resolves relative part names. The libzip handle lives in the Archive
 * struct, so zip.h stays out of the header. ZipPackage owns that handle and discards it on
 * destruction without writing anything back. Read is built on ReadPieces, so the size limit for
 * reading parts is enforced in one place.
 */
#include "tables/zip_package.h"

#include <zip.h>

namespace quillet {

// Holds the libzip handle; it is owned by the ZipPackage that points to it.
struct ZipPackage::Archive {
  zip_t* zip = nullptr;
};

namespace {

// Turns an error code from zip_open into libzip's text for it.
std::string ZipErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

}  // namespace

std::unique_ptr<ZipPackage> ZipPackage::OpenFile(const std::string& path, std::string& error) {
  int code = 0;
  // The archive is opened read-only. On failure, code holds the libzip error.
  zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY, &code);
  if (zip == nullptr) {
    error = "not a readable zip file (" + ZipErrorText(code) + ")";
    return nullptr;
  }
  return std::unique_ptr<ZipPackage>(new ZipPackage(new Archive{zip}));
}

std::unique_ptr<ZipPackage> ZipPackage::OpenBytes(std::string_view bytes, std::string& error) {
  zip_error_t zipError;
  zip_error_init(&zipError);
  // The final 0 tells libzip not to free the bytes. They stay the caller's and must outlive the
  // package.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zipError);
  if (source == nullptr) {
    error = zip_error_strerror(&zipError);
    zip_error_fini(&zipError);
    return nullptr;
  }
  zip_t* zip = zip_open_from_source(source, ZIP_RDONLY, &zipError);
  if (zip == nullptr) {
    error = std::string("not a readable zip file (") + zip_error_strerror(&zipError) + ")";
    // When zip_open_from_source fails, the source is still the caller's, so it is freed here. On
    // success the archive owns the source and frees it when discarded.
    zip_source_free(source);
    zip_error_fini(&zipError);
    return nullptr;
  }
  zip_error_fini(&zipError);
  return std::unique_ptr<ZipPackage>(new ZipPackage(new Archive{zip}));
}

ZipPackage::~ZipPackage() {
  // Discarding closes the read-only archive without writing any change.
  zip_discard(archive_->zip);
  delete archive_;
}

bool ZipPackage::Has(const std::string& name) const {
  // Any name that differs from a part's name only in letter case is reported as present.
  return zip_name_locate(archive_->zip, name.c_str(), ZIP_FL_NOCASE) >= 0;
}

bool ZipPackage::Read(const std::string& name, std::string& bytes, std::string& error) const {
  bytes.clear();
  const bool read = ReadPieces(name, [&bytes](std::string_view piece) {
    bytes.append(piece);
    return true;
  }, error);
  // No partial bytes are left behind on failure.
  if (!read) bytes.clear();
  return read;
}

bool ZipPackage::ReadPieces(const std::string& name, const std::function<bool(std::string_view)>& piece,
                            std::string& error) const {
  const zip_int64_t index = zip_name_locate(archive_->zip, name.c_str(), ZIP_FL_NOCASE);
  if (index < 0) {
    error = "the package has no part " + name;
    return false;
  }
  zip_stat_t stat;
  zip_stat_init(&stat);
  // This is a first check on the size the directory records, so an oversized part is refused
  // before unpacking. When stat fails or gives no size, the running count in the loop still bounds
  // the read.
  if (zip_stat_index(archive_->zip, static_cast<zip_uint64_t>(index), 0, &stat) == 0 &&
      (stat.valid & ZIP_STAT_SIZE) != 0 && stat.size > kMaxPartSize) {
    error = "the part " + name + " is too large";
    return false;
  }
  zip_file_t* file = zip_fopen_index(archive_->zip, static_cast<zip_uint64_t>(index), 0);
  if (file == nullptr) {
    error = "the part " + name + " cannot be read (" + zip_strerror(archive_->zip) + ")";
    return false;
  }
  // The size recorded in the directory is not trusted: reading stops past the limit.
  std::vector<char> buffer(std::size_t{1} << 16);
  std::size_t total = 0;
  for (;;) {
    const zip_int64_t got = zip_fread(file, buffer.data(), buffer.size());
    if (got < 0) {
      error = "the part " + name + " is damaged (" + zip_file_strerror(file) + ")";
      zip_fclose(file);
      return false;
    }
    if (got == 0) break;
    total += static_cast<std::size_t>(got);
    // The total is checked before the piece is handed on, so the piece that crosses the limit
    // never reaches the reader.
    if (total > kMaxPartSize) {
      error = "the part " + name + " is too large";
      zip_fclose(file);
      return false;
    }
    // A reader that stops early still gets true, so the part is not reported as damaged.
    if (!piece(std::string_view(buffer.data(), static_cast<std::size_t>(got)))) break;
  }
  zip_fclose(file);
  return true;
}

std::string BuildZip(const std::vector<std::pair<std::string, std::string>>& parts, std::string& error) {
  zip_error_t zipError;
  zip_error_init(&zipError);
  // An empty buffer source that the new archive is written into.
  zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &zipError);
  if (target == nullptr) {
    error = zip_error_strerror(&zipError);
    zip_error_fini(&zipError);
    return {};
  }
  // This takes an extra reference, so the source survives zip_close or zip_discard, which would
  // otherwise free it, and the written bytes can be read back. fail drops that reference.
  zip_source_keep(target);
  zip_t* zip = zip_open_from_source(target, ZIP_TRUNCATE, &zipError);
  auto fail = [&](std::string reason) {
    error = std::move(reason);
    zip_source_free(target);
    zip_error_fini(&zipError);
    return std::string();
  };
  if (zip == nullptr) return fail(zip_error_strerror(&zipError));
  for (const auto& [name, data] : parts) {
    // The data is only referenced and is compressed at zip_close. parts must stay alive until
    // then, which holds for the whole call.
    zip_source_t* source = zip_source_buffer(zip, data.data(), data.size(), 0);
    if (source == nullptr || zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
      const std::string reason = zip_strerror(zip);
      // A source that zip_file_add refused is still the caller's to free.
      if (source != nullptr) zip_source_free(source);
      zip_discard(zip);
      return fail(reason);
    }
  }
  if (zip_close(zip) != 0) {
    const std::string reason = zip_strerror(zip);
    // A failed close leaves the archive open, so it is discarded here.
    zip_discard(zip);
    return fail(reason);
  }
  std::string bytes;
  zip_stat_t stat;
  zip_stat_init(&stat);
  // The finished archive is read back through the kept source: its size comes from stat, then one
  // read of that many bytes follows.
  if (zip_source_stat(target, &stat) != 0 || zip_source_open(target) != 0) return fail("the new package cannot be read");
  bytes.resize(static_cast<std::size_t>(stat.size));
  const zip_int64_t got = zip_source_read(target, bytes.data(), bytes.size());
  zip_source_close(target);
  if (got != static_cast<zip_int64_t>(bytes.size())) return fail("the new package cannot be read");
  zip_source_free(target);
  zip_error_fini(&zipError);
  return bytes;
}

std::string ResolvePartName(std::string_view sourcePart, std::string_view target) {
  std::vector<std::string> segments;
  // Appends the segments of path. A ".." drops the last segment but never goes above the root, and
  // empty and "." segments are skipped, so "a//b/./c" gives a, b, c.
  auto push = [&segments](std::string_view path) {
    std::size_t start = 0;
    while (start <= path.size()) {
      const auto slash = path.find('/', start);
      const std::string_view segment = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
      if (segment == "..") {
        if (!segments.empty()) segments.pop_back();
      } else if (!segment.empty() && segment != ".") {
        segments.emplace_back(segment);
      }
      if (slash == std::string_view::npos) break;
      start = slash + 1;
    }
  };
  // A relative target starts from the source part's folder. A source with no slash lies in the
  // root and adds nothing.
  if (target.empty() || target.front() != '/') {
    const auto slash = sourcePart.rfind('/');
    if (slash != std::string_view::npos) push(sourcePart.substr(0, slash));
  }
  // Example: source "xl/workbook.xml" with target "../docProps/app.xml" first gives [xl]; the ".."
  // then empties the list, and the result is "docProps/app.xml".
  push(target);
  std::string name;
  for (const auto& segment : segments) {
    if (!name.empty()) name += '/';
    name += segment;
  }
  return name;
}

}  // namespace quillet
