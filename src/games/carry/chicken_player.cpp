/*
 * Takes a hen out of the run on contact, hides it while it is carried and puts it back when the
 * carry ends. The hen's own isThisChickenGrabbed flag is what the catchers share: findTarget skips
 * a hen that has it set, onCollisionEnter refuses one, and onCarryEnded clears it. A delivery does
 * not hand over the carried hen; releaseChicken launches from the boat's prefab instead.
 */
#include "games/carry/chicken_player.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "games/carry/chicken_controller.h"
#include "match/game_controller.h"

namespace game {
namespace {

/// Each boat's chicken leaves its release point this far up, pushed once by this force.
constexpr glm::vec3 kLaunchLift{0, 2, 0};
constexpr std::array<glm::vec3, 4> kLaunchForce{{
    {-2250, 500, -2250},
    {2250, 500, 2250},
    {2500, 500, 2250},
    {2250, 500, 2250},
}};
constexpr float kTakeVolume = 0.5f;

}  // namespace

void ChickenPlayer::remapRefs(const eng::CloneMap& map) {
  ZoneCarrier::remapRefs(map);
  // Chickens_ is left out because start() clears it and fills it again from the scene.
  for (eng::Ref<eng::Object>& point : chickenReleasePoints) map.remap(point);
  map.remap(carriedChicken);
}

void ChickenPlayer::start() {
  ZoneCarrier::start();
  SumoLastPosition = SumoStartPosition;
  Chickens_.clear();
  for (eng::Object* hen : scene().findAllWithTag(carry::kChickenTag)) Chickens_.push_back(hen->ref());
}

void ChickenPlayer::reportPoint(GameController& gm, std::string_view colour) { gm.chickenGameRound(colour); }

void ChickenPlayer::releaseChicken(std::string_view colour) {
  const std::optional<Slot> zone = slotOf(colour);
  if (!zone) return;
  const std::size_t i = std::size_t(index(*zone));
  // One index picks the point, the prefab and the force: index 2 launches from 2 units above its
  // point with (2500, 500, 2250). Without a point nothing flies, yet the lock below still applies.
  if (const eng::Object* from = chickenReleasePoints[i].get())
    launch(chickenPrefabObj[i], from->position() + kLaunchLift, kLaunchForce[i]);
  lockAfterDelivery();
}

bool ChickenPlayer::findTarget() {
  const GameController* gm = match();
  if (!gm || !gm->flags.isAI) return false;
  // The first free hen in list order is chosen, not the nearest one.
  for (const eng::Ref<eng::Object>& hen : Chickens_) {
    eng::Object* o = hen.get();
    const ChickenController* c = o ? o->get<ChickenController>() : nullptr;
    if (c && !c->isThisChickenGrabbed) {
      thisPlayer_TargetChicken = hen;
      return true;
    }
  }
  return false;
}

void ChickenPlayer::onCollisionEnter(const eng::Collision& collision) {
  // The pick-up: a hen of the run, free, touched by a player that may take one now.
  if (!localGate() || !collision.object || !sumoActive || isStealDead || !mayTake()) return;
  eng::Object& hen = *collision.object;
  if (std::ranges::none_of(Chickens_, [&](const eng::Ref<eng::Object>& c) { return c.get() == &hen; }))
    return;
  auto* c = hen.get<ChickenController>();
  if (!c || c->isThisChickenGrabbed) return;
  c->isThisChickenGrabbed = true;
  carriedChicken = hen.ref();
  if (effectsOn()) play(c->sounds.grabChicken, kTakeVolume);
  hen.setActive(false);
  // Whoever was heading for it, the taker too, looks for another once it is free again.
  forgetTarget(hen);
  startCarrying();
}

void ChickenPlayer::onDeath() { SumoLastPosition = object().position(); }

void ChickenPlayer::onCarryEnded() {
  eng::Object* hen = carriedChicken.get();
  // Cleared before the check, so a second call finds no hen and cannot free one that another
  // player has since taken.
  carriedChicken = {};
  if (!hen) return;
  hen->setActive(true);
  if (auto* c = hen->get<ChickenController>()) c->isThisChickenGrabbed = false;
}

}  // namespace game
