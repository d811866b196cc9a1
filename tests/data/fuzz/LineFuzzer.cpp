// libFuzzer target for the line layer of the player-file reader: every line of
// any input is split by csv::splitLine and compared with a plain split at every
// comma, every field is parsed by csv::parseInt32 and compared with a plain
// parse, and csv::printable must give well-formed UTF-8 without control bytes.
// The first byte picks how many leading fields are asked for. Any difference,
// crash or sanitizer report is a finding.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "services/csv/LineSplitter.h"
#include "services/csv/Numbers.h"
#include "services/csv/Text.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

std::vector<std::string_view> plainSplit(std::string_view line) {
  std::vector<std::string_view> fields;
  for (;;) {
    const std::size_t comma = line.find(',');
    fields.push_back(line.substr(0, comma));
    if (comma == std::string_view::npos) return fields;
    line.remove_prefix(comma + 1);
  }
}

bool plainParse(std::string_view text, std::int32_t& value) {
  const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('-')) return false;
  }
  std::int64_t wide = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), wide);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return false;
  if (wide < INT32_MIN || wide > INT32_MAX) return false;
  value = static_cast<std::int32_t>(wide);
  return true;
}

void checkField(std::string_view field) {
  std::int32_t ours = 7;
  std::int32_t theirs = 7;
  const bool read = csv::parseInt32(field, ours);
  check(read == plainParse(field, theirs));
  check(ours == theirs);

  const std::string shown = csv::printable(field);
  check(csv::isValidUtf8(shown));
  for (const char c : shown) check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
  if (csv::isValidUtf8(field) && field.find_first_of("\"\\\r") == std::string_view::npos) {
    bool control = false;
    for (const char c : field) control |= static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    if (!control) check(shown == "\"" + std::string(field) + "\"");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t wanted = 1 + data[0] % csv::kMaxLeadingFields;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

  bool bare = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    bare |= text[i] == '\r' && i + 1 < text.size() && text[i + 1] != '\n';
  }
  check(csv::hasBareCarriageReturn(text) == bare);
  check(csv::withoutByteOrderMark(text) == (text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text));

  const char* const end = text.data() + text.size();
  csv::forEachLine(text, true, [&](std::string_view line) {
    check(line.find('\n') == std::string_view::npos);
    csv::SplitFields split;
    const char* lineEnd = csv::splitLine(line.data(), end, wanted, split);
    check(lineEnd == line.data() + line.size());
    const std::vector<std::string_view> fields = plainSplit(line);
    check(split.count == std::min(fields.size(), wanted));
    for (std::size_t i = 0; i < split.count; ++i) check(split.leading[i] == fields[i]);
    check(split.last == fields.back());
    for (const std::string_view field : fields) checkField(field);
    return true;
  });
  return 0;
}
