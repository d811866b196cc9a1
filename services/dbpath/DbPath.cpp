// Key and path rules of the leaderboard database (see DbPath.h).
#include "services/dbpath/DbPath.h"

namespace pq::dbpath {
namespace {

// Length of the UTF-8 sequence starting at s[i], or 0 when it is malformed
// (bad lead byte, bad continuation, overlong form, surrogate, beyond U+10FFFF).
std::size_t utf8SequenceLength(std::string_view s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  std::size_t len = 0;
  char32_t cp = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    len = 2;
    // The mask keeps the lead's payload bits, and each continuation byte adds six more below them:
    // 0xC3 0xA9 gives 3, then (3 << 6) | 0x29 = 0xE9.
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    len = 3;
    cp = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    len = 4;
    cp = lead & 0x07;
  } else {
    return 0;
  }
  if (i + len > s.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    const unsigned char c = byte(i + k);
    if ((c & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (c & 0x3F);
  }
  // Two-byte sequences need no such test, since a lead of 0xC2 or more already yields at least
  // 0x80. 0xE0 0x80 0x80 decodes to 0 and is refused here.
  if ((len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000)) return 0;
  if (cp >= 0xD800 && cp <= 0xDFFF) return 0;
  if (cp > 0x10FFFF) return 0;
  return len;
}

std::string quoted(std::string_view key) {
  // Keep error texts printable: control bytes are shown as \xNN.
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (const char ch : key) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F) {
      out += "\\x";
      // The high half of the byte picks the first digit and the low half the second, so a tab
      // becomes \x09.
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      out += ch;
    }
  }
  out += '"';
  return out;
}

}  // namespace

std::string keyProblem(std::string_view key) {
  if (key.empty()) return "key must not be empty";
  // Counts bytes, not characters: 256 characters of three bytes each just fit.
  if (key.size() > kMaxKeyBytes) {
    return "key is longer than " + std::to_string(kMaxKeyBytes) + " bytes";
  }
  for (std::size_t i = 0; i < key.size();) {
    const std::size_t len = utf8SequenceLength(key, i);
    if (len == 0) return "key is not valid UTF-8";
    // Only one-byte characters can be forbidden ones. The bytes of longer sequences are all 0x80
    // or above, so none of them can pass for a '/' or a control byte.
    if (len == 1) {
      const auto c = static_cast<unsigned char>(key[i]);
      if (c < 0x20 || c == 0x7F) {
        return "key " + quoted(key) + " contains a control character";
      }
      switch (c) {
        case '.':
        case '$':
        case '#':
        case '[':
        case ']':
        case '/':
          return "key " + quoted(key) + " contains '" + std::string(1, key[i]) +
                 "' (keys must not contain . $ # [ ] /)";
        default: break;
      }
    }
    i += len;
  }
  return {};
}

ParsedPath parsePath(std::string_view path) {
  ParsedPath parsed;
  std::size_t pos = 0;
  // The bound is inclusive so that an empty path and a trailing slash simply give one more empty
  // piece. "/a" yields "" and "a", after which pos is 3 and the loop ends.
  while (pos <= path.size()) {
    std::size_t end = path.find('/', pos);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view key = path.substr(pos, end - pos);
    if (!key.empty()) {
      if (std::string problem = keyProblem(key); !problem.empty()) {
        parsed.error = "invalid path: " + problem;
        // Keys gathered before the fault are dropped, so a refused path does not look like a
        // shorter valid one.
        parsed.keys.clear();
        return parsed;
      }
      parsed.keys.emplace_back(key);
      // Tested after the key is added: the 31st key is accepted and the 32nd refuses the path.
      if (parsed.keys.size() > kMaxDepth) {
        parsed.error = "invalid path: more than " + std::to_string(kMaxDepth) +
                       " keys deep (paths stay under 32 levels)";
        parsed.keys.clear();
        return parsed;
      }
    }
    pos = end + 1;
  }
  return parsed;
}

std::string joinPath(const std::vector<std::string>& keys) {
  std::string out;
  for (const auto& key : keys) {
    // Relies on keys being non-empty, as those from parsePath are: an empty first key would get no
    // slash after it.
    if (!out.empty()) out += '/';
    out += key;
  }
  return out;
}

}  // namespace pq::dbpath
