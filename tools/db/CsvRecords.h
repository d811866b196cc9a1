// A reader of RFC 4180 comma-separated text: quoted fields, doubled quotes,
// commas and line breaks inside quotes, LF or CRLF line ends, a UTF-8 byte-order
// mark at the start.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pqdb {

class CsvRecords {
 public:
  explicit CsvRecords(std::string_view text);

  // The next record's fields; false at the end of the text or on a malformed
  // record (see error()).
  bool next(std::vector<std::string>& fields);
  // The 1-based line where the record last returned by next() starts.
  std::size_t line() const { return recordLine_; }
  // Why reading stopped early, when it did.
  const std::optional<std::string>& error() const { return error_; }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  std::size_t line_ = 1;
  std::size_t recordLine_ = 0;
  std::optional<std::string> error_;
};

}  // namespace pqdb
