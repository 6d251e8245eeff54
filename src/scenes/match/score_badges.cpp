// The score badges, one in each colour's corner beside its stick, and the scorer's banner, which
// waits off to the right until a goal slides it through the middle.
#include <array>

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "match/badge_pop.h"
#include "match/game_controller.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/match/match_kit.h"

namespace scenes::match {
namespace {

/// Entries of the map table that hold the badges on soccer and chicken.
constexpr std::size_t kFirstBadgeEntry = 12;

/// A badge's centre from its corner: inward along the edge from the stick.
constexpr glm::vec2 kBadgeFromCorner{372, 60};
constexpr glm::vec2 kBadgeSize{112, 70};
/// The number's font, drawn at the label's rest scale.
constexpr float kScoreFont = 58;

constexpr std::array<eng::Anchor, 4> kCorners{eng::Anchor::BottomLeft, eng::Anchor::BottomRight,
                                              eng::Anchor::TopLeft, eng::Anchor::TopRight};

constexpr glm::vec3 kBannerParked{1500, 70, 0};
constexpr glm::vec2 kRibbonSize{620, 168};
constexpr float kRibbonDrop = 28;  // the ribbon's middle below the name
/// Light, so that every slot colour with its dark rim reads on it, the blue too.
constexpr glm::vec4 kRibbon = palette::lighter(palette::kPanelCream, 0.3f);

/// Hides a badge at start when set-up has hidden its colour's player (an absent colour).
class ShownWithPlayer : public eng::Cloneable<ShownWithPlayer> {
 public:
  eng::Ref<game::RokavController> player;
  void start() override {
    const game::RokavController* p = player.get();
    if (p && !p->object().activeInHierarchy()) object().setActive(false);
  }
};

void buildBadge(eng::Scene& scene, MatchParts& parts, game::Slot slot) {
  const int i = game::index(slot);
  const glm::vec2 sign{i % 2 == 0 ? 1 : -1, i < 2 ? 1 : -1};
  // A dark rim, the badge in the colour on it, and the number on that: a pop flashes the badge.
  eng::Object& holder = scene.create(fmt::format("ScoreBadge_{}", game::colourWord(slot)), parts.ui);
  holder.setLocalPosition({sign * kBadgeFromCorner, 0});
  auto& rim = holder.add<eng::Sprite>("pill");
  rim.size = kBadgeSize + glm::vec2(10);
  rim.anchor = kCorners[i];
  rim.colour = palette::player(slot).dark;
  eng::Object& badge = scene.create("Badge", &holder);
  auto& face = badge.add<eng::Sprite>("pill");
  face.size = kBadgeSize;
  face.colour = palette::player(slot).base;

  eng::Label& score = kit::label(scene, &badge, fmt::format("ScoreLabel_{}", game::colourWord(slot)), "0",
                                 {0, 2}, kScoreFont, kBadgeSize / game::kScoreLabelScale);
  score.object().setLocalScale(glm::vec3(game::kScoreLabelScale));
  score.colour = palette::kText;

  holder.add<ShownWithPlayer>().player = parts.match->players[i];
  parts.match->round.sumoScoreUIObects[i] = score.object().ref();
  if (parts.match->SumoObjects.size() > kFirstBadgeEntry + i)
    parts.match->SumoObjects[kFirstBadgeEntry + i] = holder.ref();
}

/// The name in the scorer's colour over a dark ribbon, with the caption under it.
void buildBanner(eng::Scene& scene, MatchParts& parts) {
  eng::Object& banner = scene.create("scoredInfoLabel", parts.ui);
  banner.setLocalPosition(kBannerParked);
  // The ribbon is the object's first widget, so it is drawn under the name; it hangs down to
  // hold the caption too.
  auto& ribbon = banner.add<eng::Sprite>("pill");
  ribbon.size = kRibbonSize;
  ribbon.pivot = {0.5f, 0.5f + kRibbonDrop / kRibbonSize.y};
  ribbon.colour = kRibbon;
  auto& name = banner.add<eng::Label>("", 64);
  name.size = {560, 80};
  name.markup = false;  // people type their names
  banner.get<eng::Sprite>()->depth = name.depth = 20;
  kit::label(scene, &banner, "scoredInfoLabelScoredText", kit::TextKey{"match.scored"}, {0, -62}, 44,
             {400, 56});
  parts.match->round.scoredInfoLabel = banner.ref();
}

}  // namespace

void buildScoreBadges(eng::Scene& scene, MatchParts& parts) {
  for (game::Slot slot : game::kSlots) buildBadge(scene, parts, slot);
  buildBanner(scene, parts);
}

void hideScoreBadges(MatchParts& parts) {
  // The labels stay, so that a report still has somewhere to write; nobody sees them.
  for (const eng::Ref<eng::Object>& label : parts.match->round.sumoScoreUIObects)
    if (eng::Object* l = label.get())
      if (eng::Object* holder = l->parent() ? l->parent()->parent() : nullptr) holder->setActive(false);
}

}  // namespace scenes::match
