#include "game/ui/Language.h"

#include <libintl.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/platform/Log.h"
#include "engine/platform/StoredFiles.h"
#include "game/ui/Accessibility.h"
#include "game/ui/Tr.h"
#include "services/ads/LocalProvider.h"

namespace game::language {

namespace fs = std::filesystem;

namespace {

std::string& currentCode() {
  static std::string code = "en";
  return code;
}

bool known(std::string_view code) { return std::find(kCodes.begin(), kCodes.end(), code) != kCodes.end(); }

fs::path executableDir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path{} : exe.parent_path();
}

}  // namespace

std::string codeOf(std::string_view name) {
  // language[_TERRITORY][.codeset][@modifier]
  name = name.substr(0, name.find_first_of(".@"));
  const std::string_view lang = name.substr(0, name.find('_'));
  if (lang == "pt") return name == "pt_BR" ? "pt_BR" : "";
  const std::string code(lang);
  return known(code) ? code : "";
}

std::string fromEnvironment() {
  // LANGUAGE is a colon-separated list of preferences.
  if (const char* list = std::getenv("LANGUAGE"); list != nullptr && *list != '\0') {
    std::string_view rest = list;
    while (!rest.empty()) {
      const std::size_t colon = rest.find(':');
      if (std::string code = codeOf(rest.substr(0, colon)); !code.empty()) return code;
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  // The first of these that is set decides, as for the C library.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return codeOf(value);
  }
  return "";
}

std::string stored() { return ui::language(); }

std::string choose(std::string_view option, std::string_view setting) {
  if (known(option)) return std::string(option);
  if (known(setting)) return std::string(setting);
  const std::string system = fromEnvironment();
  return system.empty() ? "en" : system;
}

fs::path catalogueDir() {
  if (const fs::path exe = executableDir(); !exe.empty()) {
    std::error_code ec;
    const fs::path beside = exe.parent_path() / "share" / "locale";
    if (fs::is_directory(beside, ec)) return beside;
  }
  return PQ_INSTALL_LOCALEDIR;
}

void useSetting(std::string_view setting) { use(choose("", setting)); }

// The stored files' names and notices, worded by the engine from these.
void wordNotices() {
  // The names the stores give themselves (engine, services and game), for the catalogue.
  [[maybe_unused]] static constexpr const char* kStoreNames[] = {N_("the profile"), N_("the preferences"),
                                                                 N_("the achievement counters"),
                                                                 N_("the daily history"),
                                                                 N_("the local leaderboard")};
  engine::stored::NoticeWords words;
  words.unusableKept = tr(N_("Could not use {} in {}: the file is kept as {}; starting afresh."));
  words.unusable = tr(N_("Could not use {} in {} ({})."));
  words.unsaved = tr(N_("Could not save {} in {} ({}). The game goes on and saves again at the next change."));
  words.name = [](std::string_view what) { return ui::tr(what); };
  engine::stored::setNoticeWords(std::move(words));
}

void use(std::string_view code, const fs::path& dir) {
  currentCode() = known(code) ? std::string(code) : "en";
  // The house adverts speak it too (their texts are in this catalogue).
  ads::setTranslator(static_cast<const char* (*)(const char*)>(&ui::tr));
  if (currentCode() == "en") {
    wordNotices();
    return;  // the texts themselves
  }
  // gettext follows LANGUAGE, but not while the messages' locale is "C", and a
  // machine may have no locale generated: C.UTF-8 is built into the C library.
  const char* messages = std::setlocale(LC_MESSAGES, "");
  if (messages == nullptr || std::strcmp(messages, "C") == 0 || std::strcmp(messages, "POSIX") == 0)
    std::setlocale(LC_MESSAGES, "C.UTF-8");
  ::setenv("LANGUAGE", currentCode().c_str(), 1);
  ::bindtextdomain(kDomain.data(), dir.c_str());
  ::bind_textdomain_codeset(kDomain.data(), "UTF-8");
  // Setting the domain again makes gettext drop what it looked up before.
  ::textdomain(kDomain.data());
  std::error_code ec;
  const fs::path catalogue = dir / currentCode() / "LC_MESSAGES" / (std::string(kDomain) + ".mo");
  if (!fs::is_regular_file(catalogue, ec))
    engine::log::warning("no catalogue " + catalogue.string() + ": the texts stay in English");
  wordNotices();
}

const std::string& current() { return currentCode(); }

}  // namespace game::language
