// The language the game speaks: chosen once a run (and again when the setting
// changes), from --lang, else the stored setting, else the system's locale, else
// English. The catalogues are GNU gettext .mo files in LOCALEDIR/CODE/LC_MESSAGES.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace game::language {

inline constexpr std::string_view kDomain = "pitchquiz";
// The languages there are catalogues of, English (the texts themselves) first.
inline constexpr std::array<std::string_view, 6> kCodes = {"en", "es", "pt_BR", "fr", "de", "it"};
// The setting's value that follows the system.
inline constexpr std::string_view kSystem = "system";

// The catalogue's code for a locale or language name ("de_DE.UTF-8" -> "de",
// "pt_BR" -> "pt_BR", "pt" -> "" (only Brazilian Portuguese is there), "C" -> "").
std::string codeOf(std::string_view localeName);
// The system's language: the first of LANGUAGE's list, LC_ALL, LC_MESSAGES, LANG
// that names a catalogue's language; "" when none does.
std::string fromEnvironment();
// The stored setting (ui::language(): "system" or a code; "system" when unset).
std::string stored();
// The language of this run: `option` (--lang) when given, else `setting` unless it
// is "system" or unknown, else the system's, else "en".
std::string choose(std::string_view option, std::string_view setting);

// Where the catalogues are: LOCALEDIR beside the program (share/locale next to
// its bin/ or games/, as a build tree and an install have), else the install's.
std::filesystem::path catalogueDir();
// The stored setting's language once it changes (the settings panel's row): the
// setting, or the system's for "system"; screens built afterwards show it.
void useSetting(std::string_view setting);
// Speaks `code` from now on (texts asked for afterwards); an unknown code is English.
void use(std::string_view code, const std::filesystem::path& dir = catalogueDir());
// The language in use ("en" until use() is called).
const std::string& current();

}  // namespace game::language
