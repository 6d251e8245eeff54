// The flat prototypes' scene. Everything that moves lies in the plane z = 0 and is seen from the
// side, with the stadium of the soccer map behind: the pitch between two end boards, a bumper and
// a slowing zone before each, the ball "Top", Blue's footballer facing right and Red's facing
// left, and to the right of the pitch a boxing stage with the boxer facing it.
#include "scenes/soccer/flat_scene.h"

#include <array>

#include "engine/audio/audio.h"
#include "engine/physics/body2d.h"
#include "engine/physics/collider.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/maps/soccer_stadium.h"
#include "soccer/effect_controller.h"
#include "soccer/flat/flat_boxer.h"
#include "soccer/flat/flat_footballer.h"
#include "soccer/flat/flat_pitch.h"
#include "soccer/soccer_names.h"

namespace scenes::soccerflat {
namespace {

using namespace eng::kit;
namespace pal = palette;

constexpr float kPitchHalf = 12;                       // the end boards' inner faces, in x
constexpr float kStageLeft = 14, kStageRight = 21.5f;  // the boxer's stage
constexpr float kStageTop = 0.6f;
constexpr float kLookDepth = 0.5f;   // how thick the flat parts are drawn
constexpr float kJump = 1500;        // the footballers' jump power
constexpr float kTorsoSpinDrag = 6;  // calms the righting's swing
constexpr int kBlueGroup = 1, kRedGroup = 2, kBoxerGroup = 3;

eng::MeshPtr share(eng::Mesh mesh) { return std::make_shared<const eng::Mesh>(std::move(mesh)); }

/// A static flat box, drawn when given a look.
eng::Object& wall(eng::Scene& scene, const std::string& name, glm::vec2 at, glm::vec2 size,
                  eng::MeshPtr look = nullptr) {
  eng::Object& o = scene.create(name);
  o.setPosition({at, 0});
  o.add<eng::BoxCollider2D>(size).setFriction(0.8f);
  if (look) o.add<eng::MeshRenderer>(std::move(look));
  return o;
}

/// A moving part of a rig: its look, its shape and its body, placed in the world.
eng::Object& part(eng::Scene& scene, const std::string& name, eng::Object* parent, glm::vec2 at,
                  glm::vec2 size, float mass, glm::vec4 colour, int group, bool round = false) {
  eng::Object& o = scene.create(name, parent);
  o.setPosition({at, 0});
  if (round) {
    o.add<eng::CircleCollider2D>(size.x / 2);
    o.add<eng::MeshRenderer>(share(sphere(size.x / 2, colour, 10)));
  } else {
    o.add<eng::BoxCollider2D>(size);
    o.add<eng::MeshRenderer>(
        share(roundedBox({size, kLookDepth}, std::min(size.x, size.y) * 0.4f, colour, 2)));
  }
  auto& body = o.add<eng::RigidBody2D>();
  body.setMass(mass);
  body.setGroup(group);
  return o;
}

/// A hinge on `owner`, at `anchor` in its frame, to `other` (or the world).
eng::HingeJoint2D& hinge(eng::Object& owner, eng::Object* other, glm::vec2 anchor, float lower, float upper,
                         bool motor = false) {
  auto& h = owner.add<eng::HingeJoint2D>();
  if (other) h.connectedBody = other->getRef<eng::RigidBody2D>();
  h.anchor = anchor;
  h.useLimits = true;
  h.lowerAngle = lower;
  h.upperAngle = upper;
  h.useMotor = motor;
  return h;
}

/// One flat footballer standing at `x`, facing +x (`facing` 1) or -x (-1). The kicking leg and
/// both arms have their motors on; the limits let a kick swing forward and a release come back.
eng::Object& buildFootballer(eng::Scene& scene, const std::string& name, float x, float facing,
                             glm::vec4 jersey, int group, eng::Button& kick) {
  constexpr float kTorsoY = 2.1f, kHipY = 1.35f, kShoulderY = 2.7f;
  constexpr glm::vec2 kTorso{0.9f, 1.5f}, kArm{0.24f, 1.0f}, kLeg{0.3f, 1.3f};
  const glm::vec4 skin = pal::kSkinTones[0], shorts = pal::lighter(pal::kEye, 0.2f);
  eng::Object& root = part(scene, name, nullptr, {x, kTorsoY}, kTorso, 2, jersey, group);
  root.get<eng::RigidBody2D>()->setDrag(0, kTorsoSpinDrag);

  eng::Object& head =
      part(scene, "Head", &root, {x, kTorsoY + 1.2f}, {0.84f, 0.84f}, 0.4f, skin, group, true);
  hinge(head, &root, {0, -0.45f}, -15, 15);
  // Arms and legs: the arms' hinges sit on the body, the legs' on the legs.
  for (const char* side : {"LeftArm", "RightArm"}) {
    eng::Object& arm =
        part(scene, side, &root, {x, kShoulderY - kArm.y / 2 + 0.1f}, kArm, 0.25f, jersey, group);
    hinge(root, &arm, {0, kShoulderY - kTorsoY}, facing > 0 ? -15 : -150, facing > 0 ? 150 : 15, true);
  }
  eng::Object& back = part(scene, "LeftLeg", &root, {x - 0.15f * facing, kHipY - kLeg.y / 2 + 0.1f}, kLeg,
                           0.5f, shorts, group);
  hinge(back, &root, {0, kLeg.y / 2 - 0.1f}, -8, 8);
  eng::Object& front = part(scene, "RightLeg", &root, {x + 0.15f * facing, kHipY - kLeg.y / 2 + 0.1f}, kLeg,
                            0.5f, shorts, group);
  hinge(front, &root, {0, kLeg.y / 2 - 0.1f}, facing > 0 ? -100 : -15, facing > 0 ? 15 : 100, true);
  for (eng::Object* leg : {&back, &front}) {
    leg->get<eng::BoxCollider2D>()->setFriction(1);
    eng::Object& foot = scene.create("GroundCheck", leg);
    foot.setLocalPosition({0, -kLeg.y / 2, 0});
    foot.add<eng::BoxCollider2D>(glm::vec2(0.34f, 0.16f)).setTrigger(true);
    foot.add<game::GroundCheck>().isLeft = leg == &back;
    // A boot on each foot.
    eng::Object& boot = scene.create("Boot", leg);
    boot.setLocalPosition({0.12f * facing, -kLeg.y / 2 + 0.08f, 0});
    boot.add<eng::MeshRenderer>(share(roundedBox({0.46f, 0.2f, kLookDepth}, 0.08f, pal::kEye, 1)));
  }

  auto& controller = root.add<game::PlayerController>();
  controller.ziplama_factor = kJump;
  controller.tekmebacak = front.ref();
  controller.space.button = kick.object().getRef<eng::Button>();
  return root;
}

/// The boxer on its stage, facing -x (its arm motors mirrored by `sign`): a weighted body that
/// rights itself, two legs, two two-part arms with gloves and a head whose mouth changes.
eng::Object& buildBoxer(eng::Scene& scene, float x, eng::Button& punch) {
  constexpr float kHipY = kStageTop + 1.2f, kTorsoY = kHipY + 0.8f, kShoulderY = kTorsoY + 0.7f;
  constexpr glm::vec2 kTorso{1.0f, 1.6f}, kUpper{0.26f, 0.8f}, kLower{0.24f, 0.8f}, kLeg{0.32f, 1.2f};
  const glm::vec4 vest = pal::lighter(pal::player(game::Slot::Green).base, 0.1f);
  eng::Object& root = part(scene, "Boxer", nullptr, {x, kTorsoY}, kTorso, 6, vest, kBoxerGroup);

  eng::Object& head =
      part(scene, "Head", &root, {x, kTorsoY + 1.3f}, {1, 1}, 0.5f, pal::kSkinTones[0], kBoxerGroup, true);
  hinge(head, &root, {0, -0.55f}, -10, 10);
  head.add<game::HeadCollider>().tag = "Top";
  // The mouth pictures: open, resting, grinning.
  eng::Object& mouth = scene.create("Mouth", &head);
  mouth.setLocalPosition({-0.28f, -0.18f, -0.42f});
  const glm::vec4 lips = pal::darker(pal::kSkinTones[0], 0.45f);
  std::vector<eng::MeshPtr> mouths{share(sphere(0.13f, lips, 8)),
                                   share(roundedBox({0.26f, 0.05f, 0.05f}, 0.02f, lips, 1)),
                                   share(roundedBox({0.3f, 0.1f, 0.05f}, 0.05f, lips, 1))};
  mouth.add<eng::MeshRenderer>(mouths[1]);

  for (const char* side : {"LeftArm", "RightArm"}) {
    eng::Object& upper =
        part(scene, side, &root, {x, kShoulderY - kUpper.y / 2 + 0.05f}, kUpper, 0.3f, vest, kBoxerGroup);
    // The left arm's motors are on from the start; the boxer switches the right one's on itself.
    const bool left = std::string_view(side) == "LeftArm";
    hinge(upper, &root, {0, kUpper.y / 2 - 0.05f}, -20, 100, left);
    eng::Object& lower = part(scene, "Leg1", &upper, {x, kShoulderY - kUpper.y - kLower.y / 2 + 0.1f}, kLower,
                              0.3f, pal::kSkinTones[0], kBoxerGroup);
    hinge(lower, &upper, {0, kLower.y / 2 - 0.05f}, 0, 130, left);
    eng::Object& glove = scene.create("Glove", &lower);
    glove.setLocalPosition({0, -kLower.y / 2, 0});
    glove.add<eng::MeshRenderer>(share(sphere(0.24f, pal::player(game::Slot::Red).base, 8)));
  }
  for (const char* side : {"LeftLeg", "RightLeg"}) {
    const bool left = std::string_view(side) == "LeftLeg";
    eng::Object& leg = part(scene, side, &root, {x + (left ? 0.22f : -0.22f), kHipY - kLeg.y / 2 + 0.1f},
                            kLeg, 0.6f, pal::kEye, kBoxerGroup);
    leg.get<eng::BoxCollider2D>()->setFriction(1);
    hinge(leg, &root, {0, kLeg.y / 2 - 0.1f}, -5, 5);
    leg.add<game::LegGraundCheck>().LeftOrLeg = left;
  }

  auto& boxer = root.add<game::PlayerScript>();
  boxer.sign = -1;
  boxer.mouths = std::move(mouths);
  boxer.rightArrow.button = punch.object().getRef<eng::Button>();
  return root;
}

/// A bumper at an end of the pitch, its face lit while it is ready.
void buildBumper(eng::Scene& scene, const char* name, float x) {
  eng::Object& bumper = wall(scene, name, {x, 0.7f}, {1, 1.4f});
  eng::Object& face = scene.create("New Sprite", &bumper);
  face.add<eng::MeshRenderer>(share(roundedBox({1, 1.4f, 1.2f}, 0.3f, glm::vec4(0.8f, 1, 0.8f, 1), 2)));
  bumper.add<game::shooterShoot>();
}

/// A slowing zone before a bumper, shown as an amber mat on the grass.
void buildZone(eng::Scene& scene, const char* name, float x) {
  eng::Object& zone = scene.create(name);
  zone.setPosition({x, 2.5f, 0});
  zone.add<eng::BoxCollider2D>(glm::vec2(3, 5)).setTrigger(true);
  zone.add<game::areaEffector>();
  eng::Object& mat = scene.create("Mat", &zone);
  mat.setLocalPosition({0, -2.48f, 0});
  mat.add<eng::MeshRenderer>(share(roundedBox({3, 0.04f, 3}, 0, pal::lighter(pal::kSand, 0.1f), 0)));
}

void buildSounds(eng::Scene& scene) {
  eng::Object& effects = scene.create(std::string(game::soccer::kEffectSourceTag));
  effects.setTag(std::string(game::soccer::kEffectSourceTag));
  effects.add<eng::AudioSource>();
  auto& fx = effects.add<game::effectController>();
  fx.Jump = "jump";
  fx.potayaCarpma = "boing";
}

/// The two keys as on-screen buttons: Blue's key cluster (Space) presses the kick, Red's (any
/// arrow, Right Shift) the punch.
std::array<eng::Button*, 2> buildButtons(eng::Scene& scene) {
  eng::Object& ui = scene.create("UI Root");
  eng::Button& kick = kit::button(scene, &ui, "KickButton", "KICK", {-470, -250}, {240, 110});
  kick.anchor = eng::Anchor::BottomLeft;
  eng::Button& punch =
      kit::button(scene, &ui, "PunchButton", "PUNCH", {470, -250}, {240, 110}, theme::Face::Secondary);
  punch.anchor = eng::Anchor::BottomRight;
  if (eng::Ui* screen = scene.services().ui) {
    screen->setControl(0, nullptr, &kick);
    screen->setControl(1, &punch, &punch);
  }
  return {&kick, &punch};
}

}  // namespace

void buildSoccerFlat(eng::Scene& scene) {
  props::PropKit kit;
  // The soccer map's stadium, its far stand turned to stand behind the plane of play.
  const std::size_t before = scene.roots().size();
  stadium::buildSurroundings(scene, kit, {0, 0, 0}, {kPitchHalf + 1, 5});
  stadium::buildPitch(scene, kit, {0, 0, 0}, {kPitchHalf + 1, 5}, 2.4f);
  std::vector<eng::Object*> built;
  for (std::size_t i = before; i < scene.roots().size(); ++i) built.push_back(scene.roots()[i].get());
  eng::Object& stadiumRoot = scene.create("Stadium");
  stadiumRoot.setLocalEuler({0, 180, 0});
  for (eng::Object* o : built) {
    if (eng::Object* slab = o->findChild("GroundCollider")) slab->setActive(false);
    if (o->name() != "Sky") o->setParent(&stadiumRoot, false);
  }

  eng::Object& ground = wall(scene, "Ground", {0, -0.5f}, {2 * kPitchHalf + 2, 1});
  ground.setTag(std::string(game::soccer::kGroundTag));
  ground.get<eng::BoxCollider2D>()->setFriction(1);
  for (float side : {-1.0f, 1.0f}) {
    const game::Slot owner = side < 0 ? game::Slot::Blue : game::Slot::Red;
    wall(scene, "endBoard", {side * (kPitchHalf + 0.4f), 1.1f}, {0.8f, 2.2f},
         share(roundedBox({0.8f, 2.2f, 3}, 0.2f, pal::player(owner).base, 2)));
    wall(scene, "endWall", {side * (kPitchHalf + 0.4f), 15}, {0.8f, 26});  // keeps the ball in, unseen
  }
  wall(scene, "skyLid", {0, 27}, {2 * kPitchHalf + 2, 1});
  buildBumper(scene, "shooterLeft", -kPitchHalf + 0.5f);
  buildBumper(scene, "shooterRight", kPitchHalf - 0.5f);
  buildZone(scene, "areaEffectorLeft", -kPitchHalf + 3);
  buildZone(scene, "areaEffectorRight", kPitchHalf - 3);

  eng::Object& ball = scene.create("Top");
  ball.setPosition({0, 5, 0});
  ball.add<eng::MeshRenderer>(stadium::ballMesh(0.45f));
  auto& round = ball.add<eng::CircleCollider2D>(0.45f);
  round.setBounce(0.6f);
  round.setFriction(0.3f);
  ball.add<eng::RigidBody2D>().setMass(0.45f);

  // The boxer's stage, its floor tagged in lower case.
  eng::Object& stage = wall(scene, "Stage", {(kStageLeft + kStageRight) / 2, kStageTop / 2},
                            {kStageRight - kStageLeft, kStageTop},
                            share(roundedBox({kStageRight - kStageLeft, kStageTop, 4}, 0.1f, pal::kWood, 1)));
  stage.setTag("ground");
  for (float x : {kStageLeft + 0.2f, kStageRight - 0.2f})
    for (float z : {-1.6f, 1.6f}) {
      eng::Object& post = scene.create("RingPost", &stage);
      post.setPosition({x, kStageTop + 1, z});
      post.add<eng::MeshRenderer>(share(cylinder(0.1f, 2, pal::kRoadLine, 8)));
    }

  buildSounds(scene);
  const auto [kick, punch] = buildButtons(scene);
  buildFootballer(scene, "BluePlayer1", -5, 1, pal::player(game::Slot::Blue).base, kBlueGroup, *kick);
  buildFootballer(scene, "RedPlayer1", 5, -1, pal::player(game::Slot::Red).base, kRedGroup, *kick);
  buildBoxer(scene, (kStageLeft + kStageRight) / 2, *punch);

  eng::Object& camera = scene.create(std::string(game::soccer::kMainCamera));
  camera.setPosition({4.5f, 4.6f, -25});
  camera.setEuler({3, 0, 0});
  auto& lens = camera.add<eng::Camera>();
  lens.fieldOfView = 40;
  lens.keepWidthBelowAspect = 16.0f / 9.0f;
}

}  // namespace scenes::soccerflat
