// The older shooting range's report: its targets add their points, the badges show them.
#include <fmt/format.h>

#include "engine/ui/label.h"
#include "match/badge_pop.h"
#include "match/game_controller.h"

namespace game {

void GameController::shootingRangeGameRound(std::string_view colour) {
  if (const std::optional<Slot> slot = slotOf(colour))
    if (eng::Object* badge = round.sumoScoreUIObects[index(*slot)].get()) popBadge(*badge, kPointFlash);
  for (Slot slot : kSlots)
    if (eng::Object* o = round.sumoScoreUIObects[index(slot)].get())
      if (auto* label = o->get<eng::Label>())
        label->setText(fmt::to_string(shootingRange.shootingRange_Score[index(slot)]));
}

}  // namespace game
