/*
 * Runs the level-complete panel as a chain of timed steps. Show resets the state and starts the
 * opening, which fills the outline, then the body, then fades in the next button; the end of that
 * fade starts the button's countdown. Hide stops the opening and its countdown, drains the fills
 * and fades the rest out, and the last fades switch the objects off. Meanwhile fixedUpdate turns
 * and pulses the reward backgrounds for as long as the panel is active. The sequences are started
 * and stopped by name, so a new one must be added to the stops in Show and Hide.
 */
#include "match/level_complete_controller.h"

#include <array>

#include "engine/platform/input.h"
#include "engine/scene/clock.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "match/widget_tweens.h"

namespace game {
namespace {

// At this rate an empty sprite is full after 0.2 seconds.
constexpr float kFillRate = 5;      // outline and body, per second
constexpr float kCountdown = 3.5f;  // the next button's fill empties in this time
constexpr float kTextFade = 0.01f, kButtonFade = 0.5f, kQuickFade = 0.1f;
constexpr float kTitleWait = 0.2f;
constexpr float kTurnRate = 0.5f, kTurnDegrees = 20;  // 10 degrees a second
constexpr float kPulseTime = 0.5f, kPulseScale = 1.1f;

void activate(const eng::Ref<eng::Object>& object, bool on) {
  if (eng::Object* o = object.get()) o->setActive(on);
}

// Switches the whole object that carries the widget, whereas setAlpha leaves the object active and
// changes only how it is drawn.
template <class W>
void activateOwner(const eng::Ref<W>& widget, bool on) {
  if (W* w = widget.get()) w->object().setActive(on);
}

template <class W>
void setAlpha(const eng::Ref<W>& widget, float alpha) {
  if (W* w = widget.get()) w->alpha = alpha;
}

}  // namespace

// Without a widget nothing happens, `then` included, so whatever is chained to the fade does not
// follow either.
void LevelCompleteController::fade(const eng::Ref<eng::Widget>& widget, float to, float duration,
                                   std::function<void()> then) {
  if (eng::Widget* w = widget.get())
    fadeWidget(scene(), *w, to, duration, eng::TimeBase::Real, std::move(then));
}

void LevelCompleteController::Show() {
  degree = 0;
  count = 0;
  isOpening = true;
  isGrowing = true;
  isScaling = false;
  if (eng::Object* background = completeRewardBackground.get()) background->setLocalScale(glm::vec3(1));
  // A hide on its way would fight the opening; a second show starts the opening afresh.
  stopSequence("HideLevelComplete");
  stopSequence("InitLevelComplete");
  stopSequence("InitLevelCompleteNextButton");
  // What the last hide faded out comes back, so that every show looks like the first.
  for (const auto* group : {&baitsContainer, &completeReward, &uiBackground}) setAlpha(*group, 1);
  activateOwner(uiBackground, true);
  // The button waits for the end of the fills, and its text for the end of the countdown.
  setAlpha(nextButton, 0);
  setAlpha(nextButtonText, 0);
  activate(panel, true);
  startSequence("InitLevelComplete", InitLevelComplete());
}

// Clearing isOpening stops the turning at its present angle; the pulse goes on until the panel is
// switched off.
void LevelCompleteController::Hide() {
  isOpening = false;
  stopSequence("InitLevelComplete");
  stopSequence("InitLevelCompleteNextButton");
  startSequence("HideLevelComplete", HideLevelComplete());
}

void LevelCompleteController::update() {
  const eng::Input* input = scene().services().input;
  if (!input) return;
  if (input->keyDown("Keypad 1")) Show();
  if (input->keyDown("Keypad 2")) Hide();
}

eng::Sequence LevelCompleteController::InitLevelComplete() {
  if (eng::Label* text = completeText.get()) fade(text->object().getRef<eng::Widget>(), 1, kTextFade);
  // Fills from where the sprite stands, as Show does not empty it: a show in the middle of a hide
  // simply turns the draining round. The handle is read again after each wait, since the sprite
  // may be gone by then.
  while (completeOutline && completeOutline->fillAmount < 1) {
    co_await eng::physicsStep();
    if (eng::Sprite* s = completeOutline.get())
      s->fillAmount = std::min(1.0f, s->fillAmount + eng::Clock::kPhysicsStep * kFillRate);
  }
  co_await eng::seconds(kTitleWait);
  activateOwner(completeText, true);
  while (completeBody && completeBody->fillAmount < 1) {
    co_await eng::physicsStep();
    if (eng::Sprite* s = completeBody.get())
      s->fillAmount = std::min(1.0f, s->fillAmount + eng::Clock::kPhysicsStep * kFillRate);
  }
  fade(nextButton, 1, kButtonFade, [ref = object().getRef<LevelCompleteController>()] {
    if (LevelCompleteController* self = ref.get())
      self->startSequence("InitLevelCompleteNextButton", self->InitLevelCompleteNextButton());
  });
}

// Empties the button's fill over kCountdown, then exchanges the advert text for the button's own
// text. Without a fill sprite the exchange begins at once.
eng::Sequence LevelCompleteController::InitLevelCompleteNextButton() {
  if (eng::Sprite* fill = nextButtonFill.get()) fill->fillAmount = 1;
  while (nextButtonFill && nextButtonFill->fillAmount > 0) {
    co_await eng::physicsStep();
    if (eng::Sprite* fill = nextButtonFill.get()) fill->fillAmount -= eng::Clock::kPhysicsStep / kCountdown;
  }
  const eng::Ref<eng::Widget> text =
      nextButtonText ? nextButtonText->object().getRef<eng::Widget>() : eng::Ref<eng::Widget>();
  // The exchange hangs on the end of this fade, so that the button's text comes in and the advert
  // text goes out together.
  fade(text, 0, kButtonFade, [ref = object().getRef<LevelCompleteController>(), text] {
    LevelCompleteController* self = ref.get();
    if (!self) return;
    self->fade(text, 1, kButtonFade);
    if (self->nextButtonAdText)
      self->fade(self->nextButtonAdText->object().getRef<eng::Widget>(), 0, kButtonFade);
  });
}

eng::Sequence LevelCompleteController::HideLevelComplete() {
  if (eng::Label* text = completeText.get()) fade(text->object().getRef<eng::Widget>(), 0, kQuickFade);
  activateOwner(completeText, false);
  // Watching the outline alone is enough: it fills before the body and both drain at one rate, so
  // the body is empty no later. With the outline at 1 and the body at 0.4, the body is done after
  // 0.08 seconds and the outline after 0.2.
  while (completeOutline && completeOutline->fillAmount > 0) {
    co_await eng::physicsStep();
    for (const auto* fillRef : {&completeOutline, &completeBody})
      if (eng::Sprite* s = fillRef->get())
        s->fillAmount = std::max(0.0f, s->fillAmount - eng::Clock::kPhysicsStep * kFillRate);
  }
  const auto self = object().getRef<LevelCompleteController>();
  fade(baitsContainer, 0, kButtonFade);
  fade(completeReward, 0, kButtonFade);
  // The end of this fade puts the advert text and the full countdown back for the next show, and
  // only then hides the panel.
  fade(nextButton, 0, kButtonFade, [self] {
    LevelCompleteController* c = self.get();
    if (!c) return;
    if (c->nextButtonAdText) c->fade(c->nextButtonAdText->object().getRef<eng::Widget>(), 1, kTextFade);
    if (eng::Sprite* fill = c->nextButtonFill.get()) fill->fillAmount = 1;
    activate(c->panel, false);
  });
  fade(uiBackground, 0, kButtonFade, [self] {
    if (LevelCompleteController* c = self.get()) activateOwner(c->uiBackground, false);
  });
}

void LevelCompleteController::fixedUpdate() {
  eng::Object* panelObject = panel.get();
  if (!panelObject || !panelObject->activeInHierarchy()) return;
  const std::array<eng::Object*, 2> backgrounds{completeRewardBackground.get(),
                                                completeRewardBackground2.get()};
  if (isOpening) {
    // `degree` is the part of the current 20-degree turn already made and `count` the whole turns
    // before it. After 5 seconds they are about 0.5 and 2, which gives 50 degrees; carrying over 1
    // into `count` leaves the angle unbroken.
    degree += eng::Clock::kPhysicsStep * kTurnRate;
    if (degree > 1) {
      degree -= 1;
      ++count;
    }
    for (eng::Object* b : backgrounds)
      if (b) b->setLocalEuler({0, 0, kTurnDegrees * (degree + static_cast<float>(count))});
  }
  eng::Tweens* tweens = scene().services().tweens;
  // Lets one pulse run at a time; the next begins on the first physics step after `done` has
  // cleared the flag.
  if (isScaling || !tweens) return;
  isScaling = true;
  // Captured by value, so the direction is turned from the one this pulse began with. The second
  // tween to end finds isScaling already cleared and does not turn it back.
  const bool growing = isGrowing;
  // Both tweens end together; the pulse turns round once, when the first of them ends.
  auto done = [ref = object().getRef<LevelCompleteController>(), growing] {
    LevelCompleteController* self = ref.get();
    if (!self || !self->isScaling) return;
    self->isScaling = false;
    self->isGrowing = !growing;
  };
  for (eng::Object* b : backgrounds)
    if (b)
      tweens->scale(*b, glm::vec3(growing ? kPulseScale : 1), kPulseTime,
                    {.ease = eng::Ease::InOutBack, .kind = "pulse", .onComplete = done});
}

}  // namespace game
