#include "games/vehicles/push_race_car.h"

#include "common/slots.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "match/game_controller.h"
#include "ragdoll/rokav_controller.h"

namespace game {
namespace {

/// Sets a position through the body when there is one, so that the physics sees it.
void placeAt(eng::Object& o, glm::vec3 p) {
  if (auto* body = o.get<eng::RigidBody>())
    body->setPosition(p);
  else
    o.setPosition(p);
}

}  // namespace

void PushCarsController2::awake() {
  startPos = object().position();
  const eng::Object* player = thisPlayer.get();
  const RokavController* rokav = player ? player->get<RokavController>() : nullptr;
  thisPlayerRoot = rokav ? rokav->Rokav_Parts[Root] : eng::Ref<eng::Object>();
  if (eng::Object* root = thisPlayerRoot.get()) startPosRoot = root->position();
}

void PushCarsController2::remapRefs(const eng::CloneMap& map) {
  map.remap(GM);
  map.remap(thisPlayer);
  map.remap(thisPlayerRoot);
}

void PushCarsController2::update() {
  // Every frame, before GO and after the end too; the velocities are left as they are.
  const glm::vec3 car = object().position();
  placeAt(object(), {car.x, car.y, startPos.z});
  if (eng::Object* root = thisPlayerRoot.get()) {
    const glm::vec3 r = root->position();
    placeAt(*root, {r.x, r.y, startPosRoot.z});
  }
}

void PushCarsController2::onTriggerEnter(eng::Collider& other) {
  GameController* gm = GM.get();
  if (!gm || other.object().name() != kFinish || gm->flags.gameController_GameOver) return;
  // Before GO there is no timer to turn into the banner; the match still ends.
  gm->timerFadeOutFunc();
  gm->_GameController_GameEndFunction(thisPlayerColor);
  for (Slot slot : kSlots) gm->clickTutorialDead(colourWord(slot));
}

}  // namespace game
