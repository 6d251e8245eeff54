#pragma once
// Coarse copies of meshes for the sun's map, where only the outline counts.
#include "engine/render/mesh.h"

namespace eng {

/// A coarse copy of `mesh` for a depth map: its corners gathered into a grid of `cells` cells along
/// each side of its bounds, each cell's corners merged into the one farthest out, and the
/// triangles that collapse dropped. It keeps positions only.
Mesh coarseStandIn(const Mesh& mesh, int cells);

}  // namespace eng
