#pragma once
// The restaurant chefs' words by the device language: the three meals, the rest of an order
// ("HotDog, Please -> 7 Second") and the two verdicts. They are the words the game has always
// shown, odd ones among them, and they are chosen here in code, not from the text tables.
#include <string_view>

namespace game {

struct ChefWords {
  std::string_view good, bad, second, please, pizza, hamburger, hotDog;
};

/// The chefs' words in the device language `language` (a code, its region ignored); none for a
/// language without its own row, and none for the Chinese variants ("zh-Hans", "zh_TW"), which
/// keep the English words the chefs start with.
const ChefWords* chefWords(std::string_view language);

}  // namespace game
