/*
 * Puts together a gold counter, a level display and an invisible flying icon as small trees of
 * sprites and labels. The counter reads the balance from the store once, while it is built, and
 * leaves its coin carrying a GoldAnimation. The level display starts blank and hands out refs to
 * its changing parts through `shown`, so the holder of `shown` has to supply the first values.
 * Parts sit relative to their widget's root object, and explicit depths settle what covers what.
 */
#include "scenes/kit/reward_widgets.h"

#include <utility>

#include "common/keys.h"
#include "engine/platform/store.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "match/gold_animation.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/widget_kit.h"

namespace scenes::kit {
namespace {

constexpr glm::vec2 kCoinOnCounter{82, 0};
constexpr float kCoinSide = 50;
// Centred on 138, the pill runs from 56 to 220, and the coin from 57 to 107, so a change to one
// width or centre calls for moving the others.
constexpr glm::vec2 kPill{164, 46};
constexpr float kPillCentre = 138;  // from the counter's origin; the coin covers its left end
constexpr float kGoldLabelAt = 162;
constexpr float kGoldFont = 32;

constexpr glm::vec2 kBarCentre{38, -26};
constexpr glm::vec2 kBar{110, 28};
constexpr glm::vec2 kBadgeAt{-47, -26};
constexpr float kBadgeSide = 58;
constexpr glm::vec2 kShadowDrop{2, -3};

const glm::vec4 kTray = palette::rgb(20, 16, 48, 0.55f);
const glm::vec4 kXpFill = palette::rgb(84, 214, 255);

/// A label with a dark copy just under it, as the level's numbers are drawn.
std::pair<eng::Label*, eng::Label*> shadowedLabel(eng::Scene& scene, eng::Object* parent,
                                                  const std::string& name, glm::vec2 at, float font,
                                                  glm::vec2 box, int depth) {
  // The shadow is a separate label with its own text, so whoever changes the number must write
  // both. The pair takes two depths, `depth` and `depth + 1`.
  eng::Label& shadow = label(scene, parent, name + "Shad", "", at + kShadowDrop, font, box);
  shadow.colour = palette::kShadow;
  shadow.outline = false;
  shadow.depth = depth;
  eng::Label& text = label(scene, parent, name, "", at, font, box);
  text.depth = depth + 1;
  return {&text, &shadow};
}

}  // namespace

eng::Object& goldCounter(eng::Scene& scene, eng::Object& parent, const std::string& name, glm::vec2 at) {
  eng::Object& counter = scene.create(name, &parent);
  counter.setLocalPosition({at, 0});
  eng::Object& tray = scene.create("goldTray", &counter);
  tray.setLocalPosition({kPillCentre, 0, 0});
  auto& pill = tray.add<eng::Sprite>("pill");
  pill.size = kPill;
  pill.colour = kTray;
  eng::Sprite& coin = icon(scene, &counter, "goldCoin", theme::Icon::Coin, kCoinOnCounter, kCoinSide);
  coin.depth = 2;
  coin.object().add<game::GoldAnimation>();
  const int gold = scene.services().store->get(game::keys::currentGold_);
  // The label's name comes from GoldAnimation's own constant, not a literal, so the two cannot
  // drift apart.
  eng::Label& amount = label(scene, &counter, std::string(game::GoldAnimation::kLabelName),
                             std::to_string(gold), {kGoldLabelAt, 0}, kGoldFont, {100, 40});
  amount.colour = palette::lighter(palette::kGold, 0.3f);
  amount.depth = 2;
  return coin.object();
}

eng::Object& levelDisplay(eng::Scene& scene, eng::Object& parent, const std::string& name, glm::vec2 at,
                          game::Level::Display& shown) {
  eng::Object& bar = scene.create(name, &parent);
  bar.setLocalPosition({at, 0});
  eng::Object& track = scene.create("levelTrack", &bar);
  track.setLocalPosition({kBarCentre, 0});
  auto& back = track.add<eng::Sprite>(theme::kSliderTrack);
  // Eight more each way makes the track 118 by 36, a rim of 4 round the fill. Its left end reaches
  // -21, tucked under the badge, which ends at -18.
  back.size = kBar + glm::vec2(8);
  back.sliced = true;
  eng::Object& fill = scene.create("levelFill", &bar);
  fill.setLocalPosition({kBarCentre, 0});
  auto& filled = fill.add<eng::Sprite>("pill");
  filled.size = kBar;
  filled.colour = kXpFill;
  filled.fill = eng::FillMode::Horizontal;
  filled.fillAmount = 0;
  filled.depth = 1;
  shown.levelXpSlideObj = fill.ref();
  // The text comes first in the pair and the shadow second, though the shadow is created first.
  const auto [amount, amountShadow] =
      shadowedLabel(scene, &bar, "levelXpAmounth", kBarCentre, 18, {kBar.x - 12, kBar.y}, 2);
  shown.levelXpAmounth = amount->object().ref();
  shown.levelXpAmounthShad = amountShadow->object().ref();

  eng::Sprite& badge = icon(scene, &bar, "levelBadge", theme::Icon::Star, kBadgeAt, kBadgeSide);
  badge.depth = 3;
  const auto [number, numberShadow] =
      shadowedLabel(scene, &bar, "levelText", kBadgeAt + glm::vec2(0, -2), 22, {38, 30}, 4);
  shown.levelText = number->object().ref();
  shown.levelTextShad = numberShadow->object().ref();
  return bar;
}

eng::Object& flyingTemplate(eng::Scene& scene, eng::Object& parent, const std::string& name, bool coin,
                            int depth) {
  eng::Sprite& look =
      icon(scene, &parent, name, coin ? theme::Icon::Coin : theme::Icon::Star, {0, 0}, coin ? 58 : 54);
  // Hidden by alpha alone, so a copy stays invisible until something raises its alpha.
  look.alpha = 0;
  look.depth = depth;
  return look.object();
}

}  // namespace scenes::kit
