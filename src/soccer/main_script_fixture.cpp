// The hub's cup fixture: four flags in a bracket that fly to show how the cup stands, its prizes,
// the buttons that ready the semi-final and the final, the result of each cup match, the claims
// of the prize and the end of the cup, which clears its keys and keeps the gold and the cups won.
#include <array>
#include <string>
#include <string_view>

#include "common/keys.h"
#include "common/tournament.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "soccer/ads_manager.h"
#include "soccer/main_script.h"
#include "soccer/menu/main_menu_script.h"
#include "soccer/soccer_names.h"

namespace game {
namespace {

namespace tk = tournament;

constexpr float kFade = 0.3f;
// Seconds until a start button shows. The semi-final's 1 matches flagMoveUp with x 0, which waits
// 0.5 s and flies for 0.5 s, so the button comes as the flags land.
constexpr float kSemiFinalButton = 1, kFinalButton = 2.5f;
// Has to outlast a claim's way out: the after-match path waits 1 s in succTourAfterLossSec and 1 s
// more in successendTournament before the fixture closes, so a second press within those 2 s still
// finds the claim locked.
constexpr float kClaimLock = 3;
/// 1 while a cup match is readied or played.
constexpr eng::Key<int> kCupMatch{"isThisTournamentMatch"};

/// Each flag flies within its own parent: the start, the semi-final, the final, the champion.
constexpr float kStartY = 1, kSemiY = 36, kFinalY = 60, kChampionY = 100;
/// Into the final from the right of its pair and from the left, and to the champion's place.
constexpr float kFromRight = 28, kFromLeft = -29.5f;
// Local x of the champion's place by flag number. Flags 0 and 1 go right, 2 and 3 left, and the
// distances differ because each flag counts from its own parent.
constexpr std::array<float, 4> kToChampion{127, 70, -70, -128};

/// What each cup shows and pays, as the fixture's and the after-match buttons' labels.
struct CupPrizes {
  const char *champion, *runnerUp;
  glm::vec3 colour;
  // From here on the texts are also the money: claim reads the number back from the label, so each
  // must stay a plain whole number. The two places pay differently: a lost semi-final of the first
  // cup gives 25 from the fixture and 20 from the after-match button.
  const char *semiLost, *finalWon, *finalLost;                 // the fixture's claim
  const char *afterSemiLost, *afterFinalWon, *afterFinalLost;  // the after-match claims
};
constexpr std::array<CupPrizes, tk::kTournaments> kPrizes{{
    {"250", "100", glm::vec3{186, 125, 18} / 255.0f, "25", "250", "100", "20", "150", "100"},
    {"600", "300", glm::vec3{251, 251, 251} / 255.0f, "60", "600", "300", "50", "500", "300"},
    {"1500", "800", glm::vec3{220, 255, 0} / 255.0f, "200", "1500", "800", "100", "1400", "800"},
}};

/// The fixture's own sequences, stopped whenever it opens or closes: a flight or a button left
/// over from an earlier opening must not act in a later one.
constexpr std::array<std::string_view, 10> kFixtureSequences{"flagMove1UpLeft",
                                                             "flagMove1UpRight",
                                                             "flagMove1UpLeftWinFirst",
                                                             "flagMove1UpRightWinFirst",
                                                             "flagMoveWin1",
                                                             "flagMoveWin2",
                                                             "flagMoveWin3",
                                                             "flagMoveWin4",
                                                             "startNumeratorFor1",
                                                             "startNumeratorFor2"};

void setShown(const eng::Ref<eng::Object>& o, bool shown) {
  if (o) o->setActive(shown);
}

void setText(const eng::Ref<eng::Label>& label, const std::string& text) {
  if (label) label->setText(text);
}

// Cups count from 1 and the table from 0, so cup 3 reads entry 2. A number that isTournament
// refuses gives null instead of a bad index, and the callers test for it.
const CupPrizes* prizesOf(int cup) {
  return tk::isTournament(cup) ? &kPrizes[std::size_t(cup - 1)] : nullptr;
}

}  // namespace

void MainScript::stopFixtureSequences() {
  for (std::string_view name : kFixtureSequences) stopSequence(name);
}

// Puts away the start, claim and after-match buttons of the last opening, so a caller has to show
// its own after this call, as tournamentResult does.
void MainScript::FixturOpen() {
  stopFixtureSequences();
  fiksturbackbuttonOpen();
  for (const eng::Ref<eng::Object>& b :
       {cups.backMenuButtonAfterWin, cups.startSecondMatchAfterFirstWininTournament,
        cups.getRewardAfterFirstLoseinTournament, cups.getRewardAfterSecondWininTournament,
        cups.getRewardAfterSecondLoseinTournament, cups.fiksturStartbuttonMatch1,
        cups.fiksturStartbuttonMatch2, cups.getRewardButton})
    setShown(b, false);
  panels.inFixtureOpenFlag = true;
  // The level bar and its settings button would stand over the fixture's corner; its close brings
  // them back.
  fadeNamed("levelPanel", 0, kFade);
  if (eng::Object* fixture = cups.fixturPanel.get()) {
    panelActivate(fixture);
    fadeNamed(fixture->name(), 1, kFade);
  }
}

// The sequences stop first: a showAfter or flagMoveWin still waiting would otherwise switch its
// button on again after it was hidden here.
void MainScript::FixturClose() {
  stopFixtureSequences();
  for (const eng::Ref<eng::Object>& b :
       {cups.getRewardButton, cups.fiksturStartbuttonMatch1, cups.fiksturStartbuttonMatch2})
    setShown(b, false);
  panels.inFixtureOpenFlag = false;
  eng::Object* fixture = cups.fixturPanel.get();
  panelDeaktif(fixture);
  if (fixture) fadeNamed(fixture->name(), 0, kFade);
  fadeNamed("levelPanel", 1, kFade);
}

void MainScript::fixturBack() {
  FixturClose();
  if (mms) mms->playerTournamentMode();
}

void MainScript::fiksturbackbuttonOpen() {
  if (eng::Object* b = cups.fiksturbackButton.get()) {
    if (auto* button = b->get<eng::Button>()) button->clickArea = true;
    if (auto* look = b->get<eng::Sprite>()) look->alpha = 1;
  }
}

// Used after a cup match, where the way out is an after-match button. FixturOpen turns this button
// on again, so the call has to follow it.
void MainScript::fiksturbackbuttonClose() {
  if (eng::Object* b = cups.fiksturbackButton.get()) {
    if (auto* button = b->get<eng::Button>()) button->clickArea = false;
    if (auto* look = b->get<eng::Sprite>()) look->alpha = 0;
  }
}

// A flag number outside cflag_rows, or an empty entry, is passed over, and the sequence that asked
// keeps its timing. A negative number turns into a huge index and is refused by the same test.
void MainScript::moveFlag(int flag, glm::vec3 to, float duration) {
  eng::Tweens* tweens = scene().services().tweens;
  const auto i = std::size_t(flag);
  eng::Object* g = i < objects.cflag_rows.size() ? objects.cflag_rows[i].get() : nullptr;
  // The widget toolkit's moves follow the real clock.
  if (tweens && g) tweens->moveLocal(*g, to, duration, {.time = eng::TimeBase::Real, .kind = "move"});
}

// Takes a flag to the semi-final and, unless x is 0, on into the final. The moves run beside the
// sequence, so each wait has to cover the move before it: up from 0.5 to 1 s, sideways from 2 to 3
// s, up again from 3.5 to 4 s.
eng::Sequence MainScript::flagMoveUp(int flag, float x) {
  co_await eng::seconds(0.5f);
  moveFlag(flag, {0, kSemiY, 0}, 0.5f);
  if (x == 0) {
    co_await eng::seconds(0.5f);
    co_return;
  }
  co_await eng::seconds(1.5f);
  moveFlag(flag, {x, kSemiY, 0}, 1);
  co_await eng::seconds(1.5f);
  moveFlag(flag, {x, kFinalY, 0}, 0.5f);
  co_await eng::seconds(1.5f);
}

// Runs beside the same flag's flagMoveUp, which lands in the final at 4 s; the 4.5 s wait keeps
// the two from pulling the flag different ways. It then goes sideways until 5.5 s, up from 6 to
// 6.5 s, and the claim button shows at 7 s.
eng::Sequence MainScript::flagMoveWin(int flag, float x) {
  co_await eng::seconds(4.5f);
  moveFlag(flag, {x, kFinalY, 0}, 1);
  co_await eng::seconds(1.5f);
  moveFlag(flag, {x, kChampionY, 0}, 0.5f);
  co_await eng::seconds(1);
  setShown(cups.getRewardButton, true);
}

// The button is taken by value because the coroutine runs on after its caller has returned; a
// reference parameter could then point at nothing.
eng::Sequence MainScript::showAfter(eng::Ref<eng::Object> button, float seconds) {
  co_await eng::seconds(seconds);
  setShown(button, true);
}

// FixturOpen comes first, since it stops the old flights and hides the old buttons. An unknown cup
// number only leaves the prize labels as they were; the flags are still set out.
void MainScript::FixturStarting() {
  FixturOpen();
  eng::Store& store = *scene().services().store;
  const int n = store.get(tk::whichTournament);
  const CupPrizes* prizes = prizesOf(n);
  if (prizes) {
    setText(cups.champLabel, prizes->champion);
    setText(cups.runnerupLabel, prizes->runnerUp);
    if (eng::Object* cup = cups.fixCupSprite.get())
      if (auto* look = cup->get<eng::Sprite>()) look->colour = glm::vec4(prizes->colour, 1);
  }
  // Almost instant, and done well before the first flight leaves at 0.5 s. Without it a reopened
  // fixture would begin with the flags where the last flights left them.
  for (int flag = 0; flag < 4; ++flag) moveFlag(flag, {0, kStartY, 0}, 0.01f);
  showFlagsAndBracket();
}

// Rebuilds the bracket from the store. Status 0 readies the semi-final, 1 is judged by the first
// match's key and 2 by the second's. Any stored result other than 1 reads as lost, which is how a
// match that was left becomes a defeat.
void MainScript::showFlagsAndBracket() {
  eng::Store& store = *scene().services().store;
  std::array<std::string, 4> shown{store.get(tk::currentCountry)};
  for (std::size_t i = 0; i < tk::oppCountry_id.size(); ++i) {
    const int id = store.get(tk::oppCountry_id[i]);
    // Flag 0 is the person's country and flags 1 to 3 the drawn opponents, hence the i + 1. An id
    // outside the list leaves its entry empty rather than reading past the end.
    if (id >= 0 && id < int(countriesIOC.size())) shown[i + 1] = countriesIOC[std::size_t(id)];
  }
  for (std::size_t i = 0; i < shown.size() && i < objects.cflag_rows.size(); ++i)
    if (eng::Object* flag = objects.cflag_rows[i].get())
      if (auto* look = flag->get<eng::Sprite>()) look->spriteName = tk::flagSprite(shown[i]);

  const CupPrizes* prizes = prizesOf(store.get(tk::whichTournament));
  // Writes the chosen amount twice: to the result's own label and to getRewardText, which
  // getRewardClaimTournament pays from. A branch that ends the cup has to call this before its
  // claim button appears.
  auto reward = [&](const char* CupPrizes::*amount, const eng::Ref<eng::Label>& result) {
    if (!prizes) return;
    setText(result, prizes->*amount);
    setText(cups.getRewardText, prizes->*amount);
  };
  // The other semi-final's winner, flag 3 from the left of its pair or flag 2 from the right.
  const bool lowerRightWon = store.get(tk::sagAltKazanan) != 0;
  auto otherIntoFinal = [&] {
    if (lowerRightWon)
      startSequence("flagMove1UpLeftWinFirst", flagMoveUp(3, kFromLeft));
    else
      startSequence("flagMove1UpRightWinFirst", flagMoveUp(2, kFromRight));
  };
  auto champion = [&](int flag) {
    static constexpr std::array<std::string_view, 4> kNames{"flagMoveWin1", "flagMoveWin2", "flagMoveWin3",
                                                            "flagMoveWin4"};
    startSequence(kNames[std::size_t(flag)], flagMoveWin(flag, kToChampion[std::size_t(flag)]));
  };
  const int otherWinner = lowerRightWon ? 3 : 2;

  const int status = store.get(tk::tournamentMatchStatus);
  const bool firstWon = store.get(keys::tournament_firstMatch_Status) == 1;
  const bool secondWon = store.get(keys::tournament_secondMatch_Status) == 1;
  if (status == 0) {
    startSequence("flagMove1UpLeft", flagMoveUp(0, 0));
    startSequence("flagMove1UpRight", flagMoveUp(1, 0));
    startSequence("startNumeratorFor1", showAfter(cups.fiksturStartbuttonMatch1, kSemiFinalButton));
  } else if (status == 1 && firstWon) {
    startSequence("flagMove1UpRightWinFirst", flagMoveUp(0, kFromRight));
    otherIntoFinal();
    startSequence("startNumeratorFor2", showAfter(cups.fiksturStartbuttonMatch2, kFinalButton));
  } else if (status == 1) {
    // A lost semi-final sends flag 1, the person's opponent, into the final instead of flag 0.
    reward(&CupPrizes::semiLost, cups.getRewardText_afterEndTournamentFirstLoss);
    startSequence("flagMove1UpLeftWinFirst", flagMoveUp(1, kFromLeft));
    otherIntoFinal();
    // The final between the other two is drawn anew at every opening.
    champion(scene().random().range(0, 2) == 0 ? 1 : otherWinner);
  } else if (status == 2 && secondWon) {
    // Recorded when the won final is shown, not when its prize is claimed. enterCup asks for this
    // key: winning cup 1 sets entry 0, which opens cup 2.
    if (tk::isTournament(store.get(tk::whichTournament)))
      store.set(tk::tournament_completed_1time[std::size_t(store.get(tk::whichTournament) - 1)], 1);
    reward(&CupPrizes::finalWon, cups.getRewardText_afterEndTournament);
    startSequence("flagMove1UpRightWinFirst", flagMoveUp(0, kFromRight));
    otherIntoFinal();
    champion(0);
  } else if (status == 2) {
    reward(&CupPrizes::finalLost, cups.getRewardText_afterEndTournamentSecLoss);
    startSequence("flagMove1UpRightWinFirst", flagMoveUp(0, kFromRight));
    otherIntoFinal();
    champion(otherWinner);
  }
}

// The keys are written before onePlayerStart begins the match. The other semi-final is decided
// here as well, so its winner is known by the time the person's own match ends.
void MainScript::fiksturstartmatch1() {
  eng::Store& store = *scene().services().store;
  store.set(kCupMatch, 1);
  store.set(keys::turnuvaReadymatch1Start, 1);
  store.set(keys::turnuvaReadymatch2Start, 0);
  store.set(tk::sagAltKazanan, scene().random().range(0, 2));
  FixturClose();
  if (mms) mms->onePlayerStart();
}

// Leaves sagAltKazanan alone: a new draw would change the finalist that the fixture has already
// shown.
void MainScript::fiksturstartmatch2() {
  eng::Store& store = *scene().services().store;
  store.set(kCupMatch, 1);
  store.set(keys::turnuvaReadymatch1Start, 0);
  store.set(keys::turnuvaReadymatch2Start, 1);
  FixturClose();
  if (mms) mms->onePlayerStart();
}

// goalRoutine passes true when blue won. The status must have moved on already, to 1 for the
// semi-final's result and 2 for the final's. The result is stored before FixturStarting, which
// picks the bracket by it, and the after-match buttons are shown afterwards, since FixturOpen
// hides them.
void MainScript::tournamentResult(bool personWon) {
  eng::Store& store = *scene().services().store;
  auto hideFixtureButtons = [this] {
    for (const auto& b : {cups.fiksturStartbuttonMatch1, cups.fiksturStartbuttonMatch2, cups.getRewardButton})
      setShown(b, false);
  };
  hideFixtureButtons();
  const bool cupMatch = store.get(kCupMatch) == 1;
  const int status = store.get(tk::tournamentMatchStatus);
  // Status 2 without a won semi-final is no final: no result is stored for it and no after-match
  // button shows.
  const bool final = status == 2 && store.get(keys::tournament_firstMatch_Status) == 1;
  if (cupMatch && status == 1) store.set(keys::tournament_firstMatch_Status, personWon ? 1 : 0);
  if (cupMatch && final) store.set(keys::tournament_secondMatch_Status, personWon ? 1 : 0);
  if (mms) mms->playerTournamentMode();
  if (const CupPrizes* prizes = prizesOf(store.get(tk::whichTournament))) {
    if (mms) mms->closeTournamentModeScreen();
    FixturStarting();
    fiksturbackbuttonClose();
    // The match is over: its kick and pause buttons go, rather than show round the fixture.
    allControlPanelsOut();
    backButtonOutFunction();
    // The after-match claims pay what these labels say, so they are filled before a claim button
    // shows.
    setText(cups.afterrewCount1, prizes->afterSemiLost);
    setText(cups.afterrewCount2, prizes->afterFinalWon);
    setText(cups.afterrewCount3, prizes->afterFinalLost);
  }
  // A won semi-final pays nothing yet and offers the final or the menu; a lost one, or a played
  // final, offers its claim.
  if (cupMatch && status == 1 && personWon) {
    setShown(cups.startSecondMatchAfterFirstWininTournament, true);
    setShown(cups.backMenuButtonAfterWin, true);
  } else if (cupMatch && status == 1) {
    setShown(cups.getRewardAfterFirstLoseinTournament, true);
  } else if (cupMatch && final) {
    setShown(personWon ? cups.getRewardAfterSecondWininTournament : cups.getRewardAfterSecondLoseinTournament,
             true);
  }
  hideFixtureButtons();
  if (eng::Object* gold = scene().findWithTag("goldSprite"))
    if (auto* look = gold->get<eng::Sprite>()) look->spriteName = "gold8";
}

void MainScript::startSecondMatchAfterFirstWin() {
  startSequence("succTourAfterWinFirst", succTourAfterWinFirst());
}

// The finished match is cleared first and the final started 0.15 s later, so the reset cannot undo
// what the new match sets. FixturClose on the way does not stop this sequence, as its name is not
// in kFixtureSequences.
eng::Sequence MainScript::succTourAfterWinFirst() {
  backMenuafterWinGameButtonFunc();
  co_await eng::seconds(0.15f);
  fiksturstartmatch2();
}

void MainScript::backMenuafterWinGameButtonFunc() {
  panelDeaktif(objects.ingamePanel.get());
  fadeNamed(soccer::kMenuPanelObject, 1, 0.55f);
  returnMenu_inGameWidgetsOutFunction();
  allControlPanelsOut();
  resetAllVariablesForQuit();
  backButtonOutFunction();
  FixturClose();
}

// Pays the label's number, "250" as 250, and returns true only if it paid. The lock closes before
// the payment, so a quick second press gets false. A missing label or one that is no whole number
// also gives false, with the lock still held for its 3 s.
bool MainScript::claim(const eng::Ref<eng::Label>& amount, AfterClaim then) {
  if (!panels.canClaimGold) return false;
  startSequence("canClaimGoldStatusChanger", canClaimGoldStatusChanger());
  panels.canClaimGold = false;
  const std::optional<int> gold = amount ? tk::wholeNumber(amount->text()) : std::nullopt;
  if (!gold) return false;
  goldVerExternal(*gold);
  if (then == AfterClaim::Menu)
    startSequence("succTourAfterLossSec", succTourAfterLossSec());
  else
    // After a cup match the fixture's own claim ends the cup as the after-match claims do: the
    // match behind the fixture is left for the menu.
    startSequence("successendTournament", successendTournament(mode._1player));
  return true;
}

void MainScript::getRewardClaimTournament() { claim(cups.getRewardText, AfterClaim::Fixture); }

void MainScript::getRewardAfterFirstLose() { claim(cups.afterrewCount1, AfterClaim::Menu); }

void MainScript::getRewardAfterSecondWin() {
  // The counter follows a paid claim only, so pressing again during the lock does not count the
  // same cup twice.
  if (claim(cups.afterrewCount2, AfterClaim::Menu))
    scene().services().store->add(eng::Key<int>{"redTeamTournamentCounter"}, 1);
}

void MainScript::getRewardAfterSecondLose() { claim(cups.afterrewCount3, AfterClaim::Menu); }

// This is what opens the lock again after a cup claim. It has to stay out of kFixtureSequences:
// closing the fixture would stop it and leave canClaimGold false.
eng::Sequence MainScript::canClaimGoldStatusChanger() {
  panels.canClaimGold = false;
  co_await eng::seconds(kClaimLock);
  panels.canClaimGold = true;
}

eng::Sequence MainScript::succTourAfterLossSec() {
  co_await eng::seconds(1);
  // With false, successendTournament clears the cup but does not go to the menu. This sequence
  // does that itself, about 2 s after the claim, so the ad and the reset come once.
  startSequence("successendTournament", successendTournament(false));
  co_await eng::seconds(1);
  scene().services().store->set(kCupMatch, 0);
  returnMenuinGameAfterTournamentEnds();
}

eng::Sequence MainScript::successendTournament(bool backToMenu) {
  co_await eng::seconds(1);
  for (const auto& b : {cups.getRewardButton, cups.fiksturStartbuttonMatch1, cups.fiksturStartbuttonMatch2})
    setShown(b, false);
  eng::Store& store = *scene().services().store;
  // With these at 0 enterCup sees no running cup and asks for the unlock and the fee again.
  // currentCountry holds text, so it is cleared apart from the int keys.
  for (const eng::Key<int>& key :
       {tk::is_in_tournament, kCupMatch, keys::turnuvaReadymatch1Start, keys::turnuvaReadymatch2Start,
        tk::tournamentMatchStatus, tk::whichTournament, tk::sagAltKazanan, tk::CountrySelected,
        tk::currentCountry_id, tk::oppCountry_id[0], tk::oppCountry_id[1], tk::oppCountry_id[2],
        keys::tournament_firstMatch_Status, keys::tournament_secondMatch_Status})
    store.set(key, 0);
  store.set(tk::currentCountry, std::string());
  // The gold paid, the cups won once and the finals counted stay.
  for (const auto& marker : objects.inProgressTournament) setShown(marker, false);
  FixturClose();
  if (backToMenu) returnMenuinGameAfterTournamentEnds();
}

void MainScript::returnMenuinGameAfterTournamentEnds() {
  if (auto* ads = soccer::findOn<adsManager>(scene(), soccer::kPluginObject)) ads->showIntAd();
  fadeNamed(soccer::kMenuPanelObject, 1, 0.55f);
  allControlPanelsOut();
  resetAllVariablesForQuit();
}

}  // namespace game
