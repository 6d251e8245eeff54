#pragma once
// RestaurantPlayer: a player of the older restaurant, "Steal_1" (Blue) .. "Steal_4" (Yellow), the
// eighth type of the steal family. Each colour has a chef who orders one of three meals (0 a hot
// dog, 1 a hamburger, 2 a pizza) and counts down the seconds he will wait. The player fetches a
// meal from one of the three serving desks ("Desk_1" .. "Desk_3"), each of which holds one meal
// and is empty for 3 s after a take, and serves it at its own colour's boat: the right meal earns
// the chef's praise and a new order, a wrong one or a timeout costs a point.
//
// The chef of a colour is run by that colour's player, with its members; the desks are slot 1's,
// which every player reads and writes.
#include <array>
#include <string>

#include "games/arena/mini_game_player.h"

namespace game {

class RestaurantPlayer : public eng::Cloneable<RestaurantPlayer, MiniGamePlayer> {
 public:
  static constexpr int kMeals = 3;    // 0 hot dog, 1 hamburger, 2 pizza
  static constexpr int kNoMeal = 99;  // empty-handed
  /// The desks by meal, and each desk's refill sequence.
  static constexpr std::array<std::string_view, kMeals> kDesks{"Desk_1", "Desk_2", "Desk_3"};
  static constexpr std::array<std::string_view, kMeals> kRefills{"hotDogTaken", "burgerTaken", "pizzaTaken"};

  // The chef's words; start-up puts them in the device language.
  std::string hotDogText = "HotDog", hamburgerText = "Hamburger", pizzaText = "Pizza";
  std::string pleaseText = ", Please", secondText = "Second";
  std::string goodText = "Good", badText = "Bad";

  /// The meal each colour's chef orders (`chefBlueMealType` .. `chefYellowMealType`); a player
  /// uses the one of its own colour.
  std::array<int, 4> chefMealType{};
  int thisPlayerCurrentMealType = kNoMeal;  // the meal carried, by its number

  // Set with the scene.
  eng::Ref<eng::Object> thisChefHudObj;  // over the chef: where the order and the verdict float
  /// The ordered meal shown at the chef (`thisDummyHotDog`, `thisDummyBurger`, `thisDummyPizza`).
  std::array<eng::Ref<eng::Object>, kMeals> thisDummyMeals{};
  /// The carried meal shown on the player, with `thisMoneyBag` (`thisMoneyBag_HotDog` …).
  std::array<eng::Ref<eng::Object>, kMeals> thisMoneyBagMeals{};
  /// The desks, on slot 1 only: each one's meal can be taken (`hotDogAvailability` …), the meal
  /// shown on it while it can (`Big_HotDog` …), and its refill's countdown, one element a second
  /// (`Big_HotDogNumbers` …).
  std::array<bool, kMeals> mealAvailability{true, true, true};
  std::array<eng::Ref<eng::Object>, kMeals> Big_Meals{};
  std::array<std::array<eng::Ref<eng::Object>, 3>, kMeals> Big_MealNumbers{};
  float chefWordsSize = 26;                  // the font size of the chef's words, under a name tag's
  std::string dongSound = "dongSound";       // a new order
  std::string timerSound = "timerSound";     // a tick of its countdown
  std::string hurtSound = "hurtSound";       // a lost point
  std::string cashSound = "mealTakenSound";  // a meal taken

  // Carrying.
  bool isStealGotMoney = false;        // carries a meal
  eng::Ref<eng::Object> thisMoneyBag;  // shown on the player while it carries

  std::string_view gameName() const override { return "Steal"; }
  std::string_view endWord() const override { return "restaurant"; }
  Steering steering() const override { return Steering::Stick; }

  /// The right meal served (`startCooking_ChefBlue_Pos` … for the player's colour): a point, the
  /// chef's praise and, 3 s on, a new order. Nothing once the game is over.
  void startCooking_Chef_Pos();
  /// A wrong meal served, or the order timed out (`startCooking_ChefBlue_Neg` …): a point off,
  /// the chef's scolding and, 3 s on, a new order. Nothing once the game is over.
  void startCooking_Chef_Neg();
  /// The lost point's sound, at 0.75 while sound effects are on.
  void playScoreRestaurantNeg() override;
  /// A desk touched: its meal, if the player is empty-handed and the desk holds one.
  void takeMeal(int meal);
  /// The player's own boat entered, carrying: the meal judged by the chef's last order.
  void serveMeal();

  /// The chef's sequence name, `startCooking_Chef<Colour>`; its stored key is
  /// `cookSpawnerStartInitChef<Colour>`, 0 while the next order has its 3 s still to wait.
  std::string chefSequence() const;
  std::string chefKey() const;

  void start() override;
  void onCollisionEnter(const eng::Collision& collision) override;
  void onTriggerEnter(eng::Collider& other) override;
  void remapRefs(const eng::CloneMap& map) override;

 private:
  /// Slot 1's player, which keeps the desks.
  RestaurantPlayer* deskKeeper() const;
  int& ownChefMeal();
  void useDeviceLanguage();
  void startChef();
  void carry(bool on);
  void showChefMeals(int shown);
  void chefSays(const std::string& text, glm::vec4 colour);
  /// The end of an order: the verdict's report, its word and the next order.
  void verdict(bool right);
  /// One order: the wait before it, the countdown, and the timeout at its end.
  eng::Sequence startCooking_Chef();
  /// A desk's 3 s refill, on slot 1.
  eng::Sequence mealTaken(int meal);
};

}  // namespace game
