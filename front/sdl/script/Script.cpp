// Reading scripts.
#include "front/sdl/script/Script.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <charconv>
#include <cmath>
#include <optional>

namespace front {

namespace {

// Parses script text into a list of commands, checking syntax and ranges but running nothing.
// parseScript() takes one line at a time, trims it, splits it with tokenize(), rewrites a leading
// "until" into an expect, then branches on the first word. The branches use number(),
// inTimeRange() and keyNamed() to check arguments. The first bad line ends the parse with a
// message holding the script name, line number and text, and commands from earlier lines stay in
// the script.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  // The result still points into the caller's text and must not outlive it. Dropping a trailing
  // '\r' lets files with CRLF line ends parse alike.
  return s;
}

// Splits a line into words; a word in double quotes may hold spaces and escapes.
bool tokenize(std::string_view line, std::vector<std::string>& words, std::string& error) {
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    std::string word;
    // A quote opens a quoted word only at the word's start; later in an unquoted word it is an
    // ordinary character.
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
          word += line[i++];
        } else if (c == '"') {
          closed = true;
          break;
        } else {
          word += c;
        }
      }
      if (!closed) {
        error = "missing closing quote";
        return false;
      }
      // Refuses input such as "a"b, which would otherwise split into two words without a space
      // between them.
      if (i < line.size() && line[i] != ' ' && line[i] != '\t') {
        error = "a quoted word must be followed by a space";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
    }
    // A quoted empty word is pushed as well, so "" counts as an argument.
    words.push_back(std::move(word));
  }
  return true;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The cast to int makes the messages read 3600 and not 3600.000000.
const std::string kLongestTimeText = std::to_string(static_cast<int>(kLongestScriptTime));

bool inTimeRange(double seconds) { return seconds >= 0 && seconds <= kLongestScriptTime; }

// A finite number, the whole word.
std::optional<double> number(const std::string& word) {
  double value = 0;
#ifdef __EMSCRIPTEN__
  // The web build's C++ library has no floating-point from_chars: strtod (the
  // page's locale is always "C") without what from_chars would refuse.
  if (word.empty() || word.find_first_of(" \t\n+xXpP") != std::string::npos) return std::nullopt;
  char* end = nullptr;
  // strtod sets errno on a range error but does not clear it on success, so a leftover value would
  // make a good number look bad.
  errno = 0;
  value = std::strtod(word.c_str(), &end);
  if (errno != 0 || end != word.c_str() + word.size() || !std::isfinite(value)) return std::nullopt;
#else
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The end check refuses trailing characters, as in "5s"; isfinite is needed because from_chars
  // accepts "inf" and "nan".
  if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
#endif
  return value;
}

// A key by its script name.
bool keyNamed(std::string name, engine::Key& key, bool& shift) {
  using engine::Key;
  for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  shift = false;
  if (name == "shift+tab") {
    key = Key::Tab;
    shift = true;
    return true;
  }
  static const std::pair<const char*, Key> named[] = {{"tab", Key::Tab},     {"enter", Key::Enter},
                                                      {"space", Key::Space}, {"backspace", Key::Backspace},
                                                      {"up", Key::Up},       {"down", Key::Down},
                                                      {"left", Key::Left},   {"right", Key::Right},
                                                      {"1", Key::Digit1},    {"2", Key::Digit2},
                                                      {"3", Key::Digit3},    {"4", Key::Digit4}};
  for (const auto& [n, k] : named) {
    if (name == n) {
      key = k;
      return true;
    }
  }
  // Anything else must be a single character that engine::letterKey accepts; shift stays false for
  // it.
  return name.size() == 1 && engine::letterKey(name[0], key);
}

}  // namespace

