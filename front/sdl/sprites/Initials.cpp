// Initials of club and player names, and telling a name from a file name.
#include <cctype>
#include <set>
#include <string>

#include "front/sdl/sprites/SpritePainters.h"

namespace front {

std::string initialsOf(std::string_view name, std::size_t count) {
  static const std::set<std::string, std::less<>> joining = {"de",  "da",  "do", "di",  "del", "la", "le", "van",
                                                             "von", "der", "of", "the", "y",   "e",  "&"};
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < name.size()) {
    while (i < name.size() && (name[i] == ' ' || name[i] == '-' || name[i] == '.')) ++i;
    std::size_t j = i;
    while (j < name.size() && name[j] != ' ' && name[j] != '-' && name[j] != '.') ++j;
    if (j > i) words.push_back(name.substr(i, j - i));
    i = j;
  }
  std::string out;
  std::size_t taken = 0;
  for (std::string_view word : words) {
    if (taken >= count) break;
    if (words.size() > 1 && joining.count(word)) continue;
    const unsigned char lead = static_cast<unsigned char>(word[0]);
    if (lead < 0x80) {
      if (!std::isalnum(lead)) continue;
      out += static_cast<char>(std::toupper(lead));
    } else {
      // A whole UTF-8 character (accented capitals stay as written).
      std::size_t width = (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
      out += word.substr(0, std::min(width, word.size()));
    }
    ++taken;
  }
  return out;
}

bool readsAsName(std::string_view name) {
  // People's names have letters and no digits; file names ("100000",
  // "158023.png") have digits. Bytes of multi-byte UTF-8 characters count as letters.
  bool letter = false;
  for (char c : name) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (std::isdigit(u)) return false;
    letter = letter || u >= 0x80 || std::isalpha(u);
  }
  return letter;
}

}  // namespace front
