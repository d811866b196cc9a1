// The parts both game scenes' end panels share: the leaderboard overlay (the 25
// best, live, in a scrolling list, with its bar), the scores overlay, the
// navigation's fields for them, and the leaderboard offer with its name entry
// and send button. Built with the screen kit from GameEndLayout.h; the object
// names are part of both scenes' paths (docs/scenes.md).
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/platform/Colour.h"
#include "game/scenes/common/GameEndLayout.h"
#include "game/ui/Box.h"

namespace engine {
class Button;
class GameObject;
class Scrollbar;
class Text;
}  // namespace engine

namespace game {

class DataManager;
class MenuManager;
class PlayerScore;
class Record;
class ScoresAttributesManager;

namespace gameend {

struct OverlaysView {
  engine::Handle<PlayerScore> scorer;
  engine::Handle<engine::GameObject> ranking;
  engine::Handle<engine::GameObject> rankingBar;
  engine::Handle<engine::Scrollbar> scrollbar;
  engine::Handle<engine::GameObject> scores;
};

// The leaderboard and scores overlays in `end` (an end panel `endSize` large)
// over its inner part `inside`, with the leaderboard component (its rows set)
// and the navigation's fields: pFinInsider, pRanking, pBottomRanking, sBar,
// pScores.
OverlaysView buildOverlays(engine::GameObject& end, engine::Vec2 endSize, engine::GameObject& inside,
                           DataManager* data, MenuManager& menu);

// The progress figures on the scores overlay `scores` (pProgress with six rows,
// each Titulo and Valor), with their component; it fills them when asked
// (CargarScores), as the overlay opens.
ScoresAttributesManager& buildScoreFigures(engine::GameObject& scores);

struct OfferView {
  engine::Handle<engine::GameObject> root;  // inactive until the game makes the offer
  engine::Handle<engine::Text> score;       // "SCORE: n", read by the sender
  engine::Handle<Record> record;
  engine::Handle<engine::Button> send;
  engine::Handle<engine::Button> close;
};

// The leaderboard offer: the score, the name entry with its check/edit toggle
// (or the name already chosen) and the send button, wired to `scorer` (the
// sender reads `score`). The caller closes the offer on send and close.
OfferView buildOffer(engine::GameObject& parent, const ui::Box& box, PlayerScore& scorer, engine::Color accent);

}  // namespace gameend

}  // namespace game
