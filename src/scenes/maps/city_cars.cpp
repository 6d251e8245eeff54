#include "scenes/maps/city_cars.h"

#include <memory>

#include <glm/gtc/constants.hpp>

#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"

namespace scenes::cars {
namespace {

namespace pal = palette;
using eng::kit::MeshBuilder;
using eng::kit::roundedBox;
using eng::kit::sphere;

constexpr glm::vec4 kTyre = pal::rgb(40, 40, 46);
constexpr glm::vec4 kHub = pal::rgb(206, 210, 220);
constexpr glm::vec4 kTailLight = pal::rgb(230, 40, 40);
constexpr glm::vec4 kTaxiSign = pal::rgb(255, 250, 230);
constexpr glm::vec4 kWood = pal::kWood;
constexpr float kAxleFromEnd = 0.95f;

using props::share;

/// The rounded boxes of a body, and how finely its lamps are turned. A round of a tenth of a unit or
/// less is a pixel or two in play, so one step of it will do; at low quality, where the world is
/// drawn at 0.6 of the window, one step does for every round and those of a twentieth are sharp; a
/// stand-in for the sun's map has them all sharp.
struct Box {
  cars::Look look = cars::Look::Fine;
  eng::Mesh operator()(glm::vec3 size, float radius, glm::vec4 colour) const {
    const bool sharp = look == cars::Look::StandIn || (look == cars::Look::Coarse && radius <= 0.05f);
    const bool fine = look == cars::Look::Fine && radius > 0.1f;
    return roundedBox(size, sharp ? 0 : radius, colour, fine ? 3 : 1);
  }
  int lampRings() const { return look == cars::Look::Fine ? 8 : 4; }
};

/// Head lights at the nose (-z), tail lights at the back, bumpers at both ends.
void addLights(MeshBuilder& m, const Box& box, glm::vec3 size, float y, glm::vec4 trim) {
  const float half = size.z / 2;
  for (float side : {-1.0f, 1.0f}) {
    m.add(sphere(0.18f, pal::kLampLight, box.lampRings()), {side * size.x * 0.32f, y, -half + 0.02f});
    m.add(box({0.36f, 0.18f, 0.1f}, 0.04f, kTailLight), {side * size.x * 0.34f, y + 0.05f, half});
  }
  m.add(box({size.x * 0.98f, 0.26f, 0.3f}, 0.1f, trim), {0, 0.48f, -half + 0.05f});
  m.add(box({size.x * 0.98f, 0.26f, 0.3f}, 0.1f, trim), {0, 0.48f, half - 0.05f});
}

void sedan(MeshBuilder& m, const Box& box, const Style& s, glm::vec3 size) {
  m.add(box({size.x, 0.8f, size.z}, 0.3f, s.paint), {0, 0.85f, 0});
  // The cabin sits back from the nose: glass all round under a painted roof.
  m.add(box({size.x * 0.86f, 0.62f, size.z * 0.5f}, 0.22f, pal::kGlass), {0, 1.5f, 0.25f});
  m.add(box({size.x * 0.88f, 0.14f, size.z * 0.46f}, 0.07f, s.paint), {0, 1.84f, 0.28f});
  for (float side : {-1.0f, 1.0f})  // the pillar between the doors
    m.add(box({0.06f, 0.6f, 0.14f}, 0.02f, s.paint), {side * size.x * 0.43f, 1.5f, 0.25f});
  addLights(m, box, size, 0.95f, s.trim);
}

void van(MeshBuilder& m, const Box& box, const Style& s, glm::vec3 size) {
  m.add(box({size.x, size.y - 0.5f, size.z}, 0.35f, s.paint), {0, 0.25f + size.y / 2, 0});
  m.add(box({size.x * 0.96f, 0.6f, 0.5f}, 0.15f, pal::kGlass), {0, size.y - 0.7f, -size.z / 2 + 0.2f});
  for (float side : {-1.0f, 1.0f})
    m.add(box({0.08f, 0.55f, 1.1f}, 0.1f, pal::kGlass), {side * size.x / 2, size.y - 0.7f, -size.z / 2 + 1});
  m.add(box({size.x * 1.01f, 0.22f, size.z * 0.7f}, 0.08f, pal::lighter(s.paint, 0.5f)), {0, 1.1f, 0.4f});
  addLights(m, box, size, 0.9f, s.trim);
}

void pickup(MeshBuilder& m, const Box& box, const Style& s, glm::vec3 size) {
  m.add(box({size.x, 0.85f, size.z}, 0.3f, s.paint), {0, 0.88f, 0});
  m.add(box({size.x * 0.92f, 0.95f, size.z * 0.32f}, 0.25f, s.paint), {0, 1.6f, -0.55f});
  m.add(box({size.x * 0.94f, 0.5f, size.z * 0.3f}, 0.18f, pal::kGlass), {0, 1.7f, -0.58f});
  // The open bed, with a crate in it.
  m.add(box({size.x * 0.8f, 0.1f, size.z * 0.4f}, 0.03f, pal::darker(s.paint, 0.5f)), {0, 1.32f, 1.1f});
  m.add(box({0.9f, 0.6f, 0.8f}, 0.06f, kWood), {0.2f, 1.6f, 1.3f});
  addLights(m, box, size, 0.95f, s.trim);
}

/// A soap-box cart: a tub, a flat back board to push against, a seat and a steering wheel.
void cart(MeshBuilder& m, const Box& box, const Style& s, glm::vec3 size) {
  m.add(box({size.x, 0.7f, size.z}, 0.3f, s.paint), {0, 0.8f, 0});
  m.add(box({size.x * 0.8f, 0.12f, size.z * 0.55f}, 0.05f, s.trim), {0, 1.2f, 0.1f});
  m.add(box({size.x * 0.95f, size.y - 0.6f, 0.3f}, 0.12f, pal::lighter(s.paint, 0.25f)),
        {0, 0.6f + (size.y - 0.6f) / 2, size.z / 2 - 0.15f});
  m.add(box({size.x * 0.6f, 0.35f, 0.32f}, 0.1f, pal::kRoadLine), {0, size.y - 0.5f, size.z / 2 - 0.15f});
  m.add(eng::kit::cylinder(0.35f, 0.08f, s.trim, 14), {0, 1.55f, -size.z * 0.18f}, {60, 0, 0});
  m.add(eng::kit::cone(0.3f, 0.6f, pal::darker(s.paint, 0.3f), 10), {0, 0.85f, -size.z / 2 - 0.1f},
        {-90, 0, 0});
  m.add(sphere(0.16f, pal::kLampLight, box.lampRings()), {0, 1.0f, -size.z / 2 - 0.15f});
}

}  // namespace

glm::vec3 sizeOf(Kind kind) {
  switch (kind) {
    case Kind::Van:
      return {2.2f, 2.6f, 5.0f};
    case Kind::Pickup:
      return {2.1f, 2.1f, 4.8f};
    case Kind::Cart:
      return {2.2f, 2.9f, 3.4f};
    case Kind::Sedan:
    case Kind::Taxi:
      break;
  }
  return {2.0f, 1.9f, 4.4f};
}

eng::MeshPtr body(const Style& style, Look look) {
  MeshBuilder m;
  const Box box{look};
  const glm::vec3 size = sizeOf(style.kind);
  switch (style.kind) {
    case Kind::Van:
      van(m, box, style, size);
      break;
    case Kind::Pickup:
      pickup(m, box, style, size);
      break;
    case Kind::Cart:
      cart(m, box, style, size);
      break;
    case Kind::Taxi:
      sedan(m, box, style, size);
      m.add(box({0.9f, 0.3f, 0.45f}, 0.1f, kTaxiSign), {0, 2.05f, 0.3f});
      m.add(box({0.95f, 0.08f, 0.5f}, 0.03f, style.trim), {0, 1.92f, 0.3f});
      break;
    case Kind::Sedan:
      sedan(m, box, style, size);
      break;
  }
  return share(m.build(), look == Look::StandIn ? 0 : 0.2f);
}

eng::MeshPtr axle(float width) {
  MeshBuilder m;
  for (float side : {-1.0f, 1.0f}) {
    m.add(eng::kit::cylinder(kWheelRadius, 0.36f, kTyre, 14, 0.08f), {side * (width / 2 - 0.12f), 0, 0},
          {0, 0, 90});
    m.add(eng::kit::cylinder(0.22f, 0.4f, kHub, 8), {side * (width / 2 - 0.12f), 0, 0}, {0, 0, 90});
  }
  return share(m.build());
}

void RollingWheels::update() {
  const glm::vec3 at = object().position();
  const glm::vec3 nose = object().rotation() * glm::vec3(0, 0, -1);
  angle -= glm::dot(at - last_, nose) / kWheelRadius * glm::degrees(1.0f);
  last_ = at;
  for (eng::Object* wheel : {front.get(), rear.get()})
    if (wheel) wheel->setLocalEuler({angle, 0, 0});
}

eng::Object& build(eng::Scene& scene, const std::string& name, const Style& style, eng::Object* parent) {
  eng::Object& car = scene.create(name, parent);
  const glm::vec3 size = sizeOf(style.kind);
  eng::Object& look = scene.create("Body", &car);
  auto& drawn = look.add<eng::MeshRenderer>();
  drawn.mesh = body(style);
  drawn.lowMesh = body(style, Look::Coarse);
  drawn.shadowMesh = body(style, Look::StandIn);
  auto& wheels = car.add<RollingWheels>();
  const eng::MeshPtr wheelMesh = axle(size.x);
  // Under the car a wheel's shadow is a blot: plain drums cast it.
  MeshBuilder drums;
  for (float side : {-1.0f, 1.0f})
    drums.add(eng::kit::cylinder(kWheelRadius, 0.36f, kTyre, 8), {side * (size.x / 2 - 0.12f), 0, 0},
              {0, 0, 90});
  const eng::MeshPtr wheelStandIn = share(drums.build(), 0);
  for (float end : {-1.0f, 1.0f}) {
    eng::Object& a = scene.create(end < 0 ? "Wheel_Front" : "Wheel_Rear", &car);
    a.setLocalPosition({0, kWheelRadius, end * (size.z / 2 - kAxleFromEnd)});
    auto& wheel = a.add<eng::MeshRenderer>();
    wheel.mesh = wheelMesh;
    wheel.shadowMesh = wheelStandIn;
    (end < 0 ? wheels.front : wheels.rear) = a.ref();
  }
  return car;
}

}  // namespace scenes::cars
