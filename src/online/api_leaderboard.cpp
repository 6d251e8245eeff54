// The leaderboards, the player's own record and the season.
#include "online/api_class.h"

namespace online {

void registerBoardHandlers(ApiClass_& /*api*/) {}

}  // namespace online
