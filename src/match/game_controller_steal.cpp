// The points of the steal family of older game types: a delivery to a boat, a balloon popped, a
// seed spot reached, the gift held, a meal served right. Each scores one for a colour on the
// family's own scores; a wrong meal or a late one takes one off.
#include <array>

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "games/carry/steal_controller.h"
#include "match/badge_pop.h"
#include "match/game_controller.h"

namespace game {
namespace {

constexpr std::string_view kRestaurant = "Restaurant";
constexpr std::string_view kLostMealTaunt = ":(";  // shows on the live maps only, so never here

}  // namespace

void GameController::stealGameRound(std::string_view Winner) {
  // After the final whistle a late delivery, a balloon or a seed scores nothing.
  if (gameOver.stealGameOver) return;
  startSequence("stealGameRoundNum", stealGameRoundNum(std::string(Winner)));
}

eng::Sequence GameController::stealGameRoundNum(std::string Winner) {
  constexpr std::array<const char*, 4> kTaunts{"Easy", ":D", "EZ PZ", "Hahaha"};
  stealScoreStep(Winner, 1, kTaunts[std::size_t(scene().looksRandom().range(0, int(kTaunts.size())))]);
  co_return;
}

void GameController::restaurantGameRoundNeg(std::string_view Loser) {
  if (handOver.gameType != kRestaurant) return;
  startSequence("restaurantGameRoundNumNeg", restaurantGameRoundNumNeg(std::string(Loser)));
}

eng::Sequence GameController::restaurantGameRoundNumNeg(std::string Loser) {
  stealScoreStep(Loser, -1, std::string(kLostMealTaunt));
  co_return;
}

void GameController::stealScoreStep(std::string_view colour, int change, const std::string& taunt) {
  if (const std::optional<Slot> slot = slotOf(colour)) {
    const auto i = std::size_t(index(*slot));
    older.steal_Score[i] += change;  // no floor: a score may go below zero
    // Green for a lost point too: the restaurant has always flashed its lost points so.
    if (eng::Object* badge = round.sumoScoreUIObects[i].get()) popBadge(*badge, kPointFlash);
    if (StealController* player = steal.Steal_C[i].get()) {
      if (change > 0)
        player->scoreSumo();
      else
        player->playScoreRestaurantNeg();
    }
    createHudTextsHumiliate(colour, taunt);
    vibrate();
  }
  for (Slot slot : kSlots)
    if (eng::Object* o = round.sumoScoreUIObects[std::size_t(index(slot))].get())
      if (auto* label = o->get<eng::Label>())
        label->setText(fmt::to_string(older.steal_Score[std::size_t(index(slot))]));
}

}  // namespace game
