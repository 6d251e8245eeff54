// The older top-down motocross: a lap for a colour, and the match's end when one rider alone has
// the win score.
#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "games/arena/mini_game_player.h"
#include "match/badge_pop.h"
#include "match/game_controller.h"

namespace game {

void GameController::motoCrossGameRound(std::string_view Winner) {
  // A bike over the line after the end would otherwise end, pay and count the match again.
  if (gameOver.motoCrossGameOver || flags.gameController_GameOver) return;
  std::array<int, 4>& laps = motoCross.motoCross_Score;
  if (const std::optional<Slot> slot = slotOf(Winner)) {
    const auto i = std::size_t(index(*slot));
    ++laps[i];
    if (eng::Object* badge = motoCross.racingScoreUIObects[i].get()) popBadge(*badge, kPointFlash);
    if (MiniGamePlayer* bike = older.slots[i].get()) bike->playPointSound();
    vibrate();
  }
  for (Slot slot : kSlots)
    if (eng::Object* o = motoCross.racingScoreUIObects[std::size_t(index(slot))].get())
      if (auto* label = o->get<eng::Label>()) label->setText(fmt::to_string(laps[std::size_t(index(slot))]));
  // Two at the win score at once is no winner; a later lap that lifts one past it leaves the
  // other alone there.
  std::optional<Slot> winner;
  int atWin = 0;
  for (Slot slot : kSlots)
    if (laps[std::size_t(index(slot))] == scores.motoCrossWinScore) {
      ++atWin;
      winner = slot;
    }
  if (atWin != 1) return;
  olderGameEnd("motoCross", colourWord(*winner));
  turnOffGameTimerCounter();
}

}  // namespace game
