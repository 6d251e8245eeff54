#pragma once
// The course pieces' sounds. A course holds many pieces and sound has no place in space here, so
// each piece is heard by how near it is to the camera: full within a screen's depth, gone a few
// screens away.
#include <string>

#include "engine/audio/audio.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"

namespace scenes::courses {

/// What a piece's sound needs each frame, taken once: its source, its body and the camera that
/// hears it (the main camera when the piece starts).
class PieceSound : public eng::Component {
 public:
  float volume = 1;

  void start() override;

 protected:
  /// 1 near the camera, falling to 0 a few screens away; 1 without a camera.
  float nearness() const;
  eng::Ref<eng::AudioSource> source;
  eng::Ref<eng::RigidBody> body;
  eng::Ref<eng::Object> listener;
};

/// A one-shot each time the body on its object sets off: a stroke, a punch, a swing.
class StrokeSound : public eng::Cloneable<StrokeSound, PieceSound> {
 public:
  static constexpr float kOff = 1.5f, kStill = 0.3f;  // speeds: setting off, and at rest again
  static constexpr float kGap = 0.8f;  // game seconds: a piece jostled by players does not chatter
  std::string clip;
  bool moving = false;
  double lastPlayed = -1e9;

  void update() override;
};

/// A looped source whose volume follows the piece's nearness.
class NearbyHum : public eng::Cloneable<NearbyHum, PieceSound> {
 public:
  void update() override;
};

void addStrokeSound(eng::Object& o, const std::string& clip, float volume);
void addHum(eng::Object& o, const std::string& clip, float volume);

}  // namespace scenes::courses
