#include "app/customization_stand_in.h"

#include "app/menu_keys.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

constexpr float kFade = 0.1f;
/// After this the panel has faded and a closed panel returns to the number of people.
constexpr float kReturnDelay = 0.2f;

}  // namespace

void CustomizationStandIn::attach(MenuController& controller, int type) {
  menu = controller.object().getRef<MenuController>();
  MenuController::CustomizationPanel& panel = controller.customization[static_cast<std::size_t>(type)];
  panel.customizeMainPanelObj = object().ref();
  auto self = object().getRef<CustomizationStandIn>();
  panel.openCustomize = [self] {
    if (self) self->openCustomize();
  };
  panel.closeCustomize = [self] {
    if (self) self->closeCustomize();
  };
  panel.closeCustomizeStartGame = [] {};
}

void CustomizationStandIn::openCustomize() {
  MenuController* m = menu.get();
  if (!m) return;
  // Opening cancels a close still on its way, so that it cannot hide this panel again.
  stopSequence("closeNum");
  m->flags.blueCostimizeEnable = true;
  m->openPanel(&object(), kFade);
}

void CustomizationStandIn::closeCustomize() {
  MenuController* m = menu.get();
  if (!m) return;
  m->flags.blueCostimizeEnable = false;
  m->closePanel(&object(), kFade);
  // The return comes before the panel is hidden (0.3 s), so the panel's own object runs it.
  startSequence("closeNum", closeNum());
}

eng::Sequence CustomizationStandIn::closeNum() {
  eng::Ref<MenuController> ref = menu;
  co_await eng::seconds(kReturnDelay);
  MenuController* m = ref.get();
  if (!m) co_return;
  // Another panel opened meanwhile (a switch of tabs): it keeps the screen.
  if (m->flags.blueCostimizeEnable) co_return;
  if (m->scene().services().store->get(menu::keys::_234PlayersGameMode) == 1) m->PlayerCountPanelOpen();
}

}  // namespace game
