/*
 * Polls the store's last error each frame; the flag is set before show, so it tells once.
 */
#include "app/save_notice.h"

#include "engine/scene/scene.h"

namespace game {

void SaveNotice::update() {
  eng::Store& store = *scene().services().store;
  if (!show || store.get(saveProblemTold) != 0 || store.lastError().empty()) return;
  store.set(saveProblemTold, 1);
  show();
}

}  // namespace game
