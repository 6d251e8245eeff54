/*
 * Answers the ball's contacts: triggers become goals by object name, touches by the four
 * characters become kicks when kickAllowed() agrees, and walls push back. One index serves
 * kCharacters, Soccer_C and kSlots, so their orders must match for the right character's view and
 * stick to be tested. The goal flag belongs to the match's round; this code clears it and never
 * sets it.
 */
#include "games/soccer/template_soccer_ball.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/keys.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "match/game_controller.h"

namespace game {
namespace {

constexpr float kWidestField = 359.9999f;
constexpr std::array<std::string_view, 4> kCharacters{"Soccer_1", "Soccer_2", "Soccer_3", "Soccer_4"};

}  // namespace

bool soccerBall::IsLookingAtObject(const eng::Object& looker, glm::vec3 target, float fieldOfView) {
  // At a full 360 a target exactly behind would pass, since (1 + 1) x 90 equals half the field;
  // the cap keeps it just out.
  const float fov = std::min(fieldOfView, kWidestField);
  const glm::vec3 to = target - looker.position();
  // A zero vector normalises to nothing, which no field below 180 accepts.
  const glm::vec3 d = glm::length(to) > 0 ? glm::normalize(to) : glm::vec3(0);
  const glm::vec3 f = glm::normalize(looker.forward());
  // With a field of 120 the dot product must be at least 1/3, which admits targets up to about
  // 70.5 degrees off forward.
  return (1 - glm::dot(f, d)) * 90 <= fov * 0.5f;
}

void soccerBall::remapRefs(const eng::CloneMap& map) {
  map.remap(_ballShadow);
  map.remap(r);
  map.remap(GM);
}

void soccerBall::start() { r = object().getRef<eng::RigidBody>(); }

void soccerBall::update() {
  eng::Object* shadow = _ballShadow.get();
  if (!shadow) return;
  const glm::vec3 p = object().position();
  // The shift grows with height: a ball at (2, 3, 5) has its shadow at (0.05, 0.864, 5).
  shadow->setPosition({p.x - kShadowSlant * p.y, kShadowHeight, p.z});
}

void soccerBall::onTriggerEnter(eng::Collider& other) {
  GameController* match = GM.get();
  if (!match) return;
  // A reference, so that clearing it in the lambda below changes the match's own flag and blocks
  // further goals.
  bool& canGoal = match->round.soccerGameCanGoal;
  const std::string& name = other.object().name();
  auto goal = [&](std::string_view trigger, std::string_view scorer) {
    if (name != trigger || !canGoal) return;
    canGoal = false;
    if (calls.soccerGameRound) calls.soccerGameRound(scorer);
  };
  goal("redGoalTrigger", "Blue");
  goal("blueGoalTrigger", "Red");
}

bool soccerBall::kickAllowed(int slot) const {
  const GameController* match = GM.get();
  const eng::Object* character = match ? match->templateSoccer.Soccer_C[slot].get() : nullptr;
  if (!character || !IsLookingAtObject(*character, object().position(), angle)) return false;
  const bool pressed = scene().services().store->get(keys::of(kSlots[slot]).pressed()) == 1;
  // Blue is always a person; the others kick as bots whenever they face the ball.
  return pressed || (slot > 0 && match->flags.isAI);
}

void soccerBall::onCollisionEnter(const eng::Collision& contact) {
  eng::RigidBody* body = r.get();
  if (!contact.object || !body) return;
  const std::string& name = contact.object->name();
  const auto* const kicker = std::ranges::find(kCharacters, name);
  if (kicker != kCharacters.end()) {
    // The touch is heard even when the kick is then refused. The kick follows the character's
    // forward, not the point of contact.
    if (calls.playBallHitSound) calls.playBallHitSound();
    if (kickAllowed(static_cast<int>(kicker - kCharacters.begin())))
      body->addForce(kKickForce * contact.object->forward());
  }
  if (name == "wallCollider_") {
    if (calls.playBallHitCollideSound) calls.playBallHitCollideSound();
    body->addForce(kWallForce * object().inverseTransformPoint(contact.point));
  }
}

}  // namespace game
