// The league quiz's screens in the menu scene: the league panel, the level grid
// and the letter puzzle, built under a place the menu makes, with their
// QuizChallengeManager wired. The screen starts hidden; the menu shows it.
#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class QuizChallengeManager;

// Builds the quiz under `parent` (a scene root when null) and returns its
// manager; rosters are read from the packaged quiz files.
QuizChallengeManager& buildQuizScreen(engine::World& world, engine::GameObject* parent);

}  // namespace game
