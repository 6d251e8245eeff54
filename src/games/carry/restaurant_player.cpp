/*
 * Runs one colour's loop of ordering, fetching and serving as a timed sequence and two physics
 * callbacks. startCooking_Chef draws an order and counts it down; meanwhile a desk contact leads
 * to takeMeal and the own boat's trigger to serveMeal. Serving and timeout both end in verdict,
 * which reports to the match and starts the next order under the same sequence name. The order and
 * the carried meal are kept in each player's own members, but desk availability and refills belong
 * to the player in slot 1, so takeMeal changes that object as well as its own.
 */
#include "games/carry/restaurant_player.h"

#include <fmt/format.h>

#include "common/keys.h"
#include "engine/physics/collider.h"
#include "engine/platform/device.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/floating_text.h"
#include "games/carry/restaurant_words.h"
#include "match/game_controller.h"

namespace game {
namespace {

constexpr float kFirstWait = 3;                     // before each order
constexpr int kPatienceMin = 5, kPatienceMax = 11;  // the seconds an order counts down from
constexpr float kTick = 1.4f;                       // one real second at the match's time scale
constexpr float kLastWait = 1;                      // after the 0, before the timeout
constexpr float kRefillStep = 1;                    // each of a desk's three countdown elements
constexpr float kWordStay = 1;                      // how long the chef's words float
constexpr float kWordRise = 0.5f;
constexpr float kDongVolume = 0.25f, kTimerVolume = 0.5f, kHurtVolume = 0.75f;
constexpr glm::vec4 kWhite{1, 1, 1, 1}, kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1};
constexpr std::string_view kBoat = "boatTrigger_";

}  // namespace

// Scene references that this class adds have to pass through the map here; one left out would not
// be remapped for the clone.
void RestaurantPlayer::remapRefs(const eng::CloneMap& map) {
  MiniGamePlayer::remapRefs(map);
  map.remap(thisChefHudObj);
  map.remap(thisMoneyBag);
  for (auto& o : thisDummyMeals) map.remap(o);
  for (auto& o : thisMoneyBagMeals) map.remap(o);
  for (auto& o : Big_Meals) map.remap(o);
  for (auto& numbers : Big_MealNumbers)
    for (auto& o : numbers) map.remap(o);
}

std::string RestaurantPlayer::chefSequence() const { return "startCooking_Chef" + thisPlayerColor; }
std::string RestaurantPlayer::chefKey() const { return "cookSpawnerStartInitChef" + thisPlayerColor; }

// Null without a match, or when the first slot holds another type of player, so a caller has to
// check it before touching a desk.
RestaurantPlayer* RestaurantPlayer::deskKeeper() const {
  const GameController* gm = match();
  return gm ? dynamic_cast<RestaurantPlayer*>(gm->older.slots[0].get()) : nullptr;
}

// A player without a slot falls back on Blue's entry, which keeps the index valid.
int& RestaurantPlayer::ownChefMeal() { return chefMealType[std::size_t(index(slot().value_or(Slot::Blue)))]; }

void RestaurantPlayer::start() {
  MiniGamePlayer::start();
  if (scene().services().store->get(keys::gameType) != "Restaurant") return;
  useDeviceLanguage();
  startChef();
}

void RestaurantPlayer::useDeviceLanguage() {
  const eng::Device* device = scene().services().device;
  const ChefWords* words = chefWords(device ? device->language() : "");
  if (!words) return;
  goodText = words->good;
  badText = words->bad;
  secondText = words->second;
  pleaseText = words->please;
  pizzaText = words->pizza;
  hamburgerText = words->hamburger;
  hotDogText = words->hotDog;
}

void RestaurantPlayer::startChef() {
  // The chefs of the colours that play: all four with one person (the bots serve theirs) or four,
  // else the first two or three.
  const int people = scene().services().store->get(keys::playerCount);
  const int chefs = people == 2 || people == 3 ? people : 4;
  const std::optional<Slot> own = slot();
  // With two people the chefs have indices 0 and 1, so a player at index 2 gets none; with one
  // person it does.
  if (!own || index(*own) >= chefs) return;
  scene().services().store->setInt(chefKey(), 0);
  startSequence(chefSequence(), startCooking_Chef());
}

eng::Sequence RestaurantPlayer::startCooking_Chef() {
  eng::Store& store = *scene().services().store;
  // Both places that start this sequence store 0 first, so each order gets its wait. A start with
  // the key still at 1 would order at once.
  if (store.getInt(chefKey()) == 0) {
    co_await eng::seconds(kFirstWait);
    store.setInt(chefKey(), 1);
  }
  eng::Random& random = scene().random();
  // The upper bound is exclusive, hence the + 1: the patience is 5 to 11.
  const int patience = random.range(kPatienceMin, kPatienceMax + 1);
  if (effectsOn()) play(dongSound, kDongVolume);
  const int meal = random.range(0, kMeals);
  ownChefMeal() = meal;
  const std::array<const std::string*, kMeals> names{&hotDogText, &hamburgerText, &pizzaText};
  // The 0 is shown too: a patience of 5 makes six passes, 6 x 1.4 = 8.4 s, and the last wait
  // brings the timeout to 9.4 s after the order.
  for (int left = patience; left >= 0; --left) {
    chefSays(fmt::format("{}{} -> {} {}", *names[std::size_t(meal)], pleaseText, left, secondText), kWhite);
    if (eng::Object* shown = thisDummyMeals[std::size_t(meal)].get()) shown->setActive(true);
    if (effectsOn()) play(timerSound, kTimerVolume);
    co_await eng::seconds(kTick);
  }
  co_await eng::seconds(kLastWait);
  // The loop does not look at the game's end, so a countdown that outlasts the game ends here with
  // no verdict and no new order.
  if (!gameOver()) startCooking_Chef_Neg();
}

