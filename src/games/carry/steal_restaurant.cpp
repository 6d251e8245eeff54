// The steal family's restaurant: each colour's chef orders a meal and counts down the seconds he
// will wait; the player fetches it from one of three stalls, each empty for 3 s after a take, and
// serves it at its own colour's boat. The right meal is a point and a new order, a wrong one or
// a timeout a point off.
#include <fmt/format.h>

#include "common/keys.h"
#include "engine/platform/device.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/floating_text.h"
#include "games/carry/restaurant_words.h"
#include "games/carry/steal_controller.h"
#include "match/game_controller.h"

namespace game {
namespace {

constexpr float kFirstWait = 3;                     // before each order
constexpr int kPatienceMin = 5, kPatienceMax = 11;  // the seconds an order counts down from
constexpr float kTick = 1.4f;                       // one real second at the match's time scale
constexpr float kLastWait = 1;                      // after the 0, before the timeout
constexpr float kRefillStep = 1;                    // each of a stall's three countdown elements
constexpr float kWordStay = 1, kWordRise = 0.5f;    // the chef's words float up a little
constexpr float kDongVolume = 0.25f, kTimerVolume = 0.5f, kHurtVolume = 0.75f;
constexpr glm::vec4 kWhite{1, 1, 1, 1}, kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1};
constexpr std::array<std::string_view, StealController::kMeals> kRefills{"hotDogTaken", "burgerTaken",
                                                                         "pizzaTaken"};

}  // namespace

std::string StealController::chefSequence() const { return "startCooking_Chef" + thisPlayerColor; }
std::string StealController::chefKey() const { return "cookSpawnerStartInitChef" + thisPlayerColor; }

int& StealController::ownChefMeal() { return chefMealType[std::size_t(index(slot().value_or(Slot::Blue)))]; }

void StealController::startRestaurant() {
  const eng::Device* device = scene().services().device;
  if (const ChefWords* words = chefWords(device ? device->language() : "")) {
    goodText = words->good;
    badText = words->bad;
    secondText = words->second;
    pleaseText = words->please;
    pizzaText = words->pizza;
    hamburgerText = words->hamburger;
    hotDogText = words->hotDog;
  }
  // The chefs of the colours that play: all four with one person (the bots serve theirs) or four,
  // else the first two or three.
  const int people = storedPlayerCount();
  const int chefs = people == 2 || people == 3 ? people : 4;
  const std::optional<Slot> own = slot();
  if (!own || index(*own) >= chefs) return;
  scene().services().store->setInt(chefKey(), 0);
  startSequence(chefSequence(), startCooking_Chef());
}

eng::Sequence StealController::startCooking_Chef() {
  eng::Store& store = *scene().services().store;
  if (store.getInt(chefKey()) == 0) {
    co_await eng::seconds(kFirstWait);
    store.setInt(chefKey(), 1);
  }
  eng::Random& random = scene().random();
  const int patience = random.range(kPatienceMin, kPatienceMax + 1);
  if (effectsOn()) play(dongSound, kDongVolume);
  const int meal = random.range(0, kMeals);
  ownChefMeal() = meal;
  const std::array<const std::string*, kMeals> names{&hotDogText, &hamburgerText, &pizzaText};
  for (int left = patience; left >= 0; --left) {
    chefSays(fmt::format("{}{} -> {} {}", *names[std::size_t(meal)], pleaseText, left, secondText), kWhite);
    if (eng::Object* shown = thisDummyMeals[std::size_t(meal)].get()) shown->setActive(true);
    if (effectsOn()) play(timerSound, kTimerVolume);
    co_await eng::seconds(kTick);
  }
  co_await eng::seconds(kLastWait);
  if (!gameOver()) startCooking_Chef_Neg();
}

void StealController::startCooking_Chef_Pos() { verdict(true); }
void StealController::startCooking_Chef_Neg() { verdict(false); }

void StealController::verdict(bool right) {
  if (gameOver()) return;
  if (GameController* gm = match()) {
    if (right)
      gm->stealGameRound(thisPlayerColor);
    else
      gm->restaurantGameRoundNeg(thisPlayerColor);
  }
  endCarry();
  stopSequence(chefSequence());
  chefSays((right ? goodText : badText) + " !", right ? kGreen : kRed);
  showChefMeals(-1);
  scene().services().store->setInt(chefKey(), 0);
  startSequence(chefSequence(), startCooking_Chef());
}

void StealController::playScoreRestaurantNeg() {
  if (effectsOn()) play(hurtSound, kHurtVolume);
}

void StealController::showChefMeals(int shown) {
  for (int meal = 0; meal < kMeals; ++meal)
    if (eng::Object* o = thisDummyMeals[std::size_t(meal)].get()) o->setActive(meal == shown);
}

void StealController::chefSays(const std::string& text, glm::vec4 colour) {
  GameController* gm = match();
  eng::Object* chef = thisChefHudObj.get();
  if (!gm || !chef) return;
  gm->floatText("ChefText_" + thisPlayerColor, *chef, text, colour, kWordStay, kWordRise, glm::vec3(0))
      .fontSize = chefWordsSize;
}

void StealController::takeMeal(int meal) {
  StealController& stalls = first();
  if (isStealGotMoney || meal < 0 || meal >= kMeals || !stalls.mealAvailability[std::size_t(meal)]) return;
  carry();
  for (int m = 0; m < kMeals; ++m)
    if (eng::Object* o = thisMoneyBagMeals[std::size_t(m)].get()) o->setActive(m == meal);
  // The stall's flag falls now, so that a second player in the same step finds it refilling.
  stalls.mealAvailability[std::size_t(meal)] = false;
  stalls.startSequence(kRefills[std::size_t(meal)], stalls.mealTaken(meal));
  thisPlayerCurrentMealType = meal;
  if (effectsOn()) play(mealTakenSound);
}

eng::Sequence StealController::mealTaken(int meal) {
  const auto m = std::size_t(meal);
  auto show = [](const eng::Ref<eng::Object>& o, bool on) {
    if (eng::Object* shown = o.get()) shown->setActive(on);
  };
  mealAvailability[m] = false;
  show(Big_Meals[m], false);
  for (const eng::Ref<eng::Object>& number : Big_MealNumbers[m]) {
    show(number, true);
    co_await eng::seconds(kRefillStep);
    show(number, false);
  }
  mealAvailability[m] = true;
  show(Big_Meals[m], true);
}

void StealController::serveMeal() {
  if (!alive() || !isStealGotMoney) return;
  if (ownChefMeal() == thisPlayerCurrentMealType)
    startCooking_Chef_Pos();
  else
    startCooking_Chef_Neg();
  thisPlayerCurrentMealType = kNoMeal;
}

}  // namespace game
