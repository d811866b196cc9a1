// Putting a short text on the system clipboard, for sharing a result by hand
// ("Pitch Quiz · Guess the player · 37 points (best 52)"). Nothing is sent
// anywhere. The front end installs the system's clipboard; without one (headless
// runs, tests) the text is only kept, and lastCopied() reads it either way.
//
//   if (!engine::clipboard::copy(resultText)) { /* say it could not be copied */ }
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine::clipboard {

// Longest text copied, in bytes: a result line, not a document.
inline constexpr std::size_t kMaxBytes = 1024;

// Copies the text (UTF-8). False, with nothing copied, for an empty text, one
// longer than kMaxBytes, one that is not valid UTF-8 or holds control
// characters other than line breaks and tabs, or when the system refuses it.
bool copy(std::string_view text);
// The last text copied successfully in this run ("" before any).
const std::string& lastCopied();

// The system clipboard: takes the text, returns false when it failed.
// An empty function leaves only the stored text.
using Backend = std::function<bool(const std::string&)>;
void setBackend(Backend backend);
// Forgets the stored text and the backend (tests).
void reset();

}  // namespace engine::clipboard
