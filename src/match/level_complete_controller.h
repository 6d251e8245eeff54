#pragma once
// LevelCompleteController: the level-complete panel's animation. An outline and a body fill in,
// the title appears, the reward's background turns and pulses, and the next button counts down
// 3.5 s before its text changes. `Show` and `Hide` are for a scene control; under --dev-keys the
// keypad's 1 shows and its 2 hides. The component sits outside the panel that it hides.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/sequence.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"

namespace game {

class LevelCompleteController : public eng::Cloneable<LevelCompleteController> {
 public:
  /// Chosen with the scene.
  eng::Ref<eng::Object> panel;                          // activated by Show, deactivated by Hide
  eng::Ref<eng::Sprite> completeOutline, completeBody;  // filled 0 to 1
  eng::Ref<eng::Label> completeText;
  eng::Ref<eng::Widget> baitsContainer, completeReward, nextButton, uiBackground;  // alpha groups
  eng::Ref<eng::Object> completeRewardBackground, completeRewardBackground2;       // turn and pulse
  eng::Ref<eng::Sprite> nextButtonFill;                                            // the countdown
  eng::Ref<eng::Label> nextButtonText, nextButtonAdText;

  bool isOpening = false;
  bool isGrowing = true;
  bool isScaling = false;
  float degree = 0;
  int count = 0;

  void Show();
  void Hide();
  void NextButton() {}  // leads nowhere yet

  void update() override;
  void fixedUpdate() override;

 private:
  eng::Sequence InitLevelComplete();
  eng::Sequence InitLevelCompleteNextButton();
  eng::Sequence HideLevelComplete();
  void fade(const eng::Ref<eng::Widget>& widget, float to, float duration, std::function<void()> then = {});
};

}  // namespace game
