// The daily panel's builder, run by every build of the menu scene (a menu filler).
#pragma once

namespace game {

void registerDailyPanel();

}  // namespace game
