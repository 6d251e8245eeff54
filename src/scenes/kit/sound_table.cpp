#include "scenes/kit/sound_table.h"

#include <algorithm>
#include <string_view>

#include "engine/audio/audio.h"
#include "scenes/kit/sound_helpers.h"

namespace scenes::kit {
namespace {

/// Names under which parts of the game play a clip of the table that fits them: (name, clip).
constexpr std::pair<std::string_view, std::string_view> kAliases[] = {
    {"gameClickSound", "buttonClick"},  // a press in a game with bots
    // The older mini games' players: a bump, a step, a point and a knock-out.
    {"sumoHitSumo", "hit"},
    {"sumoWalkSound", "footstep"},
    {"scoreSumoSound", "score"},
    {"hitHurtSound", "death"},
    // The one-button tanks and ships: the shot, the wreck, the engine (a loop, which their step
    // loop plays end to end) and a kill.
    {"tankFiring", "tankShot"},
    {"tankBlownUp", "explosion"},
    {"tankWalkSound", "engineLoop"},
    {"scoreTankSound", "score"},
    {"boostSound", "swoosh"},  // a runner's speed boost
    // A derby car that a chainsaw cuts up.
    {"derbyCarBlow", "explosion"},
    // A taxi's passenger climbing in.
    {"customerPickSound", "grab"},
    // The steal family: a pick-up, the coins of a sack lost to a van, a log or a balloon taken,
    // a balloon rising, a campfire flaring, and the whistles and net that nothing plays yet.
    {"cashSound", "cashRustle"},
    {"coinSpending", "goldCoin"},
    {"takeWoodSound", "grab"},
    {"popSound", "popBurst"},
    {"fireIncreaseSound", "swoosh"},
    {"scoreSoccerWistleSound", "whistle"},
    {"scoreSoccerWistleEndSound", "whistle"},
    {"scoreGoalNetSound", "goalNet"},
    // The restaurant's chefs: a new order, its countdown, a lost point; and a meal taken.
    {"dongSound", "serviceBell"},
    {"timerSound", "tick"},
    {"hurtSound", "scoreNeg"},
    {"mealTakenSound", "grab"},
    // The tap contests: a pump of the balloon, and its pop. A lost tug of war sounds as the
    // restaurant's lost point (`hurtSound`).
    {"swooshSound", "swoosh"},
    {"boomBalloonSound", "popBurst"},
};

}  // namespace

std::vector<std::pair<std::string, eng::Recipe>> soundRecipes() {
  sound::Recipes recipes;
  sound::addInterfaceSounds(recipes);
  sound::addMatchSounds(recipes);
  sound::addActionSounds(recipes);
  sound::addPropSounds(recipes);
  sound::addVoiceSounds(recipes);
  for (const auto& [name, clip] : kAliases) {
    const auto same = std::find_if(recipes.begin(), recipes.end(),
                                   [&clip = clip](const auto& r) { return r.first == clip; });
    if (same == recipes.end()) continue;
    eng::Recipe copy = same->second;  // before the table grows under it
    recipes.emplace_back(std::string(name), std::move(copy));
  }
  sound::addBoardSounds(recipes);
  return recipes;
}

void installSounds(eng::Audio& audio) {
  audio.setRecipes(soundRecipes());
  audio.setSong("menuLoop", menuTune());
  audio.setSong("themeLoopSound", matchTune());
  // Rendering the tunes and the crowd takes a few hundred milliseconds: with sound, start it all
  // now on other threads rather than in the frame that first plays them. Silent, the lengths are
  // all that matter and each clip is made when first asked for.
  if (audio.hasDevice()) audio.prepare();
}

}  // namespace scenes::kit
