#pragma once
// The party board's screen: a seat panel in every colour's corner beside its stick, the banners
// and notices the board shows between its steps, the results and the winners; and the dice.
#include "engine/scene/scene.h"

namespace game {
class DiceController;
class GameController;
class UIController;
}  // namespace game

namespace scenes::party {

/// Every panel of the board screen, hidden, wired into `screen`; the winner banners lead home.
void buildBoardScreen(eng::Scene& scene, eng::Object& ui, game::UIController& screen,
                      game::GameController& match);

/// The corner dice of the opening roll and the centre dice of the turns, hidden. A centre die is
/// thrown from the middle of the screen and lands by its seat's panel, out of the next one's way.
void buildBoardDice(eng::Scene& scene, eng::Object& ui, game::DiceController& dice);

}  // namespace scenes::party
