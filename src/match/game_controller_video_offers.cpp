// The confirmations before a rewarded video in a match: more rematches when none is left, and the
// end panel's triple gold. The video itself and its pay are the rewarded-video wrapper's.
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/widget.h"
#include "match/game_controller.h"

namespace game {
namespace {

constexpr float kFade = 0.3f;

}  // namespace

/// Opening activates the panel and fades it in; closing fades it out and hides it afterwards.
void GameController::showVideoOffer(eng::Object* panel, bool shown) {
  if (!panel) return;
  if (shown) {
    openingPanel(*panel);
    panel->setActive(true);
  } else {
    panelDeaktif(*panel);
  }
  eng::Tweens* tweens = scene().services().tweens;
  if (!tweens || !panel->get<eng::Widget>()) return;
  const eng::Ref<eng::Widget> ref = panel->getRef<eng::Widget>();
  tweens->value(
      panel->ref(), [ref] { return ref ? ref->alpha : 0.0f; },
      [ref](float a) {
        if (ref) ref->alpha = a;
      },
      shown ? 1.0f : 0.0f, kFade, {.time = eng::TimeBase::Real, .kind = "alpha"});
}

void GameController::areYouSureWatchVideoOpen_Rematch() {
  playClick();
  rematchVideoPanelClose();
  showVideoOffer(videoOffers.areYouSureWatchAdsPanel_Rematch.get(), true);
}

void GameController::areYouSureWatchVideoClose_Rematch() {
  rematchVideoPanelClose();
  playClick();
  showVideoOffer(videoOffers.areYouSureWatchAdsPanel_Rematch.get(), false);
}

void GameController::areYouSureWatchVideoOpen_3x() {
  playClick();
  showVideoOffer(videoOffers.areYouSureWatchAdsPanel_3x.get(), true);
}

void GameController::areYouSureWatchVideoClose_3x() {
  playClick();
  showVideoOffer(videoOffers.areYouSureWatchAdsPanel_3x.get(), false);
}

}  // namespace game
