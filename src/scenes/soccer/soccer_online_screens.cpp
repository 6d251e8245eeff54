// The soccer game's online part: "Online Root" with its client, always active and kept across
// loads, and the online screens on the canvas.
#include "engine/scene/object.h"
#include "online/api_class.h"
#include "scenes/soccer/soccer_scene.h"
#include "soccer/main_script.h"

namespace scenes::soccer2v2 {

void buildOnlineScreens(eng::Scene& scene, eng::Object& /*ui*/, game::MainScript& /*hub*/) {
  scene.create("Online Root").add<online::ApiClass_>();
}

}  // namespace scenes::soccer2v2
