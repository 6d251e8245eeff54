// The Steal object's start-up and the knock-out bot's choice of prey.
#include "games/carry/steal_controller.h"

#include <array>

#include "common/keys.h"
#include "common/slots.h"
#include "engine/platform/store.h"
#include "engine/scene/scene.h"
#include "match/game_controller.h"
#include "ragdoll/rokav_controller.h"

namespace game {
namespace {

constexpr std::string_view kKnockOut = "_234Players_Map_10_KnockOut";
constexpr float kPickInterval = 1.5f;

}  // namespace

void StealController::awake() {
  // The older types' bots start from here too; on the live maps only the run-away bot does.
  if (storedGameType() == "_234Players_Map_6_RunAway" && storedPlayerCount() == 1 &&
      (thisPlayerColor == "Red" || thisPlayerColor == "Green" || thisPlayerColor == "Yellow"))
    startSequence("AI__", AI__(0));
}

void StealController::start() {
  mode_ = modeOf(storedGameType());
  if (mode_ != Mode::Live) {
    startFamily();
    return;
  }
  lastDirectionsFor_AI_Player_2 = lastDirectionsFor_AI_Player_3 = lastDirectionsFor_AI_Player_4 =
      glm::vec2(0);
  SumoStartPosition = SumoLastPosition = object().position();
  SumoStartRotation = object().rotation();
  // Every colour runs the pick loop, whatever the number of people; the pick itself sorts out who
  // may change a target.
  if (storedGameType() == kKnockOut) {
    knockOut_AI_FindNewTarget();
    startSequence("knockOut_AI_FindNewTargetNum", knockOut_AI_FindNewTargetNum());
  }
}

void StealController::remapRefs(const eng::CloneMap& map) {
  MiniGamePlayer::remapRefs(map);
  map.remap(thisController);
  for (eng::Ref<eng::Object>* ref :
       {&thisMoneyBag, &thisPlayer_TargetCash, &thisPlayer_TargetWood, &redScorePoint, &greenScorePoint,
        &yellowScorePoint, &thisSeedSource, &FireWood_Prefab, &FX_Explosion_Smoke, &exitBus, &_4Flashers,
        &_BackLights, &mainGiftPack, &currentCarryingRescue, &thisMoneyBagRescue, &thisChefHudObj})
    map.remap(*ref);
  for (eng::Ref<eng::Object>& fire : woodFireParticle_) map.remap(fire);
  for (auto* meals : {&thisDummyMeals, &thisMoneyBagMeals, &Big_Meals})
    for (eng::Ref<eng::Object>& o : *meals) map.remap(o);
  for (auto& numbers : Big_MealNumbers)
    for (eng::Ref<eng::Object>& o : numbers) map.remap(o);
  for (auto* list : {&Woods_, &Seeds_, &SeedSources_, &RescueGuys_})
    for (eng::Ref<eng::Object>& o : *list) map.remap(o);
}

eng::Sequence StealController::knockOut_AI_FindNewTargetNum() {
  co_await eng::seconds(kPickInterval);
  if (storedGameType() != kKnockOut) co_return;
  knockOut_AI_FindNewTarget();
  startSequence("knockOut_AI_FindNewTargetNum", knockOut_AI_FindNewTargetNum());
}

void StealController::knockOut_AI_FindNewTarget() {
  GameController* gm = GM.get();
  if (storedGameType() != kKnockOut || !gm || gm->handOver.playerCount != 1) return;
  const std::optional<Slot> own = slotOf(thisPlayerColor);
  if (!own || *own == Slot::Blue) return;

  // The other three in slot order. The search runs forward from a random start and does not wrap,
  // so a late start may miss a living opponent and fall back on the centre.
  std::array<Slot, 3> candidates{};
  int n = 0;
  for (Slot s : kSlots)
    if (s != *own) candidates[n++] = s;
  eng::Object* target = nullptr;
  for (int i = scene().random().range(0, 3); i < 3 && !target; ++i) {
    const RokavController* prey = gm->players[index(candidates[i])].get();
    // The prey's pelvis: its top-level object stays where it spawned.
    if (prey && prey->isPlayerAlive) target = prey->Rokav_Parts[Root].get();
  }
  if (!target) target = scene().find(kFallbackTarget);
  if (RokavController* bot = gm->players[index(*own)].get(); bot && target)
    bot->thisPlayer_nextTarget = target->ref();
}

std::string StealController::storedGameType() const {
  const eng::Store* store = scene().services().store;
  return store ? store->get(keys::gameType) : std::string();
}

int StealController::storedPlayerCount() const {
  const eng::Store* store = scene().services().store;
  return store ? store->get(keys::playerCount) : 0;
}

}  // namespace game
