#pragma once
// The curved ways that flying coins and XP stars take from the middle of the screen to their
// counter: eight shapes, each a few points bent by a little chance, in canvas units.
#include <vector>

#include <glm/glm.hpp>

namespace eng {
class Random;
}

namespace game {

constexpr int kFlyInShapes = 8;

/// The points after the start (the origin) for shape 0..7, ending at `end` laid flat (z = 0).
/// Another shape number flies straight to the end.
std::vector<glm::vec3> flyInPath(int shape, glm::vec3 end, eng::Random& random);

}  // namespace game
