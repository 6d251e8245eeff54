/*
 * Puts pickups on the pitch at random intervals and applies their effects for a limited time to
 * the ball, a team's players or its goal. When the ball enters a pickup, powerUps_Taken picks the
 * effect by the object's name and the team by lastHit, then calls powerUps_. Each effect is a
 * named sequence that changes something, waits and puts it back. Heads, jumps, freeze and basket
 * each record the affected team in familyTeam_, so a new effect can first restore the other team.
 * A stopped sequence never reaches its own restore, so the cancel methods do that work.
 */
#include "soccer/menu/power_ups.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "soccer/effect_controller.h"
#include "soccer/main_script.h"
#include "soccer/player_controller2.h"
#include "soccer/soccer_names.h"

namespace game {
namespace {

using soccer::Footballer;

// The team numbers the effects take. In familyTeam_ a -1 stands for no team.
constexpr int kRed = 0, kBlue = 1;
// 8800 serves twice: it is a keeper's normal jump and the other player's raised one. A raise takes
// a keeper from 8800 to 11500 and the other from 7600 to 8800.
constexpr float kPlayer1Jump = 8800, kPlayer2Jump = 7600, kRaisedKeeperJump = 11500;
constexpr float kSpawnX = 0.2f;
constexpr float kSpawnApart = 5;
// Indexes familyTeam_.
enum Family { kHeads, kJumps, kFreeze, kBasket };

/// A side's goal: its object, normal local scale and position.
struct Goal {
  std::string_view name;
  glm::vec3 scale, position;
};
constexpr Goal kBlueGoal{"Kale_Blue", {4.34f, 5, 4.705307f}, {0, 3.18f, -10.5f}};
constexpr Goal kRedGoal{"Kale_Red", {4.34f, 5, -4.705307f}, {0, 3.18f, 10.39f}};

/// A team's player 2, then player 1; none for a team that is neither.
std::vector<PlayerController2*> team(const eng::Scene& scene, int t) {
  // An unknown team gives an empty list, so the loops of the effects simply do nothing.
  if (t != kRed && t != kBlue) return {};
  const auto [striker, keeper] = t == kBlue ? std::pair{Footballer::BlueStriker, Footballer::BlueKeeper}
                                            : std::pair{Footballer::RedStriker, Footballer::RedKeeper};
  std::vector<PlayerController2*> out;
  for (Footballer f : {striker, keeper})
    if (PlayerController2* pc = footballerController(scene, f)) out.push_back(pc);
  return out;
}

bool isKeeper(const PlayerController2& pc) {
  const soccer::FootballerInfo* f = pc.footballer();
  return f && f->keeper;
}

// Part 1 of the physics parts is taken as the head. The size test covers a player whose parts are
// not filled in.
void setHead(PlayerController2& pc, float scale) {
  if (pc.physicsParts_.size() > 1 && pc.physicsParts_[1])
    pc.physicsParts_[1]->setLocalScale(glm::vec3(scale));
}

// The normal value comes from the player's role, not from a saved one, so it is right however many
// effects came before.
void setNormalJump(PlayerController2& pc) { pc.ziplama_factor = isKeeper(pc) ? kPlayer1Jump : kPlayer2Jump; }

// Height and y change together because a goal scaled about its position would otherwise leave its
// old footing. x and z stay at their normal values.
void setGoal(const eng::Scene& scene, const Goal& goal, float height, float y) {
  if (eng::Object* o = scene.find(goal.name)) {
    o->setLocalScale({goal.scale.x, height, goal.scale.z});
    o->setPosition({goal.position.x, y, goal.position.z});
  }
}

}  // namespace

void powerUps_::startpowerUpSpawn() { startSequence("powerUpGenerator", powerUpGenerator()); }

void powerUps_::stoppowerUpSpawn() {
  stopSequence("powerUpGenerator");
  deleteCurrentPowerUps();
  // Clears the memory of the last draws, so the first round of the next run accepts any kind.
  randYellowLast = randRedLast = randGreenLast = randlastSpawnLocation = -1;
  lastSpawnLocation = glm::vec3(0);
}

void powerUps_::deleteCurrentPowerUps() {
  // A pickup that was taken is destroyed in onTriggerEnter but stays in this list, hence the test
  // of each reference.
  for (const eng::Ref<eng::Object>& p : currentPowerUpList)
    if (p) scene().destroy(*p);
  currentPowerUpList.clear();
}

eng::Sequence powerUps_::powerUpGenerator() {
  eng::Random& rnd = scene().random();
  co_await eng::seconds(rnd.range(4.0f, 12.0f));
  SpawnLocation = {kSpawnX, rnd.range(1.0f, 7.0f), rnd.range(-7.0f, 7.0f)};
  if (randlastSpawnLocation == -1) {
    lastSpawnLocation = SpawnLocation;
    randlastSpawnLocation = 0;
  } else {
    while (glm::distance(SpawnLocation, lastSpawnLocation) <= kSpawnApart)
      SpawnLocation = {kSpawnX, rnd.range(1.0f, 7.0f), rnd.range(-7.0f, 7.0f)};
  }
  // Draws again until the index differs from the last one of that colour. The count must be at
  // least 2 or the loop could not end; with 2 the yellow index simply alternates. All three
  // colours are drawn each round though only one is used, so the rule holds between draws, and the
  // same kind can still appear twice running.
  auto draw = [&rnd](int& kind, int& last, int count) {
    kind = rnd.range(0, count);
    while (last != -1 && kind == last) kind = rnd.range(0, count);
    last = kind;
  };
  draw(randYellow, randYellowLast, 2);
  draw(randRed, randRedLast, 6);
  draw(randGreen, randGreenLast, 6);
  // The kinds of each colour, by the index drawn.
  static constexpr std::array<int, 2> kYellow{0, 1};
  // The numbers index both templates and kKindNames, so those two must keep the same order. Red
  // with a draw of 2 gives kind 7.
  static constexpr std::array<int, 6> kRedKinds{3, 4, 7, 9, 10, 13};
  static constexpr std::array<int, 6> kGreenKinds{2, 5, 6, 8, 11, 12};
  const int colour = rnd.range(0, 3);
  const int kind = colour == 0   ? kYellow[std::size_t(randYellow)]
                   : colour == 1 ? kRedKinds[std::size_t(randRed)]
                                 : kGreenKinds[std::size_t(randGreen)];
  // An empty template skips the pickup for this round; the timer still goes on.
  if (const eng::Ref<eng::Object>& t = templates[std::size_t(kind)]) {
    eng::Object& p = scene().instantiate(*t, SpawnLocation, eng::eulerToQuat({0, 0, 90}));
    // onTriggerEnter finds the effect by this name, so kKindNames has to agree with the names
    // tested there.
    p.setName(std::string(kKindNames[std::size_t(kind)]));
    if (auto* s = soccer::findOnTag<effectController>(scene(), soccer::kEffectSourceTag)) s->playPopInst();
    p.setActive(true);
    currentPowerUpList.push_back(p.ref());
  }
  // The next round starts under the same name, which lets stoppowerUpSpawn end the cycle in any
  // round.
  startSequence("powerUpGenerator", powerUpGenerator());
}

// Ends every running effect. The spawn timer and the pickups on the pitch are left to
// stoppowerUpSpawn.
void powerUps_::fullReset() {
  cancelHeadMeasures();
  cancelBasketMeasures();
  cancelPlayerJumpEffect();
  cancelPlayerFreeze();
  cancelBallMeasures();
}

void powerUps_::cancelHeadMeasures() {
  stopSequence("powerUp_PlayerHeadIncrease");
  stopSequence("powerUp_PlayerHeadDecrease");
  familyTeam_[kHeads] = -1;
  // All four players are reset without asking which team was affected; a head already at 1 is
  // unchanged.
  for (Footballer f :
       {Footballer::RedStriker, Footballer::RedKeeper, Footballer::BlueStriker, Footballer::BlueKeeper})
    if (PlayerController2* pc = footballerController(scene(), f)) setHead(*pc, 1);
}

void powerUps_::cancelBasketMeasures() {
  stopSequence("powerUp_BasketIncrease");
  stopSequence("powerUp_BasketDecrease");
  familyTeam_[kBasket] = -1;
  eng::Tweens* tweens = scene().services().tweens;
  for (const Goal& goal : {kBlueGoal, kRedGoal}) {
    eng::Object* o = scene().find(goal.name);
    if (!o) continue;
    // With tweens the goals glide back over half of resetTimer; without them they are set at once.
    if (tweens) {
      tweens->scale(*o, goal.scale, resetTimer * 0.5f);
      tweens->moveLocal(*o, goal.position, resetTimer * 0.5f);
    } else {
      o->setLocalScale(goal.scale);
      o->setLocalPosition(goal.position);
    }
  }
}

void powerUps_::cancelPlayerJumpEffect() {
  stopSequence("powerUp_PlayerJumpIncrease");
  stopSequence("powerUp_PlayerJumpDecrease");
  familyTeam_[kJumps] = -1;
  for (Footballer f :
       {Footballer::RedStriker, Footballer::BlueStriker, Footballer::RedKeeper, Footballer::BlueKeeper})
    if (PlayerController2* pc = footballerController(scene(), f)) setNormalJump(*pc);
}

void powerUps_::cancelPlayerFreeze() {
  stopSequence("powerUp_PlayerFreeze");
  familyTeam_[kFreeze] = -1;
  for (Footballer f :
       {Footballer::RedStriker, Footballer::RedKeeper, Footballer::BlueStriker, Footballer::BlueKeeper})
    if (PlayerController2* pc = footballerController(scene(), f)) pc->unfreezePlayer();
}

void powerUps_::cancelBallMeasures() {
  stopSequence("powerUp_BallSmaller");
  stopSequence("powerUp_BallBigger");
  object().setLocalScale(BallnormalVector3);
}

// Must run before the new effect starts, since that overwrites familyTeam_ and the other team
// would then keep its change for good. The same team needs no restore because the new effect
// replaces its values. Any family name other than the first three counts as the basket.
void powerUps_::restoreOtherTeam(std::string_view family, int t) {
  const Family f = family == "heads"    ? kHeads
                   : family == "jumps"  ? kJumps
                   : family == "freeze" ? kFreeze
                                        : kBasket;
  const int running = familyTeam_[f];
  if (running == -1 || running == t) return;
  for (PlayerController2* pc : team(scene(), running)) {
    if (f == kHeads) setHead(*pc, 1);
    if (f == kJumps) setNormalJump(*pc);
    if (f == kFreeze) pc->unfreezePlayer();
  }
  if (f == kBasket && (running == kRed || running == kBlue)) {
    const Goal& goal = running == kBlue ? kBlueGoal : kRedGoal;
    setGoal(scene(), goal, goal.scale.y, goal.position.y);
  }
}

// The twin is the opposite effect on the same property. Left running, its restore would cut the
// new effect short: heads enlarged at 0 s and shrunk at 4 s would return to normal at 10 s instead
// of 14 s.
void powerUps_::runAlone(const char* name, const char* twin, eng::Sequence run) {
  stopSequence(name);
  stopSequence(twin);
  startSequence(name, std::move(run));
}

void powerUps_::ballBig() {
  runAlone("powerUp_BallBigger", "powerUp_BallSmaller", ballScale(BallbigVector3, 10));
}

void powerUps_::ballSmall() {
  runAlone("powerUp_BallSmaller", "powerUp_BallBigger", ballScale(BallsmallVector3, 5));
}

eng::Sequence powerUps_::ballScale(glm::vec3 scale, float seconds) {
  object().setLocalScale(scale);
  co_await eng::seconds(seconds);
  object().setLocalScale(BallnormalVector3);
}

void powerUps_::PlayerHeadIncrease(int t) {
  restoreOtherTeam("heads", t);
  runAlone("powerUp_PlayerHeadIncrease", "powerUp_PlayerHeadDecrease", heads(t, 2.5f));
}

void powerUps_::PlayerHeadDecrease(int t) {
  restoreOtherTeam("heads", t);
  runAlone("powerUp_PlayerHeadDecrease", "powerUp_PlayerHeadIncrease", heads(t, 0.5f));
}

eng::Sequence powerUps_::heads(int t, float scale) {
  familyTeam_[kHeads] = t;
  for (PlayerController2* pc : team(scene(), t)) setHead(*pc, scale);
  co_await eng::seconds(10);
  // The team is looked up again after the wait rather than kept across it, so a player who left
  // the scene meanwhile is not touched.
  for (PlayerController2* pc : team(scene(), t)) setHead(*pc, 1);
  familyTeam_[kHeads] = -1;
}

void powerUps_::PlayerJumpIncrease(int t) {
  restoreOtherTeam("jumps", t);
  runAlone("powerUp_PlayerJumpIncrease", "powerUp_PlayerJumpDecrease", jumps(t, true));
}

void powerUps_::PlayerJumpDecrease(int t) {
  restoreOtherTeam("jumps", t);
  runAlone("powerUp_PlayerJumpDecrease", "powerUp_PlayerJumpIncrease", jumps(t, false));
}

eng::Sequence powerUps_::jumps(int t, bool increase) {
  familyTeam_[kJumps] = t;
  // From normal values a decrease gives a keeper 4400 and the other player 3800. The end sets the
  // normal jump again instead of doubling.
  for (PlayerController2* pc : team(scene(), t))
    pc->ziplama_factor =
        increase ? (isKeeper(*pc) ? kRaisedKeeperJump : kPlayer1Jump) : pc->ziplama_factor / 2;
  co_await eng::seconds(7.5f);
  for (PlayerController2* pc : team(scene(), t)) setNormalJump(*pc);
  familyTeam_[kJumps] = -1;
}

void powerUps_::PlayerFreeze(int t) {
  restoreOtherTeam("freeze", t);
  // Freeze has no opposite, so only its own earlier run is stopped, and a second freeze starts its
  // 3 s afresh.
  stopSequence("powerUp_PlayerFreeze");
  startSequence("powerUp_PlayerFreeze", freeze(t));
}

eng::Sequence powerUps_::freeze(int t) {
  familyTeam_[kFreeze] = t;
  for (PlayerController2* pc : team(scene(), t)) pc->freezePlayer();
  co_await eng::seconds(3);
  for (PlayerController2* pc : team(scene(), t)) pc->unfreezePlayer();
  familyTeam_[kFreeze] = -1;
}

void powerUps_::PlayerBasketIncrease(int t) {
  restoreOtherTeam("basket", t);
  runAlone("powerUp_BasketIncrease", "powerUp_BasketDecrease", basket(t, true));
}

void powerUps_::PlayerBasketDecrease(int t) {
  restoreOtherTeam("basket", t);
  runAlone("powerUp_BasketDecrease", "powerUp_BasketIncrease", basket(t, false));
}

eng::Sequence powerUps_::basket(int t, bool bigger) {
  // An unknown team would fall through to the red goal on the next line; this flag keeps both the
  // change and the restore from touching it.
  const bool known = t == kRed || t == kBlue;
  const Goal& goal = t == kBlue ? kBlueGoal : kRedGoal;
  if (known) {
    familyTeam_[kBasket] = t;
    setGoal(scene(), goal, bigger ? 6.812943f : 2.881067f, bigger ? 4.35f : 1.83f);
  }
  co_await eng::seconds(bigger ? 5.0f : 7.5f);
  if (known) {
    setGoal(scene(), goal, goal.scale.y, goal.position.y);
    familyTeam_[kBasket] = -1;
  }
}

// Taking one.

void powerUps_Taken::start() {
  if (eng::Object* hub = scene().find(soccer::kHubObject)) m = hub->getRef<MainScript>();
  if (eng::Object* ball = scene().find(soccer::kBallObject)) u = ball->getRef<powerUps_>();
}

void powerUps_Taken::onTriggerEnter(eng::Collider& other) {
  // Only the ball takes a pickup, and only in a match with power-ups on.
  if (!m || !m->mode.powerUps || other.object().name() != soccer::kBallObject || !u) return;
  if (auto* s = soccer::findOnTag<effectController>(scene(), soccer::kEffectSourceTag)) s->playPopTake();
  if (m->objects.takenObj) {
    eng::Object& fx =
        scene().instantiate(*m->objects.takenObj, other.object().position(), glm::quat(1, 0, 0, 0));
    fx.setActive(true);
  }
  const std::string& name = object().name();
  // Yellow kinds act on the ball itself, so they need no last touch. A yellow pickup with an
  // unknown name stays on the pitch.
  if (thisPowerUp == "yellow") {
    if (name == "YELLOWpowerupballBiggerObj")
      u->ballBig();
    else if (name == "YELLOWpowerupballSmallerObj")
      u->ballSmall();
    else
      return;
    scene().destroy(object());
    return;
  }
  if (thisPowerUp != "green" && thisPowerUp != "red") return;
  // Each kind: the effect and whom it serves, as the team for a red and for a blue last touch.
  using Effect = void (powerUps_::*)(int);
  struct Row {
    std::string_view name;
    Effect effect;
    bool own;
  };
  static constexpr std::array<Row, 12> kRows{{
      {"GREENpowerupPlayerJumpIncrease", &powerUps_::PlayerJumpIncrease, true},
      {"GREENpowerupPlayerOppFreeze", &powerUps_::PlayerFreeze, false},
      {"GREENpowerupBasketOwnDecrease", &powerUps_::PlayerBasketDecrease, true},
      {"GREENpowerupBasketOppIncrease", &powerUps_::PlayerBasketIncrease, false},
      {"GREENpowerupHeadOwnIncrease", &powerUps_::PlayerHeadIncrease, true},
      {"GREENpowerupHeadOppDecrease", &powerUps_::PlayerHeadDecrease, false},
      {"REDpowerupPlayerJumpDecrease", &powerUps_::PlayerJumpDecrease, true},
      {"REDpowerupPlayerOwnFreeze", &powerUps_::PlayerFreeze, true},
      {"REDpowerupBasketOppDecrease", &powerUps_::PlayerBasketDecrease, false},
      {"REDpowerupBasketOwnIncrease", &powerUps_::PlayerBasketIncrease, true},
      {"REDpowerupHeadOppIncrease", &powerUps_::PlayerHeadIncrease, true},
      {"REDpowerupHeadOwnDecrease", &powerUps_::PlayerHeadDecrease, true},
  }};
  const std::string_view prefix = thisPowerUp == "green" ? "GREEN" : "RED";
  for (const Row& row : kRows) {
    // The name must also carry the pickup's own colour; otherwise no row matches and it is not
    // removed.
    if (row.name != name || !row.name.starts_with(prefix)) continue;
    const int own = u->lastHit == "red" ? 0 : 1;
    // After a blue touch, own is 1, so a row marked false goes to 1 - 1 = 0, the red team. With no
    // touch recorded the pickup is used up without an effect.
    if (u->lastHit == "red" || u->lastHit == "blue") (u.get()->*row.effect)(row.own ? own : 1 - own);
    scene().destroy(object());
    return;
  }
}

}  // namespace game
