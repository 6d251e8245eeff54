#pragma once
// Private to the course pieces: the colours they share, and the few steps every piece repeats
// (a drawn part, a moving body held to its track, a sound on the piece).
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/physics/rigid_body.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "engine/scene/scene.h"
#include "scenes/courses/course_pieces.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"

namespace scenes::courses::detail {

namespace pal = palette;

// The toy-box hazard paint: warning yellow and black on the machines, candy red on what strikes,
// a calm steel for frames, so that what moves stands out from what holds it.
constexpr glm::vec4 kHazardYellow = pal::rgb(255, 200, 40);
constexpr glm::vec4 kHazardBlack = pal::rgb(46, 44, 58);
constexpr glm::vec4 kStrikeRed = pal::rgb(232, 64, 70);
constexpr glm::vec4 kStrikeRedDark = pal::rgb(170, 36, 52);
constexpr glm::vec4 kFrame = pal::rgb(120, 132, 158);
constexpr glm::vec4 kFrameDark = pal::rgb(78, 86, 110);
constexpr glm::vec4 kPadCyan = pal::rgb(70, 210, 220);
constexpr glm::vec4 kPadPink = pal::rgb(250, 110, 170);
constexpr glm::vec4 kPlatform = pal::rgb(112, 186, 246);
constexpr glm::vec4 kPlatformDark = pal::rgb(62, 120, 196);
constexpr glm::vec4 kBelt = pal::rgb(64, 66, 80);

using props::share;

/// The piece's root at its placement: the foot, turned by the yaw.
inline eng::Object& pieceRoot(eng::Scene& scene, const std::string& name, const Placement& where) {
  eng::Object& root = scene.create(name);
  root.setPosition(where.at);
  root.setEuler({0, where.yaw, 0});
  return root;
}

/// A child that only draws.
inline eng::Object& drawn(eng::Scene& scene, const std::string& name, eng::Object& parent, eng::MeshPtr mesh,
                          glm::vec3 at = glm::vec3(0)) {
  eng::Object& o = scene.create(name, &parent);
  o.setLocalPosition(at);
  o.add<eng::MeshRenderer>(std::move(mesh));
  return o;
}

/// The world axes that a body moving along `track` (a world direction) may not leave: the other
/// horizontal axis when the track lies along one, always the height, and every turn. A piece that
/// strokes by forces alone has nothing else to keep it on its line when a player leans on it.
unsigned lockedOffTrack(glm::vec3 track);

/// A moving body without gravity, heavy enough that a player does not stop it, on its track.
eng::RigidBody& trackBody(eng::Object& o, float mass, glm::vec3 track);

/// The piece's layer for contacts: what is walked on lies on the ground layer, what strikes on
/// the default layer (a bump), and what the ragdoll recognises by name on the hazard layer.
void setLayerBelow(eng::Object& o, int layer);

}  // namespace scenes::courses::detail
