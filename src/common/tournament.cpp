/*
 * Answers questions about the tournament's countries, draws and prizes from a fixed list and the
 * store, which it only reads. A country is handled as its place in that list: the draw returns
 * such places and countryAt turns them back into codes. Saves hold these places too, so reordering
 * the list would change what they mean.
 */
#include "common/tournament.h"

#include <algorithm>
#include <charconv>

#include "engine/scene/random.h"

namespace game::tournament {
namespace {

constexpr std::array<std::string_view, 16> kCountries{"NED", "GER", "TUR", "FRA", "GBR", "ESP", "POR", "RUS",
                                                      "ITA", "CHN", "KOR", "MAR", "BRA", "JPN", "ARG", "SWE"};
constexpr int kRunnerUpShareOfSemiFinal = 4;

}  // namespace

std::span<const std::string_view> countries() { return kCountries; }

std::optional<int> countryIndex(std::string_view name) {
  std::optional<int> found;
  for (std::size_t i = 0; i < kCountries.size(); ++i)
    if (kCountries[i] == name) found = static_cast<int>(i);
  return found;
}

std::string_view countryAt(int index) {
  if (index < 0 || index >= static_cast<int>(kCountries.size())) return {};
  return kCountries[static_cast<std::size_t>(index)];
}

std::string flagSprite(std::string_view country) {
  if (!countryIndex(country)) return std::string(kUnknownFlag);
  return "flag_" + std::string(country);
}

std::array<int, 3> drawOpponents(int own, eng::Random& random) {
  const int last = static_cast<int>(kCountries.size()) - 1;
  auto drawAvoiding = [&](std::initializer_list<int> taken) {
    int pick = 0;
    // The upper end is exclusive, so this gives 0 to 15; a taken place is drawn again, which
    // leaves the others equally likely.
    do pick = random.range(0, last + 1);
    while (std::find(taken.begin(), taken.end(), pick) != taken.end());
    return pick;
  };
  const int first = drawAvoiding({own});
  const int second = drawAvoiding({own, first});
  const int third = drawAvoiding({second, own, first});
  return {first, second, third};
}

std::optional<int> prizeFor(const eng::Store& store, int tournament, Outcome outcome) {
  if (!isTournament(tournament)) return std::nullopt;
  const auto k = static_cast<std::size_t>(tournament - 1);
  switch (outcome) {
    case Outcome::SemiFinalLost:
      // Integer division drops the remainder: a runner-up prize of 250 pays 62.
      return store.get(tournament_RunnerUp[k]) / kRunnerUpShareOfSemiFinal;
    case Outcome::FinalLost:
      return store.get(tournament_RunnerUp[k]);
    case Outcome::FinalWon:
      return store.get(tournament_WinningAward[k]);
  }
  return std::nullopt;
}

std::optional<int> wholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first character that does not fit, so the end is compared too: "120"
  // gives 120, "120 G" gives none, and a number too large for an int reports an error.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace game::tournament
