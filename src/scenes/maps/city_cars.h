#pragma once
// Cars for the maps that have them: the street's traffic and the push race's carts. A car is a
// body mesh (nose toward -z, standing on y = 0) and two axles whose wheels turn as it rolls.
#include <glm/glm.hpp>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace scenes::cars {

enum class Kind { Sedan, Taxi, Van, Pickup, Cart };

struct Style {
  Kind kind = Kind::Sedan;
  glm::vec4 paint{1};
  glm::vec4 trim{0.2f, 0.2f, 0.25f, 1};  // bumpers, the roof sign's base, the cart's seat
};

/// Length (z), width (x) and roof height of a kind, for its collider.
glm::vec3 sizeOf(Kind kind);
inline constexpr float kWheelRadius = 0.45f;

/// How finely a body is made: for the view, for the view at low quality, or as the coarse twin
/// that stands in for it in the sun's map.
enum class Look { Fine, Coarse, StandIn };
/// The body of a car, without its wheels.
eng::MeshPtr body(const Style& style, Look look = Look::Fine);
/// Two wheels on one axle along x, for a car of `width`.
eng::MeshPtr axle(float width);

/// Turns the axles by how far the car rolled along its nose since the last frame.
class RollingWheels : public eng::Cloneable<RollingWheels> {
 public:
  eng::Ref<eng::Object> front, rear;
  float angle = 0;  // degrees
  void start() override { last_ = object().position(); }
  void update() override;
  void remapRefs(const eng::CloneMap& map) override {
    map.remap(front);
    map.remap(rear);
  }

 private:
  glm::vec3 last_{0};
};

/// A car object named `name` under `parent` with its look and axles; no body, no collider.
eng::Object& build(eng::Scene& scene, const std::string& name, const Style& style,
                   eng::Object* parent = nullptr);

}  // namespace scenes::cars
