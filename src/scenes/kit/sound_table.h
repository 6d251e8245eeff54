#pragma once
// The game's sounds: a recipe for every clip that the code names, and the two tunes.
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/synth.h"

namespace eng {
class Audio;
}

namespace scenes::kit {

/// Every one-shot and looped effect, by the name the code plays it by.
std::vector<std::pair<std::string, eng::Recipe>> soundRecipes();
/// The menu's tune, played as "menuLoop": calm.
eng::Song menuTune();
/// The matches' tune, played as "themeLoopSound": brisk.
eng::Song matchTune();
/// Hands the recipes and both tunes, under their clip names, to the engine's sound, and with a
/// device makes every clip at once.
void installSounds(eng::Audio& audio);

}  // namespace scenes::kit
