/*
 * Answers questions about a finished match from fixed tables and the game list, keeping no state.
 * Scene names are resolved to a game whose id decides whether and how plays are counted. The
 * finishing order is built from the winner's slot alone, since no other placing is passed in.
 */
#include "match/end_tables.h"

#include <array>

#include <fmt/format.h>

#include "common/game_table.h"
#include "common/slots.h"
#include "match/language_words.h"

namespace game::match {
namespace {

constexpr std::array<LanguageWords<EndWords>, 12> kEndWords{{
    {"nl", {"winnen", "Gelijk"}},
    {"de", {"Sieg", "gleich"}},
    {"tr", {"Kazandi", "Berabere"}},
    {"fr", {"gagner", "égal"}},
    {"en", {"Wins", "Draw"}},
    {"es", {"ganar", "igual"}},
    {"pt", {"ganhar", "igual"}},
    {"ru", {"выиграть", "равный"}},
    {"it", {"vincere", "pari"}},
    {"zh", {"赢得", "等于"}},
    {"ko", {"승리", "같은"}},
    {"ar", {"يفوز", "مساو"}},
}};

/// The twelve games for two to four people have ids 55 to 66; the courses 1 to 9.
bool isTwoToFourPlayerGame(const GameInfo& game) { return game.id >= 55 && game.id <= 66; }
// Id 9 is a course and id 55 a game for two to four, so both count; an id between those ranges
// does not.
bool isCounted(const GameInfo& game) { return isCourse(game.id) || isTwoToFourPlayerGame(game); }

}  // namespace

const EndWords* endWords(std::string_view language) { return wordsFor<EndWords>(kEndWords, language); }

std::optional<std::string> playedCountKey(std::string_view sceneName) {
  const std::optional<GameInfo> game = gameBySceneName(sceneName);
  if (!game || !isCounted(*game)) return std::nullopt;
  return fmt::format("{}PlayedCount", sceneName);
}

int playedGameIncrement(std::string_view sceneName) {
  const std::optional<GameInfo> game = gameBySceneName(sceneName);
  // An unknown scene also adds 1, so the result is never 0.
  return game && isTwoToFourPlayerGame(*game) ? 2 : 1;
}

std::optional<std::vector<int>> partyFinishingOrder(int playerCount, std::string_view winner) {
  if (playerCount < 1 || playerCount > 4) return std::nullopt;
  const int seats = playerCount == 1 ? 4 : playerCount;
  std::vector<int> order;
  const std::optional<Slot> first = slotOf(winner);
  // With three seats, a winner at index 2 gives 2, 0, 1. With two seats that winner has no place,
  // and the order is 0, 1.
  if (first && index(*first) < seats) order.push_back(index(*first));
  // Without a winner seat 0 goes in first and becomes the front, which no later seat equals, so
  // one test serves both cases and no seat appears twice.
  for (int seat = 0; seat < seats; ++seat)
    if (order.empty() || order.front() != seat) order.push_back(seat);
  return order;
}

}  // namespace game::match
