#include "scenes/kit/sound_table.h"

#include "engine/audio/audio.h"
#include "scenes/kit/sound_helpers.h"

namespace scenes::kit {

std::vector<std::pair<std::string, eng::Recipe>> soundRecipes() {
  sound::Recipes recipes;
  sound::addInterfaceSounds(recipes);
  sound::addMatchSounds(recipes);
  sound::addActionSounds(recipes);
  sound::addPropSounds(recipes);
  return recipes;
}

void installSounds(eng::Audio& audio) {
  audio.setRecipes(soundRecipes());
  audio.setSong("menuLoop", menuTune());
  audio.setSong("themeLoopSound", matchTune());
}

}  // namespace scenes::kit
