// The loading screen: the title, a turning die and the progress of the background load.
#include "app/loading_scene.h"
#include "engine/ui/controls.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/scene_table.h"

namespace scenes {

void buildLoadingScene(eng::Scene& scene) {
  eng::Object& ui = scene.create("2D UI");
  eng::Object& backdrop = scene.create("Backdrop", &ui);
  backdrop.add<eng::Sprite>(theme::kBackdrop).size = {3200, 1800};
  kit::label(scene, &ui, "Title", "Ormalune", {0, 120}, 120, {1000, 160});
  kit::icon(scene, &ui, "Die", theme::Icon::Dice, {0, -40}, 110);
  eng::Label& progress = kit::label(scene, &ui, "loadingText", "% 0", {0, -170}, 44, {400, 60});
  scene.create("Loader").add<game::loadingScene>().loadingText = progress.object().ref();
}

}  // namespace scenes
