// The 3-2-1-GO countdown, its sounds, the theme loop, the map hint and the tutorial reports.
#include <array>
#include <span>

#include "common/game_table.h"
#include "common/keys.h"
#include "engine/audio/audio.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "games/carry/steal_controller.h"
#include "match/game_controller.h"
#include "match/match_tables.h"
#include "match/widget_tweens.h"
#include "ragdoll/rokav_controller.h"

namespace game {
namespace {

// Also the wait between the last digit's exit and GO, and the fade of the shadow, so a longer pop
// delays the start of the match too.
constexpr float kPopTime = 0.2f;     // a countdown picture pops in or out
// Counted from the start of the pop-in, so a digit stands at full size for about 0.65 s. GO comes
// 0.25 + 3 * 0.85 + 0.2 = 3 s after StartGame.
constexpr float kDigitTime = 0.85f;  // one digit stays this long
constexpr float kShortWait = 0.25f;
constexpr float kPanelFade = 0.25f;
constexpr float kButtonsFade = 0.1f;
constexpr float kThemeVolume = 0.35f;

// The hint: white after half a second, for 5.6 s, then it leaves upwards.
constexpr float kHintDelay = 0.5f, kHintToWhite = 1.5f, kHintShown = 5.6f, kHintBack = 1, kHintLeave = 3;
constexpr glm::vec3 kHintGone{0, 1000, 0};

/// Fades the widget of an object (the canvas fades follow the real clock).
void fade(eng::Scene& scene, eng::Object& object, float to, float duration) {
  // Without the tween service or a widget nothing happens and the alpha stays as it was.
  eng::Tweens* tweens = scene.services().tweens;
  eng::Widget* widget = object.get<eng::Widget>();
  if (!tweens || !widget) return;
  // The tween outlives this call, and the countdown pictures are destroyed by StartGameNum, so the
  // callbacks hold a checked reference instead of the raw pointer.
  eng::Ref<eng::Widget> ref = object.getRef<eng::Widget>();
  tweens->value(
      object.ref(), [ref] { return ref ? ref->alpha : 0.0f; },
      [ref](float a) {
        if (ref) ref->alpha = a;
      },
      to, duration, {.time = eng::TimeBase::Real, .kind = "alpha"});
}

// Serves both ways: alpha 1 with the target scale brings a picture in, 0 and 0 takes it out. A
// null image is skipped, so a scene may lack one of the pictures.
void pop(eng::Scene& scene, eng::Object* image, float alpha, float scale) {
  if (!image) return;
  fade(scene, *image, alpha, kPopTime);
  if (eng::Tweens* tweens = scene.services().tweens)
    tweens->scale(*image, glm::vec3(scale), kPopTime, {.time = eng::TimeBase::Real, .kind = "scale"});
}

std::optional<int> tutorialIndex(std::string_view word) {
  const std::optional<Slot> slot = slotOf(word);
  return slot ? std::optional<int>(index(*slot)) : std::nullopt;
}

void setActive(const eng::Ref<eng::Object>& ref, bool on) {
  if (eng::Object* o = ref.get()) o->setActive(on);
}

void destroy(eng::Scene& scene, const eng::Ref<eng::Object>& ref) {
  if (eng::Object* o = ref.get()) scene.destroy(*o);
}

}  // namespace

// The sequence runs up to its first wait inside this call, so isAI is already set when startInit
// goes on to setUpMap.
void GameController::StartGame() { startSequence("StartGame", StartGameNum()); }

// With _321Mode off, the sequence skips straight to the clean-up, the hint and the theme: it then
// sets neither isAI nor GAMESTARTED_, and starts no timer, name tags or bots.
eng::Sequence GameController::StartGameNum() {
  eng::Scene& sc = scene();
  eng::Store& store = *sc.services().store;
  Countdown& c = countdown;
  if (settings._321Mode) {
    // Must stay ahead of the first wait, because callers of StartGame count on it being done on
    // return. It is only ever raised here, not cleared.
    if (store.get(keys::playerCount) == 1) flags.isAI = true;
    setActive(c.StarterShadow, true);
    c.targetScale = 0.96f;
    co_await eng::seconds(kShortWait);

    PlayStart321Full();
    pop(sc, c.StarterTimer.get(), 1, c.targetScale);
    co_await eng::seconds(kDigitTime);
    // The old digit leaves and the next one enters at the same moment, so the two pops overlap.
    pop(sc, c.StarterTimer.get(), 0, 0);
    pop(sc, c.StarterTimer_.get(), 1, c.targetScale);
    PlayStartUpwards();
    co_await eng::seconds(kDigitTime);
    pop(sc, c.StarterTimer_.get(), 0, 0);
    pop(sc, c.StarterTimer__.get(), 1, c.targetScale);
    co_await eng::seconds(kDigitTime);
    pop(sc, c.StarterTimer__.get(), 0, 0);
    co_await eng::seconds(kPopTime);

    // GO. A match that ended during the countdown gets no timer and no bots.
    pop(sc, c.StarterTimerGO.get(), 1, c.targetScale);
    if (settings.isThisGameContainsTimeEnd && !flags.gameController_GameOver) startTimerAtGo();
    if (eng::Object* shadow = c.StarterShadow.get()) fade(sc, *shadow, 0, kPopTime);
    // Raised after the timer's sequence has run its first step, and also when the match ended
    // during the countdown; gameController_GameOver is what holds back the timer and the bots.
    flags.GAMESTARTED_ = true;
    if (RokavController* blue = players[0].get(); blue && blue->playerCarMode) blue->PlayLocalScoreSound();
    PlayStartCheerChime();
    PlayStartHorn();
    co_await eng::seconds(kShortWait);

    if (flags.isTutorialOpen) {
      for (int i = 0; i < 4; ++i)
        if (!flags.isAI || i == 0) setActive(c.tutorialArrowIcons[i], true);
    }
    for (const auto& sparkle : c.startSparkles) setActive(sparkle, true);
    if (eng::Object* panel = c.playerControlButtonsPanel.get()) fade(sc, *panel, 1, kPanelFade);
    const std::string type = store.get(keys::gameType);
    const std::optional<match::HideRow> row = match::hideRowFor(type);
    // Tested before the row, so the push race gets group 0 whether or not it has a row. A type
    // with no row, such as the party board, gets neither group.
    if (type == "_234Players_Map_5_PushCars") {
      if (eng::Object* group = c.controlButtons[0].get()) fade(sc, *group, 1, kButtonsFade);
    } else if (row) {
      if (eng::Object* group = c.controlButtons[1].get()) fade(sc, *group, 1, kButtonsFade);
    }
    // Name tags: the people's names, and with one person the bots' names for the others.
    std::array<std::string, 4> names;
    // handOver.playerCount is filled in by startInit before it calls StartGame; that order has to
    // stay.
    for (Slot slot : kSlots) {
      const keys::SlotKeys& k = keys::of(slot);
      names[index(slot)] =
          store.get(handOver.playerCount == 1 && slot != Slot::Blue ? k.botname() : k.username());
    }
    createHudTexts(names[0], names[1], names[2], names[3]);
    co_await eng::seconds(kShortWait);

    // Checked again because half a second has passed since GO, time enough for the match to end.
    if (!flags.gameController_GameOver) switchOnBots();
    co_await eng::endOfFrame();
  } else {
    // Lets startInit finish its map set-up before the objects below are destroyed.
    co_await eng::endOfFrame();
  }

  // The GO picture is left out here: it is still on screen and goes a little later.
  destroy(sc, c.StarterTimer);
  destroy(sc, c.StarterTimer_);
  destroy(sc, c.StarterTimer__);
  destroy(sc, c.StarterShadow);
  if (settings.gameTrickOpen) gameTrickRoutin();
  co_await eng::seconds(kShortWait);
  pop(sc, c.StarterTimerGO.get(), 0, 0);
  // Has to last at least as long as kPopTime (0.25 s against 0.2 s), or GO would be destroyed in
  // the middle of its exit.
  co_await eng::seconds(kShortWait);
  PlayStartThemeLoop();
  destroy(sc, c.StarterTimerGO);
}

void GameController::startTimerAtGo() {
  eng::Object* label = scene().find("gameTimer");
  timer.gameTimeObject = label ? label->ref() : eng::Ref<eng::Object>();
  if (!label) return;  // a scene without the label has no timer
  if (eng::Object* sprite = label->findChild("Sprite"))
    if (auto* image = sprite->get<eng::Sprite>()) image->setEnabled(true);
  // If startLabel has no text for this time, the label keeps what it shows. In test mode gameTime
  // already holds the extra steps added in awake.
  if (auto text = match::startLabel(timer.gameTime))
    if (auto* l = label->get<eng::Label>()) l->setText(std::string(*text));
  startSequence("gameTimeNumerator", gameTimeNumerator());
}

void GameController::switchOnBots() {
  eng::Store& store = *scene().services().store;
  const std::string type = store.get(keys::gameType);
  // Raises one chosen mode flag on the given slots and skips absent players. It never lowers a
  // flag.
  auto each = [&](std::span<const Slot> slots, bool RokavController::*mode) {
    for (Slot slot : slots)
      if (RokavController* p = players[index(slot)].get()) p->*mode = true;
  };
  constexpr std::array kBots{Slot::Red, Slot::Green, Slot::Yellow};
  constexpr std::array kRed{Slot::Red};
  const bool pushRace = type == "_234Players_Map_5_PushCars";
  // The push race's one-button input is on for people too; with one person the bots' Steal
  // objects press it.
  if (pushRace) {
    each(kSlots, &RokavController::botMode_234Players_Type3);
    if (store.get(keys::playerCount) == 1)
      for (Slot slot : kBots)
        if (RokavController* p = players[index(slot)].get())
          if (StealController* bot = p->stealController.get())
            bot->startSequence("_234Players_AI_", bot->_234Players_AI_());
  }
  // From here on only one-person matches matter. With two people on soccer no flag is set at all;
  // the push race has had its flags above.
  if (store.get(keys::playerCount) != 1 || pushRace) return;
  // The order decides the mode: soccer is caught before the general row test because one person
  // plays it against Red alone, with Green and Yellow hidden.
  if (isCourseScene(type) || type == kPartySceneName)
    each(kBots, &RokavController::botMode);
  else if (type == "_234Players_Map_1_Soccer")
    each(kRed, &RokavController::botMode_234Players);
  else if (match::hideRowFor(type))
    each(kBots, &RokavController::botMode_234Players);
}

// Swaps the colour's arrow for its tick. A word that names no slot is ignored.
void GameController::clickTutorialDone(std::string_view playerColor) {
  const std::optional<int> i = tutorialIndex(playerColor);
  if (!i) return;
  setActive(countdown.tutorialArrowIcons[*i], false);
  setActive(countdown.tutorialTickIcons[*i], true);
}

// Clears both icons, whether or not the colour had finished its tutorial.
void GameController::clickTutorialDead(std::string_view playerColor) {
  const std::optional<int> i = tutorialIndex(playerColor);
  if (!i) return;
  setActive(countdown.tutorialArrowIcons[*i], false);
  setActive(countdown.tutorialTickIcons[*i], false);
}

void GameController::playEffect(const std::string& clip, float volume) {
  // Zero means effects are on. It is read at each call, so a change of the setting applies from
  // the next effect.
  if (scene().services().store->get(keys::effectToggleStatus) != 0) return;
  if (eng::Audio* audio = scene().services().audio)
    if (eng::ClipPtr c = audio->clip(clip)) audio->playOneShot(c, volume);
}

void GameController::PlayStart321Full() { playEffect(sounds.startTimer321, 0.7f); }
void GameController::PlayStartUpwards() { playEffect(sounds.playStartUpwardsSound, 0.35f); }
void GameController::PlayStartCheerChime() { playEffect(sounds.cheerChimeSound, 0.55f); }
void GameController::PlayStartHorn() { playEffect(sounds.startTimerHorn, 0.15f); }
void GameController::PlayStartDc() { playEffect(sounds.startTimerCd, 0.7f); }
void GameController::PlayStart321_() { playEffect(sounds.startTimerCd, 0.7f); }
void GameController::PlayStartCheer() { playEffect(sounds.cheerSound, 0.55f); }

void GameController::PlayStartThemeLoop() { startSequence("PlayStartThemeLoopNum", PlayStartThemeLoopNum()); }

eng::Sequence GameController::PlayStartThemeLoopNum() {
  // startSequence runs a new sequence at once up to its first wait. This wait keeps the restart at
  // the end from nesting pass inside pass, even with a clip of no length.
  co_await eng::endOfFrame();
  // Read once per pass: switching effects off lets the current copy play out, then ends the loop,
  // and nothing here starts it again.
  if (scene().services().store->get(keys::effectToggleStatus) != 0) co_return;  // no music this scene
  eng::Audio* audio = scene().services().audio;
  eng::ClipPtr clip = audio ? audio->clip(sounds.themeLoopSound) : nullptr;
  if (!clip) co_return;
  audio->playOneShot(clip, kThemeVolume);
  // In real time, so that the copies follow one another instead of overlapping.
  co_await eng::realSeconds(clip->length());
  PlayStartThemeLoop();
}

void GameController::gameTrickRoutin() { startSequence("gameTrickRoutin", gameTrickRoutinNum()); }

eng::Sequence GameController::gameTrickRoutinNum() {
  co_await eng::seconds(kHintDelay);
  eng::Object* hint = scene().find("infoGameTrick");
  eng::Label* label = hint ? hint->get<eng::Label>() : nullptr;
  eng::Tweens* tweens = scene().services().tweens;
  if (!label || !tweens || !settings.gameTrickOpen) co_return;
  // Taken before the first tween changes it, since the hint returns to this colour as it leaves.
  const glm::vec4 was = label->colour;
  eng::Ref<eng::Label> ref = hint->getRef<eng::Label>();
  auto get = [ref] { return ref ? ref->colour : glm::vec4(1); };
  auto set = [ref](glm::vec4 c) {
    if (ref) ref->colour = c;
  };
  tweens->colour(hint->ref(), get, set, glm::vec4(1), kHintToWhite);
  // Counted from the start of the whitening, which takes 1.5 s, so the hint is fully white for
  // about 4.1 s.
  co_await eng::seconds(kHintShown);
  // Looked up afresh, as the object may have been destroyed during the wait.
  if (!(hint = scene().find("infoGameTrick"))) co_return;
  // Both tweens start together: the colour is back after 1 s, while the move goes on for 3 s.
  tweens->colour(hint->ref(), get, set, was, kHintBack);
  tweens->moveLocal(*hint, kHintGone, kHintLeave, {.time = eng::TimeBase::Real});
}

void GameController::JoystickAlphaOpener() { startSequence("JoystickAlphaOpener", JoystickAlphaOpenerNum()); }

eng::Sequence GameController::JoystickAlphaOpenerNum() {
  constexpr float kWait = 3, kFade = 0.1f;
  struct Pair {
    std::string_view gameType;
    std::string_view key;
  };
  // The type is compared as a whole word, so "_234Players_Map_3_Tanks" does not match "Tanks".
  // ShootingRange shares Combat's key.
  constexpr std::array<Pair, 4> kPairs{{{"Tanks", "Tanks_JoystickController"},
                                        {"WarShips", "WarShips_JoystickController"},
                                        {"Combat", "Combat_JoystickController"},
                                        {"ShootingRange", "Combat_JoystickController"}}};
  co_await eng::seconds(kWait);
  const eng::Store& store = *scene().services().store;
  const std::string type = store.get(keys::gameType);
  for (const Pair& pair : kPairs) {
    // A stored value other than 0 leaves the joystick layer's alpha alone.
    if (type != pair.gameType || store.getInt(pair.key) != 0) continue;
    if (eng::Object* layer = scene().find("VeskelJoystickCanvas")) fadeObject(scene(), *layer, 1, kFade);
  }
}

}  // namespace game
