/*
 * Turns the shared stick-vehicle recipe into one for karts and builds what each kart shows. The
 * recipe carries two callbacks: one adds the controller to a body, the other dresses that same
 * controller's object with model, wheels, dust, driver, marker and sound. Dressing also stores
 * references to the driver and the arrow in the controller, and to the wheels and dust emitters in
 * the wheel roller.
 */
#include "scenes/older/car_dress.h"

#include <array>
#include <string>

#include "engine/physics/collider.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "engine/tween/animator.h"
#include "games/vehicles/racing_controller2.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/kit/toy_figure.h"
#include "scenes/maps/race_kit.h"
#include "scenes/older/truck_dress.h"

namespace scenes::older {
namespace {

namespace pal = palette;
using game::RacingController2;

constexpr glm::vec3 kKartBody{2.2f, 1.6f, 3.6f};
constexpr float kKartDrag = 0.85f;
constexpr float kKartFriction = 0.1f;
constexpr glm::vec3 kTyreSmoke{0.78f, 0.78f, 0.8f};
// Measured from the car's origin, so over twice the 1.6 height of the body box.
constexpr float kMarkerHeight = 3.4f;

eng::MeshPtr arrowLook(game::Slot slot) {
  eng::kit::MeshBuilder b;
  // The half turn about x points the cone's tip down at the kart.
  b.add(eng::kit::cone(0.34f, 0.6f, pal::player(slot).base, 12), {0, 0, 0}, {180, 0, 0});
  return props::share(b.build(), 0.3f);
}

void dressCar(eng::Scene& scene, RacingController2& car, game::Slot slot) {
  eng::Object& o = car.object();
  // A car without a box collider is still dressed, just without this friction.
  if (auto* box = o.get<eng::BoxCollider>()) box->setFriction(kKartFriction);
  const race::VehicleLook look = race::vehicleLook(race::Vehicle::Kart, slot);
  eng::Object& model = scene.create(std::string(game::TemplateVehicle::kBlinking), &o);
  // The wheels and dust are children of this model, so they shift with it by the same offset; the
  // driver and arrow hang on the car itself and don't.
  model.setLocalPosition({0, look.feet, 0});
  model.add<eng::MeshRenderer>(look.body).shadowMesh = look.bodyStandIn;

  auto& roll = o.add<WheelRoll>();
  roll.radius = look.wheelRadius;
  for (std::size_t k = 0; k < 4; ++k) {
    eng::Object& w = scene.create("Wheel", &model);
    w.setLocalPosition(look.wheels[k]);
    w.add<eng::MeshRenderer>(look.wheel).shadowMesh = look.wheelStandIn;
    roll.wheels[k] = w.ref();
  }
  for (std::size_t k : {2u, 3u}) {
    // Low on the tyre and one radius towards -z: with a radius of 0.5 the dust starts 0.35 below
    // the hub, 0.15 above the tyre's lowest point.
    const glm::vec3 at = look.wheels[k] + glm::vec3(0, -look.wheelRadius * 0.7f, -look.wheelRadius);
    roll.dust.push_back(wheelDust(scene, model, at, "Racing_WheelParticle", kTyreSmoke)
                            .object()
                            .getRef<eng::ParticleEmitter>());
  }

  // The driver in the seat, in the slot's jersey. The figure is the rig itself, so that its neck
  // is where the hats look for it.
  eng::Object& driver =
      kit::toyFigure(scene, &o, "SumoGuy", slot, kit::storedJersey(*scene.services().store, slot));
  driver.setLocalPosition({0, 0.35f, -0.3f});
  driver.setLocalScale(glm::vec3(1.5f));
  car.a = driver.getRef<eng::Animator>();
  car.lastCreatedDummySumo = driver.ref();

  eng::Object& arrow = props::place(scene, "ArrowMarker", arrowLook(slot), {.at = {0, kMarkerHeight, 0}}, &o);
  arrow.setStatic(false);  // it rides on the car
  car.arrowIndicatorObj = arrow.ref();
  fitSounds(scene, car, "engineLoop");
}

}  // namespace

YardRecipe carYardRecipe(std::string_view gameType, std::string_view endWord, float peopleForce, float mass) {
  YardRecipe recipe = stickVehicleRecipe(gameType, RacingController2::kGame, endWord);
  recipe.addController = [](eng::Object& o) -> game::MiniGamePlayer& { return o.add<RacingController2>(); };
  recipe.bodyMass = mass;
  recipe.bodyDrag = kKartDrag;
  recipe.bodySize = kKartBody;
  // Captured by value, because the callback is kept in the recipe after this function returns.
  recipe.dress = [peopleForce](eng::Scene& s, game::MiniGamePlayer& p, game::Slot slot) {
    // The unchecked cast relies on addController above creating this very type; change the two
    // together.
    dressCar(s, static_cast<RacingController2&>(p), slot);
    p.soccerPlayerForceFactor = peopleForce;
  };
  return recipe;
}

}  // namespace scenes::older
