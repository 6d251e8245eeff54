// The online match's result: its reply handler comes with its flow.
#include "online/api_class.h"

namespace online {

void registerMatchEndHandlers(ApiClass_& /*api*/) {}

}  // namespace online
