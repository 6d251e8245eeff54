/*
 * Lays out the tournament bracket and the in-progress ribbon as scene objects under a given
 * parent. Lines, flags and trophy share one "Bracket" object whose scale turns the small units
 * into canvas units, and buildBracket returns handles to the flags and the trophy's icon for the
 * caller to move or change. The ribbon is built apart from the bracket and starts inactive.
 */
#include "scenes/kit/bracket.h"

#include <string>

#include <fmt/format.h>

#include "common/tournament.h"
#include "engine/ui/sprite.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/widget_kit.h"

namespace scenes::kit {
namespace {

constexpr float kBracketScale = 3;
constexpr std::array<float, 4> kSlotX{-127, -70, 70, 128};
constexpr float kSlotY = -70;
constexpr float kStartY = 1, kSemiY = 36, kFinalY = 60;
// Each finalist stands about midway between its pair of starts: (-127 - 70) / 2 = -98.5 and (70 +
// 128) / 2 = 99.
constexpr float kLeftFinalist = -99, kRightFinalist = 99;
constexpr glm::vec2 kFlag{40, 26.7f};
constexpr float kLine = 1.4f;
const glm::vec4 kCreamText{1, 0.95f, 0.75f, 1};
const glm::vec4 kBracketLine{1, 1, 1, 0.55f};

/// A straight piece of the bracket, in bracket units.
void bracketLine(eng::Scene& scene, eng::Object& bracket, glm::vec2 from, glm::vec2 to) {
  eng::Object& piece = scene.create("Line", &bracket);
  piece.setLocalPosition({(from + to) * 0.5f, 0});
  auto& look = piece.add<eng::Sprite>(theme::kBackdrop);
  // Fits level or upright pieces only; a slanted one would become a filled box. The added kLine
  // gives the thickness and carries each end 0.7 past its point, which closes the corners: the
  // first upright, from -69 to -34, is 1.4 wide and 36.4 tall.
  look.size = glm::abs(to - from) + glm::vec2(kLine);
  look.colour = kBracketLine;
  look.depth = -1;
}

}  // namespace

Bracket buildBracket(eng::Scene& scene, eng::Object& card, BracketShape shape) {
  eng::Object& bracket = scene.create("Bracket", &card);
  // The lift is in the card's units, as the scale below applies to the bracket's children and not
  // to its own position.
  bracket.setLocalPosition({0, shape.lift, 0});
  bracket.setLocalScale(glm::vec3(kBracketScale));
  // Heights count from the slots' line, so the semi-finals' 36 lies at -34 in the bracket and the
  // final's 60 at -10.
  auto height = [](float y) { return kSlotY + y; };
  // The two semi-finals, the final and the way up to the cup.
  for (float x : kSlotX) bracketLine(scene, bracket, {x, height(kStartY)}, {x, height(kSemiY)});
  bracketLine(scene, bracket, {kSlotX[0], height(kSemiY)}, {kSlotX[1], height(kSemiY)});
  bracketLine(scene, bracket, {kSlotX[2], height(kSemiY)}, {kSlotX[3], height(kSemiY)});
  for (float x : {kLeftFinalist, kRightFinalist})
    bracketLine(scene, bracket, {x, height(kSemiY)}, {x, height(kFinalY)});
  bracketLine(scene, bracket, {kLeftFinalist, height(kFinalY)}, {kRightFinalist, height(kFinalY)});
  bracketLine(scene, bracket, {0, height(kFinalY)}, {0, height(shape.championY)});

  eng::Object& cup = scene.create("Trophy", &bracket);
  cup.setLocalPosition({0, height(shape.championY) + 28, 0});
  kit::icon(scene, &cup, "Icon", theme::Icon::Trophy, {0, 0}, 26).colour = palette::kGold;

  // The trophy handle is the icon, the child that carries the picture, not the "Trophy" object
  // that places it.
  Bracket out{.flags = {}, .trophy = cup.findChild("Icon")};
  for (std::size_t i = 0; i < kSlotX.size(); ++i) {
    eng::Object& slot = scene.create(fmt::format("FlagSlot{}", i), &bracket);
    slot.setLocalPosition({kSlotX[i], kSlotY, 0});
    // A dim pad marks where each country starts.
    eng::Object& pad = scene.create("Pad", &slot);
    pad.setLocalPosition({0, kStartY, 0});
    auto& padLook = pad.add<eng::Sprite>(theme::kBackdrop);
    padLook.size = kFlag + glm::vec2(4);
    padLook.colour = {0, 0, 0, 0.25f};
    padLook.depth = -1;
    eng::Object& flag = scene.create(fmt::format("cflag_row{}", i), &slot);
    // Local to the slot, so a flag's start is (0, 1) whichever column it stands in.
    flag.setLocalPosition({0, kStartY, 0});
    flag.add<eng::Sprite>(std::string(game::tournament::kUnknownFlag)).size = kFlag;
    out.flags[i] = flag.ref();
  }
  // "You" under the player's own start.
  eng::Label& you = kit::label(scene, &bracket, "You", kit::TextKey{"tournament.you"},
                               {kSlotX[0], kSlotY + kStartY - 22}, 9, {60, 12});
  you.colour = kCreamText;
  return out;
}

eng::Object& progressRibbon(eng::Scene& scene, eng::Object& parent, glm::vec2 at, float width) {
  eng::Object& ribbon = scene.create("inProgressTournament", &parent);
  ribbon.setLocalPosition({at, 0});
  auto& band = ribbon.add<eng::Sprite>(theme::buttonSprite(theme::Face::Go));
  band.size = {width, 38};
  band.sliced = true;
  kit::label(scene, &ribbon, "Label", kit::TextKey{"tournament.inProgress"}, {0, 2}, 20, {width - 16, 30});
  ribbon.setActive(false);
  return ribbon;
}

}  // namespace scenes::kit
