// The special-card reveal's stages and its close.
#include "game/packs/pEspecialPlayerPaneles.h"

#include <algorithm>
#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Audio.h"
#include "game/packs/ReducedMotion.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cards/CardSprites.h"
#include "game/cards/Functions.h"
#include "game/data/DataManager.h"

namespace game {

namespace {

// Plays the staged reveal of one card, held in the static cartaEspecial, which must be set before
// the reveal starts. AnimarCartaPackEspecial resets the panel to a black silhouette, fills both
// columns and queues their tweens; the last one calls onCompleteFunc, which shows the full card
// and plays the sound. CargarCartas serves both ends, hiding with {0, 0} and showing with {1, 1}.
// Hidden parts are scaled to zero rather than deactivated, so scale is also how the code tells
// whether the card is out. With reduced motion the same steps run without tweens.
void setScale(engine::GameObject* object, engine::Vec2 s) {
  if (object) object->transform().localScale = {s.x, s.y, 0};
}

std::optional<engine::Sprite> byName(const std::vector<engine::Sprite>& table, const std::string& name) {
  const auto it =
      std::find_if(table.begin(), table.end(), [&](const engine::Sprite& s) { return s.name == name; });
  if (it == table.end()) return std::nullopt;
  return *it;
}

void setPicture(engine::GameObject* object, const std::optional<engine::Sprite>& sprite) {
  if (!object) return;
  if (auto* image = object->getComponent<engine::Image>()) image->sprite = sprite;
}

}  // namespace

// The two lookups only fill handles the scene left unset. AnimarCartaPackEspecial repeats them, so
// a reveal does not depend on this having run first.
void pEspecialPlayerPaneles::start() {
  assert(ui::complete(view) && "special-card reveal: the builder left a part of the view unset");
  if (!dm) dm = world().findObjectOfType<DataManager>();
  if (!f) f = world().findObjectOfType<Functions>();
}

void pEspecialPlayerPaneles::AnimarCartaPackEspecial() {
  if (!dm) dm = world().findObjectOfType<DataManager>();
  if (!f) f = world().findObjectOfType<Functions>();
  const JugadorZan& card = cartaEspecial;
  // Each reveal starts from the silhouette.
  CargarCartas({0, 0});
  setScale(view.btnContinuar.get(), {0, 0});
  if (view.carta) {
    std::vector<engine::Image*> images = view.carta->getComponentsInChildren<engine::Image>(true);
    // Image 1 is the photo. It is loaded now but stays tinted black until CargarCartas shows the
    // card, which is what makes the silhouette.
    if (images.size() >= 2 && f) images[1]->sprite = f->CargarFotoJugador(card.urlFoto);
    // The card code indexes the frame table directly, so a negative code or one past its end keeps
    // the frame already on the card.
    if (!images.empty() && dm && card.tipo >= 0 &&
        static_cast<std::size_t>(card.tipo) < dm->lTipoDeCartas.size()) {
      images[0]->sprite = dm->lTipoDeCartas[static_cast<std::size_t>(card.tipo)];
    }
  }
  for (auto* column : {&view.panelIzquierda, &view.panelDerecha}) {
    if (auto& rating = (*column)[0]) {
      if (auto* label = rating->getComponent<engine::Text>()) label->text = std::to_string(card.media);
    }
  }
  // A name missing from its table gives no sprite, and setPicture then clears the image, so a flag
  // or crest from an earlier reveal cannot linger.
  tPais = dm ? byName(dm->banderas, card.nacionalidad) : std::nullopt;
  tEquipo = dm ? byName(dm->escudos, card.equipo) : std::nullopt;
  for (auto* column : {&view.panelIzquierda, &view.panelDerecha}) {
    setPicture((*column)[1].get(), tEquipo);
    setPicture((*column)[2].get(), tPais);
  }
  // Reduced motion: every stage at once, the card with them.
  if (packs::reducedMotion()) {
    for (auto* column : {&view.panelIzquierda, &view.panelDerecha}) {
      for (auto& part : *column) setScale(part.get(), {1, 1});
    }
    onCompleteFunc();
    return;
  }
  engine::TweenSystem& tweens = world().tweens();
  // Both columns run together: flag from 0 to 1.5 s, crest from 1.5 to 3 s, rating from 3 s. The
  // delays count from this call, so a changed duration means moving the later delays too.
  for (auto* column : {&view.panelIzquierda, &view.panelDerecha}) {
    if ((*column)[2]) tweens.scale(*(*column)[2], {1, 1, 0}, 1.5f);
    if ((*column)[1]) tweens.scale(*(*column)[1], {1, 1, 0}, 1.5f).setDelay(1.5f);
  }
  if (view.panelIzquierda[0]) tweens.scale(*view.panelIzquierda[0], {1, 1, 0}, 1.25f).setDelay(3);
  if (view.panelDerecha[0]) {
    // The right rating ends last, at 4.5 s against 4.25 s on the left, so it alone carries the
    // completion. Putting the callback on both would show the card and play the sound twice.
    tweens.scale(*view.panelDerecha[0], {1, 1, 0}, 1.5f)
        .setDelay(3)
        .setEase(engine::Ease::InOutBack)
        .setOnComplete(*this, [](pEspecialPlayerPaneles& p) { p.onCompleteFunc(); });
  } else {
    // With no right rating there is no tween to wait for, so the card is shown at once and the
    // continue button still arrives.
    onCompleteFunc();
  }
}

void pEspecialPlayerPaneles::onCompleteFunc() {
  CargarCartas({1, 1});
  if (view.sonido) view.sonido->play();
}

// Any non-zero y means show. Showing refills the card from cartaEspecial and brings in caption and
// button; hiding clears the caption, shrinks both columns and blackens the photo.
void pEspecialPlayerPaneles::CargarCartas(engine::Vec2 v2) {
  std::vector<engine::Image*> images;
  std::vector<engine::Text*> texts;
  if (view.carta) {
    images = view.carta->getComponentsInChildren<engine::Image>(true);
    texts = view.carta->getComponentsInChildren<engine::Text>(true);
  }
  engine::TweenSystem& tweens = world().tweens();
  const bool shown = v2.y != 0;
  const bool still = packs::reducedMotion();
  if (shown) {
    if (view.carta && f) f->CargarCarta(*view.carta, cartaEspecial);
    // A card of code 0 gets no caption, and the label stays empty and at scale zero from the
    // reset.
    if (view.txtRotuloCartaespecial && cartaEspecial.tipo != 0) {
      view.txtRotuloCartaespecial->text =
          !images.empty() && images[0]->sprite ? cardsprites::lookCaption(images[0]->sprite->name) : "";
      if (still) setScale(&view.txtRotuloCartaespecial->gameObject(), v2);
      else tweens.scale(view.txtRotuloCartaespecial->gameObject(), {v2.x, v2.y, 0}, 0.5f).setDelay(0.25f);
    }
    if (view.btnContinuar) {
      if (still) setScale(view.btnContinuar.get(), v2);
      else tweens.scale(*view.btnContinuar, {v2.x, v2.y, 0}, 0.5f).setDelay(0.5f);
    }
    if (images.size() >= 2) images[1]->color = engine::Color::white();
  } else {
    for (auto* column : {&view.panelIzquierda, &view.panelDerecha}) {
      setScale((*column)[0].get(), {0.0001f, 0.0001f});
      setScale((*column)[1].get(), {0, 0});
      setScale((*column)[2].get(), {0, 0});
    }
    if (view.txtRotuloCartaespecial) {
      view.txtRotuloCartaespecial->text = "";
      setScale(&view.txtRotuloCartaespecial->gameObject(), {0, 0});
    }
    setScale(view.btnContinuar.get(), {0, 0});
    if (images.size() >= 2) images[1]->color = engine::Color::black();
  }
  // Images 0 and 1, the frame and photo, are left out so that the silhouette stays visible while
  // the other card images and the texts are hidden.
  for (std::size_t i = 2; i < 4 && i < images.size(); ++i) setScale(&images[i]->gameObject(), v2);
  for (std::size_t i = 0; i < 9 && i < texts.size(); ++i) setScale(&texts[i]->gameObject(), v2);
}

// Ignores a press until the card's first text has been scaled up, so the staged part cannot be
// skipped. The panel is then switched off and put back to the silhouette for the next reveal.
void pEspecialPlayerPaneles::BotonContinuar() {
  if (!view.carta) return;
  engine::Text* first = view.carta->getComponentInChildren<engine::Text>(true);
  if (!first || first->gameObject().transform().localScale.x <= 0) return;
  gameObject().setActive(false);
  CargarCartas({0, 0});
}

void pEspecialPlayerPaneles::remapReferences(const engine::ObjectRemap& remap) {
  ui::remap(view, remap);
  remap.apply(dm);
  remap.apply(f);
}

}  // namespace game
