/*
 * Scales each piece's sound by the camera's distance from it. A stroke fixes its volume once, as
 * it sets off; a hum's is set anew at each update. Both look for their audio source on their own
 * object, and a stroke also needs a rigid body there.
 */
#include "scenes/courses/course_piece_sounds.h"

#include <algorithm>

#include "common/keys.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/scene/scene.h"

namespace scenes::courses {
namespace {

constexpr float kNear = 30, kFar = 70;

// A stored 0 means on, and so does having no store.
bool effectsOn(eng::Scene& scene) {
  const eng::Store* store = scene.services().store;
  return !store || store->get(game::keys::effectToggleStatus) == 0;
}

}  // namespace

float nearness(eng::Scene& scene, glm::vec3 at) {
  const eng::Camera* camera = eng::Camera::main(scene);
  if (!camera) return 1;
  const float d = glm::distance(camera->object().position(), at);
  // At 50 away: 1 - 20 / 40 = 0.5.
  return std::clamp(1 - (d - kNear) / (kFar - kNear), 0.0f, 1.0f);
}

void StrokeSound::update() {
  const eng::RigidBody* body = object().get<eng::RigidBody>();
  if (!body) return;
  const float speed = std::max(glm::length(body->velocity()), glm::length(body->angularVelocity()));
  // Speeds between kStill and kOff change nothing, so a wavering body does not sound twice.
  if (moving) {
    moving = speed > kStill;
    return;
  }
  if (speed < kOff) return;
  // Set before the volume check, so a stroke begun out of hearing stays silent to its end.
  moving = true;
  const float v = volume * nearness(scene(), object().position());
  if (v <= 0 || !effectsOn(scene())) return;
  if (auto* source = object().get<eng::AudioSource>()) source->playOneShot(clip, v);
}

void NearbyHum::update() {
  if (auto* source = object().get<eng::AudioSource>())
    source->volume = volume * nearness(scene(), object().position());
}

void addStrokeSound(eng::Object& o, const std::string& clip, float volume) {
  o.add<eng::AudioSource>();
  auto& sound = o.add<StrokeSound>();
  sound.clip = clip;
  sound.volume = volume;
}

void addHum(eng::Object& o, const std::string& clip, float volume) {
  eng::Scene& scene = o.scene();
  auto& source = o.add<eng::AudioSource>();
  eng::Audio* audio = scene.services().audio;
  source.clip = audio ? audio->clip(clip) : nullptr;
  source.loop = true;
  // Silent until NearbyHum's first update.
  source.volume = 0;
  source.playOnEnable = effectsOn(scene);
  o.add<NearbyHum>().volume = volume;
}

}  // namespace scenes::courses
