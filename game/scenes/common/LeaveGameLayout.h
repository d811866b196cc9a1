// The "leave the game?" question both games ask when back (or the top bar's
// way out) is pressed during play: its places, texts and object names.
#pragma once

#include "game/ui/Box.h"
#include "game/ui/Label.h"
#include "game/ui/Style.h"
#include "game/ui/Tr.h"

namespace game::leavelayout {

inline constexpr const char* kRoot = "panelSalir";  // the modal, last under the scene's root
inline constexpr ui::Box kPanel = ui::centred("Tarjeta", {0, 0}, {600, 440});
inline constexpr ui::Box kText = ui::centred("Texto", {0, 56}, {520, 110});
inline constexpr ui::Box kStay = ui::centred("btnSeguir", {-138, -130}, {252, 96});
inline constexpr ui::Box kLeave = ui::centred("btnSalir", {138, -130}, {252, 96});

inline constexpr const char* kTitle = N_("LEAVE THE GAME?");
inline constexpr const char* kExplanation = N_("Your score so far becomes coins and counts for your best score.");
inline constexpr const char* kStayText = N_("STAY");
inline constexpr const char* kLeaveText = N_("LEAVE");
inline constexpr engine::Color kCardColour = ui::colour::kPanelSolid;  // nothing of the round shows through
inline constexpr engine::Color kStayColour = ui::colour::kGuessAccent;
inline constexpr engine::Color kLeaveColour = ui::colour::kWrong;
inline constexpr ui::TextStyle kTextStyle = ui::text::kBody.in(ui::colour::kSecondaryText).wrapping();

}  // namespace game::leavelayout
