// Which language a run speaks: --lang, else the setting, else the system's
// locale, else English; locale names read down to the catalogues there are.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "game/ui/Language.h"

namespace {

using game::language::choose;
using game::language::codeOf;

TEST(LanguageCodes, LocaleNamesComeDownToTheCataloguesThereAre) {
  const struct {
    const char* name;
    const char* code;
  } cases[] = {
      {"de_DE.UTF-8", "de"}, {"de", "de"},        {"fr_CA.UTF-8@euro", "fr"},
      {"es_AR", "es"},       {"it_IT", "it"},     {"pt_BR.UTF-8", "pt_BR"},
      {"pt_BR", "pt_BR"},    {"pt_PT.UTF-8", ""}, {"pt", ""},
      {"en_GB.UTF-8", "en"}, {"C", ""},           {"C.UTF-8", ""},
      {"POSIX", ""},         {"nl_NL.UTF-8", ""}, {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(codeOf(c.name), c.code) << c.name;
}

// Sets the locale variables for one case and puts them back after it.
class Environment {
 public:
  Environment() {
    for (const char* v : kVariables) {
      const char* value = std::getenv(v);
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
      ::unsetenv(v);
    }
  }
  ~Environment() {
    for (std::size_t i = 0; i < saved_.size(); ++i) {
      if (saved_[i]) ::setenv(kVariables[i], saved_[i]->c_str(), 1);
      else ::unsetenv(kVariables[i]);
    }
  }
  static constexpr const char* kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

 private:
  std::vector<std::optional<std::string>> saved_;
};

TEST(LanguageChoice, OptionThenSettingThenSystemThenEnglish) {
  const struct {
    const char* option;
    const char* setting;
    const char* language;  // LANGUAGE
    const char* lang;      // LANG
    const char* chosen;
  } cases[] = {
      {"de", "fr", "it", "es_ES.UTF-8", "de"},    // --lang first
      {"", "fr", "it", "es_ES.UTF-8", "fr"},      // then the setting
      {"", "system", "it", "es_ES.UTF-8", "it"},  // "system": LANGUAGE's list
      {"", "system", "nl:pt_BR", "C", "pt_BR"},   // the first of the list there is a catalogue of
      {"", "system", "", "es_ES.UTF-8", "es"},    // then LANG
      {"", "", "", "de_AT", "de"},                // an unset setting follows the system
      {"", "system", "", "C", "en"},              // the C locale: English
      {"", "system", "", "nl_NL.UTF-8", "en"},    // a language there is no catalogue of: English
      {"", "klingon", "", "fr_FR.UTF-8", "fr"},   // an unknown setting is the system's
      {"xx", "system", "", "it_IT.UTF-8", "it"},  // an unknown option too (the command line refuses it)
  };
  for (const auto& c : cases) {
    Environment env;
    if (*c.language) ::setenv("LANGUAGE", c.language, 1);
    ::setenv("LANG", c.lang, 1);
    EXPECT_EQ(choose(c.option, c.setting), c.chosen)
        << "--lang '" << c.option << "', setting '" << c.setting << "', LANGUAGE '" << c.language << "', LANG '"
        << c.lang << "'";
  }
}

TEST(LanguageChoice, LcAllAndLcMessagesComeBeforeLang) {
  Environment env;
  ::setenv("LANG", "es_ES.UTF-8", 1);
  ::setenv("LC_MESSAGES", "it_IT.UTF-8", 1);
  EXPECT_EQ(choose("", "system"), "it");
  ::setenv("LC_ALL", "fr_FR.UTF-8", 1);
  EXPECT_EQ(choose("", "system"), "fr");
  // LC_ALL=C decides for the C library too: no catalogue, English.
  ::setenv("LC_ALL", "C", 1);
  EXPECT_EQ(choose("", "system"), "en");
}

}  // namespace
