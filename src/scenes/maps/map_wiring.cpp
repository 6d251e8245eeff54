/*
 * Both functions work on a match that is already built, reached through its MatchParts: one adds a
 * label to its UI, the other sets callbacks on its players' sensors.
 */
#include "scenes/maps/map_wiring.h"

#include "engine/ui/label.h"
#include "games/street/run_away_ball.h"
#include "match/game_controller.h"
#include "ragdoll/impact_contact.h"
#include "ragdoll/rokav_controller.h"
#include "scenes/kit/widget_kit.h"

namespace scenes::maps {
namespace {

constexpr glm::vec2 kHintAt{0, 190};
constexpr glm::vec2 kHintBox{1000, 56};
constexpr float kHintSize = 38;

}  // namespace

void addHint(eng::Scene& scene, match::MatchParts& parts, const std::string& key) {
  eng::Label& hint = kit::label(scene, parts.ui, "infoGameTrick", "", kHintAt, kHintSize, kHintBox);
  hint.setKey(key);
  // Unseen until the match fades it in after GO, and again when it leaves.
  hint.colour = {1, 1, 1, 0};
  parts.match->settings.gameTrickOpen = true;
}

void wireHazardDeaths(const match::MatchParts& parts) {
  for (game::RokavController* player : parts.players)
    for (game::ImpactContact* sensor : player->object().getAllInChildren<game::ImpactContact>(true)) {
      // Neither callback captures anything; the player or ball arrives as an argument, so both
      // outlive this call and `parts`.
      sensor->calls.playerDead = [](game::RokavController& c, std::string_view kind) { c.PlayerDead(kind); };
      sensor->calls.takeBallHurt = [](eng::Object& ball) {
        game::runAwayBall* hurting = ball.get<game::runAwayBall>();
        // The null test must come first: an object without the component reports false and
        // takeHurt is not called.
        return hurting && hurting->takeHurt();
      };
    }
}

}  // namespace scenes::maps
