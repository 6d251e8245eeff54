// The tournament's fixture: four flags in a bracket, the two prizes of the tournament, and the
// short flights that carry the winners up to the final and the champion up to the cup, after
// which the prize can be claimed. Also the little runner along the fixture's foot.
#include <string>

#include <fmt/format.h>

#include "app/menu_controller.h"
#include "app/menu_objects.h"
#include "common/keys.h"
#include "common/tournament.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace game {
namespace {

namespace tk = tournament;
using menu::setActive;

constexpr float kFixtureFade = 0.3f;
// Seconds until tournamentStart_Stage shows a start button. After 1 s flagMove1Up has just
// finished its rise; 2.5 s falls in the middle of flagMoveWinFirst's sideways move, which runs
// from 2 to 3.
constexpr float kSemiFinalButtonDelay = 1, kFinalButtonDelay = 2.5f;

// Heights of the bracket, in each flag's own parent: the start, the semi-final, the final, the cup.
constexpr float kStartY = 1, kSemiY = 36, kFinalY = 60, kCupY = 80;
// Into the final from the left pair and from the right pair, and up to the cup from each slot.
constexpr float kToFinalFromRight = 28, kToFinalFromLeft = -29.5f;
// Indexed by flag number, so it keeps the order of cflag_rows: flag 0, which reached the final at
// x 28, goes on to 127, and flag 1, from -29.5, to 70.
constexpr std::array<float, 4> kToCup{127, 70, -70, -128};

// The runner's two ends and its pace.
constexpr float kRunnerLeft = -535, kRunnerRight = -430.4f;
constexpr float kRunTime = 5, kTurnTime = 0.25f;

/// The flight sequences by name; a new fixture stops the old ones.
constexpr std::array<std::string_view, 10> kFlights{"flagMove1UpLeft",
                                                    "flagMove1UpRight",
                                                    "flagMove1UpLeftWinFirst",
                                                    "flagMove1UpRightWinFirst",
                                                    "flagMoveWin1",
                                                    "flagMoveWin2",
                                                    "flagMoveWin3",
                                                    "flagMoveWin4",
                                                    "tournamentStart_Stage1",
                                                    "tournamentStart_Stage2"};

void setText(const eng::Ref<eng::Label>& label, const std::string& text) {
  if (eng::Label* l = label.get()) l->setText(text);
}

}  // namespace

void MenuController::FixturOpen() {
  scene().services().store->set(keys::tournamentMode, 1);
  for (const auto& note :
       {tournament.startSecondMatchAfterFirstWininTournament, tournament.getRewardAfterFirstLoseinTournament,
        tournament.getRewardAfterSecondWininTournament, tournament.getRewardAfterSecondLoseinTournament})
    setActive(note, false);
  setActive(tournament.fiksturStartbuttonMatch1, false);
  setActive(tournament.fiksturStartbuttonMatch2, false);
  setActive(tournament.getRewardButton, false);
  flags.inFixtureOpenFlag = true;
  openPanel(tournament.fixturPanel.get(), kFixtureFade);
  if (eng::Object* name = scene().find("gameType_TournamentLabel"))
    if (auto* label = name->get<eng::Label>())
      label->setText(scene().services().store->get(tk::lastSelectedTournamentGameName));
}

void MenuController::FixturClose() {
  putFixtureAway();
  scene().services().store->set(keys::tournamentMode, 0);
}

// Closes the panel but leaves tournamentMode in the store as it is; a caller that wants the mode
// ended as well has to reset it, as FixturClose does.
void MenuController::putFixtureAway() {
  setActive(tournament.getRewardButton, false);
  setActive(tournament.fiksturStartbuttonMatch1, false);
  setActive(tournament.fiksturStartbuttonMatch2, false);
  flags.inFixtureOpenFlag = false;
  closePanel(tournament.fixturPanel.get(), kFixtureFade);
  setActive(screens.tournamentModeButton, true);
}

