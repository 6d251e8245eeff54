/*
 * Launches copies of a template from a circle round the centre and rolls them across. `rollRocks`
 * only creates them, at random intervals; `fixedUpdate` finds them by the template's name, moves
 * them and destroys them past the far side. It does not ask `stopped`, so rocks already under way
 * roll on after the game ends.
 */
#include "games/arena/rock_roller.h"

#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/physics/rigid_body.h"
#include "engine/scene/clock.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "match/game_controller.h"

namespace game {
namespace {

constexpr float kBeyond = 1.3f;             // a rock goes once this many start radii from the centre
constexpr std::string_view kSpin = "Spin";  // the rock's look, turned as it rolls

}  // namespace

void RockRoller::remapRefs(const eng::CloneMap& map) {
  map.remap(GM);
  map.remap(rockTemplate);
}

bool RockRoller::stopped() const {
  const GameController* gm = GM.get();
  return !gm || gm->olderGameOver(endWord) || gm->flags.gameController_GameOver;
}

void RockRoller::start() { startSequence("rollRocks", rollRocks()); }

eng::Sequence RockRoller::rollRocks() {
  eng::Random& random = scene().random();
  while (true) {
    co_await eng::seconds(random.range(interval.x, interval.y));
    const GameController* gm = GM.get();
    // An ended game, or no match controller, finishes the routine for good, while a game not yet
    // started only skips this turn. The wait stands at the top of the loop so that a skipped turn
    // still waits.
    if (stopped()) co_return;
    const eng::Object* original = rockTemplate.get();
    if (!gm || !gm->flags.GAMESTARTED_ || !original) continue;
    const float a = random.range(0.0f, glm::two_pi<float>());
    const glm::vec3 from = centre + glm::vec3(std::cos(a), 0, std::sin(a)) * startRadius;
    const glm::vec3 aim =
        centre + glm::vec3(random.range(-aimSpread, aimSpread), 0, random.range(-aimSpread, aimSpread));
    // The start and aim points must differ for this to have a direction: with the defaults the
    // start is 18 from the centre and the aim at most about 5.7.
    const glm::vec3 way = glm::normalize(glm::vec3(aim.x - from.x, 0, aim.z - from.z));
    eng::Object& rock = scene().instantiate(*original, from + glm::vec3(0, original->position().y, 0),
                                            glm::quatLookAt(-way, {0, 1, 0}));
    rock.setName(original->name());
    rock.setActive(true);
  }
}

void RockRoller::fixedUpdate() {
  // Every live copy rolls on along its forward direction, and goes once past the far side.
  const eng::Object* original = rockTemplate.get();
  if (!original) return;
  const float step = speed * eng::Clock::kPhysicsStep;
  for (eng::Object* rock : scene().findAll(original->name())) {
    if (rock == original || !rock->activeInHierarchy()) continue;
    const glm::vec3 at = rock->position() + rock->forward() * step;
    if (auto* body = rock->get<eng::RigidBody>())
      body->movePosition(at);
    else
      rock->setPosition(at);
    // Only the child turns, because turning the rock itself would change the forward direction it
    // travels along. The angle is in radians, so a full turn takes about 7.5 units.
    if (eng::Object* look = rock->findChild(kSpin))
      look->setLocalRotation(look->localRotation() * glm::angleAxis(step / 1.2f, glm::vec3(1, 0, 0)));
    const glm::vec3 off = at - centre;
    // Height is left out of the distance; with a start radius of 18 a rock goes beyond 23.4.
    if (glm::length(glm::vec2(off.x, off.z)) > startRadius * kBeyond) scene().destroy(*rock);
  }
}

}  // namespace game
