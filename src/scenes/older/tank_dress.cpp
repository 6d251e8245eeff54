/*
 * Turns plain yard players into tanks. tankYardRecipe sets the starts and the rules of a
 * last-one-left match and stores the look in the recipe's dress callback, which runs dressTank on
 * a player. dressTank hangs the drawn body, the barrel with its loaded shell, the effects and the
 * row of rounds under the player's object, and hands the controller references to the parts it
 * works with. The shell is built once per tank and left inactive as the controller's bulletPrefab.
 */
#include "scenes/older/tank_dress.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "games/arena/tank_bullet.h"
#include "games/arena/tank_controller.h"
#include "games/guns/gun_names.h"
#include "games/guns/loaded_bullet.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/maps/guns_arena.h"

namespace scenes::older {
namespace {

namespace pal = palette;
namespace kit = eng::kit;

// Wider than the drawn capsule, whose radius is 0.09; both are sizes before tankBulletScale is
// applied to the shell.
constexpr float kShellRadius = 0.13f;
constexpr float kShellMass = 0.8f;
const glm::vec4 kShellColour = pal::rgb(120, 110, 96);
const glm::vec4 kRound = pal::rgb(255, 196, 70);

eng::MeshPtr shellMesh() {
  kit::MeshBuilder b;
  // Along local x: the loaded turn lays that along the barrel.
  b.add(kit::capsule(0.09f, 0.16f, kShellColour, 8), {0, 0, 0}, {0, 0, 90});
  return props::share(b.build(), 0);
}

// Built in white, because dressTank gives each pip its colour through the material.
eng::MeshPtr roundMesh() {
  kit::MeshBuilder b;
  b.add(kit::roundedBox({0.26f, 0.36f, 0.2f}, 0.06f, glm::vec4(1), 1));
  return props::share(b.build(), 0);
}

/// The loaded shell: inactive under the barrel, with its rules, its sound and its impact blast.
eng::Object& loadShell(eng::Scene& scene, eng::Object& barrel, game::TankController& tank,
                       const TankLook& look) {
  eng::Object& shell = scene.create(std::string(game::guns::kBulletName), &barrel);
  shell.setLocalPosition(game::guns::kMuzzle);
  shell.setLocalEuler(game::guns::kLoadedTurn);
  shell.setLocalScale(tank.tankBulletScale);
  shell.add<eng::MeshRenderer>(shellMesh()).material.glow = 0.1f;
  shell.add<eng::SphereCollider>(kShellRadius);
  auto& body = shell.add<eng::RigidBody>();
  body.setMass(kShellMass);
  // A small, fast body could otherwise pass through a thin collider between two physics steps.
  body.setContinuous(true);
  body.setUseGravity(false);  // a flat shot across the arena
  game::TankBullet& rules = look.addShell(shell);
  rules.s = shell.add<eng::AudioSource>().object().getRef<eng::AudioSource>();
  rules.bulletBlownUp = look.shellBlast;
  eng::Object& blast = guns::selfRemovingPuff(scene, shell, "ImpactBlast", {1, 0.75f, 0.3f, 1},
                                              {0.35f, 0.3f, 0.3f, 0}, 1.1f, {3, 8}, 26, 80);
  // The blast is a child of the shell, so the inverse scale cancels the shell's own: a
  // tankBulletScale of 2 gives the blast 0.5, and 2 * 0.5 = 1. No axis of tankBulletScale may be
  // zero.
  blast.setLocalScale(glm::vec3(1) / tank.tankBulletScale);
  rules.shootParticle = blast.ref();
  shell.setActive(false);
  return shell;
}

}  // namespace

// The tank's tankBulletScale must be final before this call, since loadShell reads it for both the
// shell and its blast.
void dressTank(eng::Scene& scene, game::TankController& tank, game::Slot slot, const TankLook& look) {
  eng::Object& o = tank.object();
  tank.tankFiring = look.tankFiring;
  eng::Object& body = scene.create("TankLook", &o);
  body.setLocalPosition({0, look.lift, 0});
  body.setLocalScale(glm::vec3(look.scale));
  auto& drawn = body.add<eng::MeshRenderer>(look.mesh(slot));
  // Without a shadowMesh in the look, the renderer keeps its own setting.
  if (look.shadowMesh) drawn.shadowMesh = look.shadowMesh;

  eng::Object& barrel = scene.create("Barrel", &o);
  barrel.setLocalPosition(look.barrel);
  tank.tankBarrel = barrel.ref();
  tank.bulletPrefab = loadShell(scene, barrel, tank, look).ref();
  // The muzzle flash, copied to the muzzle at each shot; it points out along the barrel.
  tank.shootParticle = guns::selfRemovingPuff(scene, o, "MuzzleFlash", {1, 0.95f, 0.55f, 1},
                                              {1, 0.45f, 0.1f, 0}, 0.9f, {4, 9}, 22, 25, {-90, 0, 0})
                           .ref();
  tank.s = o.getRef<eng::AudioSource>();
  tank.destroyedParticle_1 = guns::deathBurst(scene, o, "DestroyedSmoke", {0.25f, 0.22f, 0.22f, 0.9f},
                                              {0.5f, 0.5f, 0.5f, 0}, 0.7f, {2, 5}, 40)
                                 .ref();
  tank.destroyedParticle_2 =
      guns::deathBurst(scene, o, "DestroyedFire", {1, 0.8f, 0.3f, 1}, {1, 0.3f, 0.1f, 0}, 0.45f, {5, 10}, 50)
          .ref();

  // The rounds over the player, upright whatever it does; under it, so that they go with it.
  eng::Object& hud = scene.create(fmt::format("TankHud_{}", game::colourWord(slot)), &o);
  auto& follow = hud.add<guns::FollowPelvis>();
  follow.pelvis = o.ref();
  follow.offset = {0, look.hudHeight, 0};
  follow.keepTurn = true;
  // Placed in world space at once, with the same offset the follower uses, so the row starts over
  // the tank.
  hud.setPosition(o.position() + follow.offset);
  hud.setEuler({-34, 0, 0});  // facing the camera
  const eng::MeshPtr pip = roundMesh();
  for (int k = 0; k < game::TankController::kMagazine; ++k) {
    eng::Object& p = scene.create(fmt::format("AmmoPip_{}", k + 1), &hud);
    // The pip with k = 2 sits in the middle, so a magazine of five runs from -0.76 to 0.76.
    // Another magazine size would need a different middle to stay centred.
    p.setLocalPosition({float(k - 2) * 0.38f, 0, 0});
    auto& r = p.add<eng::MeshRenderer>(pip);
    r.material.colour = kRound;
    r.material.unlit = true;
    r.castShadows = false;
    tank.ammoUIs[std::size_t(k)] = p.ref();
  }
}

YardRecipe tankYardRecipe(std::string_view gameType, std::string_view endWord, glm::vec2 start,
                          TankLook look) {
  YardRecipe recipe;
  recipe.gameType = gameType;
  recipe.objectName = gameType;
  for (int i = 0; i < 4; ++i) {
    // Even slots take start.x and odd ones its negative; the first two slots stand at -start.y and
    // the last two at +start.y. With a start of {10, 10}, slot 2 stands at {10, 0, 10} and gets a
    // yaw of 45 degrees, which turns local -z towards the origin.
    const glm::vec3 at{i % 2 == 0 ? start.x : -start.x, 0, i < 2 ? -start.y : start.y};
    recipe.starts[std::size_t(i)] = at;
    // The barrel (local -z) towards the middle.
    recipe.startYaw[std::size_t(i)] = glm::degrees(std::atan2(at.x, at.z));
  }
  recipe.rule = game::ArenaReferee::Rule::LastOneLeft;
  recipe.endWord = endWord;
  recipe.matchSteps = 90;
  recipe.scoreBadges = false;  // the last one left wins: nobody scores
  recipe.bodyMass = 4;
  recipe.bodyDrag = 0.98f;  // a released one glides two or three units
  recipe.buttonText = "tank.button";
  recipe.camera = {.anchor = {0, 0, -2.5f}, .tilt = 58, .distance = 38, .fieldOfView = 44};
  // The callback owns the look, so it stays valid after this function returns. The cast is
  // unchecked: addController is not set here, and the caller must set one that adds a
  // TankController.
  recipe.dress = [look = std::move(look)](eng::Scene& s, game::MiniGamePlayer& p, game::Slot slot) {
    dressTank(s, static_cast<game::TankController&>(p), slot, look);
  };
  return recipe;
}

}  // namespace scenes::older
