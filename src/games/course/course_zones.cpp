/*
 * Collision handlers that filter contacts by player layer, then drop or recolour a tile, or log a
 * finish.
 */
#include "games/course/course_zones.h"

#include <spdlog/spdlog.h>

#include "engine/physics/collider.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "ragdoll/ragdoll_layers.h"

namespace game {
namespace {

// Both ends count, so the player layers must stay contiguous from Blue to Yellow.
bool isPlayerLayer(int layer) {
  return layer >= layers::player(Slot::Blue) && layer <= layers::player(Slot::Yellow);
}

}  // namespace

void fallZoneScript::onCollisionEnter(const eng::Collision& contact) {
  if (!contact.object || !isPlayerLayer(contact.object->layer())) return;
  if (!isFallZoneSafe) {
    scene().destroy(object());  // the floor gives way
    return;
  }
  // Just the first renderer found changes; a further touch sets the same material again.
  if (auto* renderer = object().getInChildren<eng::MeshRenderer>(true)) renderer->material = goldenMat;
}

void finishZone::onCollisionEnter(const eng::Collision& contact) {
  if (contact.object && contact.object->layer() == layers::player(Slot::Blue)) spdlog::debug("Finish");
}

}  // namespace game
