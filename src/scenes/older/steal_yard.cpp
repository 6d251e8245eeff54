#include "scenes/older/steal_yard.h"

#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/tween/animator.h"
#include "games/carry/steal_controller.h"
#include "games/carry/steal_mover.h"
#include "match/game_controller.h"

namespace scenes::older {
namespace {

constexpr float kOverTheHead = 3.3f;  // a carried thing rides over a standing figure

/// The model the family's start would otherwise lack: a copy of the template, as a respawn makes.
void presetModel(eng::Scene& scene, game::StealController& p) {
  eng::Object* dummy = p.DummySumoObject.get();
  if (!dummy) return;
  dummy->setActive(true);
  eng::Object& copy = scene.instantiate(*dummy, &p.object());
  dummy->setActive(false);
  copy.setName("SumoGuy");
  copy.setLocalScale(p.sumoGuyScale);
  copy.setLocalRotation(glm::quat(1, 0, 0, 0));
  copy.setLocalPosition(glm::vec3(0));
  p.lastCreatedDummySumo = copy.ref();
  p.a = copy.getRef<eng::Animator>();
}

}  // namespace

StealYard buildStealYard(eng::Scene& scene, StealRecipe recipe) {
  recipe.yard.objectName = "Steal";
  recipe.yard.sticks = true;
  recipe.yard.rule = game::ArenaReferee::Rule::TopScore;
  recipe.yard.addController = [](eng::Object& o) -> game::MiniGamePlayer& {
    auto& player = o.add<game::StealController>();
    o.add<game::StealMover>().player = o.getRef<game::StealController>();
    return player;
  };
  StealYard out;
  out.yard = buildYard(scene, recipe.yard);
  game::GameController& match = *out.yard.parts.match;
  out.yard.referee->scores = &match.older.steal_Score;
  for (game::Slot slot : game::kSlots) {
    const std::size_t i = std::size_t(game::index(slot));
    auto& p = dynamic_cast<game::StealController&>(*out.yard.players[i]);
    out.players[i] = &p;
    match.steal.Steal_C[i] = p.object().getRef<game::StealController>();
    scene.create("HudText", &p.object()).setLocalPosition({0, 1.2f, 0});
    presetModel(scene, p);
    if (recipe.carried) {
      eng::Object& head = scene.create("CarriedThing", &p.object());
      head.setLocalPosition({0, kOverTheHead, 0});
      recipe.carried(scene, head, slot);
      head.setActive(false);
      p.thisMoneyBag = head.ref();
    }
  }
  return out;
}

void setScorePoints(StealYard& yard, const std::array<eng::Object*, 4>& points) {
  for (game::StealController* p : yard.players) {
    if (!p) continue;
    if (points[1]) p->redScorePoint = points[1]->ref();
    if (points[2]) p->greenScorePoint = points[2]->ref();
    if (points[3]) p->yellowScorePoint = points[3]->ref();
  }
}

}  // namespace scenes::older
