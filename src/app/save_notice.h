#pragma once
// Tells the player, once a run and on screen, that progress is not being kept: the save lies where
// nothing can be written, or its writes fail (a full disk, a file that cannot be written).
#include <functional>

#include "engine/platform/store.h"
#include "engine/scene/component.h"

namespace game {

/// Set once the player has been told; never saved, so that it lasts the run and no longer.
inline constexpr eng::Key<int> saveProblemTold{"saveProblemTold", /*saved=*/false};

class SaveNotice : public eng::Cloneable<SaveNotice> {
 public:
  /// Shows the notice; the scene wires it to its look.
  std::function<void()> show;

  void update() override;
};

}  // namespace game
