// The card gallery's contract: its view names every part the docs list
// (docs/scenes.md, scene 60); the page buttons have the kit's press look; and
// without a player database the gallery says so in a notice that nothing covers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/scenes/CardGallery.h"
#include "game/scenes/CardGalleryLayout.h"
#include "tests/harness/Harness.h"

using namespace game;

namespace {

using engine::GameObject;
using engine::Rect;

Rect canvasRectOf(const GameObject& o) {
  const auto g = engine::geometryOf(o);
  const engine::Vec2 a = g.toCanvas.apply({g.rect.x, g.rect.y});
  const engine::Vec2 b = g.toCanvas.apply({g.rect.x + g.rect.width, g.rect.y + g.rect.height});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Everything drawn: objects active in the hierarchy whose image or label shows.
void drawnParts(const GameObject& o, std::vector<const GameObject*>& out) {
  if (!o.activeSelf()) return;
  const auto* image = o.getComponent<engine::Image>();
  if ((image && image->color.a > 0.01f) || o.getComponent<engine::Text>()) out.push_back(&o);
  for (const auto& child : o.children()) drawnParts(*child, out);
}

CardGallery& galleryOf(pqtest::Harness& h) {
  registerCardGallery(h.world());
  h.loadScene(kCardGalleryScene);
  h.frames(1);
  return *h.world().findObjectOfType<CardGallery>();
}

TEST(GalleryView, NamesEveryPartOfTheScreen) {
  pqtest::Harness h;
  CardGallery& gallery = galleryOf(h);
  if (h.world().findObjectOfType<DataManager>()->lJugadores.empty()) GTEST_SKIP() << "no packaged player database";
  const CardGalleryView& v = gallery.view;
  EXPECT_EQ(v.titulo->text, "CARD GALLERY");
  EXPECT_EQ(v.cartasCompletas.size(), 13u);
  EXPECT_EQ(v.cartasMini.size(), 40u);
  for (const CardView& card : v.cartasCompletas) EXPECT_TRUE(card.complete()) << card.root->name();
  for (const CardView& card : v.cartasMini) EXPECT_TRUE(card.complete());
  EXPECT_EQ(v.cartasCompletas[0].root.get(), h.object("Galeria/Cartas/Paginas/Pagina1/Carta1"));
  EXPECT_EQ(v.cartasMini[10].root.get(), h.object("Galeria/Minis/Paginas/Pagina2/Celda1/CartaMini"));
  EXPECT_EQ(v.siguiente.root.get(), h.object("Galeria/Controles/Siguiente"));
  EXPECT_EQ(v.total->text, "/4");
  EXPECT_EQ(v.sinDatos.get(), nullptr) << "no notice while the database reads";
  EXPECT_NE(h.object("Galeria/Cartas/Paginas/Pagina7/Carta13"), nullptr);
  EXPECT_NE(h.object("Galeria/Puntos/Punto7"), nullptr);
  EXPECT_NE(h.object("Galeria/Ayuda"), nullptr);
}

TEST(GalleryView, PageButtonsShrinkWhenPressedAndComeBackToRest) {
  pqtest::Harness h;
  CardGallery& gallery = galleryOf(h);
  GameObject& next = *gallery.view.siguiente.root;
  h.tap("Galeria/Controles/Siguiente");
  h.wait(0.1);
  EXPECT_LT(next.transform().localScale.x, 0.95f);
  h.wait(0.5);
  EXPECT_EQ(next.transform().localScale.x, 1.0f);
}

TEST(GalleryView, WithoutADatabaseANoticeSaysSoAndNothingCoversIt) {
  pqtest::Harness h;
  const std::filesystem::path empty = h.dataDir() / "no-assets";
  std::filesystem::create_directories(empty);
  engine::paths::setAssetsDirOverride(empty);
  CardGallery& gallery = galleryOf(h);
  ASSERT_TRUE(h.world().findObjectOfType<DataManager>()->lJugadores.empty());
  GameObject* notice = gallery.view.sinDatos.get();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice, h.object("Galeria/SinDatos"));
  EXPECT_EQ(h.object("Galeria/SinDatos/Aviso")->getComponent<engine::Text>()->text,
            "The player database could not be read");
  EXPECT_EQ(gallery.view.subtitulo->text, gallerylayout::kSubtitleSampleText);
  EXPECT_EQ(gallery.view.cartasCompletas.size(), 13u) << "sample cards still show every look";

  const Rect area = canvasRectOf(*notice);
  EXPECT_TRUE(overlap(area, engine::canvasRect()));
  EXPECT_GE(area.x, -360);
  EXPECT_LE(area.x + area.width, 360);
  // Nothing drawn after the notice, outside it, lies over it.
  std::vector<const GameObject*> parts;
  drawnParts(*gallery.view.root, parts);
  auto insideNotice = [notice](const GameObject* o) {
    for (; o; o = o->parent()) {
      if (o == notice) return true;
    }
    return false;
  };
  bool seen = false;
  for (const GameObject* part : parts) {
    if (insideNotice(part)) {
      seen = true;
    } else if (seen) {
      EXPECT_FALSE(overlap(canvasRectOf(*part), area)) << part->name() << " covers the notice";
    }
  }
  EXPECT_TRUE(seen);
  // And what was drawn before it does not peek through: the notice's own text is inside its panel.
  for (const char* part : {"Aviso", "Detalle"}) {
    const Rect r = canvasRectOf(*notice->find(part));
    EXPECT_GE(r.x, area.x);
    EXPECT_LE(r.x + r.width, area.x + area.width);
    EXPECT_GE(r.y, area.y);
    EXPECT_LE(r.y + r.height, area.y + area.height);
  }
  // The whole text fits at its size on one line of the panel, or wraps within it.
  EXPECT_FALSE(h.object("Galeria/SinDatos/Aviso")->getComponent<engine::Text>()->wrap);
}

}  // namespace
