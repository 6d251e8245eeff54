// The gold counter, the level bar and the templates of the flying coins and XP stars. The coins
// land on the counter's coin, the stars on the bar.
#include <string>

#include "common/keys.h"
#include "engine/platform/store.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "match/game_controller.h"
#include "match/gold_animation.h"
#include "match/level.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/match/match_kit.h"

namespace scenes::match {
namespace {

// Both sit in the top corners, above the top sticks and clear of their key letters; the score
// badges and the timer keep the middle of the top. The controller reads the two objects' local
// positions: coins land at +(82, 0), on the counter's coin, and stars at +(38, -26), on the bar.
constexpr glm::vec2 kGoldCounterAt{-690, 330};
constexpr glm::vec2 kCoinOnCounter{82, 0};
constexpr float kCoinSide = 50;
constexpr glm::vec2 kPill{164, 46};
constexpr float kPillCentre = 138;  // from the counter's origin; the coin covers its left end
constexpr float kGoldLabelAt = 162;
constexpr float kGoldFont = 32;

constexpr glm::vec2 kLevelBarAt{537, 356};
constexpr glm::vec2 kBarCentre{38, -26};
constexpr glm::vec2 kBar{110, 28};
constexpr glm::vec2 kBadgeAt{-47, -26};
constexpr float kBadgeSide = 58;
constexpr glm::vec2 kShadowDrop{2, -3};

/// Flying sprites go over everything else on the screen, the end panel too.
constexpr int kFlyingDepth = 100;

const glm::vec4 kTray = palette::rgb(20, 16, 48, 0.55f);
const glm::vec4 kXpFill = palette::rgb(84, 214, 255);

/// A label with a dark copy just under it, as the level bar's numbers are drawn.
std::pair<eng::Label*, eng::Label*> shadowedLabel(eng::Scene& scene, eng::Object* parent,
                                                  const std::string& name, glm::vec2 at, float font,
                                                  glm::vec2 box, int depth) {
  eng::Label& shadow = kit::label(scene, parent, name + "Shad", "", at + kShadowDrop, font, box);
  shadow.colour = palette::kShadow;
  shadow.outline = false;
  shadow.depth = depth;
  eng::Label& text = kit::label(scene, parent, name, "", at, font, box);
  text.depth = depth + 1;
  return {&text, &shadow};
}

void buildGoldCounter(eng::Scene& scene, MatchParts& parts) {
  eng::Object& counter = scene.create("GoldCounter", parts.ui);
  counter.setLocalPosition({kGoldCounterAt, 0});
  eng::Object& tray = scene.create("goldTray", &counter);
  tray.setLocalPosition({kPillCentre, 0, 0});
  auto& pill = tray.add<eng::Sprite>("pill");
  pill.size = kPill;
  pill.colour = kTray;
  eng::Sprite& coin = kit::icon(scene, &counter, "goldCoin", theme::Icon::Coin, kCoinOnCounter, kCoinSide);
  coin.depth = 2;
  coin.object().add<game::GoldAnimation>();
  const int gold = scene.services().store->get(game::keys::currentGold_);
  eng::Label& label = kit::label(scene, &counter, std::string(game::GoldAnimation::kLabelName),
                                 std::to_string(gold), {kGoldLabelAt, 0}, kGoldFont, {100, 40});
  label.colour = palette::lighter(palette::kGold, 0.3f);
  label.depth = 2;
  parts.match->rewards.goldTextObjects = {coin.object().ref()};
}

void buildLevelBar(eng::Scene& scene, MatchParts& parts) {
  eng::Object& bar = scene.create("levelbar_Top", parts.ui);
  bar.setLocalPosition({kLevelBarAt, 0});
  game::Level& level = parts.match->object().add<game::Level>();
  game::Level::Display& shown = level.displays[0];

  eng::Object& track = scene.create("levelTrack", &bar);
  track.setLocalPosition({kBarCentre, 0});
  auto& back = track.add<eng::Sprite>(theme::kSliderTrack);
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
  const auto [amount, amountShadow] =
      shadowedLabel(scene, &bar, "levelXpAmounth", kBarCentre, 18, {kBar.x - 12, kBar.y}, 2);
  shown.levelXpAmounth = amount->object().ref();
  shown.levelXpAmounthShad = amountShadow->object().ref();

  eng::Sprite& badge = kit::icon(scene, &bar, "levelBadge", theme::Icon::Star, kBadgeAt, kBadgeSide);
  badge.depth = 3;
  const auto [number, numberShadow] =
      shadowedLabel(scene, &bar, "levelText", kBadgeAt + glm::vec2(0, -2), 22, {38, 30}, 4);
  shown.levelText = number->object().ref();
  shown.levelTextShad = numberShadow->object().ref();
}

/// The templates of one flying coin and one flying XP star: active, at the origin, unseen; each
/// copy fades in as it sets off.
void buildFlyingTemplates(eng::Scene& scene, MatchParts& parts) {
  eng::Sprite& coin = kit::icon(scene, parts.ui, "coinPrefab1", theme::Icon::Coin, {0, 0}, 58);
  coin.alpha = 0;
  coin.depth = kFlyingDepth;
  parts.match->rewards.coinPrefab1 = coin.object().ref();
  eng::Sprite& star = kit::icon(scene, parts.ui, "xpPrefab1", theme::Icon::Star, {0, 0}, 54);
  star.alpha = 0;
  star.depth = kFlyingDepth;
}

}  // namespace

void buildRewardCounters(eng::Scene& scene, MatchParts& parts) {
  buildGoldCounter(scene, parts);
  buildLevelBar(scene, parts);
  buildFlyingTemplates(scene, parts);
}

}  // namespace scenes::match
