#pragma once
// The cups' keys, and the counters that their watchers read. Most counters are written elsewhere
// (the level bar, the daily reward, the map shop, the wardrobe, the per-game ends and the older
// soccer game); a counter never written reads 0.
#include <array>
#include <string>

#include "engine/platform/store.h"

namespace game::cups {

inline constexpr int kCupCount = 30;
inline constexpr int kPageCount = 10;
inline constexpr int kPerPage = 3;

/// `Cups_<n>isCompleted`: 0 not earned, 1 earned.
std::string completedKey(int cup);
/// `Cups_<n>isReclaimed`: 0 not earned, 1 reward waiting, 2 claimed.
std::string reclaimedKey(int cup);
inline constexpr int kRewardWaiting = 1, kClaimed = 2;

namespace keys {
using eng::Key;
/// 1 once the first start has written the sixty cup keys.
inline constexpr Key<int> cupsIcinBirKezCalisanPref{"cupsIcinBirKezCalisanPref"};
inline constexpr Key<int> currentCupsPage{"currentCupsPage"};
inline constexpr Key<int> cupsId{"cupsId"};                      // the cup last touched, 1 to 30
inline constexpr Key<int> lastClickedCupId{"lastClickedCupId"};  // the cup last enlarged, 0 to 29

// Read by the watchers.
inline constexpr Key<int> dailyRewardClaimedCount{"dailyRewardClaimedCount"};
inline constexpr Key<int> tankMapBoughtCount{"tankMapBoughtCount"};
inline constexpr Key<int> combatMapBoughtCount{"combatMapBoughtCount"};
inline constexpr Key<int> blueTeamTotalScore{"blueTeamTotalScore"};
inline constexpr Key<int> blueTeamTotalMatchCounter{"blueTeamTotalMatchCounter"};
inline constexpr Key<int> blueTeamTournamentCounter{"blueTeamTournamentCounter"};
/// The twelve played counters that the all-round cup asks for, each at least once.
inline constexpr std::array<Key<int>, 12> kPlayedCounters{{
    {"tanksPlayedCount"},
    {"combatPlayedCount"},
    {"sumoPlayedCount"},
    {"runAwayPlayedCount"},
    {"knockOutPlayedCount"},
    {"soccerPlayedCount"},
    {"stealMoneyPlayedCount"},
    {"chickenPlayedCount"},
    {"runPlayedCount"},
    {"pushCarsPlayedCount"},
    {"reflexPlayedCount"},
    {"racingPlayedCount"},
}};
}  // namespace keys

}  // namespace game::cups
