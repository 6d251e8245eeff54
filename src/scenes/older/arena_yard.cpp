/*
 * Assembles the players and controls that the older arena scenes have in common on top of the
 * shared match. buildYard turns the recipe into a match recipe, builds the match, puts a referee
 * on the match object, makes the four players and then joins them to sticks or to corner buttons.
 * That order matters, because the joining step reads the players and slots that buildPlayer fills
 * in and writes into the referee. Slot indices tie it together: the same index picks a player's
 * start, its entry in the match tables, its corner and its control. The store is prepared
 * separately, before the build, and the hats come after it, since they are sized from the finished
 * first player.
 */
#include "scenes/older/arena_yard.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "common/keys.h"
#include "common/slots.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/controls.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls.h"
#include "games/arena/mini_game_player.h"
#include "match/game_controller.h"
#include "scenes/customization/match_dressing.h"
#include "scenes/kit/joystick_look.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/toy_figure.h"
#include "scenes/kit/widget_kit.h"

namespace scenes::older {
namespace {

namespace pal = palette;

// The buttons in the corners, as the push race has them.
constexpr glm::vec2 kButtonCorner{150, 105};
constexpr glm::vec2 kTopButtonCorner{150, 215};  // under the gold and level counters, clear of the badges
constexpr glm::vec2 kButtonSize{210, 150};
// Measured from the player's origin, which is at its feet: over the default body of 2.6 the arrow
// sits 1.3 above the top.
constexpr float kMarkerHeight = 3.9f;        // the arrow over a standing figure
// Slot index i has its stick at entry 8 + i, so 8 to 11; entry 0 is kept for the first player's
// control.
constexpr std::size_t kFirstStickEntry = 8;  // the sticks' entries in the map's table

/// The bot keys a start from the menu would have written, by their stored values.
constexpr std::array<std::pair<std::string_view, float>, 7> kBotBounds{
    {{"const_Bot_RandomFactor_0_05", 0.05f},
     {"const_Bot_RandomFactor_0_1", 0.1f},
     {"const_Bot_RandomFactor_0_15", 0.15f},
     {"const_Bot_RandomFactor_0_25", 0.25f},
     {"const_Bot_RandomFactor_0_5", 0.5f},
     {"const_Bot_RandomFactor_1", 1.0f},
     {"const_Bot_RandomFactor_1_25", 1.25f}}};

/// A start marker: a ring in the colour round a player's feet, that swells and goes.
class StartRing : public eng::Cloneable<StartRing> {
 public:
  void start() override {
    // The swell takes 0.9 and the object goes after 1.0, so the tween has ended before its target
    // is destroyed. Without a tween service the ring still goes, just without swelling.
    if (eng::Tweens* tweens = scene().services().tweens) tweens->scale(object(), glm::vec3(1.8f), 0.9f);
    scene().destroy(object(), 1.0f);
  }
};

// Turns a flat profile, 0.06 high, round the vertical axis. The band runs from radius - width to
// radius: 1.4 and 0.25 give a ring from 1.15 to 1.4, while equal values, as for the shadow, close
// the hole and give a full disc.
eng::MeshPtr ringLook(game::Slot slot, float radius, float width) {
  const glm::vec4 colour = pal::player(slot).base;
  std::vector<glm::vec2> profile{{radius - width, 0}, {radius, 0}, {radius, 0.06f}, {radius - width, 0.06f}};
  return props::share(eng::kit::lathe(profile, colour, 24), 0);
}

eng::MeshPtr arrowLook(game::Slot slot) {
  eng::kit::MeshBuilder b;
  // Turned half round about x, so that the cone points down at the figure.
  b.add(eng::kit::cone(0.34f, 0.6f, pal::player(slot).base, 12), {0, 0, 0}, {180, 0, 0});
  return props::share(b.build(), 0.3f);
}

// Makes one player and enters it in match.older.slots and yard.players, which the control wiring
// reads afterwards. The body and the audio source are added before the controller's fields are
// filled, because those fields refer to them.
void buildPlayer(eng::Scene& scene, const YardRecipe& recipe, Yard& yard, game::Slot slot) {
  const int i = game::index(slot);
  game::GameController& match = *yard.parts.match;
  eng::Object& o = scene.create(fmt::format("{}_{}", recipe.objectName, i + 1));
  o.setPosition(recipe.starts[std::size_t(i)]);
  o.setEuler({0, recipe.startYaw[std::size_t(i)], 0});
  auto& body = o.add<eng::RigidBody>();
  body.setMass(recipe.bodyMass);
  body.setDrag(recipe.bodyDrag);
  body.setAngularDrag(5);
  // Pushes and knocks slide a figure; they never tip it over.
  body.setFreeze(eng::kFreezeRotationX | eng::kFreezeRotationZ);
  // An empty dress function means a figure. The same test decides the collider here and the toy
  // figure and arrow below.
  if (recipe.dress) {
    // Raised by half its height so that the object's origin stays at ground level: a height of 2.6
    // puts the centre at 1.3.
    o.add<eng::BoxCollider>(recipe.bodySize).setCentre({0, recipe.bodySize.y / 2, 0});
  } else {
    // Round, so that two heads-on charges glance off each other rather than lock.
    auto& round = o.add<eng::CylinderCollider>(recipe.bodySize.x / 2, recipe.bodySize.y);
    // The radius came from bodySize.x alone, so z has no effect on a round body.
    round.setCentre({0, recipe.bodySize.y / 2, 0});
    round.setFriction(0.1f);
  }
  o.add<eng::AudioSource>();

  eng::Object* dummy = nullptr;
  eng::Object* arrow = nullptr;
  if (!recipe.dress) {
    dummy = &kit::toyFigure(scene, &o, "DummySumo", slot, kit::storedJersey(*scene.services().store, slot));
    // Only a template: the figure seen in play is copied from it at start-up, so this one stays
    // hidden.
    dummy->setActive(false);
    arrow = &props::place(scene, "ArrowMarker", arrowLook(slot), {.at = {0, kMarkerHeight, 0}}, &o);
    arrow->setStatic(false);
  }
  // The marks ride on the player: never merged with the still scenery, or the batches and the
  // sun's map of everything still would be made again at every step.
  eng::Object& shadow =
      props::place(scene, "ShadowRing", ringLook(slot, 0.95f, 0.95f), {.at = {0, 0.03f, 0}}, &o);
  shadow.setStatic(false);
  eng::Object& poof = scene.create("DeathPoof", &o);
  poof.setLocalPosition({0, 1.2f, 0});
  auto& burst = poof.add<eng::ParticleEmitter>();
  burst.startColour = pal::player(slot).base;
  burst.endColour = {1, 1, 1, 0};
  burst.startSize = 0.6f;
  burst.endSize = 0.1f;
  burst.speed = {3, 7};
  burst.spread = 80;
  burst.burst = 24;
  burst.duration = 0;
  poof.setActive(false);

  // The recipe picks the concrete controller, such as BasketballController; here it is handled
  // only through its base.
  game::MiniGamePlayer& p = recipe.addController(o);
  p.GM = match.object().getRef<game::GameController>();
  p.tankName = o.name();
  // wearHats also builds a child's name from this word when it looks for a rider.
  p.thisPlayerColor = std::string(game::colourWord(slot));
  p.m_Rigidbody = o.getRef<eng::RigidBody>();
  // Left unset for dressed players, which wearHats takes as the sign to look for a rig the scene
  // seated itself.
  if (dummy) p.DummySumoObject = dummy->ref();
  p.deathParticleFX = poof.ref();
  if (arrow) p.arrowIndicatorObj = arrow->ref();
  p.shadowIndicatorObj = shadow.ref();
  p.st = o.getRef<eng::AudioSource>();
  // People push as hard as a bot of normal strength; the bodies' mass and drag are tuned to it.
  p.SumoForwardSpeed = 50;
  // A default that a scene can replace once the yard is built: basketball sets 500 for its bodies
  // of mass 30.
  p.soccerPlayerForceFactor = 50;
  match.older.slots[std::size_t(i)] = o.getRef<game::MiniGamePlayer>();
  yard.players[std::size_t(i)] = &p;
  // Comes after the fields above are filled and the player is registered, so a dresser can read
  // them or override them.
  if (recipe.dress) recipe.dress(scene, p, slot);

  // Placed in the scene rather than under the player, so it stays at the start when the player
  // moves off. It is lifted 0.05 to lie clear of the ground.
  eng::Object& start =
      props::place(scene, fmt::format("StartRing_{}", game::colourWord(slot)), ringLook(slot, 1.4f, 0.25f),
                   {.at = recipe.starts[std::size_t(i)] + glm::vec3(0, 0.05f, 0)});
  start.add<StartRing>();
  start.setActive(false);
  match.hud.startIndicators[std::size_t(i)] = start.ref();
}

/// The four buttons in the corners, under one group that fades in at GO.
void buildButtons(eng::Scene& scene, const YardRecipe& recipe, Yard& yard) {
  // In slot order. The signs turn each offset inwards from its anchor: top right becomes -150
  // across and -215 up.
  constexpr std::array<std::pair<eng::Anchor, glm::vec2>, 4> kCorners{{
      {eng::Anchor::BottomLeft, {kButtonCorner.x, kButtonCorner.y}},
      {eng::Anchor::BottomRight, {-kButtonCorner.x, kButtonCorner.y}},
      {eng::Anchor::TopLeft, {kTopButtonCorner.x, -kTopButtonCorner.y}},
      {eng::Anchor::TopRight, {-kTopButtonCorner.x, -kTopButtonCorner.y}},
  }};
  game::GameController& match = *yard.parts.match;
  eng::Object& group = scene.create("playerControlButtons", yard.parts.ui);
  auto& fade = group.add<eng::Panel>();
  fade.blocksTouches = false;
  fade.size = {0, 0};
  fade.alpha = 0;
  match.countdown.playerControlButtonsPanel = group.ref();
  auto& clusters = scene.create("ClusterButtons").add<match::ClusterButtons>();
  const bool keys = kit::keysWorthShowing(scene);
  for (game::Slot slot : game::kSlots) {
    const int i = game::index(slot);
    eng::Button& button = kit::button(scene, &group, fmt::format("TankButton_{}", game::colourWord(slot)), "",
                                      kCorners[std::size_t(i)].second, kButtonSize, theme::Face::Disabled);
    // The position given above is an offset from a corner, so the button's widgets need the anchor
    // of that same corner.
    for (eng::Widget* widget : button.object().getAll<eng::Widget>())
      widget->anchor = kCorners[std::size_t(i)].first;
    // A quarter of the way to white: a channel of 0.2 becomes 0.4.
    if (auto* look = button.object().get<eng::Sprite>())
      look->colour = glm::vec4(glm::mix(game::screenColour(slot), glm::vec3(1), 0.25f), 1);
    if (eng::Object* text = button.object().findChild("Label"))
      if (auto* label = text->get<eng::Label>()) label->setKey(std::string(recipe.buttonText));
    // The callbacks hold a reference and look the player up at every press and release, so a
    // button whose player is gone does nothing.
    const eng::Ref<game::MiniGamePlayer> ref = yard.parts.match->older.slots[std::size_t(i)];
    button.onPress.push_back({"moveTank", [ref] {
                                if (game::MiniGamePlayer* p = ref.get()) p->moveTank();
                              }});
    button.onRelease.push_back({"stopTank", [ref] {
                                  if (game::MiniGamePlayer* p = ref.get()) p->stopTank();
                                }});
    if (keys) {
      const eng::KeyCluster& cluster = eng::kKeyClusters[std::size_t(i)];
      eng::Label& hint =
          kit::label(scene, &button.object(), "Key", std::string(cluster.action[0]), {0, -52}, 22, {190, 30});
      hint.colour = {1, 1, 1, 0.9f};
    }
    clusters.buttons[std::size_t(i)] = button.object().getRef<eng::Button>();
    yard.players[std::size_t(i)]->tankControlButton = button.object().ref();
    yard.referee->controls[std::size_t(i)] = button.object().ref();
  }
  // Alone, the person's button is the first entry of the table that a respawn gives back.
  match.SumoObjects[0] = yard.players[0]->tankControlButton;
}

/// Each player follows its colour's stick, the bots too (they steer by their own push, but only a
/// player with a stick steers at all); the stick is also its control that dims at its death.
void wireSticks(Yard& yard) {
  game::GameController& match = *yard.parts.match;
  for (game::Slot slot : game::kSlots) {
    const std::size_t i = std::size_t(game::index(slot));
    // Valid only for a match built with sticks; buildYard passes the same recipe flag to the match
    // and to this choice.
    const eng::Ref<eng::Object> stick = match.SumoObjects[kFirstStickEntry + i];
    yard.players[i]->Joystick = stick;
    yard.players[i]->tankControlButton = stick;
    yard.referee->controls[i] = stick;
  }
  // Entries 0 and 8 now both refer to the first player's stick.
  match.SumoObjects[0] = yard.players[0]->tankControlButton;
}

}  // namespace

void handOverOlderGame(eng::Store& store, std::string_view gameType) {
  namespace k = game::keys;
  store.set(k::gameType, std::string(gameType));
  const int people = store.get(k::playerCount);
  // Brings any stored count into range: 0 becomes 1 and 6 becomes 4.
  store.set(k::playerCount, std::clamp(people, 1, 4));
  store.set(k::tournamentMode, 0);
  store.set(k::championshipMode, 0);
  store.set(k::partyMode, 0);
  store.set(k::isMultiplayer_, 0);
  // Unlike the modes above, which are overwritten, these are written only where the key is absent,
  // so values from a menu start survive.
  for (const auto& [key, value] : kBotBounds)
    if (!store.has(key)) store.setFloat(key, value);
  if (!store.has("globalSound_playerWalkSoundPlayFactor"))
    store.setFloat("globalSound_playerWalkSoundPlayFactor", 0.65f);
  if (!store.has("globalSound_sumoHitObjectPlayFactor"))
    store.setFloat("globalSound_sumoHitObjectPlayFactor", 0.25f);
  match::namesIfMissing(store);
}

void startFacingTheMiddle(YardRecipe& recipe, float radius) {
  for (std::size_t i = 0; i < 4; ++i) {
    // The index's parity picks the side and its half picks near or far: index 1 gives {1, -1},
    // bottom right.
    const glm::vec2 corner{i % 2 == 0 ? -1.0f : 1.0f, i < 2 ? -1.0f : 1.0f};
    const glm::vec2 at = glm::normalize(corner) * radius;
    recipe.starts[i] = {at.x, 0, at.y};
    // The x part goes first because yaw 0 faces +z. With a radius of 9.5, index 0 stands at about
    // (-6.72, -6.72) and gets a yaw of 45 degrees; index 3, opposite, gets -135.
    recipe.startYaw[i] = glm::degrees(std::atan2(-at.x, -at.y));
  }
}

Yard buildYard(eng::Scene& scene, const YardRecipe& recipe) {
  match::MatchRecipe m;
  m.ragdolls = false;
  m.sticks = recipe.sticks;
  m.scoreBadges = recipe.scoreBadges;
  m.matchSteps = recipe.matchSteps;
  m.camera = recipe.camera;
  // Set after the copy, so it holds whatever the recipe's camera says.
  m.camera.lookAlongPlusZ = true;
  Yard yard;
  yard.parts = match::buildMatch(scene, m);
  game::GameController& match = *yard.parts.match;
  match.settings.isThisGameContainsTimeEnd = recipe.timed;
  if (!recipe.timed)
    if (eng::Object* clock = scene.find("gameTimer")) clock->setActive(false);

  // Has to exist before the controls are wired, since both ways of wiring write to its controls.
  auto& referee = match.object().add<game::ArenaReferee>();
  referee.GM = match.object().getRef<game::GameController>();
  referee.rule = recipe.rule;
  referee.endWord = std::string(recipe.endWord);
  yard.referee = &referee;
  for (game::Slot slot : game::kSlots) buildPlayer(scene, recipe, yard, slot);
  if (recipe.sticks)
    wireSticks(yard);
  else
    buildButtons(scene, recipe, yard);
  return yard;
}

void wearHats(eng::Scene& scene, const Yard& yard, std::string_view gameType) {
  const game::MiniGamePlayer& first = *yard.players[0];
  const eng::Object& o = first.object();
  // The figure that start-up copies from the template, or the rig the scene seated itself (a
  // rider's on its bike).
  float figure = o.lossyScale().x * first.sumoGuyScale.x;
  // A rig's own world scale already includes the player's, so it replaces the product above
  // instead of multiplying it. If neither child is found, the product stands.
  if (!first.DummySumoObject) {
    if (const eng::Object* rig = o.findChild("SumoGuy"))
      figure = rig->lossyScale().x;
    else if (const eng::Object* rider =
                 o.findChild(fmt::format("Moto_{}/SumoMotoCrossPlayer", first.thisPlayerColor)))
      figure = rider->lossyScale().x;
  }
  // One size serves every hat, taken from the first player, so the four figures need to share a
  // scale.
  customization::addNeckHats(scene, yard.parts.match->object(), gameType, figure * kit::kNeckScale);
}

eng::Object& staticBox(eng::Scene& scene, const std::string& name, glm::vec3 at, glm::vec3 size) {
  eng::Object& o = scene.create(name);
  o.setStatic(true);
  o.setPosition(at);
  o.add<eng::BoxCollider>(size);
  return o;
}

void ringOfTriggers(eng::Scene& scene, std::string_view name, glm::vec3 centre, float radius, int count,
                    float cover) {
  // The chord between neighbouring centres, times cover. A radius of 10 with 12 boxes gives about
  // 5.18, and a cover of 0.8 cuts that to about 4.14. The count must be above zero.
  const float side = 2 * radius * std::sin(glm::pi<float>() / float(count)) * cover;
  for (int k = 0; k < count; ++k) {
    const float a = glm::two_pi<float>() * float(k) / float(count);
    eng::Object& flag = scene.create(std::string(name));
    flag.setStatic(true);
    // A box 3 high centred at 1.5 stands on the level of the given centre.
    flag.setPosition(centre + glm::vec3(std::cos(a) * radius, 1.5f, std::sin(a) * radius));
    // The negative angle turns the box's x axis outwards along the radius, so the 1.2 side is the
    // ring's thickness and the long side lies along the circle.
    flag.setEuler({0, -glm::degrees(a), 0});
    flag.add<eng::BoxCollider>(glm::vec3(1.2f, 3, side)).setTrigger(true);
  }
}

}  // namespace scenes::older
