#pragma once
// pathCode: the name of one tile of the party board. The board makes one per tile when it starts
// and compares them by identity, so they are shared, never copied.
#include <memory>

namespace game {

struct pathCode {
  int listID = 0;  // the path's index in the board's path list
  int forkID = 0;  // 0 a path without a fork, 1 fork one, 2 fork two
  int tileID = 0;  // the tile's index in its list
};

using PathCodeRef = std::shared_ptr<const pathCode>;

}  // namespace game
