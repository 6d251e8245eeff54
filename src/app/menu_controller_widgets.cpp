// The small things of the menu shell: the party button's rolling die with the switch between the
// home and inside particles, the menu tune, the refresh of localized texts, and the click.
#include "app/menu_controller.h"
#include "app/menu_keys.h"
#include "app/menu_objects.h"
#include "common/keys.h"
#include "engine/audio/audio.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"

namespace game {
namespace {

namespace mk = menu::keys;
using menu::setActive;

constexpr float kDieFaceTime = 0.2f;
constexpr float kThemeFirstWait = 2.25f;
constexpr float kThemeVolume = 0.35f;

}  // namespace

eng::Sequence MenuController::diceTextureAnim() {
  auto& faces = widgets.partyModeDices_6;
  for (std::size_t face = 0; face < faces.size(); ++face) {
    co_await eng::seconds(kDieFaceTime);
    setActive(faces[face], false);
    setActive(faces[(face + 1) % faces.size()], true);
  }
  eng::Store& store = *scene().services().store;
  const bool home = store.get(mk::_1PlayerGameMode) == 0 && store.get(mk::_234PlayersGameMode) == 0;
  for (const auto& p : widgets.insideMenuParticles) setActive(p, !home);
  for (const auto& p : widgets.homeMenuParticles) setActive(p, home);
  startSequence("diceTextureAnim", diceTextureAnim());
}

void MenuController::startThemeLoop() { startSequence("PlayStartThemeLoopNum", PlayStartThemeLoopNum()); }

eng::Sequence MenuController::PlayStartThemeLoopNum() {
  co_await eng::endOfFrame();
  if (widgets.startWaiterForTheme) {
    co_await eng::seconds(kThemeFirstWait);
    widgets.startWaiterForTheme = false;
  }
  // Muted, the loop ends for good: switching sound on again does not bring it back.
  if (scene().services().store->get(keys::effectToggleStatus) != 0) co_return;
  eng::Object* cam = widgets._mainCam.get();
  eng::Object* holder = cam ? cam->findChild("themeLoop") : nullptr;
  auto* source = holder ? holder->get<eng::AudioSource>() : nullptr;
  eng::Audio* audio = scene().services().audio;
  eng::ClipPtr clip = audio ? audio->clip(widgets._mainTheme) : nullptr;
  if (!source || !clip) co_return;
  source->clip = clip;
  source->volume = kThemeVolume;
  source->loop = false;
  source->play();
  // In real time, so that each play follows the last instead of overlapping it.
  co_await eng::realSeconds(clip->length());
  startThemeLoop();
}

void MenuController::updateLocalizeTexts() {
  startSequence("updateLocalizeTextsNum", updateLocalizeTextsNum());
}

eng::Sequence MenuController::updateLocalizeTextsNum() {
  // Each label re-reads its text in the current language when it is enabled again.
  for (const auto& text : widgets.localizeTexts) setActive(text, false);
  co_await eng::endOfFrame();
  for (const auto& text : widgets.localizeTexts) setActive(text, true);
}

void MenuController::killTweens() {
  eng::Tweens* tweens = scene().services().tweens;
  if (!tweens) return;
  for (eng::TweenHandle handle : {widgets.Tween_Tanks_1, widgets.Tween_Sumos_1, widgets.LightSet_1})
    if (handle) tweens->kill(handle);
}

void MenuController::playClick() { ButtonClickPlay(); }

}  // namespace game
