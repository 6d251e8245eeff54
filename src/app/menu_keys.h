#pragma once
// Store keys that the menu writes and reads; the hand-over keys are in common/keys.h.
#include "engine/platform/store.h"

namespace game::menu::keys {

using eng::Key;

// Written at every start.
inline constexpr Key<float> globalSound_sumoHitObjectPlayFactor{"globalSound_sumoHitObjectPlayFactor"};
inline constexpr Key<float> globalSound_playerWalkSoundPlayFactor{"globalSound_playerWalkSoundPlayFactor"};
inline constexpr Key<int> cameLocalGamePlay{"cameLocalGamePlay"};  // 1: a count leads on to the hats

// The install detector: whether this device ran the app before the detector existed.
inline constexpr Key<int> firstAlreadyInstalledDetector{"firstAlreadyInstalledDetector"};
inline constexpr Key<int> firstAlreadyInstalled{"firstAlreadyInstalled"};

// The branches of the home screen; 1 while open.
inline constexpr Key<int> _1PlayerGameMode{"_1PlayerGameMode"};
inline constexpr Key<int> _234PlayersGameMode{"_234PlayersGameMode"};

// Maps chosen by the map pickers.
inline constexpr Key<std::string> _1Player_Id_Map{"_1Player_Id_Map"};

// The customization step.
inline constexpr Key<int> customizeInputMode{"customizeInputMode"};  // 1: opened from the home screen
inline constexpr Key<int> customizationType{"customizationType"};    // 0 jerseys, 1-3 hats
inline constexpr Key<int> customizationType_1Tutorial{"customizationType_1Tutorial"};
/// 1 once the home screen's customization has shown the hats tutorial.
inline constexpr Key<int> spcToCustNumExecuteFirstTimeClick_v196{"spcToCustNumExecuteFirstTimeClick_v196"};
inline constexpr Key<int> sira_customizePanel{"sira_customizePanel"};  // the slot tab a panel opens on

// Modes whose panels come later; the launch reads them.
inline constexpr Key<int> championShipSelectableGamesMode{"championShipSelectableGamesMode"};
inline constexpr Key<int> isItAlreadyDone_aTournamentModeGame{"isItAlreadyDone_aTournamentModeGame"};
inline constexpr Key<int> rateUs_Call{"rateUs_Call"};

// The language picked in a language list; empty until one is picked.
inline constexpr Key<std::string> selectedLanguage{"selectedLanguage"};

inline constexpr Key<int> isAnalyticsStatus_Live{"isAnalyticsStatus_Live"};

}  // namespace game::menu::keys
