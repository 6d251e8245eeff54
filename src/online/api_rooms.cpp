// The rooms and the opponent search: their reply handlers come with their flow.
#include "online/api_class.h"

namespace online {

void registerRoomHandlers(ApiClass_& /*api*/) {}

}  // namespace online
