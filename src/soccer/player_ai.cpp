/*
 * Drives the kick buttons of PlayerButtonControls with timed sequences. While cpuMode is on,
 * update() calls decide() each frame, which starts kickFunc when a watched footballer nears the
 * ball or when the previous kick has run out. A raised wait flag blocks decide(); startDelay,
 * startDelay_ and AI_TurnNormalMode lower it after an opening kick, and resetVariables raises it
 * again. Both chains run the same code, with `second` choosing flags and sequence names, so one
 * can be stopped without the other.
 */
#include "soccer/player_ai.h"

#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "soccer/main_script.h"
#include "soccer/player_button_controls.h"
#include "soccer/soccer_names.h"

namespace game {
namespace {

PlayerButtonControls* buttons(const eng::Scene& scene) {
  return soccer::findOn<PlayerButtonControls>(scene, soccer::kButtonsObject);
}

}  // namespace

void Player_AI::start() {
  canKick = canKick2 = canKick_ = canKick2_ = true;
  canJumpNow_ExternalFactor = true;
  auto ref = [this](std::string_view name) {
    eng::Object* o = scene().find(name);
    return o ? o->ref() : eng::Ref<eng::Object>{};
  };
  p1 = ref("BluePlayer2");
  p2 = ref("BluePlayer1");
  p3 = ref("RedPlayer2");
  p4 = ref("RedPlayer1");
  if (eng::Object* hub = scene().find(soccer::kHubObject)) m = hub->getRef<MainScript>();
  startWaitFlag = startWaitFlag_ = true;
}

// Depth does not count: 3 apart in x and 4 in y is 5, under 5.5, so near whatever the gap in z. A
// missing footballer or ball is never near.
bool Player_AI::near(const eng::Ref<eng::Object>& footballer) const {
  if (!footballer || !ballPoint) return false;
  const glm::vec3 a = footballer->position(), b = ballPoint->position();
  return glm::length(glm::vec2(a.x - b.x, a.y - b.y)) < kNearBall;
}

void Player_AI::update() {
  // Without a hub this is false, and the return below keeps m from being dereferenced further
  // down.
  cpuFlag = m && m->mode.cpuMode;
  eng::Object* ball = scene().find(soccer::kBallObject);
  ballPoint = ball ? ball->ref() : eng::Ref<eng::Object>{};
  if (!cpuFlag) return;
  decide(false);
  if (m->mode._cpuvscpumode) decide(true);
}

void Player_AI::decide(bool second) {
  bool& armed = second ? canKick2_ : canKick2;
  bool& free = second ? canKick_ : canKick;
  const bool waiting = second ? startWaitFlag_ : startWaitFlag;
  // The first chain watches the blue footballers and the second the red ones.
  const bool close = second ? (near(p3) || near(p4)) : (near(p1) || near(p2));
  const char* kick = second ? "kickFunc_" : "kickFunc";
  if (close && armed && !waiting) {
    // The changer raises armed again after 0.4 to 1 s, so a ball that stays close restarts the
    // kick at most once in that time.
    startSequence(second ? "canKick2Changer_" : "canKick2Changer", canKick2Changer(second));
    armed = false;
    stopSequence(kick);
    // A stopped kickFunc never reaches the line that raises free, so it is raised here by hand.
    free = true;
    startSequence(kick, kickFunc(second));
  } else if (free && !waiting) {
    // Reached with the ball far off too: free rises 1.1 to 2.9 s after a kick began (0.1 + 1.0 up
    // to 0.4 + 2.5), and the next one starts then.
    startSequence(kick, kickFunc(second));
  }
}

void Player_AI::pressTeam(bool blue, bool down) {
  PlayerButtonControls* b = buttons(scene());
  if (!b) return;
  if (blue)
    down ? b->twoplayersBlue_onebuttonmodeKickHold() : b->twoplayersBlue_onebuttonmodeKickRelease();
  else
    down ? b->twoplayersRed_onebuttonmodeKickHold() : b->twoplayersRed_onebuttonmodeKickRelease();
}

void Player_AI::pressComputer(bool down) {
  const eng::Store& store = *scene().services().store;
  // Offline the computer is red. Online it presses nothing until netStatus_ is NetVerified, then
  // blue for currentSide 0, red for 1 and neither for another value.
  if (store.getInt("isMultiplayer_") == 0) {
    pressTeam(false, down);
  } else if (store.getInt("isMultiplayer_") == 1 && store.getString("netStatus_") == "NetVerified") {
    const int side = store.getInt("currentSide");
    if (side == 0 || side == 1) pressTeam(side == 0, down);
  }
}

eng::Sequence Player_AI::kickFunc(bool second) {
  bool& free = second ? canKick_ : canKick;
  free = false;
  const eng::Store& store = *scene().services().store;
  const int tournament = store.getInt("isThisTournamentMatch");
  const bool offline = store.getInt("isMultiplayer_") == 0;
  if (!offline || ((tournament == 0 || tournament == 1) && canJumpNow_ExternalFactor)) pressComputer(true);
  co_await eng::seconds(scene().random().range(0.1f, 0.4f));
  pressComputer(false);
  if (m && m->flow.macBittimi) {
    pressTeam(false, false);
    pressTeam(true, false);
  }
  co_await eng::seconds(scene().random().range(1.0f, 2.5f));
  free = true;
}

eng::Sequence Player_AI::canKick2Changer(bool second) {
  co_await eng::seconds(scene().random().range(0.4f, 1.0f));
  (second ? canKick2_ : canKick2) = true;
}

// The opening kick: unlike kickFunc it asks neither for the tournament value nor for
// canJumpNow_ExternalFactor, and leaves the free flags alone.
eng::Sequence Player_AI::firstkickFunc() {
  pressComputer(true);
  co_await eng::seconds(scene().random().range(0.1f, 0.4f));
  pressComputer(false);
}

eng::Sequence Player_AI::startDelay(float /*ignored*/) {
  co_await eng::endOfFrame();
  stopSequence("kickFunc");
  const eng::Store& store = *scene().services().store;
  bool redTap = false;
  if (m && m->flow.sira_Red) {
    co_await eng::seconds(2.2f);
    // Online with the person on red the red button is theirs: the computer leaves it alone.
    const int side = store.getInt("currentSide");
    redTap = side != 1 && !(store.getInt("isMultiplayer_") == 1 && side == 0);
  } else {
    co_await eng::seconds(3);
  }
  if (redTap) {
    pressTeam(false, true);
    co_await eng::endOfFrame();
    pressTeam(false, false);
    co_await eng::seconds(0.5f);
    // Still held when this block ends; offline, the release in firstkickFunc lets it go.
    pressTeam(false, true);
    co_await eng::seconds(1);
  }
  if (!m || !m->mode.cpuMode) co_return;
  startSequence("firstkickFunc", firstkickFunc());
  co_await eng::seconds(2.5f);
  // Counting the waits, the first chain is let loose after about 6.2 s with the red tap (2.2 + 0.5
  // + 1 + 2.5) and 5.5 s when sira_Red is down (3 + 2.5).
  startWaitFlag = false;
}

eng::Sequence Player_AI::startDelay_(float /*ignored*/) {
  stopSequence("kickFunc_");
  // Read at once, where the first chain reads it a frame later.
  const bool redTurn = m && m->flow.sira_Red;
  const bool both = m && m->mode._cpuvscpumode;
  if (both) {
    // A blue kick-off has red tap and hold; a red one has blue do it, and rest 3 s after.
    const bool blue = redTurn;
    co_await eng::seconds(2.2f);
    pressTeam(blue, true);
    co_await eng::endOfFrame();
    pressTeam(blue, false);
    co_await eng::seconds(0.5f);
    pressTeam(blue, true);
    co_await eng::seconds(1);
    pressTeam(blue, false);
    if (blue) co_await eng::seconds(3);
  }
  // Outside computer-against-computer play no wait above has run and the chain ends here,
  // startWaitFlag_ untouched.
  if (!m || !m->mode.cpuMode || !m->mode._cpuvscpumode) co_return;
  startSequence("firstkickFunc_", firstkickFunc());
  co_await eng::seconds(1.5f);
  startWaitFlag_ = false;
}

void Player_AI::resetVariables() {
  // Any of these left running could press a button or lower a wait flag after the reset, in the
  // middle of the next kick-off.
  for (const char* name :
       {"startDelay", "defence_FirstRedAttackNum", "AI_TurnNormalMode", "firstkickFunc", "startDelay_",
        "defence_FirstRedAttackNum_", "AI_TurnNormalMode_", "firstkickFunc_"})
    stopSequence(name);
  for (bool blue : {true, true, false, false}) pressTeam(blue, false);
  canKick2_ = startWaitFlag_ = canKick = canKick2 = startWaitFlag = canKick_ = true;
}

void Player_AI::defence_FirstRedAttack() {
  startSequence("defence_FirstRedAttackNum", defence_FirstRedAttackNum(false));
}

void Player_AI::defence_FirstRedAttack_() {
  startSequence("defence_FirstRedAttackNum_", defence_FirstRedAttackNum(true));
}

eng::Sequence Player_AI::defence_FirstRedAttackNum(bool second) {
  // With the 2.5 s in AI_TurnNormalMode, the chain's wait ends 2.82 to 2.92 s after this starts.
  co_await eng::seconds(scene().random().range(0.32f, 0.42f));
  startSequence(second ? "AI_TurnNormalMode_" : "AI_TurnNormalMode", AI_TurnNormalMode(second));
}

eng::Sequence Player_AI::AI_TurnNormalMode(bool second) {
  if (!m || !m->mode.cpuMode || (second && !m->mode._cpuvscpumode)) co_return;
  startSequence(second ? "firstkickFunc_" : "firstkickFunc", firstkickFunc());
  co_await eng::seconds(2.5f);
  (second ? startWaitFlag_ : startWaitFlag) = false;
}

void Player_AI2::update() {
  // Nothing starts this chain's kick-off or defence, so its wait flag stays up and it never
  // presses; it only keeps its copy of the mode.
  cpuFlag = m && m->mode.cpuMode;
}

}  // namespace game
