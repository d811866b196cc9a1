// The test leaderboard panel.
#include "tests/menu/LeaderboardFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/User.h"

namespace pqtest {

// Builds the whole panel between beginConstruction and endConstruction, creating the objects first
// and then wiring the two components, so every reference is set before construction ends.
// PlayerScore sits on the panel and Record on the name entry; they share one database and one
// input field, and the send button calls PlayerScore. The stored pointers refer to objects the
// world holds, so the world must outlive the panel. The free functions below fill a board and
// clear the state that tests share.
LeaderboardPanel::LeaderboardPanel(engine::World& world, std::shared_ptr<cloud::Database> database) {
  world.beginConstruction();
  dm = &world.createObject("Data").addComponent<game::DataManager>();
  dm->minPuntosRecord = 0;
  auto& panel = world.createObject("Leaderboard");
  auto& rows = panel.addChild("Rows");
  auto& scoreObject = panel.addChild("TxtScore");
  txtScore = &scoreObject.addComponent<engine::Text>();
  txtScore->text = "SCORE: 0";
  auto& entry = panel.addChild("NameEntry");
  auto& fieldObject = entry.addChild("TxtArea");
  fieldBackground = &fieldObject.addComponent<engine::Image>();
  field = &fieldObject.addComponent<engine::InputField>();
  auto& nameObject = entry.addChild("TxtNomUsuario");
  txtNomUsuario = &nameObject.addComponent<engine::Text>();
  auto& buttonObject = entry.addChild("BtnRecord");
  buttonObject.addComponent<engine::Image>();
  btnRecord = &buttonObject.addComponent<engine::Button>();
  auto& toggle = entry.addChild("BtnCheck");
  imgCheck = &toggle.addChild("ImgCheck");
  txtCross = &toggle.addChild("TxtCross");
  // The cross starts hidden by a zero scale, while the check icon keeps its normal one.
  txtCross->transform().localScale = {0, 0, 0};

  auto& scorer = panel.addComponent<game::PlayerScore>();
  auto& namer = entry.addComponent<game::Record>();
  scorer.database = database;
  namer.database = database;
  for (int row = 0; row < game::kLeaderboardRows; ++row) {
    auto& r = rows.addChild("Row" + std::to_string(row));
    auto& name = r.addChild("Name").addComponent<engine::Text>();
    auto& score = r.addChild("Score").addComponent<engine::Text>();
    // A single dash marks a row nobody has written yet, which differs from the "---" that the
    // daily board's test expects in a row without a player.
    name.text = "-";
    score.text = "-";
    scorer.leaderUsuarios[row] = &name;
    scorer.leaderScores[row] = &score;
  }
  scorer.txtScore = txtScore;
  scorer.tmpNameText = field;  // the same field as the name entry's txtArea
  scorer.dm = dm;
  namer.txtNomUsuario = txtNomUsuario;
  namer.txtArea = field;
  namer.btnRecord = btnRecord;
  namer.imgCheck = imgCheck;
  namer.txtCross = txtCross;
  playerScore = &scorer;
  record = &namer;
  btnRecord->onClick.connect(scorer, [](game::PlayerScore& s) { s.EnviarPuntos(); });
  world.endConstruction();
}

// The row is not checked: it must be from 0 to kLeaderboardRows - 1.
std::string LeaderboardPanel::rowName(int row) const { return playerScore->leaderUsuarios[row]->text; }
std::string LeaderboardPanel::rowScore(int row) const { return playerScore->leaderScores[row]->text; }

void writeEntries(cloud::Database& db, int count, int firstScore) {
  for (int k = 0; k < count; ++k) {
    const std::string name = "p" + std::to_string(k);
    // The name is the key, so writing p0 again replaces its entry: a count of 1 with a first score
    // of 900 raises p0 alone. With 25 entries from 10, p24 gets 250.
    db.rootReference().child("zan21").child(name).setRawJsonValueAsync(
        game::toJson(game::User(name, firstScore + 10 * k, "other-device")));
  }
}

std::shared_ptr<cloud::Database> emptyBoard(const std::filesystem::path& dataDir) {
  return cloud::Database::embedded(dataDir / "board.json");
}

void resetLeaderboardState() {
  // Class-level state lasts as long as the test process, so it has to be cleared between tests.
  game::PlayerScore::resetLoadState();
  game::DataManager::jugador = game::Player{};
}

}  // namespace pqtest
