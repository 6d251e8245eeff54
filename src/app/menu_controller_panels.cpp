// Every menu panel opens and closes the same way: a fade of its alpha, and a hide 0.3 s after a
// close. Opening a panel again within those 0.3 s keeps it: the pending hide is void.
#include "app/menu_controller.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/widget.h"

namespace game {
namespace {

constexpr float kHideDelay = 0.3f;

}  // namespace

void MenuController::fadeTo(eng::Object* object, float alpha, float duration) {
  eng::Tweens* tweens = scene().services().tweens;
  eng::Widget* widget = object ? object->get<eng::Widget>() : nullptr;
  if (!tweens || !widget) return;
  eng::Ref<eng::Widget> ref = object->getRef<eng::Widget>();
  // Widget fades follow the real clock.
  tweens->value(
      object->ref(), [ref] { return ref ? ref->alpha : 0.0f; },
      [ref](float a) {
        if (ref) ref->alpha = a;
      },
      alpha, duration, {.time = eng::TimeBase::Real, .kind = "alpha"});
}

void MenuController::openPanel(eng::Object* panel, float fade) {
  if (!panel) return;
  ++hideTickets_[panel];
  panel->setActive(true);
  fadeTo(panel, 1, fade);
}

void MenuController::closePanel(eng::Object* panel, float fade) {
  if (!panel) return;
  panelDeaktif(panel->ref());
  fadeTo(panel, 0, fade);
}

void MenuController::panelDeaktif(const eng::Ref<eng::Object>& panel) {
  if (!panel) return;
  startSequence("panelDeaktif", panelDeaktifNum(panel, ++hideTickets_[panel.get()]));
}

eng::Sequence MenuController::panelDeaktifNum(eng::Ref<eng::Object> panel, int ticket) {
  co_await eng::seconds(kHideDelay);
  eng::Object* p = panel.get();
  if (!p) co_return;
  auto latest = hideTickets_.find(p);
  if (latest != hideTickets_.end() && latest->second == ticket) p->setActive(false);
}

}  // namespace game
