// The older chicken boats and basketball hoops: a point for the colour of the boat or hoop, which
// is not always the colour of whoever delivered. Both run the same step on their own scores.
#include <array>

#include <fmt/format.h>

#include "common/keys.h"
#include "engine/audio/audio.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "games/arena/mini_game_player.h"
#include "match/badge_pop.h"
#include "match/game_controller.h"

namespace game {
namespace {

constexpr float kEndSoundVolume = 0.75f;  // the end's fanfare, played short at every point
constexpr std::array<const char*, 4> kTaunts{"Easy", ":D", "EZ PZ", "Hahaha"};

}  // namespace

void GameController::chickenGameRound(std::string_view Winner) {
  if (chicken.chickenGameOver || flags.gameController_GameOver) return;
  startSequence("chickenGameRoundNum", carryPointNum(&Older::chicken_Score, std::string(Winner)));
}

void GameController::basketballGameRound(std::string_view Winner) {
  if (gameOver.basketballGameOver || flags.gameController_GameOver) return;
  startSequence("basketballGameRoundNum", carryPointNum(&Older::basketball_Score, std::string(Winner)));
}

eng::Sequence GameController::carryPointNum(std::array<int, 4> Older::*field, std::string Winner) {
  std::array<int, 4>& scores = older.*field;
  if (const std::optional<Slot> slot = slotOf(Winner)) {
    const int i = index(*slot);
    ++scores[std::size_t(i)];
    if (eng::Object* badge = round.sumoScoreUIObects[std::size_t(i)].get()) popBadge(*badge, kPointFlash);
    if (MiniGamePlayer* scorer = older.slots[std::size_t(i)].get()) {
      scorer->playPointSound();
      if (scene().services().store->get(keys::effectToggleStatus) == 0)
        if (eng::AudioSource* source = scorer->st.get())
          source->playOneShot(end.endGameSound, kEndSoundVolume);
    }
    createHudTextsHumiliate(Winner,
                            kTaunts[std::size_t(scene().looksRandom().range(0, int(kTaunts.size())))]);
  }
  for (Slot slot : kSlots)
    if (eng::Object* o = round.sumoScoreUIObects[std::size_t(index(slot))].get())
      if (auto* label = o->get<eng::Label>())
        label->setText(fmt::to_string(scores[std::size_t(index(slot))]));
  co_return;
}

}  // namespace game
