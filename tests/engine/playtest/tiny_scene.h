#pragma once
// A tiny scene with one of each thing the playtest reaches: a button, a long list, a text field,
// a stick on the Blue slot, a camera and objects, random draws, sounds, vibration, links and ads.
#include <memory>
#include <string>
#include <vector>

#include "playtest/playtest.h"

namespace eng::testing {

/// The tiny scene as scene 0, an empty second scene "other" and a panel's stage, "stage".
std::vector<SceneEntry> tinyScenes();
/// Registers the click sound that the tiny scene plays.
void setUpTiny(Engine& engine);

/// Playtest options for the tiny scenes, on a fixed clock and seed.
playtest::Options tinyOptions();

}  // namespace eng::testing
