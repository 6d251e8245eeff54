#include "match/level.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <fmt/format.h>

#include "common/keys.h"
#include "common/menu_host.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "match/game_controller.h"

namespace game {
namespace {

// A first start: level 1, a quarter of the way, one gift.
constexpr int kFirstLevel = 1, kFirstGifts = 1;
constexpr float kFirstProgress = 0.25f;

constexpr float kFillTime = 1;        // to the new progress
constexpr float kLevelUpTime = 0.5f;  // to full, then from empty to the rest
constexpr glm::vec3 kLevelUpPunch{0.75f};
constexpr int kLevelUpVibrato = 1;
constexpr float kLevelUpElasticity = 1;

void setText(const eng::Ref<eng::Object>& o, const std::string& text) {
  if (eng::Object* object = o.get())
    if (auto* label = object->get<eng::Label>()) label->setText(text);
}

// A bar is a filled sprite or a slider; both read 0 to 1.
float barValue(eng::Object& bar) {
  if (auto* sprite = bar.get<eng::Sprite>()) return sprite->fillAmount;
  if (auto* slider = bar.get<eng::Slider>()) return slider->value;
  return 0;
}
void setBarValue(eng::Object& bar, float v) {
  if (auto* sprite = bar.get<eng::Sprite>()) sprite->fillAmount = v;
  if (auto* slider = bar.get<eng::Slider>()) slider->set(v, false);
}

void tweenBar(eng::Tweens& tweens, eng::Object& bar, float to, float duration) {
  eng::Ref<eng::Object> ref = bar.ref();
  tweens.value(
      ref, [ref] { return ref ? barValue(*ref) : 0.0f; },
      [ref](float v) {
        if (ref) setBarValue(*ref, v);
      },
      to, duration, {.ease = eng::Ease::Linear});
}

/// The progress as the labels show it: 0.25 reads "25/100".
std::string progressText(float progress) { return fmt::format("{}/100", std::lround(progress * 100)); }

/// A stored number of either type as a double; none for what is no number.
std::optional<double> storedNumber(const eng::Store& store, std::string_view key) {
  if (const eng::Store::Value* value = store.find(key)) {
    if (const int* whole = std::get_if<int>(value)) return *whole;
    if (const float* real = std::get_if<float>(value); real && std::isfinite(*real)) return *real;
  }
  return std::nullopt;
}

}  // namespace

void mendLevelValues(eng::Store& store) {
  // Before the first start the level bar writes its own defaults.
  if (store.get(keys::oneTimePrefForLevelSystem) == 0 && !store.has(keys::sonLevelDegeri)) return;
  const double level = storedNumber(store, keys::sonLevelDegeri.name).value_or(kFirstLevel);
  const int mendedLevel = static_cast<int>(
      std::clamp(std::floor(level), double(kFirstLevel), double(std::numeric_limits<int>::max())));
  if (store.typeOf(keys::sonLevelDegeri.name) != eng::Store::Type::Int ||
      store.get(keys::sonLevelDegeri) != mendedLevel)
    store.set(keys::sonLevelDegeri, mendedLevel);
  const double progress = storedNumber(store, keys::sonXpDegeri.name).value_or(0);
  const float mendedProgress = static_cast<float>(std::clamp(progress, 0.0, 1.0));
  if (store.typeOf(keys::sonXpDegeri.name) != eng::Store::Type::Float ||
      store.get(keys::sonXpDegeri) != mendedProgress)
    store.set(keys::sonXpDegeri, mendedProgress);
}

void Level::awake() {
  if (!inMenu())
    if (GameController* match = gameControllerOf(scene()))
      gameController = match->object().getRef<GameController>();
  // What the store holds before anything is paid: the match controller starts first and may pay
  // its rematch bonus before this component starts.
  LevelScreenUpdateCheck();
}

void Level::start() {
  eng::Store& store = *scene().services().store;
  const int once = store.get(keys::oneTimePrefForLevelSystem);
  // A gain already on its way shows the new level itself, when it is due.
  const bool gaining = isRunning("xpHandlerNumInGame") || isRunning("xpHandlerNum");
  if (once == 0) {
    store.set(keys::sonLevelDegeri, kFirstLevel);
    store.set(keys::currentGiftCount, kFirstGifts);
    store.set(keys::sonXpDegeri, kFirstProgress);
    LevelScreenUpdateCheck();
    store.set(keys::oneTimePrefForLevelSystem, 1);
  } else if (once == 1 && !gaining) {
    LevelScreenUpdateCheck();
  }
}

bool Level::inMenu() const { return scene().index() == 0; }

int Level::shownSets() const { return inMenu() ? int(displays.size()) : 1; }

LevelHost Level::matchHost() const {
  // Through a handle, so that a call after the controller is gone does nothing.
  auto match = gameController;
  return {.payGold =
              [match](int gold) {
                if (match) match->GoldVerExternal(gold);
              },
          .levelUpSound =
              [match] {
                if (match) match->levelUpSoundInstant();
              },
          .levelBonusSound =
              [match] {
                if (match) match->levelBonusSoundInstant();
              }};
}

LevelHost Level::menuHost() const {
  // Through a handle, so that a call after the hub is gone does nothing.
  auto hub = menuController;
  auto on = [hub]() -> MenuHost* { return hub ? menuHostOn(*hub) : nullptr; };
  return {.payGold =
              [on](int gold) {
                if (MenuHost* h = on()) h->goldVerExternal(gold);
              },
          .levelUpSound =
              [on] {
                if (MenuHost* h = on()) h->levelUpSoundInstant();
              },
          .levelBonusSound =
              [on] {
                if (MenuHost* h = on()) h->levelBonusSoundInstant();
              }};
}

void Level::xpHandler(float amount) {
  const LevelHost host = menuHost();
  startSequence("xpHandlerNum", xpHandlerNum(amount, host, int(displays.size())));
  host.levelBonusSound();
}

void Level::xpHandlerInGame(float amount) {
  const LevelHost host = matchHost();
  startSequence("xpHandlerNumInGame", xpHandlerNum(amount, host, 1));
  host.levelBonusSound();
}

eng::Sequence Level::xpHandlerNum(float amount, LevelHost host, int sets) {
  eng::Store& store = *scene().services().store;
  eng::Tweens* tweens = scene().services().tweens;
  store.add(keys::sonXpDegeri, amount);
  auto eachBar = [&](auto&& act) {
    for (int i = 0; i < sets; ++i)
      if (eng::Object* bar = displays[i].levelXpSlideObj.get()) act(*bar);
  };
  if (store.get(keys::sonXpDegeri) >= 1) {
    // One level-up a call; a remainder of a whole level waits for the next gain.
    if (host.payGold) host.payGold(levelUpGold(store.get(keys::sonLevelDegeri)));
    if (host.levelUpSound) host.levelUpSound();
    store.add(keys::currentGiftCount, 1);
    store.add(keys::sonLevelDegeri, 1);
    store.add(keys::sonXpDegeri, -1.0f);
    if (tweens)
      eachBar([&](eng::Object& bar) {
        tweenBar(*tweens, bar, 1, kLevelUpTime);
        if (eng::Object* holder = bar.parent())
          tweens->punchScale(*holder, kLevelUpPunch, kLevelUpTime, kLevelUpVibrato, kLevelUpElasticity,
                             {.ease = eng::Ease::OutCubic});
      });
    co_await eng::seconds(kLevelUpTime);
    // Read again: a gain meanwhile counts too.
    const float rest = store.get(keys::sonXpDegeri);
    eachBar([&](eng::Object& bar) {
      setBarValue(bar, 0);
      if (tweens) tweenBar(*tweens, bar, rest, kLevelUpTime);
    });
  } else if (tweens) {
    const float progress = store.get(keys::sonXpDegeri);
    eachBar([&](eng::Object& bar) { tweenBar(*tweens, bar, progress, kFillTime); });
  }
  LevelScreenUpdate();
  co_await eng::nextFrame();
}

void Level::LevelScreenUpdateCheck() { refresh(true); }

void Level::LevelScreenUpdate() { refresh(false); }

void Level::refresh(bool bars) {
  const eng::Store& store = *scene().services().store;
  const std::string level = std::to_string(store.get(keys::sonLevelDegeri));
  const float progress = store.get(keys::sonXpDegeri);
  const std::string amount = progressText(progress);
  for (int i = 0; i < shownSets(); ++i) {
    const Display& d = displays[i];
    setText(d.levelText, level);
    setText(d.levelTextShad, level);
    setText(d.levelXpAmounth, amount);
    setText(d.levelXpAmounthShad, amount);
    if (bars)
      if (eng::Object* bar = d.levelXpSlideObj.get()) setBarValue(*bar, progress);
  }
}

}  // namespace game
