// The older game types that no menu starts: the sumo round, and the end of each such game. Each
// type ends through a row of one table (the game word, its flag, its gold, its counter), on the
// plain road of a live match's end with a few fixed differences: its own flag instead of the
// match's, no sparkles and no camera turn, and the bots and the timer left to the game.
#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "common/keys.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/device.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/animator.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "games/arena/mini_game_player.h"
#include "games/arena/run_controller.h"
#include "games/arena/soccer_controller.h"
#include "match/badge_pop.h"
#include "match/game_controller.h"
#include "match/widget_tweens.h"

namespace game {
namespace {

using namespace std::string_view_literals;

// Multiplies settings.timeScale instead of replacing it: with a match scale of 1 the end runs at
// 0.25, with 1.2 at 0.3.
constexpr float kSlowMotion = 0.25f;  // of the match's time scale
// Counted in slowed time: at a match scale of 1 this game second takes four real seconds, because
// the clock runs at a quarter.
constexpr float kSlowMotionTime = 1;  // game seconds
constexpr float kPanelFadeTime = 0.7f;
constexpr float kEndXp = 0.05f;
constexpr float kSumoRoundPause = 0.75f;
constexpr float kAfterGoal = 1.5f;
// World position that soccerGameRoundNum gives to both the ball's body and its object after each
// goal.
constexpr glm::vec3 kTemplateKickOff{-57.3232f, 2.39f, -90};
constexpr float kBallSoundGap = 0.1f;
// Compared for equality, which works because a round adds a single point: a score passes through
// exactly 3 on its way up.
constexpr int kSumoWins = 3;
constexpr float kRunCameraDelay = 1;      // game seconds after the runners set off
constexpr float kRunCameraTravel = 1000;  // along -x

/// What an end does besides the common steps.
enum class Extra {
  None,
  TimerOff,    // run-away, knock-out: the timer stops after a colour's banner
  TwoTeams,    // soccer, hockey: only Blue's, Red's and the draw's banners
  Runner,      // the runners stop, the winner cheers, the run camera halts
  PushTeams,   // the losing team of the push race falls (slots 1 and 3 against 2 and 4)
  PullLosers,  // the three losers fall
  Basketball,  // the basketball's own end sound
};

// One row of the end table. The flag is a pointer to member, so a constant table can name a field
// of the controller's gameOver without having a controller; it is applied as gameOver.*flag.
struct OlderEnd {
  std::string_view word;
  bool GameController::OlderGameOver::*flag;  // null: the chickens' flag, kept with them
  int gold;
  bool controlsOut;
  std::string_view playedKey;
  Extra extra = Extra::None;
  bool vibrates = false;  // the push members shake the device at the end
};

using G = GameController::OlderGameOver;
// The size is part of the type. A row too many does not compile, while a row too few leaves a
// blank one whose empty word olderEndOf would match, so change the 30 together with the rows.
// Several words share a flag: after a taxi end, olderGameOver answers true for racing, parking and
// trucks as well.
constexpr std::array<OlderEnd, 30> kOlderEnds{{
    {"warShips", &G::warShipsGameOver, 25, false, "warShipPlayedCount"},
    {"tank", &G::tankGameOver, 25, false, "tanksPlayedCount"},
    {"combat", &G::combatGameOver, 25, false, "combatPlayedCount"},
    {"shootingRange", &G::combatGameOver, 25, false, "shootingRangePlayedCount"},
    {"sumo", &G::sumoGameOver, 25, false, "sumoPlayedCount"},
    {"runAway", &G::runAwayGameOver, 25, true, "runAwayPlayedCount", Extra::TimerOff},
    {"knockOut", &G::knockOutGameOver, 10, false, "knockOutPlayedCount", Extra::TimerOff},
    {"soccer", &G::soccerGameOver, 25, true, "soccerPlayedCount", Extra::TwoTeams},
    {"hockey", &G::soccerGameOver, 25, true, "hockeyPlayedCount", Extra::TwoTeams},
    {"steal", &G::stealGameOver, 25, true, "stealMoneyPlayedCount"},
    {"restaurant", &G::stealGameOver, 25, true, "restaurantPlayedCount"},
    {"giftPack", &G::stealGameOver, 25, true, "giftPackPlayedCount"},
    {"street", &G::stealGameOver, 25, true, "streetPlayedCount"},
    {"wreckedShip", &G::stealGameOver, 25, true, "wreckedShipPlayedCount"},
    {"popABalloon", &G::stealGameOver, 25, true, "popABalloonPlayedCount"},
    {"seed", &G::stealGameOver, 25, true, "seedPlayedCount"},
    {"chicken", nullptr, 25, true, "chickenPlayedCount"},
    {"basketball", &G::basketballGameOver, 25, true, "basketballPlayedCount", Extra::Basketball},
    {"run", &G::runGameOver, 25, false, "runPlayedCount", Extra::Runner},
    {"pushCars", &G::pushCarsGameOver, 15, false, "pushCarsPlayedCount", Extra::PushTeams, true},
    {"pullTheRope", &G::pushCarsGameOver, 15, false, "pullTheRopePlayedCount", Extra::PullLosers, true},
    {"pumpUp", &G::pushCarsGameOver, 15, false, "pumpUpPlayedCount", Extra::PullLosers, true},
    {"reflex", &G::reflexGameOver, 25, false, "reflexPlayedCount"},
    {"racing", &G::racingGameOver, 25, true, "racingPlayedCount"},
    {"parking", &G::racingGameOver, 25, true, "parkingPlayedCount"},
    {"taxi", &G::racingGameOver, 25, true, "taxiPlayedCount"},
    {"trucks", &G::racingGameOver, 25, true, "trucksPlayedCount"},
    {"motoCross", &G::motoCrossGameOver, 25, true, "motoCrossPlayedCount"},
    {"monsterTrucks", &G::monsterTrucksGameOver, 25, true, "monsterTrucksPlayedCount"},
    {"derby", &G::monsterTrucksGameOver, 25, true, "derbyPlayedCount"},
}};

// Exact, case-sensitive match. The pointer goes into the constant table, so it stays valid for the
// whole run, also across a sequence's waits.
const OlderEnd* olderEndOf(std::string_view word) {
  const auto row = std::ranges::find(kOlderEnds, word, &OlderEnd::word);
  return row == kOlderEnds.end() ? nullptr : &*row;
}

// Builds the banner's object name by appending "Wins" to the winner's word. An empty result means
// no banner: the word is no colour, or a two-team game was given a colour other than Blue or Red.
std::string bannerName(std::string_view winner, Extra extra) {
  if (winner == kDraw) return "DrawWins";
  const std::optional<Slot> slot = slotOf(winner);
  if (!slot) return {};
  if (extra == Extra::TwoTeams && *slot != Slot::Blue && *slot != Slot::Red) return {};
  return std::string(winner) + "Wins";
}

// Accepts null, so callers can pass an empty slot straight in; a player without an animator is
// skipped too.
void fall(MiniGamePlayer* player) {
  if (eng::Animator* animator = player ? player->a.get() : nullptr) animator->setBool("Death_b", true);
}

}  // namespace

// Maps the stored bot level 0, 1 or 2 to its factor. Any other stored value gives 0, so whatever
// is multiplied by it vanishes.
float GameController::botStrengthFactor() const {
  switch (scene().services().store->get(keys::currentSelectedBots_Status)) {
    case 0:
      return botFactors.constBot_Easy_MultipleFactor;
    case 1:
      return botFactors.constBot_Normal_MultipleFactor;
    case 2:
      return botFactors.constBot_Hard_MultipleFactor;
    default:
      return 0;
  }
}

// Unknown words count as not over. The chickens' row has a null flag, so it must be tested before
// the member pointer is applied.
bool GameController::olderGameOver(std::string_view gameWord) const {
  const OlderEnd* row = olderEndOf(gameWord);
  if (!row) return false;
  return row->flag ? gameOver.*(row->flag) : chicken.chickenGameOver;
}

// Entry for the end of an older game. It may be called repeatedly: endCalls counts each call with
// a known word, but the first winner stands and later calls stop there. This keeps gold,
// experience and counters from being paid twice.
void GameController::olderGameEnd(std::string_view gameWord, std::string_view winner) {
  if (!olderEndOf(gameWord)) return;
  ++outcome.endCalls;
  if (!outcome.winner.empty()) return;
  outcome.winner = std::string(winner);
  spdlog::info("Match over ({}): {}", gameWord, winner);
  eng::Store& store = *scene().services().store;
  // Asked before the championship mode, so a tournament takes precedence when both are set in the
  // store.
  if (store.get(keys::tournamentMode) == 1) {
    setCompletedTournamentGameMenuFlag(winner);
    return;
  }
  const int championship = store.get(keys::championshipMode);
  if (championship == 0) {
    // Only this plain road runs the sequence that raises the game's own flag and pays. Both words
    // are copied into strings because the sequence outlives this call and the views' text might
    // not.
    startSequence(fmt::format("{}GameEndNum", gameWord),
                  olderGameEndNum(std::string(gameWord), std::string(winner)));
  } else if (championship == 1 || championship == 2) {
    flags.gameController_GameOver = true;
    championShipGameEnd(winner);
  }
}

eng::Sequence GameController::olderGameEndNum(std::string gameWord, std::string winner) {
  // Dereferenced unchecked: olderGameEnd has already turned unknown words away, so any new caller
  // must do the same. The reference points into the constant table and survives the wait below.
  const OlderEnd& row = *olderEndOf(gameWord);
  eng::Scene& sc = scene();
  eng::Store& store = *sc.services().store;
  (row.flag ? gameOver.*(row.flag) : chicken.chickenGameOver) = true;
  // Empty for a draw, and the steps below use that to tell a draw from a colour's win.
  const std::optional<Slot> won = slotOf(winner);
  if (row.extra == Extra::PushTeams && won) {
    const bool blueTeam = *won == Slot::Blue || *won == Slot::Green;
    for (Slot loser : blueTeam ? std::array{Slot::Red, Slot::Yellow} : std::array{Slot::Blue, Slot::Green})
      fall(older.slots[index(loser)].get());
  }
  // With a winner, only that runner is stopped and cheers; without one, all four are stopped. The
  // cast gives null for an empty slot or another kind of player, hence the checks.
  if (row.extra == Extra::Runner) {
    auto runner = [&](Slot slot) { return dynamic_cast<RunController*>(older.slots[index(slot)].get()); };
    if (won) {
      if (RunController* r = runner(*won)) {
        r->stopTank_Win();
        r->winAnimationPlay();
      }
    } else {
      for (Slot slot : kSlots)
        if (RunController* r = runner(slot)) r->stopTank_Win();
    }
    // Ends the travel that startRunGameInitNum began, which would otherwise carry the camera on
    // past the end.
    if (eng::Tweens* tweens = sc.services().tweens) tweens->kill(run.runCamTween);
  }
  // Computed from the settings, not from the clock's current scale, so a slow motion already
  // running is not slowed again.
  sc.clock().timeScale = settings.timeScale * kSlowMotion;
  if (row.extra == Extra::Basketball)
    playEndGameBasketball();
  else
    playEndGame();
  if (row.vibrates) vibrate();
  co_await eng::seconds(kSlowMotionTime);

  if (row.controlsOut) playerControlButtonsOut();
  // Back to full speed before the panel comes in, so that what follows in game time is not
  // stretched fourfold.
  sc.clock().timeScale = settings.timeScale;
  if (eng::Object* panel = end.endgamePanel.get()) {
    panel->setActive(true);
    // Moves the panel behind its last sibling: under a parent with five children it gets index 4.
    if (eng::Object* parent = panel->parent()) panel->setSiblingIndex(parent->childCount() - 1);
    if (eng::Object* shown = sc.find("EndGamePanel")) fadeObject(sc, *shown, 1, kPanelFadeTime);
  }
  setWinnerName(winner);
  if (eng::Object* paid = sc.find("golTextEndGame"))
    if (auto* label = paid->get<eng::Label>()) label->setText(fmt::format("+{}", row.gold));
  const std::string banner = bannerName(winner, row.extra);
  slideInEndPanel(banner, EndRoad::Plain);
  // A draw leaves the timer alone here, since won is empty then.
  if (!banner.empty() && won && row.extra == Extra::TimerOff) turnOffGameTimerCounter();
  if (!banner.empty() && won && row.extra == Extra::PullLosers)
    for (Slot slot : kSlots)
      if (slot != *won) fall(older.slots[index(slot)].get());
  endGameGoldAndXp(row.gold, kEndXp);
  // Two counters go up: the total over all games, whose parity ReturnMenuFunction reads when it
  // decides on an interstitial, and the one named by this game's row.
  store.add(keys::playedGameCount, 1);
  store.add(eng::Key<int>{std::string(row.playedKey)}, 1);
  backButtonOutFunction();
  checkAdAvailable();
}

// Takes one report per round. The flag stays down until sumoGameRoundEndNum has finished, so a
// second report during the pause neither scores nor starts another round.
void GameController::sumoGameRoundEnd(std::string_view Winner) {
  if (!older.sumoGameCanResetRoundFlag) return;
  older.sumoGameCanResetRoundFlag = false;
  startSequence("sumoGameRoundEndNum", sumoGameRoundEndNum(std::string(Winner)));
}

eng::Sequence GameController::sumoGameRoundEndNum(std::string Winner) {
  constexpr std::array<const char*, 4> kBlueTaunts{"EASY XD", ":D HAH", "EZ PZ :D", "HAHAHA"};
  constexpr std::array<const char*, 4> kTaunts{"Easy", ":D", "EZ PZ", "Hahaha"};
  _scoredInfoUpdate(Winner);
  if (const std::optional<Slot> slot = slotOf(Winner)) {
    const int i = index(*slot);
    ++older.sumo_Score[i];
    if (eng::Object* badge = round.sumoScoreUIObects[i].get()) popBadge(*badge, kPointFlash);
    if (MiniGamePlayer* p = older.slots[i].get()) p->scoreSumo();
    const auto& taunts = *slot == Slot::Blue ? kBlueTaunts : kTaunts;
    createHudTextsHumiliate(Winner, taunts[std::size_t(scene().looksRandom().range(0, int(taunts.size())))]);
  }
  for (Slot slot : kSlots)
    if (eng::Object* o = round.sumoScoreUIObects[index(slot)].get())
      if (auto* label = o->get<eng::Label>()) label->setText(fmt::to_string(older.sumo_Score[index(slot)]));
  co_await eng::seconds(kSumoRoundPause);

  // With scores 3, 1, 2, 0 the count is 1 and the match ends; with 2, 1, 2, 0 it is 0 and another
  // round begins.
  const auto atThree = std::ranges::count(older.sumo_Score, kSumoWins);
  if (atThree == 1) {
    turnOffGameTimerCounter();
    // The colour that has its three rounds wins; who happens to stand in the ring now may be
    // another, or nobody.
    const auto i = std::ranges::find(older.sumo_Score, kSumoWins) - older.sumo_Score.begin();
    // The score's position is used as a position in kSlots, so kSlots must list the colours in the
    // order that index() numbers them.
    olderGameEnd("sumo", colourWord(kSlots[std::size_t(i)]));
  } else {
    ++older.sumoRoundCount;
    for (const eng::Ref<MiniGamePlayer>& p : older.slots)
      if (MiniGamePlayer* player = p.get()) player->resetSumoPlayer();
    startIndicatorPlayer();
  }
  // Raised last, after the players have been reset, so that leftovers of the old round cannot be
  // reported as a new one.
  older.sumoGameCanResetRoundFlag = true;
}

void GameController::startRunGameInit() { startSequence("startRunGameInit", startRunGameInitNum()); }

// Sets off four runners for four people, or for one person outside test mode; two or three people
// get as many runners. One person in test mode gets none, and the camera stays put as well.
eng::Sequence GameController::startRunGameInitNum() {
  const int people = handOver.playerCount;
  int runners = 0;
  if (people == 4 || (people == 1 && !settings.testMode))
    runners = 4;
  else if (people == 2 || people == 3)
    runners = people;
  for (int i = 0; i < runners; ++i)
    if (MiniGamePlayer* p = older.slots[std::size_t(i)].get()) {
      // Any player type is set moving; leaving the crouch exists only for a RunController.
      p->moveTank();
      if (auto* r = dynamic_cast<RunController*>(p)) r->exitcrouchAnimPlayer();
    }
  co_await eng::seconds(kRunCameraDelay);
  if (settings.testMode) co_return;
  eng::Object* camera = run.runCamera.get();
  eng::Tweens* tweens = scene().services().tweens;
  if (!camera || !tweens) co_return;
  // A linear tween relative to where the camera stands: from x = 200 it goes to x = -800 over
  // runCamFloatTime. The handle is kept so that the end of the run can kill it.
  run.runCamTween = tweens->move(*camera, camera->position() - glm::vec3(kRunCameraTravel, 0, 0),
                                 run.runCamFloatTime, {.ease = eng::Ease::Linear});
}

void GameController::runGameRoundEnd() {
  // An empty slot counts as not running.
  auto running = [&](Slot slot) {
    const MiniGamePlayer* p = older.slots[index(slot)].get();
    return p && p->sumoActive;
  };
  // The only runner still running among the first n colours.
  auto onlyOne = [&](int n) -> std::optional<Slot> {
    std::optional<Slot> last;
    int count = 0;
    for (int i = 0; i < n; ++i)
      if (running(kSlots[std::size_t(i)])) {
        ++count;
        last = kSlots[std::size_t(i)];
      }
    // Nobody left gives no winner, just like two or more still running.
    return count == 1 ? last : std::nullopt;
  };
  std::optional<Slot> winner;
  // Two people are decided as soon as one has stopped. Three look at the first three colours; any
  // other count, including one person, looks at all four.
  switch (handOver.playerCount) {
    case 2:
      if (!running(Slot::Blue))
        winner = Slot::Red;
      else if (!running(Slot::Red))
        winner = Slot::Blue;
      break;
    case 3:
      winner = onlyOne(3);
      break;
    default:
      winner = onlyOne(4);
      break;
  }
  // Without a winner nothing happens and the next report asks again.
  if (winner) olderGameEnd("run", colourWord(*winner));
}

void GameController::soccerGameRound(std::string_view Winner) {
  // A ball that rolls in after the final whistle scores nothing.
  if (gameOver.soccerGameOver || flags.gameController_GameOver) return;
  // The two flags tested above cover different roads: the soccer flag, shared with hockey, is
  // raised by the plain end, the match's flag by a championship's.
  startSequence("soccerGameRoundNum", soccerGameRoundNum(std::string(Winner)));
}

eng::Sequence GameController::soccerGameRoundNum(std::string Winner) {
  auto character = [&](Slot slot) { return dynamic_cast<SoccerController*>(older.slots[index(slot)].get()); };
  _scoredInfoUpdate(Winner);
  // The net sounds through Blue's character whichever side scored.
  if (SoccerController* blue = character(Slot::Blue)) blue->scoreGoalNet();
  vibrate();
  // An empty slot compares unequal to both colours. For any other word no point is added, but the
  // labels, the pause and the kick-off still follow.
  if (const std::optional<Slot> slot = slotOf(Winner); slot == Slot::Blue || slot == Slot::Red) {
    const int i = index(*slot);
    ++older.soccer_Score[i];
    if (eng::Object* badge = round.sumoScoreUIObects[i].get()) popBadge(*badge, kPointFlash);
    if (MiniGamePlayer* scorer = older.slots[i].get()) scorer->scoreSumo();
    constexpr std::array<const char*, 4> kTaunts{"Easy", ":D", "EZ PZ", "Hahaha"};
    createHudTextsHumiliate(Winner,
                            kTaunts[std::size_t(scene().looksRandom().range(0, int(kTaunts.size())))]);
  }
  for (Slot slot : kSlots)
    if (eng::Object* o = round.sumoScoreUIObects[index(slot)].get())
      if (auto* label = o->get<eng::Label>()) label->setText(fmt::to_string(older.soccer_Score[index(slot)]));
  co_await eng::seconds(kAfterGoal);
  if (gameOver.soccerGameOver) co_return;  // the final whistle came first
  if (SoccerController* blue = character(Slot::Blue)) blue->scoreSoccerWistle();
  // Inactive players are left out, so a slot not in play is not reset.
  for (const eng::Ref<MiniGamePlayer>& p : older.slots)
    if (MiniGamePlayer* player = p.get(); player && player->object().activeInHierarchy())
      player->resetSumoPlayer();
  if (eng::Object* ball = scene().find("soccerBall_")) {
    // Both velocities are cleared, or the ball would roll or spin away from the kick-off with the
    // speed it had in the goal. Body and object get the same position so that they agree.
    if (auto* body = ball->get<eng::RigidBody>()) {
      body->setPosition(kTemplateKickOff);
      body->setVelocity(glm::vec3(0));
      body->setAngularVelocity(glm::vec3(0));
    }
    ball->setPosition(kTemplateKickOff);
  }
  // Goals are allowed again only once the ball is out of the net and back at the kick-off.
  round.soccerGameCanGoal = true;
  startIndicatorPlayer();
}

void GameController::playBallHitSound() {
  const float now = float(scene().clock().gameTime);
  if (scene().services().store->get(keys::effectToggleStatus) != 0 ||
      now - templateSoccer.lastBallHit < kBallSoundGap)
    return;
  templateSoccer.lastBallHit = now;
  playEffect(templateSoccer.ballHitSound, 1);
}

// Same rule with its own time stamp, so a hit and a collision at the same moment do not silence
// each other.
void GameController::playBallHitCollideSound() {
  const float now = float(scene().clock().gameTime);
  if (scene().services().store->get(keys::effectToggleStatus) != 0 ||
      now - templateSoccer.lastBallHitCollide < kBallSoundGap)
    return;
  templateSoccer.lastBallHitCollide = now;
  playEffect(templateSoccer.ballHitCollideSound, 1);
}

}  // namespace game
