#pragma once
// Store keys of the menu's own panels: the first start's chain, rate-us and the other game's
// promotion. Gold, level and ad removal are shared keys (common/keys.h).
#include "engine/platform/store.h"

namespace game::menu::keys {

using eng::Key;

// The first start: each is 1 once its panel has been passed.
inline constexpr Key<int> inFirstLanguageSelected{"inFirstLanguageSelected"};
inline constexpr Key<int> ageFirstSelected{"ageFirstSelected"};
inline constexpr Key<int> privacyPoliciyAccepted{"privacyPoliciyAccepted"};  // sic
inline constexpr Key<int> readyToPlayFull{"readyToPlayFull"};
/// The confirmed birth date, as the pickers showed it; nothing reads it.
inline constexpr Key<std::string> playerBirthMonth{"playerBirthMonth"};
inline constexpr Key<std::string> playerBirthDay{"playerBirthDay"};
inline constexpr Key<std::string> playerBirthYear{"playerBirthYear"};

// Rate-us: 0 ask, 1 never again, 2 wait for this many more qualifying starts.
inline constexpr Key<int> rateUs_CallCounter{"rateUs_CallCounter"};

/// 1 once the other game's promotion has been refused.
inline constexpr Key<int> adsDrovik_RejectIndex{"adsDrovik_RejectIndex"};

}  // namespace game::menu::keys
