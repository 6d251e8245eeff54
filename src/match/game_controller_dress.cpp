// The match's figures dressed: the hats go on once every start-up of the first frame has run.
#include "customization/hats/neck_hats.h"
#include "customization/in_match_hats.h"
#include "customization/in_match_jerseys.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "match/game_controller.h"

namespace game {

eng::Sequence GameController::checkHatNum() {
  if (!dressing.IGCustomization)
    dressing.IGCustomization = object().getRef<customization::inGameCustomization>();
  co_await eng::endOfFrame();
  // The older types' figures wear theirs on the neck, the ragdolls on the head; a scene with
  // neither placer still hides the end panel, as a placer's last step would.
  if (auto* older = object().get<customization::NeckHatPlacer>())
    older->checkHats();
  else if (auto* hats = object().get<customization::inGameCustomizationHats_4>())
    hats->checkHats();
  else if (eng::Object* panel = scene().find("EndGamePanel"))
    panel->setActive(false);
}

}  // namespace game
