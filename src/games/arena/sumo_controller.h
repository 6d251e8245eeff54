#pragma once
// SumoController: a wrestler of the sumo ring, "Sumo_1" .. "Sumo_4". It is the mini-game
// player's shape as it stands: it turns in place, charges while its button is held, and is out of
// the round when it leaves the ring ("ColSphere"); a bot charges until a stop flag.
#include "games/arena/mini_game_player.h"

namespace game {

class SumoController : public eng::Cloneable<SumoController, MiniGamePlayer> {
 public:
  std::string_view gameName() const override { return "Sumo"; }
  std::string_view endWord() const override { return "sumo"; }
};

}  // namespace game
