#pragma once
// The curved ways that flying coins and XP stars take from the middle of the screen to their
// counter: eight shapes, each a few points bent by a little chance, in canvas units; and the
// launch of one sprite along one of them, which the menu and the match share.
#include <vector>

#include <glm/glm.hpp>

namespace eng {
class Object;
class Random;
class Scene;
}  // namespace eng

namespace game {

constexpr int kFlyInShapes = 8;

/// The points after the start (the origin) for shape 0..7, ending at `end` laid flat (z = 0).
/// Another shape number flies straight to the end.
std::vector<glm::vec3> flyInPath(int shape, glm::vec3 end, eng::Random& random);

/// One flying sprite: an active copy of `prefab` under `root`, at its origin, that fades in, takes
/// a random shape to `end` (in the root's space) over a second and is gone after it.
void launchFlyIn(eng::Scene& scene, const eng::Object& prefab, eng::Object& root, glm::vec3 end);

}  // namespace game
