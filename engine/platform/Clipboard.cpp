// The clipboard: checks, the stored text, the installed backend.
#include "engine/platform/Clipboard.h"

#include "engine/platform/Log.h"

namespace engine::clipboard {

namespace {

// Keeps the last text copied and hands it to an installed backend, if there is one. copy() checks
// size and content first, then offers the text to the backend, and stores it only when nothing
// refused. All functions share the one State returned by state().
struct State {
  std::string last;
  Backend backend;
};

State& state() {
  static State s;
  return s;
}

// Valid UTF-8 (no overlong forms or surrogates) without control characters
// other than tab and line breaks.
bool acceptable(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80) {
      if ((lead < 0x20 && lead != '\t' && lead != '\n' && lead != '\r') || lead == 0x7F) return false;
      ++i;
      continue;
    }
    std::size_t width = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) width = 2, cp = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0) width = 3, cp = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0) width = 4, cp = lead & 0x07;
    else return false;
    // Checked before the continuation bytes are read, so a sequence cut off at the end is refused
    // without reading past it.
    if (i + width > s.size()) return false;
    for (std::size_t k = 1; k < width; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80) return false;
      // Each continuation byte adds six bits: E2 82 AC gives 0x2, 0x82, then 0x20AC.
      cp = (cp << 6) | (c & 0x3F);
    }
    // The least code point that needs this width. C0 80 decodes to 0, below 0x80, and is refused
    // as overlong.
    const char32_t smallest = width == 2 ? 0x80 : width == 3 ? 0x800 : 0x10000;
    if (cp < smallest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    if (cp >= 0x80 && cp < 0xA0) return false;  // C1 controls
    i += width;
  }
  return true;
}

}  // namespace

bool copy(std::string_view text) {
  if (text.empty() || text.size() > kMaxBytes || !acceptable(text)) {
    log::warning("clipboard: refused a text of " + std::to_string(text.size()) + " bytes");
    return false;
  }
  std::string copied(text);
  // Without a backend the text is only stored. When the backend refuses, lastCopied() keeps the
  // earlier text.
  if (state().backend && !state().backend(copied)) {
    log::warning("clipboard: the system clipboard did not take the text");
    return false;
  }
  state().last = std::move(copied);
  return true;
}

const std::string& lastCopied() { return state().last; }

void setBackend(Backend backend) { state().backend = std::move(backend); }

// Drops the installed backend as well as the text.
void reset() { state() = {}; }

}  // namespace engine::clipboard
