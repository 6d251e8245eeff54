#include "games/arena/arena_referee.h"

#include <optional>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "games/arena/mini_game_player.h"
#include "match/game_controller.h"

namespace game {
int ArenaReferee::presentCount(int people) const {
  return people == 1 ? onePersonColours : std::clamp(people, 1, 4);
}

void ArenaReferee::remapRefs(const eng::CloneMap& map) {
  map.remap(GM);
  for (eng::Ref<eng::Object>& control : controls) map.remap(control);
}

void ArenaReferee::update() {
  GameController* gm = GM.get();
  if (!gm) return;
  if (!hidden_) hideAbsent(*gm);
  if (gm->flags.GAMESTARTED_ && !botsStarted_) {
    botsStarted_ = true;
    // The runners' bots act by themselves once the race is on; the race is what starts at GO.
    if (rule == Rule::RunRace)
      gm->startRunGameInit();
    else
      for (const eng::Ref<MiniGamePlayer>& p : gm->older.slots)
        if (MiniGamePlayer* player = p.get(); player && player->botMayAct()) player->startBot();
    if (startsFishLoop) gm->startSequence("fishUpdate", gm->fishUpdate());
  }
  testEnd(*gm);
}

void ArenaReferee::hideAbsent(GameController& gm) {
  // Every player object has started by now (some make their figure only then). The end panel,
  // with the podium that the hats look for, stays until the hats' step at the end of this frame.
  hidden_ = true;
  const int people = gm.handOver.playerCount;
  const int present = presentCount(people);
  for (int i = 0; i < 4; ++i) {
    const bool absent = i >= present;
    if (MiniGamePlayer* p = gm.older.slots[std::size_t(i)].get(); p && absent) p->object().setActive(false);
    // A ragdoll scene's absent colour goes with its shadow, which left the player at creation.
    if (RokavController* r = gm.players[std::size_t(i)].get(); r && absent) {
      r->object().setActive(false);
      if (eng::Object* shadow = r->shadow.shadowProjector.get()) shadow->setActive(false);
    }
    // Alone, the person has Blue's control; the bots have none.
    const bool shown = !absent && (people != 1 || i == 0);
    if (eng::Object* control = controls[std::size_t(i)].get(); control && !shown) control->setActive(false);
    // The colour's score badge (the kit's table entry) goes with it.
    if (absent && gm.SumoObjects.size() > std::size_t(12 + i))
      if (eng::Object* badge = gm.SumoObjects[std::size_t(12 + i)].get()) badge->setActive(false);
  }
}

void ArenaReferee::testEnd(GameController& gm) {
  if (!gm.flags.GAMESTARTED_ || !gm.outcome.winner.empty() || gm.flags.gameController_GameOver) return;
  if (gm.olderGameOver(endWord)) return;
  const int present = presentCount(gm.handOver.playerCount);
  int alive = 0;
  std::optional<Slot> last;
  for (int i = 0; i < present; ++i)
    if (const MiniGamePlayer* p = gm.older.slots[std::size_t(i)].get(); p && p->sumoActive) {
      ++alive;
      last = kSlots[std::size_t(i)];
    }
  const bool timeUp = gm.settings.isThisGameContainsTimeEnd && gm.timer.gameTime <= 0;

  switch (rule) {
    case Rule::SumoRounds:
      if (!gm.older.sumoGameCanResetRoundFlag) return;
      if (alive == 1) {
        gm.sumoGameRoundEnd(colourWord(*last));
      } else if (alive == 0) {
        // The last two went out in one step: nobody takes the round, and it starts again.
        for (const eng::Ref<MiniGamePlayer>& p : gm.older.slots)
          if (MiniGamePlayer* player = p.get()) player->resetSumoPlayer();
        gm.startIndicatorPlayer();
      }
      return;
    case Rule::LastOneLeft:
      if (alive <= 1 || timeUp) {
        if (timeUp) gm.timerFadeOutFunc();
        end(gm, alive == 1 ? colourWord(*last) : kDraw);
      }
      return;
    case Rule::TopScore: {
      if (!timeUp || !scores) return;
      gm.timerFadeOutFunc();
      std::string_view winner = kDraw;
      const int compared = std::min(present, scoredColours);
      for (int i = 0; i < compared; ++i) {
        bool strictlyBest = true;
        for (int j = 0; j < compared; ++j)
          if (j != i && (*scores)[std::size_t(j)] >= (*scores)[std::size_t(i)]) strictlyBest = false;
        if (strictlyBest) winner = colourWord(kSlots[std::size_t(i)]);
      }
      end(gm, winner);
      return;
    }
    case Rule::FirstPoint: {
      if (!scores) return;
      int scored = 0;
      std::optional<Slot> first;
      for (int i = 0; i < present; ++i)
        if ((*scores)[std::size_t(i)] > 0) {
          ++scored;
          first = kSlots[std::size_t(i)];
        }
      // Two in one step reached it together: neither was first.
      if (scored > 0 || timeUp) {
        if (timeUp && scored == 0) gm.timerFadeOutFunc();
        end(gm, scored == 1 ? colourWord(*first) : kDraw);
      }
      return;
    }
    case Rule::RunRace:
      if (gm.run.runGameInstaWin)
        end(gm, gm.run.runGameInstaWinName);
      else if (alive == 0)
        end(gm, kDraw);
      else
        gm.runGameRoundEnd();
      return;
  }
}

void ArenaReferee::end(GameController& gm, std::string_view winner) { gm.olderGameEnd(endWord, winner); }

}  // namespace game
