// The steal family's bots: each run aims the bot at what it should fetch, or, while it carries,
// at where it delivers, by writing its colour's stick and its last direction; the scene's mover
// walks it there.
#include <array>

#include "common/keys.h"
#include "common/slots.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/store.h"
#include "engine/scene/scene.h"
#include "games/carry/steal_controller.h"
#include "match/game_controller.h"

namespace game {
namespace {

using Mode = StealController::Mode;

constexpr std::array<float, 3> kBotForce{45, 50, 55};         // strengths 0, 1, 2
constexpr std::array<float, 3> kRestaurantForce{60, 65, 70};  // the waiters hurry
constexpr float kLookMin = 0.6f, kLookMax = 1.25f;            // before each act, and before a delivery
constexpr float kSearchMin = 0.5f, kSearchMax = 1;
constexpr float kAfterMin = 0.5f, kAfterMax = 1.25f;
constexpr float kRestMin = 0.1f, kRestMax = 0.4f;

/// What a bot fetches: a pick-up set with the scene (A, and the restaurant's D), the first free
/// wood or balloon (B), or the first unreached seed spot (C).
enum class Fetch { Given, Wood, Seed };

Fetch fetchOf(Mode mode) {
  switch (mode) {
    case Mode::Camping:
    case Mode::PopABalloon:
      return Fetch::Wood;
    case Mode::Seed:
      return Fetch::Seed;
    default:
      return Fetch::Given;
  }
}

/// The first entry of a list that still exists and is free by its mark (or has none) becomes the
/// target; none found leaves the old target.
template <class Mark, class Free>
bool takeFirst(const std::vector<eng::Ref<eng::Object>>& list, eng::Ref<eng::Object>& target, Free free) {
  for (const eng::Ref<eng::Object>& entry : list)
    if (eng::Object* o = entry.get())
      if (const Mark* mark = o->get<Mark>(); !mark || free(*mark)) {
        target = entry;
        return true;
      }
  return false;
}

}  // namespace

glm::vec2 StealController::botDirection() const {
  switch (slot().value_or(Slot::Blue)) {
    case Slot::Red:
      return lastDirectionsFor_AI_Player_2;
    case Slot::Green:
      return lastDirectionsFor_AI_Player_3;
    case Slot::Yellow:
      return lastDirectionsFor_AI_Player_4;
    default:
      return glm::vec2(0);
  }
}

eng::Object* StealController::scorePoint() const {
  switch (slot().value_or(Slot::Blue)) {
    case Slot::Red:
      return redScorePoint.get();
    case Slot::Green:
      return greenScorePoint.get();
    case Slot::Yellow:
      return yellowScorePoint.get();
    default:
      return nullptr;
  }
}

void StealController::steerToward(const eng::Object& target) {
  const std::optional<Slot> s = slot();
  if (!s || *s == Slot::Blue) return;
  const eng::RigidBody* body = m_Rigidbody.get();
  const glm::vec3 from = body ? body->position() : object().position();
  const glm::vec3 way = target.position() - from;
  if (glm::length(way) < 1e-4f) return;
  const glm::vec3 d = glm::normalize(way);
  eng::Store& store = *scene().services().store;
  const keys::SlotKeys& k = keys::of(*s);
  store.set(k.stickX(), d.x);
  store.set(k.stickY(), d.z);
  const glm::vec2 flat{d.x, d.z};
  if (*s == Slot::Red) lastDirectionsFor_AI_Player_2 = flat;
  if (*s == Slot::Green) lastDirectionsFor_AI_Player_3 = flat;
  if (*s == Slot::Yellow) lastDirectionsFor_AI_Player_4 = flat;
}

bool StealController::Find_UngrabbedWood() {
  const GameController* gm = match();
  if ((mode_ != Mode::Camping && mode_ != Mode::PopABalloon) || !isBotSlot() || !gm || !gm->flags.isAI)
    return false;
  return takeFirst<woodenController>(first().Woods_, thisPlayer_TargetWood,
                                     [](const woodenController& w) { return !w.isThisWoodenGrabbed; });
}

bool StealController::Find_UnreachedSeed() {
  const GameController* gm = match();
  if (!isBotSlot() || !gm || !gm->flags.isAI) return false;
  return takeFirst<seedSourceController>(first().Seeds_, thisPlayer_TargetWood,
                                         [](const seedSourceController& s) { return !s.isThisSeedAlive; });
}

eng::Sequence StealController::AI_() {
  eng::Random& random = scene().random();
  const GameController* gm = match();
  const bool gate =
      localGate() && alive() && gm && gm->flags.isAI && isBotSlot() && gm->flags.GAMESTARTED_ && !gameOver();
  if (gate) {
    co_await eng::seconds(random.range(kLookMin, kLookMax));
    const auto& force = mode_ == Mode::Restaurant ? kRestaurantForce : kBotForce;
    soccerPlayerForceFactor = force[std::size_t(botStrength())];
    const Fetch fetch = fetchOf(mode_);
    if (isStealGotMoney) {
      co_await eng::seconds(random.range(kLookMin, kLookMax));
      if (const eng::Object* point = scorePoint()) steerToward(*point);
    } else if (fetch == Fetch::Given) {
      if (const eng::Object* target = thisPlayer_TargetCash.get()) steerToward(*target);
    } else {
      if (!thisPlayer_TargetWood) {
        co_await eng::seconds(random.range(kSearchMin, kSearchMax));
        if (fetch == Fetch::Seed)
          Find_UnreachedSeed();
        else
          Find_UngrabbedWood();
      }
      if (const eng::Object* target = thisPlayer_TargetWood.get()) steerToward(*target);
    }
    co_await eng::seconds(fetch == Fetch::Given
                              ? storedWait("const_Bot_RandomFactor_0_5", "const_Bot_RandomFactor_1_25")
                              : random.range(kAfterMin, kAfterMax));
  }
  co_await eng::seconds(random.range(kRestMin, kRestMax));
  startSequence("AI_", AI_());
}

}  // namespace game
