/*
 * Works out the corner pens of a walled yard and builds the parts that depend on them. The
 * geometry all comes from one sign pair per slot, so pens, triggers and drop points agree on which
 * corner belongs to whom. Walls and triggers need only the scene and the yard. Trackers and the
 * hint write into the match and its players, so buildMatch has to run before them.
 */
#include "scenes/maps/carry_yard.h"

#include <fmt/format.h>

#include "common/slots.h"
#include "engine/physics/collider.h"
#include "engine/ui/label.h"
#include "games/carry/chicken_controller.h"
#include "match/game_controller.h"
#include "ragdoll/rokav_controller.h"
#include "ragdoll/rokav_rig.h"
#include "scenes/kit/widget_kit.h"

namespace scenes::carry {
namespace {

constexpr float kWallThickness = 4;  // thick, so that no flung body passes through
constexpr float kLidHeight = 16;
constexpr float kPenTriggerHeight = 7;
constexpr glm::vec2 kHintAt{0, 250};
/// The drop point lies this far (in pen sides) from the pen's middle towards its back corner.
constexpr float kDropDepth = 0.3f;

}  // namespace

// The table is in slot order, and slot must be 0 to 3, as it is used as an index without a check.
glm::vec2 Yard::cornerSign(int slot) const {
  constexpr std::array<glm::vec2, 4> kSigns{glm::vec2{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  return kSigns[static_cast<std::size_t>(slot)];
}

glm::vec3 Yard::penCentre(int slot) const {
  const glm::vec2 s = cornerSign(slot);
  // The y of the sign and of half both run along z. With half {20, 16} and pens of 8, slot 0 lies
  // at (+16, +12) from the yard's centre, its outer sides flush with the walls.
  return centre + glm::vec3(s.x * (half.x - penSide / 2), 0, s.y * (half.y - penSide / 2));
}

glm::vec3 Yard::dropPoint(int slot) const {
  const glm::vec2 s = cornerSign(slot);
  // For a pen of 8 the point moves 2.4 along each axis towards the corner, which leaves 1.6 to the
  // walls.
  return penCentre(slot) + glm::vec3(s.x, 0, s.y) * (penSide * kDropDepth);
}

eng::Object& solid(eng::Scene& scene, const std::string& name, glm::vec3 centre, glm::vec3 size) {
  eng::Object& o = scene.create(name);
  o.setStatic(true);
  o.setPosition(centre);
  o.add<eng::BoxCollider>(size);
  return o;
}

void wallIn(eng::Scene& scene, const Yard& yard, const std::string& wallName, float height, bool lid) {
  const glm::vec3 c = yard.centre;
  const float t = kWallThickness, y = c.y + height / 2;
  // Both lengths take in the wall thickness at either end, so the walls overlap at the corners and
  // leave no gap there. A half width of 20 gives 48.
  const float wide = 2 * (yard.half.x + t), deep = 2 * (yard.half.y + t);
  // Half the thickness is added outwards, so the inner face lies exactly on the yard's edge: at
  // half.y = 16 the wall fills 16 to 20.
  solid(scene, wallName, {c.x, y, c.z + yard.half.y + t / 2}, {wide, height, t});
  solid(scene, wallName, {c.x, y, c.z - yard.half.y - t / 2}, {wide, height, t});
  solid(scene, wallName, {c.x + yard.half.x + t / 2, y, c.z}, {t, height, deep});
  solid(scene, wallName, {c.x - yard.half.x - t / 2, y, c.z}, {t, height, deep});
  if (lid) solid(scene, "yardLid", {c.x, c.y + kLidHeight + t / 2, c.z}, {wide, t, deep});
}

std::array<eng::Object*, 4> penTriggers(eng::Scene& scene, const Yard& yard) {
  std::array<eng::Object*, 4> pens{};
  for (game::Slot slot : game::kSlots) {
    const int i = game::index(slot);
    eng::Object& pen = scene.create(fmt::format("Release_Trigger_{}", game::colourWord(slot)));
    pen.setStatic(true);
    // Raised by half its height, so that the volume stands on the floor and does not reach below
    // it.
    pen.setPosition(yard.penCentre(i) + glm::vec3(0, kPenTriggerHeight / 2, 0));
    pen.add<eng::BoxCollider>(glm::vec3(yard.penSide, kPenTriggerHeight, yard.penSide)).setTrigger(true);
    pens[static_cast<std::size_t>(i)] = &pen;
  }
  return pens;
}

std::array<game::ChickenController*, 4> addTrackers(eng::Scene& scene, const match::MatchParts& parts,
                                                    const Yard& yard, bool bundles) {
  std::array<game::ChickenController*, 4> trackers{};
  for (game::Slot slot : game::kSlots) {
    const int i = game::index(slot);
    game::RokavController& player = *parts.players[static_cast<std::size_t>(i)];
    eng::Object& drop = scene.create(fmt::format("{}DropPoint", game::lowerWord(slot)));
    // At pelvis height, because the tracker measured against it hangs under the pelvis. The two
    // then differ mainly across the floor and not in height.
    drop.setPosition(yard.dropPoint(i) + glm::vec3(0, game::kPelvisHeight, 0));
    // Under the moving pelvis, so that its position is the player's.
    eng::Object& tracker = scene.create(game::carry::trackerName(i), &player.part(game::Root));
    tracker.setLayer(player.object().layer());
    auto& c = tracker.add<game::ChickenController>();
    c.classicGrabblingMode = bundles;
    c.GM = parts.match->object().getRef<game::GameController>();
    c.thisReleasePoint = drop.ref();
    player.thisChickenPlayerObject = tracker.ref();
    // A bot without a target runs straight on: it starts for its own pen.
    player.thisPlayer_nextTarget = drop.ref();
    // The wiring goes both ways: the tracker knows the match and its drop point, while the player
    // and the match each keep a reference to the tracker. The match's list is in slot order.
    parts.match->chicken.Chicken_C[static_cast<std::size_t>(i)] = tracker.getRef<game::ChickenController>();
    trackers[static_cast<std::size_t>(i)] = &c;
  }
  return trackers;
}

void addHint(eng::Scene& scene, const match::MatchParts& parts, const std::string& key) {
  eng::Label& hint = kit::label(scene, parts.ui, "infoGameTrick", "", kHintAt, 44, {880, 64});
  // The label is made with empty text and gets its words through the key, so callers pass a text
  // key and not the sentence itself.
  hint.setKey(key);
  hint.colour = glm::vec4(1, 1, 1, 0);  // the match fades it in after GO
  parts.match->settings.gameTrickOpen = true;
}

}  // namespace scenes::carry
