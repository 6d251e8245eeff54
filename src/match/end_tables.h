#pragma once
// The end of a match as data: the end words by language, the played-game counters and the
// finishing order handed back to the party board.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::match {

struct EndWords {
  std::string_view wins, draw;
};
/// The end panel's words in a language (by its code, a region ignored); none for a language without
/// them, which keeps the words it had.
const EndWords* endWords(std::string_view language);

/// The per-scene played counter of a game's scene ("<scene>PlayedCount"), for the nine courses and
/// the twelve games; none for the party board and anything else.
std::optional<std::string> playedCountKey(std::string_view sceneName);

/// How much one plain end adds to `playedGameCount`: 2 on the twelve games, else 1.
int playedGameIncrement(std::string_view sceneName);

/// The board's finishing order after a mini game, as slot indexes, winner first: the winner's seat,
/// then the others in slot order; a draw, or a winner who has no seat, keeps slot order. One
/// person plays with four seats. None for a count outside 1 to 4.
std::optional<std::vector<int>> partyFinishingOrder(int playerCount, std::string_view winner);

}  // namespace game::match