bool parseScript(std::string_view source, std::string name, Script& script, std::string& error) {
  // Whatever the caller's script held before is discarded, even when parsing then fails.
  script = Script{std::move(name), {}};
  // Editors on some systems begin a UTF-8 file with a byte-order mark.
  if (source.starts_with(kByteOrderMark)) source.remove_prefix(kByteOrderMark.size());
  int lineNumber = 0;
  std::size_t start = 0;
  while (start < source.size()) {
    const std::size_t end = std::min(source.find('\n', start), source.size());
    const std::string_view line = trim(source.substr(start, end - start));
    start = end + 1;
    // Counted before blank and comment lines are skipped, so the numbers match those in an editor.
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    // Returns false so that a caller can set the error and leave in one statement, return
    // fail(...).
    auto fail = [&](const std::string& what) {
      error = script.name + ":" + std::to_string(lineNumber) + ": " + what + " (in: " + std::string(line) + ")";
      return false;
    };
    std::vector<std::string> w;
    std::string tokenError;
    // The trimmed line is not empty, so success gives at least one word and w[0] can be read
    // below.
    if (!tokenize(line, w, tokenError)) return fail(tokenError);
    // The braces matter: kind has no default of its own and would otherwise be indeterminate. Each
    // accepted command sets it below.
    ScriptCommand c{};
    c.line = lineNumber;
    c.source = std::string(line);
    // "until SECONDS" before an expect's path: the same expect, waited for.
    if (w[0] == "until") {
      auto s = w.size() >= 4 ? number(w[1]) : std::nullopt;
      if (!s || !inTimeRange(*s))
        return fail("usage: until SECONDS PATH active|inactive|text \"TEXT\"|scale X Y (SECONDS from 0 to " +
                    kLongestTimeText + ")");
      // Removing the seconds leaves the word order of a plain expect: "until 5 Menu active"
      // becomes "expect Menu active". c.source keeps the line as written.
      w.erase(w.begin() + 1);
      w[0] = "expect";
      c.until = true;
      c.seconds = *s;
    }
    // A reference into w, taken after the rewrite above; changing w's size from here on could
    // leave it dangling.
    const std::string& op = w[0];
    // The count includes the command word, so "wait 2" needs 2.
    auto needs = [&](std::size_t n, const char* usage) {
      return w.size() == n ? true : fail(std::string("usage: ") + usage);
    };
    if (op == "wait") {
      if (!needs(2, "wait SECONDS")) return false;
      auto s = number(w[1]);
      if (!s || !inTimeRange(*s)) return fail("wait needs a number of seconds from 0 to " + kLongestTimeText);
      c.kind = ScriptCommand::Kind::Wait;
      c.seconds = *s;
    } else if (op == "frames") {
      if (!needs(2, "frames N")) return false;
      auto n = number(w[1]);
      // The upper bound also keeps the cast to int below in range; the floor test refuses values
      // such as 2.5.
      if (!n || *n < 0 || *n != std::floor(*n) || *n > kMostFrames) {
        return fail("frames needs a whole number from 0 to " + std::to_string(kMostFrames));
      }
      c.kind = ScriptCommand::Kind::Frames;
      c.count = static_cast<int>(*n);
    } else if (op == "tap") {
      if (!needs(2, "tap PATH")) return false;
      c.kind = ScriptCommand::Kind::Tap;
      c.path = w[1];
    } else if (op == "drag") {
      if (!needs(5, "drag PATH DX DY SECONDS")) return false;
      auto dx = number(w[2]), dy = number(w[3]), s = number(w[4]);
      // Only the time is bounded; DX and DY may be negative, for drags to the left or down.
      if (!dx || !dy || !s || !inTimeRange(*s)) {
        return fail("drag needs numbers DX DY and SECONDS (from 0 to " + kLongestTimeText + ")");
      }
      c.kind = ScriptCommand::Kind::Drag;
      c.path = w[1];
      c.x = static_cast<float>(*dx);
      c.y = static_cast<float>(*dy);
      c.seconds = *s;
    } else if (op == "type") {
      if (w.size() < 2) return fail("usage: type TEXT");
      c.kind = ScriptCommand::Kind::Type;
      // Unquoted, the rest of the line is the text, spaces and all.
      const std::string_view rest = trim(line.substr(4));
      // A single quoted word is used with its quotes and escapes resolved. Otherwise the raw line
      // is kept, so a double space survives, and so do the quotes in: type "a" b. The size check
      // above ensures rest has a first character.
      c.text = rest.front() == '"' && w.size() == 2 ? w[1] : std::string(rest);
    } else if (op == "keys") {
      // Typed on the keyboard with no field focused: for screens that take letters.
      if (w.size() < 2) return fail("usage: keys TEXT");
      c.kind = ScriptCommand::Kind::Keys;
      // Skips the four letters of "keys"; the text then follows the same quoting rule as type.
      const std::string_view rest = trim(line.substr(4));
      c.text = rest.front() == '"' && w.size() == 2 ? w[1] : std::string(rest);
    } else if (op == "back") {
      if (!needs(1, "back")) return false;
      c.kind = ScriptCommand::Kind::Back;
    } else if (op == "key") {
      if (!needs(2, "key NAME")) return false;
      std::string name = w[1];
      for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      if (name == "escape") {
        c.kind = ScriptCommand::Kind::Back;  // Escape is the back key
      } else if (name == "f11" || name == "ctrl+m") {
        // These two are tested before keyNamed(), which does not know them and would report an
        // unknown key.
        c.kind = ScriptCommand::Kind::Shortcut;
        c.shortcut = name == "f11" ? Shortcut::Fullscreen : Shortcut::Mute;
      } else {
        c.kind = ScriptCommand::Kind::Key;
        if (!keyNamed(name, c.key, c.shift))
          return fail("unknown key " + w[1] +
                      " (tab, shift+tab, enter, space, backspace, escape, up, down, left, right, 1-4, a-z,"
                      " f11, ctrl+m)");
      }
    } else if (op == "shot") {
      if (!needs(2, "shot FILE")) return false;
      c.kind = ScriptCommand::Kind::Shot;
      c.path = w[1];
    } else if (op == "expect") {
      // Checked first because w[1] and w[2] are read before the exact count for each form is
      // known.
      if (w.size() < 3) return fail("usage: expect PATH active|inactive|text \"TEXT\"|scale X Y");
      c.path = w[1];
      const std::string& what = w[2];
      if (what == "active" || what == "inactive") {
        if (!needs(3, "expect PATH active|inactive")) return false;
        c.kind = what == "active" ? ScriptCommand::Kind::ExpectActive : ScriptCommand::Kind::ExpectInactive;
      } else if (what == "text") {
        // An exact count means expected text with spaces must be quoted, unlike the text of type
        // and keys.
        if (!needs(4, "expect PATH text \"TEXT\"")) return false;
        c.kind = ScriptCommand::Kind::ExpectText;
        c.text = w[3];
      } else if (what == "scale") {
        if (!needs(5, "expect PATH scale X Y")) return false;
        auto x = number(w[3]), y = number(w[4]);
        if (!x || !y) return fail("expect scale needs numbers X and Y");
        c.kind = ScriptCommand::Kind::ExpectScale;
        c.x = static_cast<float>(*x);
        c.y = static_cast<float>(*y);
      } else {
        return fail("expect what? \"" + what + "\" (active, inactive, text or scale)");
      }
    } else {
      return fail("unknown command \"" + op + "\"");
    }
    // Reached only when every check on the line has passed, so no half-filled command is stored.
    script.commands.push_back(std::move(c));
  }
  // A source with only blank lines and comments succeeds with no commands. error is not cleared on
  // success, so the return value is what tells the outcome.
  return true;
}

}  // namespace front
