/*
 * Reacts to contacts of the object named "Top" and ignores all others. A zone cuts the ball's
 * speed on entry, and a bumper adds a force to it and turns red. Both then lower a flag that their
 * next contact checks, and a timed sequence raises it again after a second.
 */
#include "soccer/flat/flat_pitch.h"

#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "soccer/effect_controller.h"
#include "soccer/soccer_names.h"

namespace game {
namespace {

constexpr std::string_view kBall = "Top";  // "ball"
constexpr float kSlowing = 3.6f;           // the zone divides the ball's velocity by it
constexpr float kZonePause = 1, kBumperPause = 1;
constexpr glm::vec2 kThrow{260, 350};  // from the left bumper; mirrored from the right one
constexpr int kBumperClips = 4;

}  // namespace

void areaEffector::onTriggerEnter2D(eng::Collider2D& other) {
  if (other.object().name() != kBall) return;
  const std::string& zone = object().name();
  const bool right = zone == "areaEffectorRight";
  if (!right && zone != "areaEffectorLeft") return;
  // The zone's own name picks its pair of flags. These are references to members, not to locals,
  // so the pause can still raise the flag after this call has returned.
  bool& effect = right ? rightEffect : leftEffect;
  bool& armed = right ? rightFirstHit_inNewRound : leftFirstHit_inNewRound;
  if (!effect) return;
  if (!armed) {
    armed = true;  // the first entry only arms the zone
    return;
  }
  startSequence(right ? "rightHit" : "leftHit", pause(effect));
  // Both components shrink alike, so the direction stays: a velocity of (7.2, -3.6) becomes (2,
  // -1).
  if (eng::Object* ball = scene().find(kBall))
    if (auto* body = ball->get<eng::RigidBody2D>()) body->setVelocity(body->velocity() / kSlowing);
}

eng::Sequence areaEffector::pause(bool& effect) {
  effect = false;
  co_await eng::seconds(kZonePause);
  effect = true;
}

void shooterShoot::start() { paint(greenColor); }

void shooterShoot::onCollisionEnter2D(const eng::Collision2D& c) {
  // A contact during the pause is dropped whole: no sound, no throw and no new pause.
  if (c.object->name() != kBall || !canShoot) return;
  if (auto* fx = soccer::findOn<effectController>(scene(), soccer::kEffectSourceTag))
    for (int i = 0; i < kBumperClips; ++i) fx->PotayaCarpma();
  if (c.body) {
    const bool left = object().name() == "shooterLeft";
    c.body->addForce({left ? kThrow.x : -kThrow.x, kThrow.y});
  }
  paint(redColor);
  startSequence("shoot", shoot());
}

eng::Sequence shooterShoot::shoot() {
  canShoot = false;
  co_await eng::seconds(kBumperPause);
  paint(greenColor);
  canShoot = true;
}

void shooterShoot::paint(glm::vec4 colour) {
  eng::Object* sprite = object().findChild("New Sprite");
  if (auto* look = sprite ? sprite->get<eng::MeshRenderer>() : nullptr) look->material.colour = colour;
}

}  // namespace game
