// The older soccer game's stadium: a short pitch along z between two goals in the sides' colours,
// stands along the far side whose crowds bob and jump when their side scores, the four
// footballers, the ball, and the hub "MainObj" with the components it drives. The cameras stand
// on the open near side, at +x, and look across the pitch, blue on the left.
#include "scenes/soccer/soccer_scene.h"

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "games/soccer/goal_script.h"
#include "match/gold_animation.h"
#include "match/level.h"
#include "match/progress/achievements.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/maps/soccer_stadium.h"
#include "soccer/ads_manager.h"
#include "soccer/ball_start.h"
#include "soccer/effect_controller.h"
#include "soccer/fps_display.h"
#include "soccer/main_script.h"
#include "soccer/menu/power_ups.h"
#include "soccer/pitch_lines.h"
#include "soccer/player_ai.h"
#include "soccer/player_button_controls.h"
#include "soccer/player_controller2.h"

namespace scenes::soccer2v2 {
namespace {

using namespace eng::kit;
namespace pal = palette;
using game::soccer::Footballer;

constexpr glm::vec3 kBlueGoalAt{0, 3.18f, -10.5f}, kRedGoalAt{0, 3.18f, 10.39f};
constexpr glm::vec3 kGoalScale{4.34f, 5, 4.705307f};
// The goal's model, in its own units: its foot 0.636 below its origin, its mouth 0.4 to the
// front (+z), its back 0.4 behind.
constexpr float kGoalFoot = -0.636f, kGoalTop = 0.364f, kGoalMouth = 0.4f, kGoalBack = -0.4f;
constexpr float kBallRadius = 1;  // scaled to 0.46 by the power-ups' reset
constexpr float kPitchHalfLength = 8.6f, kPitchHalfWidth = 5;
constexpr float kEndWall = 14;

eng::MeshPtr share(eng::Mesh mesh, float shade = 0.2f) {
  return std::make_shared<const eng::Mesh>(tinted(std::move(mesh), glm::vec4(1), shade));
}

eng::Object& solid(eng::Scene& scene, const std::string& name, eng::Object* parent, glm::vec3 at,
                   glm::vec3 size) {
  eng::Object& o = scene.create(name, parent);
  o.setStatic(true);
  o.setLocalPosition(at);
  o.add<eng::BoxCollider>(size);
  return o;
}

eng::Object& trigger(eng::Scene& scene, const std::string& name, eng::Object* parent, glm::vec3 at,
                     glm::vec3 size, game::PitchLineWatch::Line line) {
  eng::Object& o = scene.create(name, parent);
  o.setStatic(true);
  o.setLocalPosition(at);
  o.add<eng::BoxCollider>(size).setTrigger(true);
  o.add<game::PitchLineWatch>().line = line;
  return o;
}

/// The frame and net of a goal in its model's units, its mouth towards `mouth` (+1 or -1 in z).
eng::MeshPtr goalModel(float mouth, glm::vec4 frame) {
  constexpr float kPost = 0.022f;
  MeshBuilder b;
  const float front = mouth * kGoalMouth, back = mouth * kGoalBack, height = kGoalTop - kGoalFoot;
  for (float x : {-0.5f, 0.5f}) {
    b.add(roundedBox({kPost * 2, height, kPost * 2}, kPost * 0.9f, frame, 2),
          {x, kGoalFoot + height / 2, front});
    b.add(roundedBox({kPost, height, kPost}, kPost * 0.4f, pal::kGoalWhite, 1),
          {x, kGoalFoot + height / 2, back});
    b.add(roundedBox({kPost, kPost, kGoalMouth - kGoalBack}, kPost * 0.4f, pal::kGoalWhite, 1),
          {x, kGoalTop, (front + back) / 2});
  }
  b.add(roundedBox({1 + kPost * 2, kPost * 2, kPost * 2}, kPost * 0.9f, frame, 2), {0, kGoalTop, front});
  b.add(roundedBox({1, kPost, kPost}, kPost * 0.4f, pal::kGoalWhite, 1), {0, kGoalTop, back});
  // The net: a cord grid over the back and the roof.
  const glm::vec4 cord{1, 1, 1, 1};
  for (int i = 0; i <= 10; ++i) {
    const float x = -0.5f + 0.1f * float(i);
    b.add(roundedBox({0.006f, height, 0.006f}, 0, cord, 0), {x, kGoalFoot + height / 2, back});
    b.add(roundedBox({0.006f, 0.006f, kGoalMouth - kGoalBack}, 0, cord, 0),
          {x, kGoalTop, (front + back) / 2});
  }
  for (int j = 0; j <= 8; ++j) {
    const float y = kGoalFoot + height * float(j) / 8;
    b.add(roundedBox({1, 0.006f, 0.006f}, 0, cord, 0), {0, y, back});
  }
  for (int j = 0; j <= 6; ++j)
    b.add(roundedBox({1, 0.006f, 0.006f}, 0, cord, 0), {0, kGoalTop, back + (front - back) * float(j) / 6});
  // A mat in the owner's colour inside the mouth, so that the goal reads from afar.
  b.add(roundedBox({1, 0.004f, kGoalMouth - kGoalBack}, 0, pal::lighter(frame, 0.35f), 0),
        {0, kGoalFoot + 0.003f, (front + back) / 2});
  return b.share();
}

/// A goal: its model, the crossbar that shakes the camera, the net that keeps the ball in, the
/// volume that counts a goal and the two that count a ball over or behind it.
void buildGoal(eng::Scene& scene, eng::Object& goals, bool blue) {
  eng::Object& goal = scene.create(blue ? "Kale_Blue" : "Kale_Red", &goals);
  goal.setLocalPosition(blue ? kBlueGoalAt : kRedGoalAt);
  goal.setLocalScale({kGoalScale.x, kGoalScale.y, blue ? kGoalScale.z : -kGoalScale.z});
  const game::Slot owner = blue ? game::Slot::Blue : game::Slot::Red;
  // Red's model is mirrored by its scale: the look undoes the mirror, so that it is drawn the
  // right way out, and opens towards -z in its own frame.
  eng::Object& look = scene.create("GoalLook", &goal);
  look.setLocalScale({1, 1, blue ? 1.0f : -1.0f});
  look.add<eng::MeshRenderer>(goalModel(blue ? 1.0f : -1.0f, pal::player(owner).base));

  eng::Object& bar = solid(scene, "kaleDirekUst", &goal, {0, kGoalTop, kGoalMouth}, {1.04f, 0.045f, 0.045f});
  bar.setTag(std::string(game::soccer::kCrossbarTag));
  bar.get<eng::BoxCollider>()->setBounce(0.5f);
  solid(scene, "goalNetBack", &goal, {0, (kGoalFoot + kGoalTop) / 2, kGoalBack - 0.02f},
        {1, kGoalTop - kGoalFoot, 0.04f});
  solid(scene, "goalNetRoof", &goal, {0, kGoalTop + 0.01f, 0}, {1, 0.03f, kGoalMouth - kGoalBack});
  // The ball counts once it is wholly over the line.
  using Line = game::PitchLineWatch::Line;
  trigger(scene, "goalLine", &goal, {0, (kGoalFoot + kGoalTop) / 2 - 0.02f, 0.02f},
          {1, kGoalTop - kGoalFoot - 0.06f, 0.68f}, blue ? Line::RedScores : Line::BlueScores);
  const Line out = blue ? Line::OutBlueKicksOff : Line::OutRedKicksOff;
  trigger(scene, "overTheGoal", &goal, {0, kGoalTop + 0.2f, -0.05f}, {1.2f, 0.3f, 0.9f}, out);
  trigger(scene, "behindTheGoal", &goal, {0, 0.4f, kGoalBack - 0.45f}, {1.2f, 2.4f, 0.8f}, out);
}

/// The grass the footballers stand on, and walls at the ends that keep the ball in the stadium.
void buildPitch(eng::Scene& scene) {
  eng::Object& ground = solid(scene, "Ground", nullptr, {0, -1, 0}, {40, 2, 40});
  ground.setTag(std::string(game::soccer::kGroundTag));
  ground.get<eng::BoxCollider>()->setFriction(1);
  for (float side : {-1.0f, 1.0f}) solid(scene, "endWall", nullptr, {0, 10, side * kEndWall}, {10, 20, 1});
  solid(scene, "skyLid", nullptr, {0, 21, 0}, {10, 2, 2 * kEndWall});
}

/// The crowd of one side: two parts that bob, each under a parent that puts their fixed local
/// places where the stand stands.
void buildCrowd(eng::Scene& scene, props::PropKit& kit, game::crowdControl& crowds, bool blue) {
  struct Part {
    const char* name;
    glm::vec3 local;  // where the bob keeps it, in its parent's frame
    glm::vec3 world;  // where it stands
    float width;
    int rows;
  };
  const float z = blue ? -5 : 5;
  const std::array<Part, 2> parts{{
      {blue ? "crowd1" : "crowd2", {blue ? -7.6f : -30.83f, -12.32f, 14.9f}, {-9.6f, 0, z}, 9.5f, 4},
      {blue ? "crowd1_1" : "crowd2_1",
       {blue ? -8.490974f : -8.39214f, -9.74f, blue ? 13.16f : 13.14205f},
       {-13.4f, 2.4f, z},
       9.5f,
       3},
  }};
  for (const Part& p : parts) {
    eng::Object& holder = scene.create(std::string(p.name) + "Holder");
    holder.setPosition(p.world - p.local);
    eng::Object& crowd = scene.create(p.name, &holder);
    crowd.setLocalPosition(p.local);
    crowd.setLocalEuler({0, -90, 0});  // facing +x, across the pitch
    crowd.add<eng::MeshRenderer>(kit.stand(p.width, p.rows));
    // A banner in the side's colour along the stand's front.
    eng::Object& banner = scene.create("crowdBanner", &crowd);
    banner.add<eng::MeshRenderer>(share(roundedBox(
        {p.width, 0.5f, 0.08f}, 0.04f, pal::player(blue ? game::Slot::Blue : game::Slot::Red).base, 1)));
    banner.setLocalPosition({0, 0.3f, -0.45f});
    (p.name[std::string_view(p.name).size() - 1] == '1' &&
             std::string_view(p.name).find('_') != std::string_view::npos
         ? (blue ? crowds.crowd1_1 : crowds.crowd2_1)
         : (blue ? crowds.crowd1 : crowds.crowd2)) = crowd.ref();
  }
}

eng::Object& buildBall(eng::Scene& scene) {
  eng::Object& ball = scene.create(std::string(game::soccer::kBallObject));
  ball.setPosition({0.23f, 5.85f, -2});
  ball.setLocalScale(game::powerUps_::BallnormalVector3);
  ball.add<eng::MeshRenderer>(stadium::ballMesh(kBallRadius));
  auto& collider = ball.add<eng::SphereCollider>(kBallRadius);
  collider.setFriction(0.3f);
  collider.setBounce(0.86f);
  auto& body = ball.add<eng::RigidBody>();
  body.setMass(1.55f);
  // It rolls on until something stops it: a ball at rest between two idle footballers would
  // stall the match.
  body.setDrag(0.01f);
  body.setAngularDrag(0.02f);
  body.setFreeze(eng::kFreezePositionX);
  body.setContinuous(true);
  ball.add<game::goalScript>();  // the party map's goal rules: inert without that map's controller
  auto& rules = ball.add<game::ballStart>();
  rules.pmat = ball.getRef<eng::Collider>();
  rules.gkCritShootVector = {0, 1.25f, 1.5f};
  rules.strikerCritShootVector = {0, 1.2f, 1.35f};
  ball.add<game::powerUps_>();
  eng::Object& shadow = scene.create("ballShadow");
  auto& look = shadow.add<eng::MeshRenderer>(share(cylinder(0.42f, 0.01f, glm::vec4(0, 0, 0, 0.3f), 16), 0));
  look.castShadows = false;
  look.material.transparent = true;
  rules._ballShadow = shadow.ref();
  return ball;
}

/// The scene's sound sources, which follow the active camera: effects, the ball's and the tune.
eng::Object& buildSounds(eng::Scene& scene, game::MainScript& hub) {
  eng::Object& sources = scene.create("soundSources");
  eng::Object& effects = scene.create(std::string(game::soccer::kEffectSourceTag), &sources);
  effects.setTag(std::string(game::soccer::kEffectSourceTag));
  effects.add<eng::AudioSource>();
  auto& fx = effects.add<game::effectController>();
  fx.Click = "gameClickSound";
  fx.Jump = "jump";
  fx.potayaCarpma = "boing";
  fx.bigwin = "win";
  fx.cspend = "cashRustle";
  fx.kafaPunch = "stun";
  fx.hakemDudukKisa = "whistle";
  fx.hakemDudukMacSonu = "whistle";
  fx.multiClick = "emptyClick";
  fx.popInst = "respawn";
  fx.popTake = "keyGet";
  fx.punchs = {"punch", "hit"};
  fx.jumpDownSound = "footstep";
  fx.swooshBacak1 = "punchWhoosh";

  eng::Object& ballFx = scene.create("effectSourceBall", &sources);
  ballFx.setTag(std::string(game::soccer::kEffectSourceBallTag));
  ballFx.add<eng::AudioSource>();
  auto& bfx = ballFx.add<game::effectControllerBall>();
  bfx.ballSek1 = bfx.ballSek2 = bfx.ballSek3 = "ballKickSoft";
  bfx.ballShootSound = "ballKick";
  bfx.macBitti = "endGameSound";
  bfx.potayaCarpma = bfx.topDirek1 = "ballPost";
  bfx.basket_ = "goalHorn";
  bfx.topYereCarma = "ballKickSoft";
  bfx.m = hub.object().getRef<game::MainScript>();

  eng::Object& music = scene.create("musicSource", &sources);
  auto& tune = music.add<eng::AudioSource>();
  if (eng::Audio* audio = scene.services().audio) tune.clip = audio->clip("themeLoopSound");
  tune.loop = true;
  tune.volume = 0.45f;
  tune.playOnEnable = true;
  return sources;
}

/// The three match cameras under "Main Camera", which always carries the follow: the chase
/// camera over the near touch-line, one low beside the blue and red strikers, one over the middle.
void buildCameras(eng::Scene& scene, game::MainScript& hub, eng::Object& ball, eng::Object& sources,
                  eng::Object& blueStriker, eng::Object& redStriker) {
  eng::Object& main = scene.create(std::string(game::soccer::kMainCamera));
  main.setPosition({14.4f, 12.7f, -13.12f});
  main.setEuler({36, -52, 0});
  auto follow = [&](eng::Object& camera, const char* kind) {
    auto& f = camera.add<game::FPSDisplay>();
    f.camId = kind;
    f.soccerBall = ball.ref();
    f.blue1 = blueStriker.ref();
    f.red1 = redStriker.ref();
    f.soundSources_ = sources.ref();
  };
  follow(main, "ChaseCam1");
  auto lens = [](eng::Object& o) -> eng::Camera& {
    auto& c = o.add<eng::Camera>();
    c.fieldOfView = 40;
    c.farClip = 320;
    return c;
  };
  eng::Object& chase = scene.create("ChaseCamera", &main);
  lens(chase);
  eng::Object& low = scene.create("StrikerCamera");
  low.setPosition({3.5f, 4.587f, -5});
  low.setEuler({22, -18, 0});
  lens(low).fieldOfView = 55;
  follow(low, "inGameCam1");
  eng::Object& wide = scene.create("WideCamera");
  wide.setPosition({19, 9, 0});
  wide.setEuler({22, -90, 0});
  lens(wide).fieldOfView = 46;
  hub.objects.cam1_ = chase.ref();
  hub.objects.cam2_ = low.ref();
  hub.objects.cam3_ = wide.ref();
  hub.objects.soundSources_ = sources.ref();
}

}  // namespace

void buildSoccer2v2(eng::Scene& scene) {
  props::PropKit kit;
  // The party soccer map's surroundings, turned a quarter so that its pitch runs along z.
  const std::size_t before = scene.roots().size();
  stadium::buildSurroundings(scene, kit, {0, 0, 0}, {kPitchHalfLength, kPitchHalfWidth});
  stadium::buildPitch(scene, kit, {0, 0, 0}, {kPitchHalfLength, kPitchHalfWidth}, 2.4f);
  std::vector<eng::Object*> built;
  for (std::size_t i = before; i < scene.roots().size(); ++i) built.push_back(scene.roots()[i].get());
  eng::Object& stadiumRoot = scene.create("Stadium");
  stadiumRoot.setLocalEuler({0, 90, 0});
  for (eng::Object* o : built) {
    // Its own floor gives way to the pitch's ground; its far stand to the bobbing crowds.
    if (o->name() == "StandFar") o->setActive(false);
    if (eng::Object* slab = o->findChild("GroundCollider")) slab->setActive(false);
    if (o->name() != "Sky") o->setParent(&stadiumRoot, false);
  }
  buildPitch(scene);
  eng::Object& goals = scene.create("Goals");
  buildGoal(scene, goals, true);
  buildGoal(scene, goals, false);

  eng::Object& ball = buildBall(scene);
  std::array<eng::Object*, 4> players{};
  const std::array<glm::vec3, 4> starts{
      {{0, 0.36f, -7.36f}, {0, 0.36f, -3}, {0, 0.36f, 7.36f}, {0, 0.36f, 3}}};
  for (std::size_t i = 0; i < 4; ++i)
    players[i] = &buildFootballer(scene, game::soccer::kFootballers[i], starts[i], ball.ref());
  auto& rules = *ball.get<game::ballStart>();
  rules.blue1 = players[0]->ref();
  rules.blue2 = players[1]->ref();
  rules.red1 = players[2]->ref();
  rules.red2 = players[3]->ref();

  eng::Object& hubObject = scene.create(std::string(game::soccer::kHubObject));
  auto& hub = hubObject.add<game::MainScript>();
  hub._timeScale = 1.4f;
  hub.objects._Top = ball.ref();
  hub.easeCurveIn = eng::Curve{{{0, 0}, {0.7f, 1.06f}, {1, 1}}};  // in with a little overshoot
  hub.easeCurveOut = eng::Curve{{{0, 0}, {0.3f, -0.06f}, {1, 1}}};
  buildPowerUps(scene, hub, *ball.get<game::powerUps_>());

  eng::Object& plugins = scene.create(std::string(game::soccer::kPluginObject));
  plugins.add<game::Player_AI>();
  plugins.add<game::Player_AI2>();
  plugins.add<game::adsManager>();
  plugins.add<game::Level>();
  plugins.add<game::Achievements>();
  auto& crowds = plugins.add<game::crowdControl>();
  buildCrowd(scene, kit, crowds, true);
  buildCrowd(scene, kit, crowds, false);

  eng::Object& sources = buildSounds(scene, hub);
  buildCameras(scene, hub, ball, sources, *players[1], *players[3]);

  // Weather for the matches that ask for it.
  for (const char* name : {"rain", "snow"}) {
    eng::Object& weather = scene.create(fmt::format("{}Obj", name));
    weather.setPosition({0, 14, 0});
    weather.setLocalEuler({180, 0, 0});
    auto& drops = weather.add<eng::ParticleEmitter>();
    const bool rain = std::string_view(name) == "rain";
    drops.looping = true;
    drops.rate = rain ? 160 : 70;
    drops.duration = 1;
    drops.burst = 0;
    drops.spread = 80;
    drops.speed = rain ? glm::vec2{14, 18} : glm::vec2{2, 4};
    drops.lifetime = {1.2f, 2.5f};
    drops.startSize = rain ? 0.08f : 0.18f;
    drops.endSize = drops.startSize;
    drops.startColour = rain ? glm::vec4(0.75f, 0.85f, 1, 0.7f) : glm::vec4(1, 1, 1, 0.95f);
    drops.endColour = drops.startColour;
    weather.setActive(false);
    (rain ? hub.objects.rainObj : hub.objects.snowObj) = weather.ref();
  }

  eng::Object& ui = scene.create("UI Root");
  buildScreens(scene, ui, hub);
  buildOnlineScreens(scene, ui, hub);
  buildOnlineMatchScreens(scene, ui, hub);
  buildTrophies(scene, ui, hub);
}

}  // namespace scenes::soccer2v2
