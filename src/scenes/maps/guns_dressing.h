#pragma once
// The army dressing that the combat fort and the tank range share: sandbag walls, barbed wire,
// tyre heaps, ammunition boxes, camouflage nets and tread marks. None of it has a collider: it
// stands outside the floor or lies flat on it, so it changes nothing in play.
#include <glm/glm.hpp>

#include "engine/render/mesh.h"
#include "engine/render/mesh_kit.h"

namespace scenes::guns {

/// A wooden lookout on four legs with braces, a walled platform and a pointed roof of `roof`.
eng::MeshPtr watchtower(glm::vec4 roof);
/// Sandbags along x, `rows` high, laid like bricks; about half a unit a row.
eng::MeshPtr sandbagWall(float length, int rows, glm::vec4 colour);
/// Leaning posts along x with coils of wire between them, about a unit high.
eng::MeshPtr barbedFence(float length);
/// Old tyres, `tyres` of them, lying in a leaning heap.
eng::MeshPtr tyreHeap(int tyres);
/// An olive ammunition box with a yellow band, as tall as a player's knee.
eng::MeshPtr ammoBox();
/// A net of leafy patches over four poles, `size` across, for a corner of a camp.
eng::MeshPtr camouflageNet(glm::vec2 size, glm::vec4 colour);

/// A curving pair of tread prints on a floor slab's builder: from `from` (x, z) heading `yaw`
/// degrees (0 is +z), turning `turn` degrees over `length`, the treads `gauge` apart.
struct Tracks {
  glm::vec2 from{0};
  float yaw = 0;
  float turn = 0;
  float length = 10;
  float gauge = 1.2f;
};
void addTracks(eng::kit::MeshBuilder& floor, const Tracks& tracks, glm::vec4 colour);

}  // namespace scenes::guns
