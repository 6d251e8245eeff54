/*
 * Builds the yard the steal scenes share on top of the general one. buildStealYard fills in the
 * family's part of the recipe, lets buildYard make the players, then goes through the slots to
 * register each player with the match and hang the carried thing over its head. setScorePoints
 * comes after it, since it writes into the players that buildStealYard returns.
 */
#include "scenes/older/steal_yard.h"

#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "games/carry/steal_controller.h"
#include "games/carry/steal_mover.h"
#include "match/game_controller.h"

namespace scenes::older {
namespace {

constexpr float kOverTheHead = 3.3f;  // a carried thing rides over a standing figure

}  // namespace

// The recipe is a copy because it is changed here: whatever a caller set for the object name,
// sticks, rule or controller is overwritten.
StealYard buildStealYard(eng::Scene& scene, StealRecipe recipe) {
  const float grow = recipe.figureScale;
  recipe.yard.bodySize *= grow;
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
  // The referee holds a pointer into the match, so it sees the scores as they change.
  out.yard.referee->scores = &match.older.steal_Score;
  for (game::Slot slot : game::kSlots) {
    const std::size_t i = std::size_t(game::index(slot));
    auto& p = dynamic_cast<game::StealController&>(*out.yard.players[i]);
    out.players[i] = &p;
    match.steal.Steal_C[i] = p.object().getRef<game::StealController>();
    scene.create("HudText", &p.object()).setLocalPosition({0, 1.2f * grow, 0});
    p.sumoGuyScale *= grow;
    for (eng::Object* marker : {p.arrowIndicatorObj.get(), p.shadowIndicatorObj.get()})
      if (marker) {
        // Only the height of the offset grows: at a figureScale of 2, {1, 0.5, 0} becomes {1, 1,
        // 0}.
        marker->setLocalPosition(marker->localPosition() * glm::vec3(1, grow, 1));
        marker->setLocalScale(marker->localScale() * grow);
      }
    p.makeModelCopy();  // the family's start makes none, and a respawn replaces this one
    if (recipe.carried) {
      eng::Object& head = scene.create("CarriedThing", &p.object());
      head.setLocalPosition({0, kOverTheHead * grow, 0});
      head.setLocalScale(glm::vec3(grow));
      recipe.carried(scene, head, slot);
      head.setActive(false);
      p.thisMoneyBag = head.ref();
    }
  }
  return out;
}

// A null player or point is skipped and leaves the earlier target in place.
void setScorePoints(StealYard& yard, const std::array<eng::Object*, 4>& points) {
  for (game::StealController* p : yard.players) {
    if (!p) continue;
    if (points[1]) p->redScorePoint = points[1]->ref();
    if (points[2]) p->greenScorePoint = points[2]->ref();
    if (points[3]) p->yellowScorePoint = points[3]->ref();
  }
}

}  // namespace scenes::older
