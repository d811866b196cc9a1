// The user-name entry of the leaderboard offer: shows the name already chosen,
// or lets the player type one and checks it against the names on the
// leaderboard, the banned words shipped with the game, the database's key
// rules and the names other installs own. Only an accepted name unlocks the
// send button; the name is stored by the sending step, not here.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/ui/View.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/data/Player.h"
#include "services/cloud/Database.h"

namespace game {

// The name entry's parts, set by the scene.
struct RecordView {
  engine::Handle<engine::Text> txtNomUsuario;   // the stored name; shown only when there is one
  engine::Handle<engine::InputField> txtArea;   // the typed name; its object's image shows the result
  engine::Handle<engine::Button> btnRecord;     // the send button (PlayerScore::EnviarPuntos)
  engine::Handle<engine::GameObject> imgCheck;  // check icon of the check/edit toggle
  engine::Handle<engine::GameObject> txtCross;  // cross icon of the check/edit toggle
  engine::Handle<engine::Text> txtLongitud;     // "12/16" while a name is typed

  template <class Fn>
  void each(Fn&& fn) {
    ui::parts(fn, txtNomUsuario, txtArea, btnRecord, imgCheck, txtCross, txtLongitud);
  }
};

class Record : public engine::Component, public RecordView {
 public:
  bool uRepetido = false;                // the last checked name is taken or banned
  std::optional<std::string> usuario;    // the profile's name, cut before its first "_"
  Player* jugador = nullptr;             // the shared profile
  std::vector<std::string> palabrasBan;  // the banned words

  // The database asked who owns a name; null: the process's default instance.
  std::shared_ptr<cloud::Database> database;
  // Where unacknowledged scores are kept (their name counts as chosen); empty:
  // the data directory's file.
  std::filesystem::path pendingFile;

  void start() override;
  void update(float deltaTime) override;
  void remapReferences(const engine::ObjectRemap& remap) override;
  // Appends every line of the packaged "bad_words.csv" to palabrasBan.
  void ReadBadWordsCSV();
  // The check/edit toggle: checks and locks the typed name, or unlocks it.
  void ComprobarNombres();

  // A name check is waiting for the database's answer about the name's owner.
  bool checking() const { return pending_.active(); }

 private:
  void refuse();
  void accept();
  void ownerAnswered(const std::string& name, const cloud::DatabaseError* error, const cloud::DataSnapshot& entry);
  void setBackground(engine::Color colour);
  cloud::Subscription pending_;
};

}  // namespace game
