/*
 * Gives a wall two separate behaviours, picked by what the object is: its layer decides in start()
 * whether a sound loop runs, and its name decides at each contact whether a striking rock is
 * removed. The two share no state, so a wall may have either, both or neither.
 */
#include "games/arena/run_away_walls.h"

#include "common/keys.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "games/arena/run_away_controller.h"

namespace game {
namespace {

constexpr float kHumVolume = 0.1f;
constexpr float kShortestHum = 0.1f;  // a loop never spins faster, whatever the clip

}  // namespace

void RunAway_Walls::remapRefs(const eng::CloneMap& map) { map.remap(st); }

void RunAway_Walls::start() {
  if (object().layer() != kHummingLayer) return;
  if (!st) st = object().getRef<eng::AudioSource>();
  startSequence("hum", hum());
}

eng::Sequence RunAway_Walls::hum() {
  while (true) {
    // The source and the effects setting are looked up again each round, so effects switched off
    // silence the next hum while the loop keeps time and can be heard again later.
    if (eng::AudioSource* source = st.get();
        source && scene().services().store->get(keys::effectToggleStatus) == 0)
      source->playOneShot(tankWalkSound, kHumVolume);
    const eng::ClipPtr clip =
        scene().services().audio ? scene().services().audio->clip(tankWalkSound) : nullptr;
    co_await eng::seconds(std::max(clip ? clip->length() : kShortestHum, kShortestHum));
  }
}

void RunAway_Walls::onCollisionEnter(const eng::Collision& collision) {
  if (object().name() != kCatcher || !collision.object ||
      collision.object->name() != RunAwayController::kRock)
    return;
  // The knock needs slot 1's runner; without one the rock still goes, in silence.
  if (eng::Object* first = scene().find("RunAway_1"))
    if (auto* runner = first->get<RunAwayController>()) runner->sumoHitObjectPlay();
  scene().destroy(*collision.object);
}

}  // namespace game
