// The success and fail tests of the ten missions that have watchers. Blue is the person, red the
// computer; scores grow one goal at a time, so an equality is met on the frame after its goal.
#include "soccer/menu/missions.h"

namespace game {
namespace {

using M = MissionMatch;

constexpr std::array<MissionRule, Missions::kWatched> kRules{{
    // 1: win the match.
    {[](const M& m) { return m.blue == m.threshold; }, [](const M& m) { return m.red == m.threshold; }},
    // 2: win it letting in two goals at most.
    {[](const M& m) { return m.blue == m.threshold && m.red <= 2; }, [](const M& m) { return m.red >= 3; }},
    // 3: a goal for red off a blue touch.
    {[](const M& m) { return m.ownBlueTeamScore == 1; },
     [](const M& m) { return (m.red == m.threshold && m.ownBlueTeamScore != 1) || m.blue == m.threshold; }},
    // 4: three blue goals in a row.
    {[](const M& m) { return m.consecutive3GoalsTeam == "blue"; },
     [](const M& m) {
       return m.red == m.threshold || m.blue == m.threshold ||
              (m.red >= 1 && m.red <= 4 && m.blue == 3 && m.lastGoalTeamName == "red");
     }},
    // 5: a headed goal.
    {[](const M& m) { return m.sayac == 1; },
     [](const M& m) { return m.red == m.threshold || m.blue == m.threshold; }},
    // 6: a headed goal, letting in one at most.
    {[](const M& m) { return m.sayac == 1 && m.red <= 1; },
     [](const M& m) { return m.red == m.threshold || m.red == 2 || m.blue == m.threshold; }},
    // 7: two blue touches in a row.
    {[](const M& m) { return m.lastHit == "blue" && m.sektirmeSayac == 2; },
     [](const M& m) { return m.red == m.threshold || m.blue == m.threshold; }},
    // 8: a first goal before the ball touches the ground.
    {[](const M& m) { return m.lastHit == "blue" && !m.yereDegdimi && m.blue == 1; },
     [](const M& m) { return m.yereDegdimi || m.red == m.threshold || m.blue == m.threshold; }},
    // 9: ten goals first.
    {[](const M& m) { return m.blue == 10; }, [](const M& m) { return m.red == 10; }},
    // 10: as the game has always had it, won when red reaches thirty.
    {[](const M& m) { return m.red == 30; }, [](const M& m) { return m.blue == 30; }},
}};

}  // namespace

const MissionRule* missionRule(int mission) {
  return mission >= 1 && mission <= Missions::kWatched ? &kRules[std::size_t(mission - 1)] : nullptr;
}

}  // namespace game
