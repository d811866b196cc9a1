// Drawing full and mini cards from a record, and the sprite look-ups by name.
#include <cassert>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/Functions.h"
#include "game/data/DataManager.h"
#include "game/data/JugadorZan.h"
#include "game/cards/PositionNames.h"
#include "game/ui/Tr.h"
#include "game/cards/DisplayName.h"

namespace game {

namespace {

// The images and labels of a card in hierarchy order: depth first, the card's
// own first, counting only parts whose objects are active. The panels around
// the card do not count, so a card can be drawn while its panel is hidden.
// Whether `type` is exactly T, by the identity of its name: a cheap test that
// settles most parts of a card before the general cast, which walks the class
// hierarchy. A type it cannot settle goes to the cast.
template <class T>
bool isExactly(const std::type_info& type) {
  return type.name() == typeid(T).name();
}

void collectParts(const engine::GameObject& object, std::vector<engine::Image*>& images,
                  std::vector<engine::Text*>& texts) {
  if (!object.activeSelf()) return;
  for (const auto& owned : object.components()) {
    engine::Component* component = owned.get();
    const std::type_info& type = typeid(*component);
    if (isExactly<engine::RectTransform>(type)) continue;
    if (isExactly<engine::Image>(type)) {
      images.push_back(static_cast<engine::Image*>(component));
    } else if (isExactly<engine::Text>(type)) {
      texts.push_back(static_cast<engine::Text*>(component));
    } else if (auto* image = dynamic_cast<engine::Image*>(component)) {
      images.push_back(image);
    } else if (auto* text = dynamic_cast<engine::Text*>(component)) {
      texts.push_back(text);
    }
  }
  for (const auto& child : object.children()) collectParts(*child, images, texts);
}

// An image left without a sprite shows nothing (rather than a flat box); one
// given a sprite again becomes visible again. Any other tint stays.
void setPicture(engine::Image& image, std::optional<engine::Sprite> sprite) {
  if (!sprite) {
    image.color.a = 0;
  } else if (image.color.a == 0) {
    image.color.a = 1;
  }
  image.sprite = std::move(sprite);
}

constexpr const char* kOutfieldCodes[6] = {N_(" PAC"), N_(" SHO"), N_(" PAS"), N_(" DRI"), N_(" DEF"), N_(" PHY")};
constexpr const char* kGoalkeeperCodes[6] = {N_(" DIV"), N_(" HAN"), N_(" KIC"),
                                             N_(" REF"), N_(" SPE"), N_(" POS")};

}  // namespace

void Functions::CargarCarta(engine::GameObject& carta, const JugadorZan& jugador) {
  collectParts(carta, images_, texts_);
  drawCard(jugador, true);
  // The parts are the card's: no pointer to them is kept past the drawing.
  images_.clear();
  texts_.clear();
}

void Functions::CargarCartaMini(engine::GameObject& cartaMini, const JugadorZan& jugador) {
  collectParts(cartaMini, images_, texts_);
  drawCard(jugador, false);
  images_.clear();
  texts_.clear();
}

void Functions::drawCard(const JugadorZan& jugador, bool full) {
  if (images_.size() < 4 || texts_.size() < (full ? 9u : 3u)) return;
  DataManager* data = dm.get();
  assert(data && "the scene sets Functions::dm before drawing cards");
  if (!data) return;

  engine::Image& background = *images_[0];
  engine::Image& photo = *images_[1];
  engine::Image& flag = *images_[2];
  engine::Image& crest = *images_[3];
  engine::Text& name = *texts_[0];
  engine::Text& rating = *texts_[1];
  engine::Text& position = *texts_[2];

  setPicture(photo, CargarFotoJugador(jugador.urlFoto));
  rating.text = std::to_string(jugador.media);
  position.text = cards::positionName(jugador.posicion);
  setPicture(flag, CargarNacionalidad(jugador.nacionalidad));
  setPicture(crest, CargarEquipo(jugador.equipo));
  name.text = displayName(jugador.nombre);

  if (full) {
    const bool goalkeeper = jugador.posicion == "GK";
    const auto& codes = goalkeeper ? kGoalkeeperCodes : kOutfieldCodes;
    const std::int32_t values[6] = {jugador.pac, jugador.sho, jugador.pas, jugador.dri, jugador.def, jugador.phy};
    for (std::size_t i = 0; i < 6; ++i) {
      std::string& text = texts_[3 + i]->text;
      text = std::to_string(values[i]);
      text += tr(codes[i]);
    }
  }

  const std::vector<engine::Sprite>& backgrounds = full ? data->lTipoDeCartas : data->lTipoDeCartasMini;
  if (jugador.tipo < 0 || static_cast<std::size_t>(jugador.tipo) >= backgrounds.size()) return;
  background.sprite = backgrounds[static_cast<std::size_t>(jugador.tipo)];

  if (full) {
    ComprobarColorTipoCarta(jugador.tipo, &rating, &position, &name, texts_[3], texts_[4], texts_[5], texts_[6],
                            texts_[7], texts_[8]);
  } else {
    ComprobarColorTipoCarta(jugador.tipo, &rating, &position, &name, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr);
  }
}

std::optional<engine::Sprite> Functions::CargarFotoJugador(std::string_view imgUrl) {
  DataManager* data = dm.get();
  assert(data && "the scene sets Functions::dm before looking sprites up");
  return data ? data->indiceFotos.find(data->imgJugadores, imgUrl) : std::nullopt;
}

std::optional<engine::Sprite> Functions::CargarNacionalidad(std::string_view pais) {
  DataManager* data = dm.get();
  assert(data && "the scene sets Functions::dm before looking sprites up");
  return data ? data->indiceBanderas.find(data->banderas, pais) : std::nullopt;
}

std::optional<engine::Sprite> Functions::CargarEquipo(std::string_view equipo) {
  DataManager* data = dm.get();
  assert(data && "the scene sets Functions::dm before looking sprites up");
  return data ? data->indiceEscudos.find(data->escudos, equipo) : std::nullopt;
}

}  // namespace game
