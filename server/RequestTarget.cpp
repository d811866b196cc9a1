// Request target decoding (see RequestTarget.h).
#include "server/RequestTarget.h"

namespace pq::server {
namespace {
// Splits a request target at its delimiters first and percent-decodes the pieces afterwards, so an
// escaped delimiter stays data: a=1%262 gives a the value 1&2. parseTarget stops at the first bad
// escape or repeated name and sets error.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::optional<std::string> percentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Two digits must follow the percent sign, so a text ending in "%4" is refused.
    if (i + 2 >= text.size()) return std::nullopt;
    const int hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return out;
}

std::optional<RequestTarget> parseTarget(std::string_view target, std::string& error) {
  RequestTarget result;
  const auto q = target.find('?');
  auto path = percentDecode(target.substr(0, q));
  if (!path) {
    error = "malformed percent-escape in the path";
    return std::nullopt;
  }
  result.path = std::move(*path);
  // Without a question mark, params stays empty.
  if (q == std::string_view::npos) return result;
  std::string_view query = target.substr(q + 1);
  while (!query.empty()) {
    const auto amp = query.find('&');
    const std::string_view part = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    if (part.empty()) continue;
    const auto eq = part.find('=');
    auto name = percentDecode(part.substr(0, eq));
    // A part without "=" becomes a parameter with an empty value.
    auto value = percentDecode(eq == std::string_view::npos ? std::string_view() : part.substr(eq + 1));
    if (!name || !value) {
      error = "malformed percent-escape in the query";
      return std::nullopt;
    }
    // Names are compared after decoding, so a and %61 count as the same one, while the message
    // quotes the undecoded text.
    if (!result.params.emplace(std::move(*name), std::move(*value)).second) {
      error = "query parameter " + std::string(part.substr(0, eq)) + " is given twice";
      return std::nullopt;
    }
  }
  return result;
}

}  // namespace pq::server
