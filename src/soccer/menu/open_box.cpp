/*
 * Keeps the player's bags as a number in the store and turns one of them into a random prize text
 * with a timed show. bagOpeningFonk draws the prize and starts bagNum, which a frame later writes
 * the text, takes one bag off the count, starts the animation and refreshes the screen. kutuVer is
 * the way bags are added after the first start. BagScreenUpdate reads the count back from the
 * store, so the store has to be changed before it is called. Sway is a separate component that
 * openBox only switches on and off.
 */
#include "soccer/menu/open_box.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/platform/input.h"
#include "engine/platform/store.h"
#include "engine/scene/clock.h"
#include "engine/scene/object.h"
#include "engine/scene/random.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "match/widget_tweens.h"

namespace game {
namespace {

constexpr const char* kCountKey = "kackutunvar";                         // "how many bags have I"
constexpr const char* kFirstBagKey = "kutuVermekIcinBirKezCalisanPref";  // "runs once to give a bag"
constexpr float kTurn = 6.2831853f;

}  // namespace

void Sway::update() {
  // The remainder keeps the time within one period, so it doesn't grow and lose precision; the
  // period must not be 0. At 0.0875 s of a 0.35 s period the sine is 1 and the lean is the full 12
  // degrees.
  time_ = std::fmod(time_ + scene().clock().unscaledDeltaTime(), period);
  object().setLocalEuler({0, 0, degrees * std::sin(kTurn * time_ / period)});
}

int openBox::count() const { return scene().services().store->getInt(kCountKey); }

void openBox::sway(eng::Object* o, bool on) {
  if (auto* motion = o ? o->get<Sway>() : nullptr) motion->setEnabled(on);
}

void openBox::setLabel(eng::Object* o, const std::string& text) {
  if (auto* label = o ? o->get<eng::Label>() : nullptr) label->setText(text);
}

void openBox::scaleTo(eng::Object* o, float to, float seconds) {
  if (eng::Tweens* tweens = scene().services().tweens; tweens && o)
    tweens->scale(*o, {to, to, 0}, seconds, {.time = eng::TimeBase::Real, .kind = "scale"});
}

void openBox::start() {
  eng::Store& store = *scene().services().store;
  // The gift has its own flag rather than being tied to a count of 0, so using up the last bag
  // doesn't earn another at the next start.
  if (store.getInt(kFirstBagKey) == 0) {
    store.setInt(kCountKey, 1);
    sway(Bag.get(), true);
    store.setInt(kFirstBagKey, 1);
  }
  setLabel(bagsayac.get(), std::to_string(count()));
  if (count() <= 0) {
    // Sway leaves the rotation wherever it stopped, so the button is straightened by hand.
    if (bagbutton) bagbutton->setLocalEuler({0, 0, 0});
    sway(bagbutton.get(), false);
  } else {
    sway(bagbutton.get(), true);
  }
}

void openBox::update() {
  const eng::Input* input = scene().services().input;
  if (input && input->keyDown("K")) {
    kutuVer(1);
    spdlog::debug("bag given by the developer key");
  }
}

void openBox::BagScreenUpdate() {
  const int n = count();
  setLabel(bagsayac.get(), std::to_string(n));
  const std::string sentence = "You have [00FF00]" + std::to_string(n) + "[-] bag";
  setLabel(backpicturelabel.get(), sentence);
  setLabel(backpicturelabel1.get(), sentence);
  sway(Bag.get(), false);
  if (n <= 0) {
    if (bagbutton) bagbutton->setLocalEuler({0, 0, 0});
    sway(bagbutton.get(), false);
    if (bagOpenButton) bagOpenButton->setActive(false);
  } else {
    sway(bagbutton.get(), true);
    if (bagOpenButton) bagOpenButton->setActive(true);
    if (buyButton) buyButton->setActive(false);
  }
}

// The upper bound of the integer range is left out, so the groups are 0 to 10 and 11 to 29 and
// don't overlap. A draw of exactly 0.2 is rare, 0.21 is common.
int openBox::prizeFor(float draw, eng::Random& random) {
  return draw >= 0 && draw <= kRareShare ? random.range(0, kRarePrizes) : random.range(kRarePrizes, kPrizes);
}

void openBox::bagOpeningFonk() {
  if (bagOpenButton) bagOpenButton->setActive(false);
  spdlog::debug("a bag is opened");
  eng::Random& random = scene().random();
  yuzde = random.range(0.0f, 1.0f);
  s = prizeFor(yuzde, random);
  startSequence("bagNum", bagNum(s));
}

eng::Sequence openBox::bagNum(int prize) {
  co_await eng::nextFrame();
  // A prize with no text in the table shows an empty label instead of reading past the end.
  const std::string text = prize >= 0 && prize < int(bags.size()) ? bags[std::size_t(prize)] : std::string();
  eng::Object* first = outofbagpicture ? outofbagpicture->findChild("outOfTheBag") : nullptr;
  setLabel(first, text);
  setLabel(first ? first->findChild("outOfTheBag1") : nullptr, text);
  spdlog::debug("out of the bag: {}", text);
  eng::Store& store = *scene().services().store;
  store.setInt(kCountKey, store.getInt(kCountKey) - 1);
  startSequence("bagEffectAnimationNum", bagEffectAnimationNum());
  BagScreenUpdate();
}

// The whole show takes about 9.4 s, the sum of its waits. The tweens run alongside the waits, so a
// changed duration has to be matched by the wait that follows it.
eng::Sequence openBox::bagEffectAnimationNum() {
  co_await eng::seconds(0.5f);
  sway(Bag.get(), true);
  co_await eng::seconds(1);
  sway(Bag.get(), false);
  if (Bag) Bag->setActive(false);
  if (duman) duman->setActive(true);
  scaleTo(duman.get(), 5, 0.3f);
  scaleTo(animLabel.get(), 3, 0.5f);
  co_await eng::seconds(0.2f);
  if (eng::Tweens* tweens = scene().services().tweens; tweens && animLabel)
    tweens->moveLocal(*animLabel, {0, 180, 0}, 0.5f, {.time = eng::TimeBase::Real});
  if (odul) odul->setActive(true);
  scaleTo(bagEffect.get(), 3, 0.5f);
  scaleTo(odul.get(), 3, 0.6f);
  co_await eng::seconds(0.6f);
  scaleTo(odul.get(), 1, 0.6f);
  co_await eng::seconds(0.5f);
  scaleTo(odul.get(), 2, 0.6f);
  co_await eng::seconds(1);
  if (duman) {
    fadeObject(scene(), *duman, 0, 0.25f);
    duman->setActive(false);
  }
  co_await eng::seconds(5);
  scaleTo(animLabel.get(), 0, 0.6f);
  scaleTo(odul.get(), 0, 0.6f);
  // Waits out the 0.6 s shrink, so the prize is hidden only once it has reached nothing.
  co_await eng::seconds(0.6f);
  if (odul) odul->setActive(false);
  if (Bag) {
    Bag->setLocalEuler({0, 0, 0});
    Bag->setActive(true);
  }
  if (buyButton) buyButton->setActive(true);
}

void openBox::kutuVer(int k) {
  eng::Store& store = *scene().services().store;
  store.setInt(kCountKey, store.getInt(kCountKey) + k);
  BagScreenUpdate();
}

}  // namespace game
