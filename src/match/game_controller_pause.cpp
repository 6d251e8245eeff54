// Pause, restart and leaving: the pause panel and its buttons, the HUD's back buttons and sticks
// that it hides, the rematch rule, the return to the menu with its occasional interstitial, the
// tournament's leave confirmation and the panels' delayed deactivation. Pausing never stops the
// match: the timer, the bots and the sequences run on under the panel.
#include <algorithm>

#include <spdlog/spdlog.h>

#include "common/game_table.h"
#include "common/keys.h"
#include "engine/audio/audio.h"
#include "engine/platform/commerce.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/sprite.h"
#include "match/ad_manager_video.h"
#include "match/game_controller.h"
#include "match/match_keys.h"

namespace game {
namespace {

constexpr float kPanelIn = 0.4f, kPanelOut = 0.3f, kButtonsMove = 0.4f;
constexpr float kBackButtonsFade = 0.2f, kControlsFade = 0.1f;
constexpr float kConfirmFade = 0.3f, kVideoPanelFade = 0.3f;
/// A closing panel is deactivated once its fade-out is over.
constexpr float kDeactivateAfter = 0.3f;
/// A greyed-out button: white at this alpha, and no button left on it.
constexpr glm::vec4 kGreyedOut{1, 1, 1, 120 / 255.0f};
/// Every third early return to the menu may show an interstitial.
constexpr int kReturnsPerInterstitial = 3;
/// The placement that leaving a match shows.

/// The pause panel's three buttons: where they stand while paused, and where they wait above the
/// screen.
struct PauseButton {
  const char* name;
  glm::vec3 shown, parked;
};
constexpr std::array<PauseButton, 3> kPauseButtons{{
    {"resumeButton", {0, 97, 0}, {0, 537, 0}},
    {"rematchButton", {0, 0, 0}, {0, 638, 0}},
    {"menuButton", {0, -100, 0}, {0, 740, 0}},
}};

/// Tweens the alpha of an object's widget; canvas fades run on the real clock unless told.
void fadeTo(eng::Scene& scene, eng::Object& object, float to, float duration,
            eng::TimeBase time = eng::TimeBase::Real) {
  eng::Tweens* tweens = scene.services().tweens;
  if (!tweens || !object.get<eng::Widget>()) return;
  eng::Ref<eng::Widget> ref = object.getRef<eng::Widget>();
  tweens->value(
      object.ref(), [ref] { return ref ? ref->alpha : 0.0f; },
      [ref](float a) {
        if (ref) ref->alpha = a;
      },
      to, duration, {.time = time, .kind = "alpha"});
}

void moveButtons(eng::Scene& scene, bool shown, const eng::Curve& curve) {
  eng::Tweens* tweens = scene.services().tweens;
  if (!tweens) return;
  for (const PauseButton& b : kPauseButtons)
    if (eng::Object* o = scene.find(b.name))
      tweens->moveLocal(
          *o, shown ? b.shown : b.parked, kButtonsMove,
          {.ease = eng::Ease::Curve, .time = eng::TimeBase::Real, .curve = &curve, .kind = "move"});
}

}  // namespace

void GameController::stopFunction() {
  eng::Scene& sc = scene();
  eng::Store& store = *sc.services().store;
  eng::Object* panel = pause.ingamePanel.get();
  if (panel) {
    openingPanel(*panel);
    panel->setActive(true);
  }
  // No rematch in the middle of a series: championships, tournaments and the party.
  const int championship = store.get(keys::championshipMode);
  if (championship == 1 || championship == 2 || store.get(keys::tournamentMode) == 1 ||
      (championship == 0 && store.get(keys::partyMode) == 1))
    greyOutRematchButton();
  if (store.get(keys::isMultiplayer_) != 0) return;

  flags.stoppedFlag = true;
  if (eng::Object* face = sc.find("InGamePanel")) fadeTo(sc, *face, 1, kPanelIn);
  backButtonOutFunction();
  playerControlButtonsOut();
  moveButtons(sc, true, easeCurveIn);
}

void GameController::contiuneFunction() {
  eng::Scene& sc = scene();
  if (eng::Object* panel = pause.ingamePanel.get()) panelDeaktif(*panel);
  // Also ends a slow motion that was running under the panel.
  sc.clock().timeScale = settings.timeScale;
  flags.stoppedFlag = false;
  if (eng::Object* face = sc.find("InGamePanel")) fadeTo(sc, *face, 0, kPanelOut);
  backButtonInFunction();
  moveButtons(sc, false, easeCurveOut);
  playerControlButtonsIn();
}

void GameController::greyOutRematchButton() {
  eng::Object* button = scene().find("rematchButton");
  if (!button) return;
  if (auto* press = button->get<eng::Button>(); press && !press->removed()) {
    press->clickArea = false;  // at once; the component itself goes at the end of the frame
    scene().destroy(*press);
  }
  if (auto* look = button->get<eng::Sprite>()) look->colour = kGreyedOut;
}

void GameController::backButtonOutFunction() {
  for (const eng::Ref<eng::Object>& ref : pause.backButtons)
    if (eng::Object* b = ref.get()) {
      fadeTo(scene(), *b, 0, kBackButtonsFade);
      if (auto* press = b->get<eng::Button>()) press->clickArea = false;
    }
  flags.canClickBack = false;
}

void GameController::backButtonInFunction() {
  for (const eng::Ref<eng::Object>& ref : pause.backButtons)
    if (eng::Object* b = ref.get()) {
      fadeTo(scene(), *b, 1, kBackButtonsFade);
      if (auto* press = b->get<eng::Button>()) press->clickArea = true;
    }
  flags.canClickBack = true;
}

void GameController::playerControlButtonsOut() {
  eng::Scene& sc = scene();
  if (eng::Object* first = countdown.controlButtons[0].get()) first->setActive(true);
  if (eng::Object* sticks = sc.find("playerControlButtons")) fadeTo(sc, *sticks, 0, kControlsFade);
  if (eng::Object* group = countdown.controlButtons[1].get())
    fadeTo(sc, *group, 0, kControlsFade, eng::TimeBase::Game);
}

void GameController::playerControlButtonsIn() {
  eng::Scene& sc = scene();
  if (eng::Object* first = countdown.controlButtons[0].get()) first->setActive(true);
  if (eng::Object* sticks = sc.find("playerControlButtons")) fadeTo(sc, *sticks, 1, kControlsFade);
  if (eng::Object* group = countdown.controlButtons[1].get())
    fadeTo(sc, *group, 1, kControlsFade, eng::TimeBase::Game);
}

void GameController::RestartRound() {
  eng::Store& store = *scene().services().store;
  // One person pays a rematch for a restart during play; after the end, and together, it is free.
  if (handOver.playerCount == 1 && !flags.gameController_GameOver) {
    const int left = store.get(match::keys::localPlayer_RematchAvailableCount);
    if (left <= 0) {
      rematchVideoPanelOpen();
      return;
    }
    store.set(match::keys::localPlayer_RematchAvailableCount, left - 1);
  }
  scene().load(scene().name());
}

void GameController::externalRestartGame() { scene().load(scene().name()); }

void GameController::ReturnMenuFunction() {
  eng::Store& store = *scene().services().store;
  const bool over = flags.gameController_GameOver;
  const int played = store.get(keys::playedGameCount);
  const int championship = store.get(keys::championshipMode);
  if (championship == 1 || championship == 2) {
    leaveToMenu(!over && played % 2 != 0);
  } else if (store.get(keys::tournamentMode) == 1) {
    if (over)
      leaveToMenu(false);
    else
      areyouSureReturnMenuinTournamentOpen();
  } else if (over) {
    leaveToMenu(false);
  } else {
    const int returns = store.get(match::keys::returnMenuCount) + 1;
    store.set(match::keys::returnMenuCount, returns);
    leaveToMenu(returns % kReturnsPerInterstitial == 0 && (played == 0 || played % 2 != 0));
  }
}

void GameController::areyouSureReturnMenuinTournamentOpen() {
  flags.areyouSureReturnFlag = true;
  eng::Object* panel = pause.areYouSureExit_TounamentPanel.get();
  if (!panel) return;
  openingPanel(*panel);
  panel->setActive(true);
  fadeTo(scene(), *panel, 1, kConfirmFade);
}

void GameController::z_areyouSureReturnMenuinTournamentClose() {
  playClick();
  eng::Object* panel = pause.areYouSureExit_TounamentPanel.get();
  if (panel) panelDeaktif(*panel);
  flags.areyouSureReturnFlag = false;
  if (panel) fadeTo(scene(), *panel, 0, kConfirmFade);
}

void GameController::z_areyouSureReturnMenuinTournamentYes() {
  leaveToMenu(scene().services().store->get(keys::playedGameCount) % 2 != 0);
}

void GameController::rematchVideoPanelOpen() {
  if (flags.rematchVideoOpenFlag) return;
  flags.rematchVideoOpenFlag = true;
  if (eng::Object* panel = pause.rematchVideoPanel.get()) fadeTo(scene(), *panel, 1, kVideoPanelFade);
}

void GameController::rematchVideoPanelClose() {
  playClick();
  flags.rematchVideoOpenFlag = false;
  if (eng::Object* panel = pause.rematchVideoPanel.get()) fadeTo(scene(), *panel, 0, kVideoPanelFade);
}

void GameController::leaveToMenu(bool withInterstitial) {
  if (withInterstitial)
    if (auto* ads = object().get<AdManager_Video>()) ads->ShowInterstitialAd();
  scene().load(kMenuSceneIndex);
}

void GameController::panelDeaktif(eng::Object& panel) {
  const int run = ++panelHiding.lastRun;
  panelHiding.pending.push_back({panel.ref(), run});
  startSequence("panelDeaktif", panelDeaktifNum(panel.ref(), run));
}

void GameController::openingPanel(const eng::Object& panel) {
  std::erase_if(panelHiding.pending,
                [&](const PendingHide& p) { return p.panel.get() == &panel || !p.panel; });
}

eng::Sequence GameController::panelDeaktifNum(eng::Ref<eng::Object> panel, int run) {
  co_await eng::seconds(kDeactivateAfter);
  auto mine = std::ranges::find_if(panelHiding.pending, [run](const PendingHide& p) { return p.run == run; });
  if (mine == panelHiding.pending.end()) co_return;  // opened again meanwhile
  panelHiding.pending.erase(mine);
  if (eng::Object* o = panel.get()) o->setActive(false);
}

void GameController::playClick() {
  eng::Scene& sc = scene();
  if (sc.services().store->get(keys::effectToggleStatus) != 0) return;
  if (eng::Audio* audio = sc.services().audio)
    if (eng::ClipPtr c = audio->clip(pause.clickSound)) audio->playOneShot(c, 1);
}

void GameController::loadScene() { startSequence("loadScene", loadSceneNum()); }

eng::Sequence GameController::loadSceneNum() {
  std::shared_ptr<eng::BackgroundLoad> load = scene().loadInBackground(kMenuSceneIndex);
  if (!load) co_return;
  load->allowActivation = false;
  while (load->progress < 0.9f) co_await eng::nextFrame();
  co_await eng::endOfFrame();
  load->allowActivation = true;
}

}  // namespace game
