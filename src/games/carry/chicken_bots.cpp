// The bots' targets on the carry maps: a random chicken or bundle, the pen's drop point once a hand
// holds one, and letting go near that drop point.
#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "games/carry/chicken_controller.h"
#include "match/game_controller.h"
#include "ragdoll/hand_contact.h"
#include "ragdoll/rokav_controller.h"

namespace game {
namespace {

constexpr float kDropDistance = 3.5f;  // a bot lets go this near its drop point
constexpr float kStealPickLock = 5;    // the steal bots' per-frame pick rests this long

eng::Object* pick(eng::Scene& scene, const std::vector<eng::Ref<eng::Object>>& from) {
  if (from.empty()) return nullptr;
  return from[static_cast<std::size_t>(scene.random().range(0, static_cast<int>(from.size())))].get();
}

}  // namespace

RokavController* ChickenController::botRagdoll() const {
  const GameController* gm = GM.get();
  if (!gm || !isTracker()) return nullptr;
  for (int i = 1; i < 4; ++i)
    if (object().name() == carry::trackerName(i)) {
      RokavController* bot = gm->players[i].get();
      return bot && bot->botMode_234Players ? bot : nullptr;
    }
  return nullptr;
}

void ChickenController::goBase() {
  if (RokavController* bot = botRagdoll()) bot->thisPlayer_nextTarget = thisReleasePoint;
}

void ChickenController::findNewTarget() {
  if (classicGrabblingMode) {
    findNewGrabbleInstant();
    startSequence("findNewGrabble_", findNewGrabble_());
  } else {
    findNewChickenInstant();
    startSequence("findNewChicken", findNewChicken());
  }
}

void ChickenController::findNewChickenInstant() {
  if (RokavController* bot = botRagdoll())
    if (eng::Object* chicken = pick(scene(), Chickens_)) bot->thisPlayer_nextTarget = chicken->ref();
}

void ChickenController::findNewGrabbleInstant() {
  if (RokavController* bot = botRagdoll())
    if (eng::Object* bundle = pick(scene(), Grabbles_)) bot->thisPlayer_nextTarget = bundle->ref();
}

eng::Sequence ChickenController::findNewChicken() {
  co_await eng::seconds(chickenRunStraigtTime);
  chickenRunStraigtTime = 5;
  if (!botRagdoll()) co_return;
  findNewChickenInstant();
  co_await eng::seconds(chickenRunStraigtTime);
}

eng::Sequence ChickenController::findNewGrabble_() {
  co_await eng::seconds(chickenRunStraigtTime);
  chickenRunStraigtTime = 5;
  if (!botRagdoll()) co_return;
  findNewGrabbleInstant();
  co_await eng::seconds(chickenRunStraigtTime);
}

void ChickenController::dropAtPen() {
  RokavController* bot = botRagdoll();
  if (!bot || !(isThisPlayer_GotChicken_Left || isThisPlayer_GotChicken_Right)) return;
  const eng::Object* ownTracker = bot->thisChickenPlayerObject.get();
  const ChickenController* own = ownTracker ? ownTracker->get<ChickenController>() : nullptr;
  const eng::Object* drop = own ? own->thisReleasePoint.get() : nullptr;
  if (!drop || glm::distance(object().position(), drop->position()) > kDropDistance) return;
  for (bool left : {true, false}) {
    bool& got = left ? isThisPlayer_GotChicken_Left : isThisPlayer_GotChicken_Right;
    // The let-go reports back and clears the record; a copy keeps the hand for the call.
    const eng::Ref<HandContact> hand = left ? _handContact_Left : _handContact_Right;
    if (!hand || !got) continue;
    got = false;
    hand->releaseObject();
  }
}

void ChickenController::stealTargetRule() {
  if (findNewTargetForAIinUpdate) return;
  const RokavController* bot = botRagdoll();
  const eng::Object* target = bot ? bot->thisPlayer_nextTarget.get() : nullptr;
  if (!target || target->name() == carry::kBundleName) return;
  findNewGrabbleInstant();
  findNewTargetForAIinUpdate = true;
  startSequence("findNewTargetForAIinUpdateNum", findNewTargetForAIinUpdateNum());
}

eng::Sequence ChickenController::findNewTargetForAIinUpdateNum() {
  co_await eng::seconds(kStealPickLock);
  findNewTargetForAIinUpdate = false;
}

std::vector<eng::Ref<eng::Object>> ChickenController::findAllObjectsNamed(std::string_view name) {
  // Renames each one found so that the next search finds the next, then gives the names back.
  std::vector<eng::Object*> found;
  while (eng::Object* o = scene().find(name)) {
    o->setName(fmt::format("{}{}", name, found.size()));
    found.push_back(o);
  }
  std::vector<eng::Ref<eng::Object>> list(found.size());
  for (std::size_t k = found.size(); k-- > 0;) {
    list[k] = found[k]->ref();
    found[k]->setName(std::string(name));
  }
  return list;
}

}  // namespace game
