#include "match/fly_in_paths.h"

#include "engine/scene/object.h"
#include "engine/scene/random.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/widget.h"

namespace game {
namespace {

constexpr float kFlight = 1, kSpriteLife = 1, kFadeIn = 0.25f;

}  // namespace

std::vector<glm::vec3> flyInPath(int shape, glm::vec3 end, eng::Random& random) {
  auto r = [&](float a, float b) { return random.range(a, b); };
  const glm::vec3 e{end.x, end.y, 0};
  switch (shape) {
    case 0:  // up, over to the right
      return {{r(-10, 10), r(90, 110), 0}, {180, 290, 0}, e};
    case 1:  // a loop out to the upper left
      return {{r(-80, -60), r(60, 80), 0}, {-60, 210, 0}, {175, 260, 0}, e};
    case 2:  // wide left, then up and over
      return {{r(-110, -90), r(-10, 10), 0}, {-150, 180, 0}, {110, 270, 0}, e};
    case 3:  // a dip to the lower left
      return {{r(-80, -60), r(-80, -60), 0}, {-60, -210, 0}, {175, -260, 0}, e};
    case 4:  // down and round
      return {{r(-10, 10), r(-110, -90), 0}, {180, -290, 0}, e};
    case 5:  // up and right, nearly straight
      return {{r(60, 80), r(60, 80), 0}, e};
    case 6:  // out to the right
      return {{r(90, 110), r(-10, 10), 0}, e};
    case 7:  // low right, then back up
      return {{r(60, 80), r(-80, -60), 0}, {320, 0, 0}, e};
    default:
      return {e};
  }
}

void launchFlyIn(eng::Scene& scene, const eng::Object& prefab, eng::Object& root, glm::vec3 end) {
  eng::Object& sprite = scene.instantiate(prefab, &root);
  sprite.setActive(true);
  sprite.setLocalPosition(glm::vec3(0));
  sprite.setLocalRotation(glm::quat(1, 0, 0, 0));
  sprite.setLocalScale(glm::vec3(1));
  scene.destroy(sprite, kSpriteLife);
  eng::Tweens* tweens = scene.services().tweens;
  if (!tweens) return;
  if (sprite.get<eng::Widget>()) {
    eng::Ref<eng::Widget> widget = sprite.getRef<eng::Widget>();
    tweens->value(
        sprite.ref(), [widget] { return widget ? widget->alpha : 0.0f; },
        [widget](float a) {
          if (widget) widget->alpha = a;
        },
        1, kFadeIn, {.time = eng::TimeBase::Real, .kind = "alpha"});
  }
  // A look, so it draws from the looks' source. The canvas draws no rotation, so the sprite is
  // not turned along the way.
  const int shape = scene.looksRandom().range(0, kFlyInShapes);
  tweens->path(sprite, flyInPath(shape, end, scene.looksRandom()), kFlight, false,
               {.ease = eng::Ease::InOutSine});
}

}  // namespace game
