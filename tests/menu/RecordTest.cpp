// The user-name entry: each refusal and acceptance of the check, the stored
// name, toggling back to editing, and the banned-word file.
#include <gtest/gtest.h>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Device.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Image.h"
#include "game/menu/User.h"
#include "tests/harness/Harness.h"
#include "tests/menu/LeaderboardFixture.h"

namespace {

using engine::Color;
using engine::Vec3;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};

class NameEntry : public ::testing::Test {
 protected:
  pqtest::Harness h;
  std::shared_ptr<cloud::Database> db = pqtest::emptyBoard(h.dataDir());
  std::unique_ptr<pqtest::LeaderboardPanel> panel;

  void SetUp() override {
    pqtest::resetLeaderboardState();
    pqtest::writeEntries(*db, 25);                         // p0..p24 on the board
    write("Ghost", 1, "another-install");                  // below the 25 best, owned by another install
    write("Mine", 2, engine::device::uniqueIdentifier());  // below the 25 best, this install's
  }
  void TearDown() override { pqtest::resetLeaderboardState(); }

  void write(const std::string& name, int score, const std::string& id) {
    db->rootReference().child("zan21").child(name).setRawJsonValueAsync(game::toJson(game::User(name, score, id)));
  }
  void open() {
    panel = std::make_unique<pqtest::LeaderboardPanel>(h.world(), db);
    panel->record->palabrasBan = {"Darn", "heck"};  // set before start: the file is not read
    h.frames(2);
  }
  // Presses the check/edit toggle and lets the owner check answer.
  void toggle() {
    panel->record->ComprobarNombres();
    h.frames(1);
  }
  bool accepted() const {
    return panel->btnRecord->interactable && !panel->field->interactable &&
           panel->fieldBackground->color == kGreen && panel->imgCheck->transform().localScale == Vec3{0, 0, 0} &&
           panel->txtCross->transform().localScale == Vec3{1, 1, 0};
  }
  bool refused() const {
    return !panel->btnRecord->interactable && panel->field->interactable && panel->fieldBackground->color == kRed;
  }
};

TEST_F(NameEntry, EachCheckRefusesOrAccepts) {
  struct Case {
    const char* name;
    bool accept;
    bool repeated;  // uRepetido afterwards
  };
  const Case cases[] = {
      {"P7", false, true},       // a leaderboard name in another case
      {"dArN", false, true},     // a banned word in another case
      {"Darnell", true, false},  // a banned word inside a longer name
      {"", false, false},          {"a/b", false, false},  {"/", false, false},   {"_", false, false},
      {"ann_x", false, false},     {"   ", false, false},  {"a.b", false, false},  // the database's forbidden key characters
      {"a#b", false, false},       {"ghost", true, false},  // names are keys: another case is another entry
      {"Ghost", false, true},                               // owned by another install
      {"Mine", true, false},                                // this install's own entry
      {"New Player", true, false}, {"Zoë", true, false},
  };
  open();
  ASSERT_FALSE(panel->btnRecord->interactable) << "no name yet: sending waits for one";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    panel->field->setText(c.name);
    toggle();
    EXPECT_EQ(accepted(), c.accept);
    EXPECT_EQ(refused(), !c.accept);
    EXPECT_EQ(panel->record->uRepetido, c.repeated);
    if (c.accept) toggle();  // back to editing for the next name
  }
}

TEST_F(NameEntry, NamesAreCheckedInTheirNormalFormWhichTheFieldThenShows) {
  struct Case {
    const char* typed;
    bool accept;
    bool repeated;
    const char* shown;  // the field afterwards
  };
  const Case cases[] = {
      {"P7 ", false, true, "P7"},                      // a board name with a trailing space
      {"\uFF50\uFF17", false, true, "p7"},             // full-width letters
      {"h\u00E9\u200Bck", false, true, "h\u00E9ck"},   // a banned word with an accent and a zero-width space
      {"\u200B\u200B", false, false, "\u200B\u200B"},  // nothing visible: left as typed, red
      {"\u00A0\u00A0", false, false, "\u00A0\u00A0"},
      {"Ze\u200Bd", true, false, "Zed"},
      {"  New   Player ", true, false, "New Player"},
  };
  open();
  engine::Text& length = h.world().createObject("Longitud").addComponent<engine::Text>();
  panel->record->txtLongitud = &length;
  panel->field->characterLimit = 16;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    panel->field->setText(c.typed);
    toggle();
    EXPECT_EQ(accepted(), c.accept);
    EXPECT_EQ(panel->record->uRepetido, c.repeated);
    EXPECT_EQ(panel->field->text(), c.shown);
    if (c.accept) toggle();
  }
  panel->field->setText("Derby Dee");
  h.frames(1);
  EXPECT_EQ(length.text, "9/16") << "the limit shows while typing";
}

