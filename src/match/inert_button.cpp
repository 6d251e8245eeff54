#include "match/inert_button.h"

#include "engine/ui/controls.h"
#include "engine/ui/sprite.h"

namespace game {
namespace {

constexpr glm::vec4 kInertColour{1, 1, 1, 120 / 255.0f};

}  // namespace

void makeButtonInert(eng::Scene& scene, eng::Object& button) {
  if (auto* press = button.get<eng::Button>()) {
    // Off at once, so that a touch in this frame cannot land; gone at the end of it.
    press->clickArea = false;
    scene.destroy(*press);
  }
  if (auto* look = button.get<eng::Sprite>()) look->colour = kInertColour;
}

}  // namespace game
