#pragma once
// Which slots the match's texts reach, and the fail markers' words, as data.
#include <string_view>

namespace game::match {

/// How many slots, from Blue in colour order, get a name tag: none for a value that is no game
/// or a count outside 1 to 4. One-person soccer tags only the person and the one bot who plays.
int nameTaggedSlots(std::string_view gameType, int people);

/// How many slots, from Blue, may show a taunt. One-person soccer lets Green's taunt through too.
int tauntSlots(std::string_view gameType, int people);

struct MarkerWords {
  std::string_view stunned, dead;
};
/// The fail markers' words in a language (by its code, a region ignored); none without them.
const MarkerWords* markerWords(std::string_view language);

}  // namespace game::match
