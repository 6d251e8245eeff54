// The points of the steal family of older game types: a delivery to a boat, a balloon popped, a
// seed spot reached, the gift held. Each scores one for a colour on the family's own scores.
#include <array>

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "games/carry/steal_controller.h"
#include "match/badge_pop.h"
#include "match/game_controller.h"

namespace game {

void GameController::stealGameRound(std::string_view Winner) {
  // After the final whistle a late delivery, a balloon or a seed scores nothing.
  if (gameOver.stealGameOver) return;
  startSequence("stealGameRoundNum", stealGameRoundNum(std::string(Winner)));
}

eng::Sequence GameController::stealGameRoundNum(std::string Winner) {
  if (const std::optional<Slot> slot = slotOf(Winner)) {
    const int i = index(*slot);
    ++older.steal_Score[std::size_t(i)];
    if (eng::Object* badge = round.sumoScoreUIObects[std::size_t(i)].get()) popBadge(*badge, kPointFlash);
    if (StealController* scorer = steal.Steal_C[std::size_t(i)].get()) scorer->scoreSumo();
    constexpr std::array<const char*, 4> kTaunts{"Easy", ":D", "EZ PZ", "Hahaha"};
    createHudTextsHumiliate(Winner,
                            kTaunts[std::size_t(scene().looksRandom().range(0, int(kTaunts.size())))]);
    vibrate();
  }
  for (Slot slot : kSlots)
    if (eng::Object* o = round.sumoScoreUIObects[std::size_t(index(slot))].get())
      if (auto* label = o->get<eng::Label>())
        label->setText(fmt::to_string(older.steal_Score[std::size_t(index(slot))]));
  co_return;
}

}  // namespace game