// Rebuilds the fixture from the store on each showing: old flights stop, the panel opens, the
// flags return to the start, and the stored status and match results then pick the flights, the
// prize and the button.
void MenuController::FixturStarting() {
  // This has to come before the flags are reset: a flight still waiting from an earlier showing
  // would wake later and move a flag of the new bracket.
  for (std::string_view flight : kFlights) stopSequence(flight);
  FixturOpen();
  eng::Store& store = *scene().services().store;
  const int n = store.get(tk::whichTournament);
  if (tk::isTournament(n)) {
    const auto k = static_cast<std::size_t>(n - 1);
    setText(tournament.tounamentChampLabel, std::to_string(store.get(tk::tournament_WinningAward[k])));
    setText(tournament.tounamentRunnerupLabel, std::to_string(store.get(tk::tournament_RunnerUp[k])));
  }
  // The reset takes 0.01 s, well inside the 0.5 s that even the earliest flight waits, so the
  // flights begin from height 1.
  for (int flag = 0; flag < 4; ++flag) moveFlag(flag, {0, kStartY, 0}, 0.01f);
  // Entry 0 is the player's own country and the opponents follow, which is why flag 0 is the
  // player in the branches below. There is room for three opponents, so oppCountry_id must not
  // hold more.
  std::array<std::string, 4> shown{store.get(tk::currentCountry)};
  for (std::size_t i = 0; i < tk::oppCountry_id.size(); ++i)
    shown[i + 1] = std::string(tk::countryAt(store.get(tk::oppCountry_id[i])));
  for (std::size_t i = 0; i < shown.size(); ++i)
    if (eng::Object* flag = tournament.cflag_rows[i].get())
      if (auto* sprite = flag->get<eng::Sprite>()) sprite->spriteName = tk::flagSprite(shown[i]);

  // The other semi-final's winner, and its way into the final.
  const int w = store.get(tk::sagAltKazanan) != 0 ? 3 : 2;
  auto otherIntoFinal = [&] {
    if (w == 3)
      startSequence("flagMove1UpLeftWinFirst", flagMoveWinFirst(3, kToFinalFromLeft));
    else
      startSequence("flagMove1UpRightWinFirst", flagMoveWinFirst(2, kToFinalFromRight));
  };
  // The name comes from the flag number, flag 0 giving flagMoveWin1, and must equal an entry of
  // kFlights, or the next FixturStarting would not stop the flight.
  auto toCup = [&](int flag) {
    startSequence(fmt::format("flagMoveWin{}", flag + 1),
                  flagMoveWin(flag, kToCup[static_cast<std::size_t>(flag)]));
  };
  auto prize = [&](tk::Outcome outcome, const eng::Ref<eng::Label>& result) {
    if (const std::optional<int> gold = tk::prizeFor(store, n, outcome)) {
      setText(result, std::to_string(*gold));
      setText(tournament.getRewardText, std::to_string(*gold));
    }
  };

  const int status = store.get(tk::tournamentMatchStatus);
  if (status == 0) {
    startSequence("flagMove1UpLeft", flagMove1Up(0));
    startSequence("flagMove1UpRight", flagMove1Up(1));
    startSequence("tournamentStart_Stage1",
                  tournamentStart_Stage(tournament.fiksturStartbuttonMatch1, kSemiFinalButtonDelay, {}));
  } else if (status == 1 && store.get(keys::tournament_firstMatch_Status) == 1) {
    // Semi-final won: both finalists move up, but no flight to the cup starts, so the claim button
    // stays hidden and the second match's button comes instead.
    startSequence("flagMove1UpRightWinFirst", flagMoveWinFirst(0, kToFinalFromRight));
    otherIntoFinal();
    startSequence("tournamentStart_Stage2",
                  tournamentStart_Stage(tournament.fiksturStartbuttonMatch2, kFinalButtonDelay,
                                        tournament.startSecondMatchAfterFirstWininTournament));
  } else if (status == 1) {
    prize(tk::Outcome::SemiFinalLost, tournament.getRewardText_afterEndTournamentFirstLoss);
    startSequence("flagMove1UpLeftWinFirst", flagMoveWinFirst(1, kToFinalFromLeft));
    otherIntoFinal();
    // The final between the two others is drawn each time the fixture shows it.
    toCup(scene().random().range(0, 2) == 0 ? 1 : w);
  } else if (status == 2 && store.get(keys::tournament_secondMatch_Status) == 1) {
    // Written on every showing of a won final; repeating it leaves the same 1. The check guards
    // the index n - 1.
    if (tk::isTournament(n)) store.set(tk::tournament_completed_1time[static_cast<std::size_t>(n - 1)], 1);
    prize(tk::Outcome::FinalWon, tournament.getRewardText_afterEndTournament);
    startSequence("flagMove1UpRightWinFirst", flagMoveWinFirst(0, kToFinalFromRight));
    otherIntoFinal();
    toCup(0);
  } else if (status == 2) {
    prize(tk::Outcome::FinalLost, tournament.getRewardText_afterEndTournamentSecLoss);
    startSequence("flagMove1UpRightWinFirst", flagMoveWinFirst(0, kToFinalFromRight));
    otherIntoFinal();
    toCup(w);
  }
}

