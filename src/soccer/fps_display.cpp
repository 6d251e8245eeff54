/*
 * Moves the match cameras and bobs the crowd stands. Each late update picks a viewpoint from the
 * camera's id and the hub's attack flags, then covers part of the way there, so a change of side
 * becomes a glide. The crowd runs one sequence per side, which restarts itself after every full
 * bob.
 */
#include "soccer/fps_display.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "soccer/main_script.h"
#include "soccer/soccer_names.h"

namespace game {
namespace {

constexpr float kPlayGlide = 1.5f, kMenuGlide = 5.5f;

struct View {
  glm::vec3 at;
  glm::vec3 euler;
  float glide;
};

/// A stand's two heights and its fixed x and z, in its parent's frame.
struct StandBob {
  float first, second, x, z;
};
// The two stands of a side move against each other: here this one rises by 0.1 while
// kBlueStandBack sinks by 0.07.
constexpr StandBob kBlueStand{-12.32f, -12.22f, -7.6f, 14.9f};
constexpr StandBob kBlueStandBack{-9.740001f, -9.81f, -8.490974f, 13.16f};
constexpr StandBob kRedStand{-12.32f, -12.22f, -30.83f, 14.9f};
constexpr StandBob kRedStandBack{-9.739999f, -9.8f, -8.39214f, 13.14205f};

}  // namespace

void FPSDisplay::awake() {
  if (eng::Object* hub = scene().find(soccer::kHubObject)) m = hub->getRef<MainScript>();
}

void FPSDisplay::lateUpdate() {
  if (!m) return;
  // Blue wins if both flags are up; with neither, the views below use the faster menu glide.
  const bool blue = m->flow.blueAttacking, red = !blue && m->flow.redttacking;
  std::optional<View> view;
  if (camId == "ChaseCam1") {
    const float height = soccerBall && soccerBall->position().y >= 7 ? 13.5f : 12.7f;
    if (red)
      view = View{{14.4f, height, 13.12f}, {36, -128, 0}, kPlayGlide};
    else
      view = View{{14.4f, height, -13.12f}, {36, -52, 0}, blue ? kPlayGlide : kMenuGlide};
  } else if (camId == "inGameCam1") {
    // The camera stays 2 units behind the attacker along z: blue at -5 puts it at -7, red at 5
    // puts it at 7.
    const float blueZ = blue1 ? blue1->position().z : 0, redZ = red1 ? red1->position().z : 0;
    if (blue)
      view = View{{3.5f, 4.587f, blueZ - 2}, {22, -18, 0}, kPlayGlide};
    else if (red)
      view = View{{3.5f, 4.587f, redZ + 2}, {22, -168, 0}, kPlayGlide};
    else
      view = View{{2.84f, 4.587f, blueZ - 2}, {22, -18, 0}, kMenuGlide};
  }
  if (view) {
    // The share of the remaining way covered this frame: 0.025 at 60 frames a second with a glide
    // of 1.5. The clamp keeps a long frame from overshooting, and glm::lerp needs a factor within
    // 0 to 1.
    const float t = std::clamp(scene().clock().deltaTime() * view->glide, 0.0f, 1.0f);
    const glm::vec3 p = object().position();
    object().setPosition(p + (view->at - p) * t);
    object().setRotation(glm::normalize(glm::lerp(object().rotation(), eng::eulerToQuat(view->euler), t)));
  }
  if (soundSources_) soundSources_->setPosition(object().position());
}

void FPSDisplay::ShakeCam() {
  if (eng::Tweens* tweens = scene().services().tweens) tweens->shake(object(), 1, 1.35f, 12);
}

void FPSDisplay::ShakeCamDirek() {
  if (eng::Tweens* tweens = scene().services().tweens) tweens->shake(object(), 0.5f, 0.2f, 6);
}

void crowdControl::start() { startSequence("startCrowds", startCrowds()); }

eng::Sequence crowdControl::startCrowds() {
  startSequence("crowdPlaying_Blue", crowdPlaying(true, blueCrowdSpeed));
  co_await eng::seconds(0.12f);
  startSequence("crowdPlaying_Red", crowdPlaying(false, redCrowdSpeed));
}

eng::Sequence crowdControl::crowdPlaying(bool blue, float halfBob) {
  eng::Tweens* tweens = scene().services().tweens;
  const std::array<std::pair<eng::Ref<eng::Object>, StandBob>, 2> stands{
      std::pair{blue ? crowd1 : crowd2, blue ? kBlueStand : kRedStand},
      std::pair{blue ? crowd1_1 : crowd2_1, blue ? kBlueStandBack : kRedStandBack}};
  for (bool firstHalf : {true, false}) {
    for (const auto& [stand, bob] : stands)
      if (stand && tweens)
        tweens->moveLocal(*stand, {bob.x, firstHalf ? bob.first : bob.second, bob.z}, halfBob,
                          {.ease = eng::Ease::Linear});
    co_await eng::seconds(halfBob);
  }
  // The speed is read afresh here, so a change takes effect from the next bob, at most 1.2 s later
  // at the calm speed (two halves of 0.6 s).
  startSequence(blue ? "crowdPlaying_Blue" : "crowdPlaying_Red",
                crowdPlaying(blue, blue ? blueCrowdSpeed : redCrowdSpeed));
}

}  // namespace game
