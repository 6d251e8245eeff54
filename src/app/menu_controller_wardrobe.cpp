// The menu as the hub of the jersey and hat panels: their hooks, their type buttons and what they
// ask of the menu (the count panel after a close); the refusals and the coin sound are in
// menu_controller_gold.cpp.
#include "app/menu_controller.h"
#include "app/menu_keys.h"
#include "customization/hat_panel.h"
#include "customization/jersey_panel.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

namespace cz = customization;

template <class Panel>
void hookUp(MenuController::CustomizationPanel& hook, eng::Object& host) {
  Panel* panel = host.get<Panel>();
  if (!panel) return;
  hook.customizeMainPanelObj = panel->customizeMainPanelObj;
  eng::Ref<Panel> ref = host.getRef<Panel>();
  hook.setStartStatus = [ref](const std::string& status) {
    if (ref) ref->currentStartStatus = status;
  };
  hook.openCustomize = [ref] {
    if (ref) ref->openCustomize();
  };
  hook.closeCustomize = [ref] {
    if (ref) ref->closeCustomize();
  };
  hook.closeCustomizeStartGame = [ref] {
    if (ref) ref->closeCustomizeStartGame();
  };
  hook.formakontrol = [ref] {
    if (ref) ref->formakontrol();
  };
}

}  // namespace

void MenuController::useCustomizationPanels() {
  eng::Object& host = object();
  hookUp<cz::Customization>(customization[0], host);
  hookUp<cz::Customization_2>(customization[1], host);
  hookUp<cz::Customization_3>(customization[2], host);
  hookUp<cz::Customization_4>(customization[3], host);
}

void MenuController::formakontrolOpenPanels() {
  // Open is what shows: every hat tab opens the one hat panel, whatever type it writes.
  for (const CustomizationPanel& panel : customization) {
    const eng::Object* root = panel.customizeMainPanelObj.get();
    if (root && root->activeInHierarchy() && panel.formakontrol) panel.formakontrol();
  }
}

void MenuController::chooseCustomizationType(int type) {
  if (type == 0) spcToCustNumExecute_1();
  if (type == 1) spcToCustNumExecute_2();
}

}  // namespace game
