#pragma once
// The course pieces' sounds. A course holds many pieces and sound has no place in space here, so
// each piece is heard by how near it is to the camera: full within a screen's depth, gone a few
// screens away.
#include <string>

#include "engine/audio/audio.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"

namespace scenes::courses {

/// 1 near the main camera, falling to 0 at kFar from it.
float nearness(eng::Scene& scene, glm::vec3 at);

/// A one-shot each time the body on its object sets off: a stroke, a punch, a swing.
class StrokeSound : public eng::Cloneable<StrokeSound> {
 public:
  static constexpr float kOff = 1.5f, kStill = 0.3f;  // speeds: setting off, and at rest again
  std::string clip;
  float volume = 1;
  bool moving = false;

  void update() override;
};

/// A looped source whose volume follows the piece's nearness.
class NearbyHum : public eng::Cloneable<NearbyHum> {
 public:
  float volume = 1;
  void update() override;
};

void addStrokeSound(eng::Object& o, const std::string& clip, float volume);
void addHum(eng::Object& o, const std::string& clip, float volume);

}  // namespace scenes::courses
