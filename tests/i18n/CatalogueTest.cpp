// The compiled catalogues as the game reads them: GNU gettext through the C
// library, in the C locale of a machine with no locale generated.
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "engine/platform/Notices.h"
#include "engine/platform/StoredFiles.h"
#include "game/cards/CardSprites.h"
#include "game/ui/Language.h"
#include "game/ui/Tr.h"

namespace {

class Catalogue : public testing::Test {
 protected:
  void SetUp() override { std::setlocale(LC_ALL, "C"); }
  void TearDown() override { game::language::use("en", PQ_TEST_LOCALEDIR); }
  static void speak(const char* code) { game::language::use(code, PQ_TEST_LOCALEDIR); }
};

TEST_F(Catalogue, EveryLanguageTranslatesFromTheCLocale) {
  const struct {
    const char* code;
    const char* settings;
    const char* pace;
  } cases[] = {
      {"en", "SETTINGS", "PACE"},          {"de", "EINSTELLUNGEN", "TEMPO"}, {"es", "AJUSTES", "RITMO"},
      {"pt_BR", "CONFIGURAÇÕES", "RITMO"}, {"fr", "RÉGLAGES", "VITESSE"},    {"it", "IMPOSTAZIONI", "VELOCITÀ"},
  };
  for (const auto& c : cases) {
    speak(c.code);
    EXPECT_EQ(game::language::current(), c.code);
    EXPECT_STREQ(tr("SETTINGS"), c.settings) << c.code;
    // A table's text, marked with N_ and translated when shown.
    EXPECT_EQ(tr(std::string_view("PACE")), c.pace) << c.code;
  }
}

TEST_F(Catalogue, PluralsFollowEachLanguagesRule) {
  const struct {
    const char* code;
    long long n;
    const char* shown;
  } cases[] = {
      {"en", 0, "0 ITEMS"},    {"en", 1, "1 ITEM"},          {"en", 2, "2 ITEMS"}, {"de", 1, "1 KARTE"},
      {"de", 0, "0 KARTEN"},   {"de", 1234, "1.234 KARTEN"}, {"fr", 0, "0 CARTE"}, {"fr", 1, "1 CARTE"},
      {"fr", 2, "2 CARTES"},  // French: 0 is singular
      {"pt_BR", 1, "1 CARTA"}, {"pt_BR", 2, "2 CARTAS"},     {"it", 3, "3 CARTE"}, {"es", 1, "1 CARTA"},
  };
  for (const auto& c : cases) {
    speak(c.code);
    EXPECT_EQ(game::ui::fill(trn("{} ITEM", "{} ITEMS", c.n), game::ui::number(c.n)), c.shown)
        << c.code << " " << c.n;
  }
}

TEST_F(Catalogue, TextsWithoutATranslationAndUnknownLanguagesStayEnglish) {
  speak("de");
  EXPECT_STREQ(tr("a text no catalogue has"), "a text no catalogue has");
  EXPECT_STREQ(tr(""), "");  // not the catalogue's header
  speak("xx");
  EXPECT_EQ(game::language::current(), "en");
  EXPECT_STREQ(tr("SETTINGS"), "SETTINGS");
  // A folder without catalogues: English texts, not a failure.
  game::language::use("de", "/nonexistent");
  EXPECT_STREQ(tr("SETTINGS"), "SETTINGS");
}

// A text in a context is worded for where it stands, and falls back to the
// text itself (in English, and where a catalogue has no such context).
TEST_F(Catalogue, ATextInAContextIsWordedForWhereItStands) {
  const struct {
    const char* code;
    const char* alone;
    const char* asked;
    const char* beforeAVowel;
  } cases[] = {
      {"en", "PACE", "PACE", "THAN {}"},       {"fr", "VITESSE", "DE VITESSE", "QU'{}"},
      {"de", "TEMPO", "TEMPO", "ALS {}"},      {"es", "RITMO", "RITMO", "QUE {}"},
      {"it", "VELOCITÀ", "VELOCITÀ", "DI {}"}, {"pt_BR", "RITMO", "RITMO", "QUE {}"},
  };
  for (const auto& c : cases) {
    speak(c.code);
    EXPECT_STREQ(tr("PACE"), c.alone) << c.code;
    EXPECT_STREQ(trc("higher or lower", "PACE"), c.asked) << c.code;
    EXPECT_STREQ(trc("before a vowel", "THAN {}"), c.beforeAVowel) << c.code;
    EXPECT_STREQ(trc("a context no catalogue has", "PACE"), "PACE") << c.code;
  }
}

TEST(Elision, AWordStartingWithAVowelAccentedOrNot) {
  const struct {
    const char* word;
    bool vowel;
  } cases[] = {
      {"André", true},    {"andré", true},   {"Émile", true},  {"Ødegaard", true}, {"Yann", true}, {"Ünal", true},
      {"Haaland", false}, {"Ñíguez", false}, {"Çelik", false}, {"9", false},       {"", false},    {"\xC3", false},
  };
  for (const auto& c : cases) EXPECT_EQ(game::ui::startsWithVowel(c.word), c.vowel) << c.word;
}

// The card looks' captions are the game's own words, translated; any other
// sprite name (a club's, a look without a caption) reads as it is.
TEST_F(Catalogue, EveryLooksCaptionIsTranslated) {
  using game::cardsprites::kBackgroundNames;
  using game::cardsprites::lookCaption;
  std::vector<std::string> english;
  for (std::string_view name : kBackgroundNames) english.push_back(lookCaption(name));
  EXPECT_EQ(english.front(), "Gold Rare");
  EXPECT_EQ(english[7], "Rule Breaker");
  for (const char* code : {"es", "pt_BR", "fr", "de", "it"}) {
    speak(code);
    for (std::size_t i = 0; i < kBackgroundNames.size(); ++i)
      EXPECT_NE(lookCaption(kBackgroundNames[i]), english[i]) << code << " " << kBackgroundNames[i];
    EXPECT_EQ(lookCaption("Bronze_Night"), "Bronze Night") << code;
    EXPECT_EQ(lookCaption("Real_Sociedad"), "Real Sociedad") << code;
  }
  speak("de");
  EXPECT_EQ(lookCaption("Gold_Rare"), "Gold selten");
}

TEST_F(Catalogue, ChangingTheLanguageTakesEffectAtOnce) {
  speak("de");
  EXPECT_STREQ(tr("SOUND"), "TON");
  speak("it");
  EXPECT_STREQ(tr("SOUND"), "AUDIO");
  speak("en");
  EXPECT_STREQ(tr("SOUND"), "SOUND");
}

// The notices the engine words for a stored file, in the language being played:
// a save into a folder that is not there fails and says so.
TEST_F(Catalogue, AStoredFilesNoticeSpeaksTheGamesLanguage) {
  const struct {
    const char* code;
    const char* start;
    const char* name;
  } cases[] = {
      {"en", "Could not save the profile in ", "the profile"},
      {"de", "Nicht gespeichert: das Profil in ", "das Profil"},
      {"fr", "Impossible d’enregistrer le profil dans ", "le profil"},
  };
  for (const auto& c : cases) {
    speak(c.code);
    engine::stored::reset();
    engine::notices::clear();
    EXPECT_FALSE(engine::stored::save("the profile", "/nonexistent/folder/player21.qdb", "x"));
    const std::vector<engine::notices::Notice> posted = engine::notices::all();
    ASSERT_EQ(posted.size(), 1u) << c.code;
    EXPECT_EQ(posted[0].text.rfind(c.start, 0), 0u) << posted[0].text;
    EXPECT_NE(posted[0].text.find("/nonexistent/folder"), std::string::npos) << posted[0].text;
  }
  engine::stored::reset();
  engine::notices::clear();
}

}  // namespace
