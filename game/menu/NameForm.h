// The one form user names are stored, sent and compared in. A typed name is
// put in Unicode compatibility composition (NFKC), format and control
// characters (zero-width spaces and joiners, bidirectional marks) are removed,
// every kind of space becomes one plain space, runs of them one, and the ends
// are trimmed: "Ze<ZWSP>d" is "Zed", "Derby  Dee " is "Derby Dee", a
// full-width "Ｚｅｄ" is "Zed". Comparisons (a name on the board, a banned word)
// also fold case and drop accents.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The stored form of a typed name; nullopt when the text is not valid UTF-8.
std::optional<std::string> normalName(std::string_view typed);

// The key two names are compared by: the stored form, case folded, accents
// and other marks dropped. Empty for text that is not valid UTF-8.
std::string nameKey(std::string_view text);

// Whether the (stored-form) name shows anything: a letter, digit, punctuation
// or symbol.
bool hasVisible(std::string_view name);

// Characters (code points) of a name, as the length limit counts them.
std::size_t nameLength(std::string_view name);

// A name from the board as a label may draw it: invalid bytes, control and
// format characters (NUL, line ends, zero-width ones) each shown as U+FFFD,
// and at most `maxCharacters` characters, with "…" when cut.
std::string displayName(std::string_view name, std::size_t maxCharacters = 40);

}  // namespace game
