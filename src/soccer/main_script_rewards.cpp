// The hub's gold and XP rewards: the gold lands at once and a stream of coins flies to the
// counter; the XP goes to the level bar with a burst of XP sprites along the same paths.
#include <array>
#include <vector>

#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "match/gold_animation.h"
#include "match/level.h"
#include "match/widget_tweens.h"
#include "soccer/effect_controller.h"
#include "soccer/main_script.h"
#include "soccer/soccer_names.h"

namespace game {
namespace {

constexpr glm::vec3 kFlightEnd{500, 290, 0};
constexpr float kCoinEvery = 0.25f, kCoinFlight = 1, kXpFlight = 1.5f;

/// One of the eight flight paths from the origin to the counter; each first steps a little
/// away from the start, then curves to the end.
std::vector<glm::vec3> flightPath(eng::Random& rnd) {
  auto u = [&rnd](float a, float b) { return rnd.range(a, b); };
  const int path = rnd.range(0, 8);
  std::vector<glm::vec3> points;
  auto first = [&](float x0, float x1, float y0, float y1) {
    const float x = u(x0, x1);
    points.push_back({x, u(y0, y1), 0});
  };
  switch (path) {
    case 0:
      first(-10, 10, 90, 110);
      points.push_back({180, 290, 0});
      break;
    case 1:
      first(-80, -60, 60, 80);
      points.insert(points.end(), {{-60, 210, 0}, {175, 260, 0}});
      break;
    case 2:
      first(-110, -90, -10, 10);
      points.insert(points.end(), {{-150, 180, 0}, {110, 270, 0}});
      break;
    case 3:
      first(-80, -60, -80, -60);
      points.insert(points.end(), {{-60, -210, 0}, {175, -260, 0}});
      break;
    case 4:
      first(-10, 10, -110, -90);
      points.push_back({180, -290, 0});
      break;
    case 5:
      first(60, 80, 60, 80);
      break;
    case 6:
      first(90, 110, -10, 10);
      break;
    default:
      first(60, 80, -80, -60);
      points.push_back({320, 0, 0});
      break;
  }
  points.push_back(kFlightEnd);
  return points;
}

}  // namespace

void MainScript::GoldVer(int AltinMiktari, glm::vec3 /*ilkPozisyon*/, glm::vec3 /*sonPozisyon*/,
                         int animasyondakiAltinGorselSayisi) {
  startSequence(CoShowTweenMotion1(AltinMiktari, animasyondakiAltinGorselSayisi));
}

void MainScript::XpVer(float xpMiktari, glm::vec3 /*levelPozisyon*/, int animasyondakiXpGorselSayisi) {
  startSequence(XpNum(xpMiktari, animasyondakiXpGorselSayisi));
}

void MainScript::flyReward(const eng::Object& prefab, float seconds) {
  eng::Object* root = scene().find("UI Root");
  eng::Object& sprite = scene().instantiate(prefab, root);
  sprite.setActive(true);
  if (auto* w = sprite.get<eng::Widget>()) {
    w->alpha = 0;
    fadeWidget(scene(), *w, 1, 0.25f);
  }
  sprite.setLocalPosition({0, 0, 0});
  sprite.setLocalScale({1, 1, 1});
  scene().destroy(sprite, seconds);
  if (eng::Tweens* tweens = scene().services().tweens)
    tweens->path(sprite, flightPath(scene().looksRandom()), seconds, true, {.ease = eng::Ease::InOutSine});
}

eng::Sequence MainScript::CoShowTweenMotion1(int coin, int coins) {
  co_await eng::seconds(0.5f);
  if (eng::Object* source = scene().find(soccer::kEffectSourceTag))
    if (auto* s = source->get<effectController>()) s->bigwingold();
  eng::Store& store = *scene().services().store;
  store.setInt("currentGold_", store.getInt("currentGold_") + coin);
  for (int sent = 0; sent < coins; ++sent) {
    co_await eng::seconds(kCoinEvery);
    if (objects.coinPrefab1) flyReward(*objects.coinPrefab1, kCoinFlight);
  }
  if (ga) ga->GoldTextUpdate();
}

eng::Sequence MainScript::XpNum(float xp, int sprites) {
  co_await eng::seconds(0.15f);
  if (l) l->xpHandler(xp);
  for (int k = 0; k < sprites; ++k)
    if (objects.xpPrefab1) flyReward(*objects.xpPrefab1, kXpFlight);
}

}  // namespace game