TEST_F(NameEntry, TogglingBackUnlocksTheFieldAndDisablesSending) {
  open();
  panel->field->setText("Newcomer");
  toggle();
  ASSERT_TRUE(accepted());
  toggle();
  EXPECT_TRUE(panel->field->interactable);
  EXPECT_FALSE(panel->btnRecord->interactable);
  EXPECT_EQ(panel->fieldBackground->color, kWhite);
  EXPECT_EQ(panel->imgCheck->transform().localScale, (Vec3{1, 1, 0}));
  EXPECT_EQ(panel->txtCross->transform().localScale, (Vec3{0, 0, 0}));
  toggle();
  EXPECT_TRUE(accepted()) << "checked again";
}

TEST_F(NameEntry, AnAnswerAboutAnEarlierTextDoesNotCount) {
  open();
  panel->field->setText("Newcomer");
  panel->record->ComprobarNombres();
  EXPECT_TRUE(panel->record->checking());
  EXPECT_FALSE(panel->btnRecord->interactable) << "no sending while the owner is asked";
  panel->field->setText("Ghost");  // typed on before the answer
  h.frames(2);
  EXPECT_FALSE(accepted());
  EXPECT_FALSE(panel->btnRecord->interactable);
}

TEST_F(NameEntry, AStoredNameIsShownAndTheToggleDoesNothing) {
  game::DataManager::jugador.nomUsuario = "Ann_" + engine::device::uniqueIdentifier();
  open();
  EXPECT_TRUE(panel->txtNomUsuario->gameObject().activeSelf());
  EXPECT_EQ(panel->txtNomUsuario->text, "Ann");
  EXPECT_EQ(panel->record->usuario, "Ann");
  EXPECT_FALSE(panel->field->gameObject().activeSelf());
  EXPECT_TRUE(panel->btnRecord->interactable);
  panel->field->setText("P1");
  toggle();
  EXPECT_TRUE(panel->btnRecord->interactable);
  EXPECT_EQ(panel->fieldBackground->color, kWhite);
}

TEST_F(NameEntry, AnAcceptedNameIsSentByTheButton) {
  open();
  panel->txtScore->text = "SCORE: 777";
  panel->field->setText("Newcomer");
  toggle();
  ASSERT_TRUE(accepted());
  panel->btnRecord->click();
  h.frames(1);
  EXPECT_EQ(panel->rowName(0), "Newcomer");
  EXPECT_EQ(panel->rowScore(0), "777");
}

TEST(BadWords, ThePackagedFileIsReadLineByLineWithoutLineEnds) {
  pqtest::Harness h;
  const auto assets = h.dataDir() / "assets";
  std::filesystem::create_directories(assets);
  engine::writeFileAtomically(assets / "bad_words.csv", "darn\r\nheck,gosh\n\nlast");
  engine::paths::setAssetsDirOverride(assets);
  auto& record = h.world().createObject("entry").addComponent<game::Record>();
  record.ReadBadWordsCSV();
  EXPECT_EQ(record.palabrasBan, (std::vector<std::string>{"darn", "heck,gosh", "", "last"}));

  std::filesystem::remove(assets / "bad_words.csv");
  game::Record& missing = h.world().createObject("entry2").addComponent<game::Record>();
  missing.ReadBadWordsCSV();
  EXPECT_TRUE(missing.palabrasBan.empty()) << "a missing file leaves the list empty";
}

TEST(BadWords, TheShippedListIsPlainWordsWithLfEnds) {
  pqtest::Harness h;
  const auto text = engine::paths::readPackagedFile("bad_words.csv");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->find('\r'), std::string::npos);
  const auto words = game::splitBadWords(*text);
  EXPECT_GE(words.size(), 200u);
  for (const auto& w : words) EXPECT_FALSE(w.empty());
}

}  // namespace
