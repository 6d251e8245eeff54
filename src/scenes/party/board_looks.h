#pragma once
// What the board's pieces look like: a slab per kind of tile with its own colour and mark, the
// track's fence and floor, the chests and the trophy.
#include <glm/glm.hpp>

#include "engine/render/mesh.h"
#include "party/board_paths.h"

namespace scenes::party::looks {

/// A tile's slab, `size` across by along, lying on y = 0: cream plain, gold with a key, purple with
/// a cup, blue with two dice, red with spikes.
eng::MeshPtr tile(game::TileType type, glm::vec2 size);
/// A low wooden fence of `length` along z, centred.
eng::MeshPtr fence(float length);
/// The trodden path under the tiles, `width` across and `length` along z.
eng::MeshPtr walkway(float width, float length);
/// The start: a chequered square of `side`, lying on y = 0.
eng::MeshPtr startPad(float side);
/// A treasure chest, facing -z.
eng::MeshPtr chest();

}  // namespace scenes::party::looks