void RestaurantPlayer::startCooking_Chef_Pos() { verdict(true); }
void RestaurantPlayer::startCooking_Chef_Neg() { verdict(false); }

void RestaurantPlayer::verdict(bool right) {
  if (gameOver()) return;
  if (GameController* gm = match()) {
    if (right)
      gm->stealGameRound(thisPlayerColor);
    else
      gm->restaurantGameRoundNeg(thisPlayerColor);
  }
  // A timeout also takes away a meal in hand. The meal's number stays behind in that case, which
  // is why serveMeal goes by isStealGotMoney.
  carry(false);
  // The old countdown has to stop before the next order, or an order already served could still
  // time out.
  stopSequence(chefSequence());
  chefSays((right ? goodText : badText) + " !", right ? kGreen : kRed);
  // No meal is numbered -1, so this hides all three.
  showChefMeals(-1);
  scene().services().store->setInt(chefKey(), 0);
  startSequence(chefSequence(), startCooking_Chef());
}

void RestaurantPlayer::playScoreRestaurantNeg() {
  if (effectsOn()) play(hurtSound, kHurtVolume);
}

void RestaurantPlayer::carry(bool on) {
  isStealGotMoney = on;
  if (eng::Object* bag = thisMoneyBag.get()) bag->setActive(on);
}

void RestaurantPlayer::showChefMeals(int shown) {
  for (int meal = 0; meal < kMeals; ++meal)
    if (eng::Object* o = thisDummyMeals[std::size_t(meal)].get()) o->setActive(meal == shown);
}

void RestaurantPlayer::chefSays(const std::string& text, glm::vec4 colour) {
  GameController* gm = match();
  eng::Object* chef = thisChefHudObj.get();
  if (!gm || !chef) return;
  gm->floatText("ChefText_" + thisPlayerColor, *chef, text, colour, kWordStay, kWordRise, glm::vec3(0))
      .fontSize = chefWordsSize;
}

void RestaurantPlayer::takeMeal(int meal) {
  RestaurantPlayer* desks = deskKeeper();
  // The range test comes before the array access, and || stops at the first true term, so a bad
  // number never indexes the array.
  if (isStealGotMoney || !desks || meal < 0 || meal >= kMeals || !desks->mealAvailability[std::size_t(meal)])
    return;
  carry(true);
  for (int m = 0; m < kMeals; ++m)
    if (eng::Object* o = thisMoneyBagMeals[std::size_t(m)].get()) o->setActive(m == meal);
  // The desk's flag falls now, so that a second player in the same step finds it refilling.
  desks->mealAvailability[std::size_t(meal)] = false;
  // Started on slot 1's object, whoever took the meal, because the refill changes that object's
  // flags and countdown elements.
  desks->startSequence(kRefills[std::size_t(meal)], desks->mealTaken(meal));
  thisPlayerCurrentMealType = meal;
  if (effectsOn()) play(cashSound);
}

eng::Sequence RestaurantPlayer::mealTaken(int meal) {
  const std::size_t m = std::size_t(meal);
  auto show = [](const eng::Ref<eng::Object>& o, bool on) {
    if (eng::Object* shown = o.get()) shown->setActive(on);
  };
  mealAvailability[m] = false;
  show(Big_Meals[m], false);
  // The elements show one at a time, 1 s each, so the desk becomes available again after 3 s.
  for (std::size_t step = 0; step < Big_MealNumbers[m].size(); ++step) {
    show(Big_MealNumbers[m][step], true);
    co_await eng::seconds(kRefillStep);
    show(Big_MealNumbers[m][step], false);
  }
  mealAvailability[m] = true;
  show(Big_Meals[m], true);
}

void RestaurantPlayer::serveMeal() {
  if (!sumoActive || !isStealGotMoney) return;
  // The last order stays stored during the wait for the next, so a meal served in those 3 s is
  // judged by the order just ended.
  if (ownChefMeal() == thisPlayerCurrentMealType)
    startCooking_Chef_Pos();
  else
    startCooking_Chef_Neg();
  thisPlayerCurrentMealType = kNoMeal;
}

void RestaurantPlayer::onCollisionEnter(const eng::Collision& collision) {
  MiniGamePlayer::onCollisionEnter(collision);
  if (!localGate() || !collision.object) return;
  for (int meal = 0; meal < kMeals; ++meal)
    if (collision.object->name() == kDesks[std::size_t(meal)]) takeMeal(meal);
}

void RestaurantPlayer::onTriggerEnter(eng::Collider& other) {
  MiniGamePlayer::onTriggerEnter(other);
  if (!localGate()) return;
  const std::optional<Slot> own = slot();
  // Another colour's boat does nothing, and the meal stays in hand.
  if (own && other.object().name() == fmt::format("{}{}", kBoat, colourWord(*own))) serveMeal();
}

}  // namespace game
