// The menu's per-frame work: the start-match rule, the developer keys, the Back key with its quit
// countdown, the claim button and home buttons; and the two shine circles, every physics step.
#include <array>
#include <functional>

#include <spdlog/spdlog.h>

#include "app/menu_controller.h"
#include "app/menu_keys.h"
#include "app/menu_objects.h"
#include "app/menu_panel_keys.h"
#include "common/keys.h"
#include "common/reward_keys.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/store.h"
#include "engine/scene/clock.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"

namespace game {
namespace {

namespace mk = menu::keys;
using menu::setActive;

constexpr std::string_view kFirstCourse = "_1Player_Map_1";
constexpr float kQuitFadeIn = 0.3f, kQuitFadeOut = 0.35f, kQuitCancelFade = 0.3f;
constexpr int kTestGold = 1000, kTestCoins = 2;
constexpr float kTestXp = 0.25f;

// The shine circles turn at 20 and 10 times the accumulated turn, and pulse between 1 and 1.1.
constexpr float kShineRate = 0.5f;
constexpr float kShineTurn = 20, kShine2Turn = 10;
constexpr float kPulseTime = 0.5f, kPulseScale = 1.1f;

void setLabel(eng::Object* object, std::string text) {
  if (auto* label = object ? object->get<eng::Label>() : nullptr) label->setText(std::move(text));
}

}  // namespace

// The order matters. firstStartFrame refreshes the date labels before backKey may call
// selectAgeSetClose, which reads them; and backKey runs before the panel flags are read, so a
// fixture closed by Back brings the claim button back in the same frame.
void MenuController::update() {
  eng::Input* input = scene().services().input;
  if (input && input->keyDown("G")) testModeXpGoldHandler();
  firstStartFrame();
  if (!settings.testMarketMode) startMatchButtonRule();
  eng::Store& store = *scene().services().store;
  // Acts only when the first label is found inactive, and hides the whole list before showing it,
  // so that no other label stays up beside it.
  if (store.get(keys::gameType) == kFirstCourse && !screens.gameInfoLabels.empty()) {
    eng::Object* first = screens.gameInfoLabels.front().get();
    if (first && !first->activeInHierarchy()) {
      for (const auto& label : screens.gameInfoLabels) setActive(label, false);
      first->setActive(true);
    }
  }
  goldBarLabelsRegularUpdate();
  developerKeys();
  backKey();

  const PanelFlags& f = flags;
  // A new panel that should hide the timed claim button needs its flag added here; the rows in
  // backKey are a separate list.
  const bool anyPanel =
      f.gameSettingsOpenFlag || f.cupsExplanationOpenFlag || f.cupsOpenFlag || f.removeAdsPanelOpenFlag ||
      f.inFixtureOpenFlag || f.inSelectCountryOpenFlag || f.tournamentModePanelOpenFlag ||
      f.partyModePanelOpenFlag || f.tutorialHatsCustOpenFlag || f.adsDrovikFlag || f.rateUsOpenFlag ||
      f.dailyRewardOpenFlag || f.selectAgeSetFlag || f.inInsuffGoldOpenFlag || f.inClickGoldOpenFlag ||
      f.areYouSureWatchAds || f.areYouSureWatchAds_daily || f.areYouSureWatchAds_level ||
      f.areYouSureWatchAds_timed || f.championShipModeOpenFlag || f.inClickXpOpenFlag ||
      f.inFirstLanguageOpenFlag || f.playerCountPanelOpenFlag || f.championShipModeRandomGamesOpenFlag ||
      f.championShipModeSelectableGamesOpenFlag;
  setActive(screens.timedRewardsUIClaimButton, !anyPanel);
  for (const auto& button : screens.homeSelectButtons) setActive(button, !f.dailyRewardOpenFlag);
}

// Runs each frame, so a change of course needs no event. On the first course the button has alpha
// 1 and takes clicks; on any other it has alpha 0.5, takes none, and the Soon object shows.
// Without the button, the Soon object is left alone too.
void MenuController::startMatchButtonRule() {
  // The start button of the one-player list takes presses only on the first course.
  eng::Object* button = screens.STARTMATCH_MiniGamesMulti.get();
  if (!button) return;
  const bool open = scene().services().store->get(keys::gameType) == kFirstCourse;
  if (auto* widget = button->get<eng::Widget>()) widget->alpha = open ? 1 : 0.5f;
  if (auto* press = button->get<eng::Button>()) press->clickArea = open;
  setActive(screens.STARTMATCH_MiniGamesMultiSoon, !open);
}

// The target is the local position of the second gold counter's parent, or zero when there are
// fewer than two counters or that counter has no parent.
void MenuController::testModeXpGoldHandler() {
  const auto& counters = economy.goldTextObjects;
  const eng::Object* second = counters.size() > 1 ? counters[1].get() : nullptr;
  const glm::vec3 to = second && second->parent() ? second->parent()->localPosition() : glm::vec3(0);
  GoldVer(kTestGold, glm::vec3(0), to, kTestCoins, 0);
  xpVerExternal(kTestXp);
}

void MenuController::developerKeys() {
  eng::Input* input = scene().services().input;
  if (!input) return;
  if (input->keyDown("C")) {
    spdlog::info("store wiped");
    // The wipe comes before the reload, so the scene that is built again finds an empty store,
    // with the language and age choices unset as well.
    scene().services().store->clear();
    scene().load(scene().name());
  }
  if (input->keyDown("V")) {
    homeMenu_234PlayersGo();
    playClick();
  }
  if (input->keyDown("B"))
    if (eng::Object* tile = scene().find("56")) selectGame(tile);
  if (input->keyDown("N")) {
    SelectPlayerCount("1");
    playClick();
  }
  if (input->keyDown("M")) {
    startGameFULL3();
    playClick();
  }
  if (input->keyDown("Z")) {
    resetSelectGame();
    playClick();
  }
}

// The conditions are stored as values when the table is built, so an action that sets or clears a
// flag cannot make a second row fire on the same press.
void MenuController::backKey() {
  // The first row whose condition holds takes Back; the rows below it are not considered. The
  // rows of the panels that are not in the menu yet join them with their panels.
  eng::Store& store = *scene().services().store;
  const bool branchOpen = store.get(mk::_1PlayerGameMode) == 1 || store.get(mk::_234PlayersGameMode) == 1;
  // The first start's language and age panels take Back only once they have been passed.
  const bool languageKnown = store.get(mk::inFirstLanguageSelected) == 1;
  // Until this is set, the age row is passed over and Back falls through to a later row. With no
  // other panel and no branch open that is quitRules, so Back can then quit the game but not
  // dismiss the age panel.
  const bool ageKnown = store.get(mk::ageFirstSelected) == 1;
  const PanelFlags& f = flags;
  struct Row {
    bool when;
    std::function<void()> then;
  };
  // While a championship's games are revealed nothing may interrupt it: the reveal goes on to
  // the first game, and a cancel now would leave it showing a series that no longer exists.
  if (f.championShipModeRandomGamesOpenFlag || f.championShipModeSelectableGamesOpenFlag) return;
  // The party panel stays marked open behind the count and the customization that it leads to;
  // Back closes those first, and the party only once it is on top again.
  const bool partyOnTop = f.partyModePanelOpenFlag && !f.playerCountPanelOpenFlag && !blueCostimizeEnable;
  // A panel on top must stand above the one behind it: with both cup flags set, one press closes
  // the enlarged cup and the next the cups screen. The daily reward has two rows, the later one
  // for when dailyRewardcanClosable is false. The last row is plain true, so the search always
  // ends in a match.
  const Row rows[] = {
      {f.inInsuffLevelOpenFlag, [this] { inInsuffLevelPanelClose(); }},
      {f.levelExpandedOpenFlag, [this] { levelExpandedPanelClose(); }},
      {f.gameSettingsOpenFlag, [this] { SettingsMenuOut(); }},
      {f.cupsExplanationOpenFlag, [this] { closeCupsExplanationModeScreen(); }},
      {f.cupsOpenFlag, [this] { closeCupsModeScreen(); }},
      {f.removeAdsPanelOpenFlag, [this] { removeAdsPanelOut(); }},
      {f.inFixtureOpenFlag, [this] { FixturClose(); }},
      {f.inSelectCountryOpenFlag, [this] { chooseCountryClose(); }},
      {f.tournamentModePanelOpenFlag, [this] { tournamentModePanelOut(); }},
      {partyOnTop, [this] { partyModePanelOut(); }},
      {f.tutorialHatsCustOpenFlag, [this] { tutorialHatsCustPanelOut(); }},
      {f.adsDrovikFlag, [this] { adsDrovikPanelOut_NoThanks(); }},
      {f.rateUsOpenFlag, [this] { rateUsPanelOutLater(); }},
      // The daily window closes itself on its next frame, unless its claim is being paid.
      {f.dailyRewardOpenFlag && f.dailyRewardcanClosable,
       [this] { scene().services().store->set(keys::dailyRewCloseTrigger, std::string("1")); }},
      {f.selectAgeSetFlag && ageKnown, [this] { selectAgeSetClose(); }},
      {f.inInsuffGoldOpenFlag, [this] { inInsuffGoldPanelClose(); }},
      {f.inClickGoldOpenFlag, [this] { inGoldPanelClose(); }},
      {f.areYouSureWatchAds, [this] { areYouSureWatchVideoClose(); }},
      {f.championShipModeOpenFlag, [this] { championShipClose(); }},
      {f.inClickXpOpenFlag, [this] { inXpPanelClose(); }},
      {f.inFirstLanguageOpenFlag && languageKnown, [this] { inFirstLanguageClose(); }},
      {f.playerCountPanelOpenFlag, [this] { PlayerCountPanelClose(); }},
      {f.tankMapSelectOpenFlag, [this] { tankMapPanelClose(); }},
      {f.combatMapSelectOpenFlag, [this] { combatMapPanelClose(); }},
      {f.infoMatchSettingsOpenFlag, [this] { infoMatchSettingsPanelClose(); }},
      {f.infoAboutGameFlag, [this] { infoAboutGamePanelClose(); }},
      {f.tankMatchSettingsPanelOpenFlag, [this] { TankMatchSettingsPanelClose(); }},
      {f.combatMatchSettingsPanelOpenFlag, [this] { CombatMatchSettingsPanelClose(); }},
      {f.sumoMatchSettingsPanelOpenFlag, [this] { SumoMatchSettingsPanelClose(); }},
      {blueCostimizeEnable, [this] { closeCustomizeOfType(); }},
      {f.dailyRewardOpenFlag,
       [this] {
         dailyRewPanelClose();
         playClick();
       }},
      {!branchOpen, [this] { quitRules(); }},
      {true, [this] { _ReturnMenuMenuHomeButton(); }},
  };
  eng::Input* input = scene().services().input;
  const bool pressed = input && input->backPressed();
  for (const Row& row : rows)
    if (row.when) {
      if (pressed) row.then();
      return;
    }
}

// The first call opens the countdown panel; a call while quitFlag is set quits. quitFunction sets
// that flag as it starts and clears it after the count, so the flag marks the time in which a
// second Back confirms.
void MenuController::quitRules() {
  if (flags.championShipModeRandomGamesOpenFlag || flags.championShipModeSelectableGamesOpenFlag) return;
  if (!flags.quitFlag) {
    setActive(quitPanelObj, true);
    setLabel(scene().find("quittimercounter"), "3");
    startSequence("quitFunction", quitFunction());
    playClick();
  } else {
    playClick();
    if (eng::Device* device = scene().services().device) device->quit();
    spdlog::info("App quit");
  }
}

// Shows 3 for 1.4 s, 2 and 1 for 2 s each and 0 for 1 s, which leaves 6.4 s in all for the second
// press.
eng::Sequence MenuController::quitFunction() {
  eng::Scene& sc = scene();
  fadeTo(sc.find("quitPanel"), 1, kQuitFadeIn);
  flags.quitFlag = true;
  co_await eng::seconds(1.4f);
  setLabel(sc.find("quittimercounter"), "2");
  co_await eng::seconds(2);
  setLabel(sc.find("quittimercounter"), "1");
  co_await eng::seconds(2);
  setLabel(sc.find("quittimercounter"), "0");
  co_await eng::seconds(1);
  // Cleared before the fade-out, so a Back pressed while the panel fades starts a new countdown
  // rather than quitting.
  flags.quitFlag = false;
  fadeTo(sc.find("quitPanel"), 0, kQuitFadeOut);
  panelDeaktif(quitPanelObj);
}

// The flag is cleared by hand because a stopped quitFunction no longer reaches its own reset; left
// set, the next Back to reach quitRules would quit at once.
void MenuController::quitBackFunction() {
  stopSequence("quitFunction");
  fadeTo(scene().find("quitPanel"), 0, kQuitCancelFade);
  flags.quitFlag = false;
  spdlog::info("quit cancelled");
}

// The turn is kept as a fraction and a count of whole units, so the small step is added to a small
// number however long the menu stays open. After 3 s the fraction is about 0.5 and the count 1: a
// turn of 1.5, which sets the circles to 30 and 15.
void MenuController::fixedUpdate() {
  shine.degree += eng::Clock::kPhysicsStep * kShineRate;
  if (shine.degree > 1) {
    shine.degree -= 1;
    ++shine.count;
  }
  const float turn = shine.degree + static_cast<float>(shine.count);
  eng::Object* circle = shine.shineCircle.get();
  eng::Object* circle2 = shine.shineCircle2.get();
  if (circle) circle->setLocalEuler({0, 0, turn * kShineTurn});
  if (circle2) circle2->setLocalEuler({0, 0, turn * kShine2Turn});

  eng::Tweens* tweens = scene().services().tweens;
  // One pulse at a time: isScaling stays set until the tween completes, or each physics step would
  // start another.
  if (shine.isScaling || !tweens) return;
  shine.isScaling = true;
  const bool growing = shine.isGrowing;
  const glm::vec3 to(growing ? kPulseScale : 1);
  // Both circles call this when they finish. It stores the opposite of the captured value rather
  // than toggling the field, since two toggles would cancel out and the pulse would not turn
  // round. The ref covers a menu that is gone before the tween ends.
  auto done = [ref = object().getRef<MenuController>(), growing] {
    if (MenuController* m = ref.get()) {
      m->shine.isScaling = false;
      m->shine.isGrowing = !growing;
    }
  };
  for (eng::Object* c : {circle, circle2})
    if (c) tweens->scale(*c, to, kPulseTime, {.ease = eng::Ease::InOutBack, .onComplete = done});
}

}  // namespace game
