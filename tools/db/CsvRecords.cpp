// The RFC 4180 reader used by the importer.
#include "tools/db/CsvRecords.h"

namespace pqdb {

// Splits CSV text into records, one per call to next(), in a single forward pass over a view, so
// the text must outlive the reader. The position and line count carry over between calls, starting
// past a byte-order mark if there is one. Once an error is set, every later call returns false.
CsvRecords::CsvRecords(std::string_view text) : text_(text) {
  if (text_.starts_with("\xEF\xBB\xBF")) at_ = 3;
}

bool CsvRecords::next(std::vector<std::string>& fields) {
  fields.clear();
  if (error_ || at_ >= text_.size()) return false;
  recordLine_ = line_;
  std::string field;
  bool quoted = false;     // inside a quoted field
  bool wasQuoted = false;  // the current field began with a quote
  while (at_ < text_.size()) {
    const char c = text_[at_++];
    if (quoted) {
      if (c == '"') {
        // A doubled quote stands for one: "a""b" in quotes reads as a"b.
        if (at_ < text_.size() && text_[at_] == '"') {
          field += '"';
          ++at_;
        } else {
          quoted = false;
        }
      } else {
        if (c == '\n') ++line_;
        field += c;
      }
      continue;
    }
    if (c == ',') {
      fields.push_back(std::move(field));
      field.clear();
      wasQuoted = false;
    } else if (c == '"' && field.empty() && !wasQuoted) {
      quoted = wasQuoted = true;
    } else if (c == '\n' || (c == '\r' && at_ < text_.size() && text_[at_] == '\n')) {
      if (c == '\r') ++at_;
      ++line_;
      fields.push_back(std::move(field));
      return true;
    } else if (wasQuoted) {
      error_ = "line " + std::to_string(line_) + ": text after the closing quote of a field";
      return false;
    } else {
      field += c;
    }
  }
  if (quoted) {
    error_ = "line " + std::to_string(recordLine_) + ": a quoted field is never closed";
    return false;
  }
  // The last record may lack a line end; a text ending in "a," still yields two fields, the second
  // empty.
  fields.push_back(std::move(field));
  return true;
}

}  // namespace pqdb
