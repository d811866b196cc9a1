// The parts both game scenes' end panels share: the leaderboard overlay (the 25
// best, live, in a scrolling list, with its bar), the scores overlay, the
// navigation's fields for them, and the leaderboard offer with its name entry
// and send button. Built with the screen kit; the object names are part of
// both scenes' paths (docs/scenes.md).
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/platform/Colour.h"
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

namespace gameend {

inline constexpr const char* kInside = "pFinInsider";
inline constexpr const char* kRanking = "pRanking";
inline constexpr const char* kRankingBar = "pBottomRanking";
inline constexpr const char* kScrollbar = "sBar";
inline constexpr const char* kScores = "pScores";
inline constexpr const char* kOffer = "panelRecord";
inline constexpr const char* kOfferScore = "txtScoreRecord";
inline constexpr const char* kOfferName = "txtArea";
inline constexpr const char* kOfferStoredName = "txtNomUsuario";
inline constexpr const char* kOfferCheck = "btnComprobar";
inline constexpr const char* kOfferSend = "btnEnviar";
inline constexpr const char* kOfferClose = "btnCerrar";

// The offer's count of typed characters ("12/16"), in the name field's right end.
inline constexpr ui::Box kOfferLength{"Longitud", ui::Anchor::Right, {-12, 0}, {70, 30}};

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
OfferView buildOffer(engine::GameObject& parent, engine::Vec2 at, PlayerScore& scorer, engine::Color accent);

}  // namespace gameend

}  // namespace game