void MenuController::moveFlag(int flag, glm::vec3 to, float duration) {
  eng::Tweens* tweens = scene().services().tweens;
  eng::Object* g = tournament.cflag_rows[static_cast<std::size_t>(flag)].get();
  if (!tweens || !g) return;
  // The widget toolkit's moves follow the real clock.
  tweens->moveLocal(*g, to, duration, {.time = eng::TimeBase::Real, .kind = "move"});
}

// The refs are taken by value because a coroutine keeps its own copies of such parameters across
// the wait; a reference to a temporary, such as the empty note, would dangle.
eng::Sequence MenuController::tournamentStart_Stage(eng::Ref<eng::Object> button, float delay,
                                                    eng::Ref<eng::Object> note) {
  co_await eng::seconds(delay);
  setActive(button, true);
  setActive(note, true);
}

eng::Sequence MenuController::flagMove1Up(int flag) {
  co_await eng::seconds(0.5f);
  moveFlag(flag, {0, kSemiY, 0}, 0.5f);
  co_await eng::seconds(0.5f);
}

// In seconds from the start: up from 0.5 to 1, sideways from 2 to 3, up to the final's height from
// 3.5 to 4. flagMoveWin relies on that end, so the waits of both must change together.
eng::Sequence MenuController::flagMoveWinFirst(int flag, float x) {
  co_await eng::seconds(0.5f);
  moveFlag(flag, {0, kSemiY, 0}, 0.5f);
  co_await eng::seconds(1.5f);
  moveFlag(flag, {x, kSemiY, 0}, 1);
  co_await eng::seconds(0.5f);
  co_await eng::seconds(1);
  moveFlag(flag, {x, kFinalY, 0}, 0.5f);
  co_await eng::seconds(1.5f);
}

// Started together with flagMoveWinFirst, it waits until 4.5 s, half a second after that flight
// arrives. Flag 0 goes from (28, 60) to (127, 60) by 5.5 s and to (127, 80) by 6.5; the claim
// button appears at 7.
eng::Sequence MenuController::flagMoveWin(int flag, float x) {
  co_await eng::seconds(4.5f);
  moveFlag(flag, {x, kFinalY, 0}, 1);
  co_await eng::seconds(1.5f);
  moveFlag(flag, {x, kCupY, 0}, 0.5f);
  co_await eng::seconds(1);
  setActive(tournament.getRewardButton, true);
  // The note that says what the claim is for.
  eng::Store& store = *scene().services().store;
  // The result is read from the store once the flight is over. Of the two status 1 branches only
  // the lost semi-final calls toCup, so 1 means that loss here.
  const int status = store.get(tk::tournamentMatchStatus);
  if (status == 1)
    setActive(tournament.getRewardAfterFirstLoseinTournament, true);
  else if (store.get(keys::tournament_secondMatch_Status) == 1)
    setActive(tournament.getRewardAfterSecondWininTournament, true);
  else
    setActive(tournament.getRewardAfterSecondLoseinTournament, true);
}

// One lap, which then starts the next. The lambdas hold locals by reference across the waits,
// which works because those locals live in the coroutine's frame.
eng::Sequence MenuController::menuRunRunnerNum() {
  eng::Tweens* tweens = scene().services().tweens;
  eng::Object* runner = tournament.menuRunRunnerObj.get();
  if (!tweens || !runner) co_return;
  // A flat figure turns about by facing the other way.
  const glm::vec3 size = glm::abs(runner->localScale());
  auto runTo = [&](float x) {
    const glm::vec3 at = runner->localPosition();
    tweens->moveLocal(*runner, {x, at.y, at.z}, kRunTime, {.ease = eng::Ease::Linear, .kind = "move"});
  };
  // The side is 1 or -1. Multiplied by the absolute size it sets the facing outright: an x scale
  // of -2 at the start of a lap becomes 2 here, not a flip of whatever was there.
  auto face = [&](float side) {
    tweens->scale(*runner, {side * size.x, size.y, size.z}, kTurnTime, {.kind = "scale"});
  };
  runTo(kRunnerLeft);
  co_await eng::seconds(kRunTime);
  face(1);
  co_await eng::seconds(kTurnTime);
  runTo(kRunnerRight);
  co_await eng::seconds(kRunTime);
  face(-1);
  co_await eng::seconds(kTurnTime);
  startSequence("menuRunRunnerNum", menuRunRunnerNum());
}

}  // namespace game
