#pragma once
// The loading screen: loads scene index 1 in the background, shows its progress, and lets it
// replace this scene once it is ready (a held load reports exactly 0.9).
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"

namespace game {

class loadingScene : public eng::Cloneable<loadingScene> {
 public:
  /// The label that shows "% " and the progress.
  eng::Ref<eng::Object> loadingText;
  std::shared_ptr<eng::BackgroundLoad> async;

  void start() override;
  /// ("load") starts the background load again.
  void yukle();
  /// ("loaded?") lets the scene in when the load is ready.
  void yuklendimi();

 private:
  eng::Sequence sahneyukle();
  eng::Sequence aww();
};

}  // namespace game
