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
  sound::addVoiceSounds(recipes);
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
