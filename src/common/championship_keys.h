#pragma once
// The store keys of a championship series: what the menu sets up, what each game's end scores
// and what hands the series on from game to game. They live only in the store, so a series
// outlasts the scene loads between its games; every menu load clears them.
#include <array>

#include "common/slots.h"
#include "engine/platform/store.h"

namespace game::keys {

/// Games still to finish, the current one included: 3 or 5 at the start, counted down at each end.
inline constexpr eng::Key<int> championshipMode_GameCount{"championshipMode_GameCount"};
/// The game ids of the series in playing order; the random series uses the first three.
inline constexpr std::array<eng::Key<int>, 5> championShip_Game_Id{{{"championShip_Game1_Id"},
                                                                    {"championShip_Game2_Id"},
                                                                    {"championShip_Game3_Id"},
                                                                    {"championShip_Game4_Id"},
                                                                    {"championShip_Game5_Id"}}};
/// Series points of Blue, Red, Green and Yellow (players 1 to 4).
inline constexpr std::array<eng::Key<int>, 4> championShip_Player_CurrentScore{
    {{"championShip_Player1_CurrentScore"},
     {"championShip_Player2_CurrentScore"},
     {"championShip_Player3_CurrentScore"},
     {"championShip_Player4_CurrentScore"}}};

inline constexpr const eng::Key<int>& seriesScore(Slot slot) {
  return championShip_Player_CurrentScore[static_cast<std::size_t>(index(slot))];
}

}  // namespace game::keys
