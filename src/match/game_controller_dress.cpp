// The match's figures dressed: the hats go on once every start-up of the first frame has run.
#include "customization/in_match_hats.h"
#include "customization/in_match_jerseys.h"
#include "engine/scene/object.h"
#include "match/game_controller.h"

namespace game {

eng::Sequence GameController::checkHatNum() {
  if (!dressing.IGCustomization)
    dressing.IGCustomization = object().getRef<customization::inGameCustomization>();
  co_await eng::endOfFrame();
  if (auto* hats = object().get<customization::inGameCustomizationHats_4>()) hats->checkHats();
}

}  // namespace game
