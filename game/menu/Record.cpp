// The user-name entry and its checks.
#include "game/menu/Record.h"

#include <algorithm>

#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Image.h"
#include "game/data/DataManager.h"
#include "game/menu/LeaderboardRules.h"
#include "game/menu/NameForm.h"
#include "game/menu/PlayerScore.h"

namespace game {

namespace {
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
}  // namespace

void Record::start() {
  jugador = &DataManager::jugador;
  usuario = jugador->nomUsuario;
  // A name sent while offline is chosen, though not fixed in the profile until
  // the server takes it.
  if (!usuario || usuario->empty()) usuario = PlayerScore::pendingName(pendingFile);
  if (usuario && !usuario->empty()) {
    if (txtNomUsuario) txtNomUsuario->gameObject().setActive(true);
    usuario = namePart(*usuario);
    if (txtNomUsuario) txtNomUsuario->text = *usuario;
    if (txtArea) txtArea->gameObject().setActive(false);
    if (btnRecord) btnRecord->interactable = true;
    return;
  }
  // No name yet: sending waits for an accepted one.
  if (txtNomUsuario) txtNomUsuario->gameObject().setActive(false);
  if (btnRecord) btnRecord->interactable = false;
  if (palabrasBan.empty()) ReadBadWordsCSV();
}

void Record::update(float /*deltaTime*/) {
  engine::Text* label = txtLongitud.get();
  if (!label) return;
  const bool typing = txtArea && txtArea->gameObject().activeInHierarchy() && txtArea->interactable;
  label->text = typing && txtArea->characterLimit > 0
                    ? std::to_string(nameLength(txtArea->text())) + "/" + std::to_string(txtArea->characterLimit)
                    : std::string();
}

void Record::ReadBadWordsCSV() {
  const auto text = engine::paths::readPackagedFile("bad_words.csv");
  if (!text) return;  // names are then checked against the leaderboard only
  for (std::string& word : splitBadWords(*text)) palabrasBan.push_back(std::move(word));
}

void Record::setBackground(engine::Color colour) {
  if (!txtArea) return;
  if (auto* image = txtArea->gameObject().getComponent<engine::Image>()) image->color = colour;
}

void Record::refuse() {
  setBackground(kRed);
  if (btnRecord) btnRecord->interactable = false;
}

void Record::accept() {
  if (btnRecord) btnRecord->interactable = true;
  if (txtArea) txtArea->interactable = false;
  setBackground(kGreen);
  if (imgCheck) imgCheck->transform().localScale = {0, 0, 0};
  if (txtCross) txtCross->transform().localScale = {1, 1, 0};
}

void Record::ComprobarNombres() {
  if (txtNomUsuario && txtNomUsuario->gameObject().activeSelf()) return;
  if (!txtArea) return;
  uRepetido = false;
  if (txtArea->interactable) {
    pending_.reset();  // an earlier check's answer no longer counts
    // Checked, stored and sent in one normal form, which the field then shows.
    const std::optional<std::string> normal = normalName(txtArea->text());
    const auto limit = static_cast<std::size_t>(std::max(0, txtArea->characterLimit));
    if (!normal || !keyRefusal(*normal).empty() || (limit > 0 && nameLength(*normal) > limit)) {
      refuse();
      return;
    }
    if (*normal != txtArea->text()) txtArea->setText(*normal);
    const std::string typed = *normal;
    if (isLeaderboardName(typed, PlayerScore::nomUsuarios)) {
      uRepetido = true;
      refuse();
      return;
    }
    if (isBannedWord(typed, palabrasBan)) uRepetido = true;
    if (uRepetido || !keyRefusal(typed).empty()) {
      refuse();
      return;
    }
    // A name another install has written is theirs: ask the database first.
    if (btnRecord) btnRecord->interactable = false;
    const auto db = database ? database : cloud::Database::defaultInstance();
    pending_ = db->rootReference()
                   .child(kLeaderboardNode)
                   .child(typed)
                   .getValueAsync(*this, [this, typed](const cloud::DatabaseError* error,
                                                       const cloud::DataSnapshot& entry) {
                     ownerAnswered(typed, error, entry);
                   });
    return;
  }
  pending_.reset();
  txtArea->interactable = true;
  if (btnRecord) btnRecord->interactable = false;
  setBackground(kWhite);
  if (imgCheck) imgCheck->transform().localScale = {1, 1, 0};
  if (txtCross) txtCross->transform().localScale = {0, 0, 0};
}

void Record::ownerAnswered(const std::string& name, const cloud::DatabaseError* error,
                           const cloud::DataSnapshot& entry) {
  pending_ = cloud::Subscription();
  // The player changed the text meanwhile: this answer is about another name.
  if (!txtArea || txtArea->text() != name || !txtArea->interactable) return;
  if (error) {
    // A server whose rules hide single entries: its own owner check guards the write.
    engine::log::warning("leaderboard: could not ask who owns the name: " + error->message);
  } else if (entry.exists()) {
    const cloud::Json& value = entry.value();
    const auto id = value.is_object() ? value.find("id") : value.end();
    const bool ours = id != value.end() && id->is_string() &&
                      id->get_ref<const std::string&>() == engine::device::uniqueIdentifier();
    if (!ours) {
      uRepetido = true;
      refuse();
      return;
    }
  }
  accept();
}

}  // namespace game
