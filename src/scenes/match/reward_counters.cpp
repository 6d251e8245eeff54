// The gold counter, the level bar and the templates of the flying coins and XP stars. The coins
// land on the counter's coin, the stars on the bar.
#include <string>

#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "match/game_controller.h"
#include "match/level.h"
#include "scenes/kit/reward_widgets.h"
#include "scenes/match/match_kit.h"

namespace scenes::match {
namespace {

// Both sit in the top corners, above the top sticks and clear of their key letters; the score
// badges and the timer keep the middle of the top. On a taller window the sticks move up with the
// corners, so the two keep their distance from the top edge rather than from the middle.
constexpr glm::vec2 kGoldCounterAt{-690, 330};
constexpr glm::vec2 kLevelBarAt{537, 356};

/// Keeps an unanchored widget group its distance below the top of the visible canvas. The flying
/// coins and stars aim at the group's own position, so it moves itself rather than taking an anchor.
class KeepBelowTop : public eng::Cloneable<KeepBelowTop> {
 public:
  float belowTop = 0;
  void start() override { follow(); }
  void update() override { follow(); }

 private:
  void follow() {
    const eng::Ui* ui = scene().services().ui;
    if (!ui) return;
    const glm::vec3 at = object().localPosition();
    const float y = ui->visibleCanvas().y / 2 - belowTop;
    if (at.y != y) object().setLocalPosition({at.x, y, at.z});
  }
};

void keepBelowTop(eng::Object& group) {
  group.add<KeepBelowTop>().belowTop = eng::kCanvasSize.y / 2 - group.localPosition().y;
}

/// Flying sprites go over everything else on the screen, the end panel too.
constexpr int kFlyingDepth = 100;

void buildGoldCounter(eng::Scene& scene, MatchParts& parts) {
  eng::Object& coin = kit::goldCounter(scene, *parts.ui, "GoldCounter", kGoldCounterAt);
  keepBelowTop(*coin.parent());
  parts.match->rewards.goldTextObjects = {coin.ref()};
}

void buildLevelBar(eng::Scene& scene, MatchParts& parts) {
  game::Level& level = parts.match->object().add<game::Level>();
  keepBelowTop(kit::levelDisplay(scene, *parts.ui, "levelbar_Top", kLevelBarAt, level.displays[0]));
}

void buildFlyingTemplates(eng::Scene& scene, MatchParts& parts) {
  parts.match->rewards.coinPrefab1 =
      kit::flyingTemplate(scene, *parts.ui, "coinPrefab1", true, kFlyingDepth).ref();
  kit::flyingTemplate(scene, *parts.ui, "xpPrefab1", false, kFlyingDepth);
}

}  // namespace

void buildRewardCounters(eng::Scene& scene, MatchParts& parts) {
  buildGoldCounter(scene, parts);
  buildLevelBar(scene, parts);
  buildFlyingTemplates(scene, parts);
}

}  // namespace scenes::match
