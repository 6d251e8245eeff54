#pragma once
// The four colour slots. Player 1 is always Blue and always a person.
#include <array>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>

namespace game {

enum class Slot { Blue = 0, Red = 1, Green = 2, Yellow = 3 };

inline constexpr std::array<Slot, 4> kSlots{Slot::Blue, Slot::Red, Slot::Green, Slot::Yellow};

constexpr int index(Slot slot) { return static_cast<int>(slot); }

/// "Blue", "Red", "Green", "Yellow": in object names, keys and as a round's outcome.
constexpr std::string_view colourWord(Slot slot) {
  constexpr std::array<std::string_view, 4> kWords{"Blue", "Red", "Green", "Yellow"};
  return kWords[index(slot)];
}

/// "blue", "red", …: the lower-case form of some keys.
constexpr std::string_view lowerWord(Slot slot) {
  constexpr std::array<std::string_view, 4> kWords{"blue", "red", "green", "yellow"};
  return kWords[index(slot)];
}

/// The slot of a colour word, compared in full; none for anything else (such as "Draw").
constexpr std::optional<Slot> slotOf(std::string_view word) {
  for (Slot slot : kSlots)
    if (colourWord(slot) == word) return slot;
  return std::nullopt;
}

/// The outcome of a match without a winner.
inline constexpr std::string_view kDraw = "Draw";

/// Screen colours of the four slots, 0..1.
constexpr glm::vec3 screenColour(Slot slot) {
  constexpr std::array<glm::vec3, 4> kColours{glm::vec3(62, 122, 194) / 255.0f,
                                              glm::vec3(212, 56, 35) / 255.0f, glm::vec3(59, 248, 6) / 255.0f,
                                              glm::vec3(240, 248, 6) / 255.0f};
  return kColours[index(slot)];
}

}  // namespace game
