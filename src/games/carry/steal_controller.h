#pragma once
// StealController: the companion object "Steal_1" (Blue) .. "Steal_4" (Yellow) that every ragdoll
// player carries on the game maps and the party board. It anchors what shows over a player (the
// marker arrow "SI_ArrowIcon", the floating texts' "HudText", the death effect) and drives the
// bots of a one-person match on three maps:
//   push cars  presses and releases the one-button run input in random bursts (steal_bots.cpp)
//   run-away   moves the bot's walk target to random points of the field (steal_bots.cpp)
//   knock-out  picks every 1.5 s which living opponent the bot's steering chases (here)
// It never moves itself; its per-frame and per-step calls do nothing.
//
// The same class is the player of the older steal family, the collect-and-deliver types that no
// menu starts, each named by its `gameType` ("Steal", "Camping", "PopABalloon", "Seed", ...): the
// player object "Steal_1" .. "Steal_4" carries it as its mini-game player. It picks up, delivers
// and reports its points, dies and respawns, and plays its bot's routine (steal_family*.cpp);
// even there it moves nothing: the scene's mover (StealMover) drives the body by the stick keys
// and the bots' directions. On the live maps `gameType` holds a scene name, so none of the family's
// rules acts there.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "games/arena/mini_game_player.h"

namespace game {

class GameController;
class RokavController;
class StealMover;

/// On every wood (and balloon) of the steal family: taken by a player.
class woodenController : public eng::Cloneable<woodenController> {
 public:
  bool isThisWoodenGrabbed = false;
};

/// On every seed spot of the garden: reached by a player, where a plant now grows.
class seedSourceController : public eng::Cloneable<seedSourceController> {
 public:
  bool isThisSeedAlive = false;
};

class StealController : public eng::Cloneable<StealController, MiniGamePlayer> {
 public:
  /// What a knock-out bot chases when no opponent from its draw onward is alive.
  static constexpr std::string_view kFallbackTarget = "BoxBarMidKnockOut";

  /// The family's types, by `gameType`; Live on every other value (the ragdoll maps).
  enum class Mode { Live, Steal, GiftPack, Street, WreckedShip, Camping, PopABalloon, Seed, Restaurant };
  static Mode modeOf(std::string_view gameType);

  StealController() = default;
  StealController(eng::Ref<RokavController> owner, std::string colour) : thisController(std::move(owner)) {
    thisPlayerColor = std::move(colour);
  }

  // Set with the scene (GM, thisPlayerColor and deathParticleFX are the shape's).
  eng::Ref<RokavController> thisController;  // the ragdoll that carries this object (live maps)

  // Read at start-up; the older steal types respawn from them.
  glm::vec3 SumoLastPosition{0};
  bool botStart_321Wait = true;  // the run-away bot still has to wait out the countdown
  glm::vec2 lastDirectionsFor_AI_Player_2{0}, lastDirectionsFor_AI_Player_3{0},
      lastDirectionsFor_AI_Player_4{0};

  // The steal family. Scene objects, templates and sounds are set with the scene; the lists and
  // counters of slot 1 are the ones every slot uses.
  bool isStealGotMoney = false;        // carries something: a bag, the gift, wood, a castaway, a meal
  eng::Ref<eng::Object> thisMoneyBag;  // shown on the player while it carries
  bool isStealDead = false;            // a death sequence runs; a second one waits for it
  eng::Ref<eng::Object> thisPlayer_TargetCash;  // a bot's pick-up ("Steal", "GiftPack", ...)
  eng::Ref<eng::Object> thisPlayer_TargetWood;  // a bot's wood, balloon or seed spot; searched
  eng::Ref<eng::Object> redScorePoint, greenScorePoint, yellowScorePoint;  // where bots 2-4 deliver
  std::vector<eng::Ref<eng::Object>> Woods_;                               // wood or balloons
  std::vector<eng::Ref<eng::Object>> Seeds_;                               // seed spots not reached yet
  std::vector<eng::Ref<eng::Object>> SeedSources_;  // every seed spot found at start-up
  eng::Ref<eng::Object> thisSeedSource;             // the plant that rises at a reached spot
  eng::Ref<eng::Object> FireWood_Prefab;            // a balloon: children "SC_Balloon_01" .. "_04"
  eng::Ref<eng::Object> FX_Explosion_Smoke;         // the pop
  /// The campfires woodFireParticle_Blue .. woodFireParticle_Yellow, by slot.
  std::array<eng::Ref<eng::Object>, 4> woodFireParticle_{};
  float woodIncreaseCount = 1;  // what this player's deliveries make a campfire settle at
  eng::TweenHandle t1, t2;      // a campfire's flare and settle
  eng::Ref<eng::Object> exitBus, _4Flashers, _BackLights;  // the street's exit bus and its lights
  float busFlasherFadeTime = 0.5f;
  eng::Ref<eng::Object> mainGiftPack;              // the gift; its child "Pack" shows it
  std::string mainGiftPackSticky;                  // the colour of the gift's holder; empty on the ground
  std::vector<eng::Ref<eng::Object>> RescueGuys_;  // the castaways
  int totalRescueGuyCount = 0;                     // castaways still to be picked up
  int nextRescuedGuyCount = 0;                     // the next one handed out
  eng::Ref<eng::Object> currentCarryingRescue, thisMoneyBagRescue;
  std::string coinSpending = "coinSpending", cashSound = "cashSound", takeWoodSound = "takeWoodSound";
  std::string popSound = "popSound", fireIncreaseSound = "fireIncreaseSound";
  std::string scoreSoccerWistleSound = "scoreSoccerWistleSound";
  std::string scoreSoccerWistleEndSound = "scoreSoccerWistleEndSound",
              scoreGoalNetSound = "scoreGoalNetSound";

  // The restaurant (steal_restaurant.cpp): each colour's chef, run by that colour's player, orders
  // one of three meals (0 a hot dog, 1 a hamburger, 2 a pizza) and counts down; slot 1 keeps the
  // three stalls, "Desk_1" .. "Desk_3", that every player takes from.
  static constexpr int kMeals = 3;
  static constexpr int kNoMeal = 99;  // empty-handed
  /// The chef's words; start-up puts them in the device language.
  std::string hotDogText = "HotDog", hamburgerText = "Hamburger", pizzaText = "Pizza";
  std::string pleaseText = ", Please", secondText = "Second";
  std::string goodText = "Good", badText = "Bad";
  /// The meal each colour's chef orders (`chefBlueMealType` .. `chefYellowMealType`); a player
  /// uses the one of its own colour.
  std::array<int, 4> chefMealType{};
  int thisPlayerCurrentMealType = kNoMeal;  // the meal carried
  eng::Ref<eng::Object> thisChefHudObj;     // over the chef: where his order and verdict float
  float chefWordsSize = 26;                 // their font size, under a name tag's
  /// The ordered meal shown at the chef (`thisDummyHotDog`, `thisDummyBurger`, `thisDummyPizza`),
  /// and the carried one shown on the player with `thisMoneyBag` (`thisMoneyBag_HotDog` …).
  std::array<eng::Ref<eng::Object>, kMeals> thisDummyMeals{}, thisMoneyBagMeals{};
  /// The stalls, slot 1's: a meal can be taken (`hotDogAvailability` …), the meal shown on the
  /// stall while it can (`Big_HotDog` …), and its refill's countdown, one element a second
  /// (`Big_HotDogNumbers` …).
  std::array<bool, kMeals> mealAvailability{true, true, true};
  std::array<eng::Ref<eng::Object>, kMeals> Big_Meals{};
  std::array<std::array<eng::Ref<eng::Object>, 3>, kMeals> Big_MealNumbers{};
  std::string dongSound = "dongSound", timerSound = "timerSound";  // a new order, a tick of it
  std::string hurtSound = "hurtSound";                             // a lost point
  std::string mealTakenSound = "mealTakenSound";                   // the restaurant's `cashSound`

  std::string_view gameName() const override { return "Steal"; }
  std::string_view endWord() const override;
  Mode mode() const { return mode_; }

  void awake() override;
  void start() override;
  void fixedUpdate() override {}  // it moves nothing, in any role
  void onCollisionEnter(const eng::Collision& collision) override;
  void onTriggerEnter(eng::Collider& other) override;
  void onTriggerExit(eng::Collider& other) override;
  void remapRefs(const eng::CloneMap& map) override;

  /// Moves the owning ragdoll's walk target to a random point of the run-away field.
  void repositionWayPoint();
  /// Points this colour's bot at a living opponent (knock-out, one person, bot colours only).
  void knockOut_AI_FindNewTarget();

  // The steal family.
  /// Alive: not out of the play, and no death sequence running.
  bool alive() const { return sumoActive && !isStealDead; }
  /// Carrying starts and ends with the object shown on the player.
  void carry();
  void endCarry();
  /// A hit by a car: the death sequence, unless one runs.
  void deadSteal();
  /// A helicopter's crash: the death sequence, unless one runs, and the falling wreck.
  void deadSteal2();
  /// Slot 1's hand-out of the next castaway to the player of colour `ThisColor` (misspelt "rescue").
  void disappearRandomResueGuy(std::string_view ThisColor);
  void resetSumoPlayer() override;
  /// A plant rises out of the ground at a reached seed spot.
  void seedSource_Gain(eng::Object& seedPosition);
  /// The bots' searches: the first free wood or balloon, the first unreached seed spot.
  bool Find_UngrabbedWood();
  bool Find_UnreachedSeed();
  /// The last direction that this slot's bot chose, (x, z); zero for slot 1.
  glm::vec2 botDirection() const;
  /// The right meal served (`startCooking_ChefBlue_Pos` … for the player's colour): a point, the
  /// chef's praise and, 3 s on, a new order. Nothing once the game is over.
  void startCooking_Chef_Pos();
  /// A wrong meal served, or the order timed out (`startCooking_ChefBlue_Neg` …): a point off,
  /// the scolding and, 3 s on, a new order. Nothing once the game is over.
  void startCooking_Chef_Neg();
  /// The lost point's sound; the match plays it on the loser.
  void playScoreRestaurantNeg();
  /// A stall's meal taken, by its number: if the player is empty-handed and the stall holds one.
  void takeMeal(int meal);
  /// The player's own boat reached: the carried meal judged by the chef's last order.
  void serveMeal();
  /// The chef's sequence, `startCooking_Chef<Colour>`, and its stored key
  /// `cookSpawnerStartInitChef<Colour>`, 0 while the next order has its 3 s still to wait.
  std::string chefSequence() const;
  std::string chefKey() const;
  void scoreSoccerWistle();
  void scoreSoccerWistleEnd();
  void scoreGoalNet();

  // Timed sequences, started by these names.
  /// The push-cars press bot; the match starts it on the bots' objects.
  eng::Sequence _234Players_AI_();
  /// One run of the run-away waypoint bot; 1 moves the waypoint first.
  eng::Sequence AI__(int state);
  /// The knock-out pick, again every 1.5 s until the scene ends.
  eng::Sequence knockOut_AI_FindNewTargetNum();
  eng::Sequence deadStealNum();
  /// The balloon field's spawner (slot 1), until the game is over.
  eng::Sequence spawnWoods();
  /// A campfire of a colour flares up and settles at this player's growth.
  eng::Sequence woodFireParticleGain(std::string colour);
  /// The gift's holder scores every 3 s, for ever (the match refuses points once it is over).
  eng::Sequence giftPackPointNum();
  /// The exit bus's hazard flashers blink (slot 1 of the street).
  eng::Sequence exitBusLights();
  /// One order of the chef (`startCooking_ChefBlue` …): its wait, the countdown, the timeout.
  eng::Sequence startCooking_Chef();
  /// A stall's 3 s refill, on slot 1 (`hotDogTaken`, `burgerTaken`, `pizzaTaken`).
  eng::Sequence mealTaken(int meal);

 protected:
  eng::Sequence AI_() override;
  bool stepsNeedPress() const override { return false; }
  int stepCopies(bool bot) const override;
  float stepVolume(bool bot) const override;
  float pointVolume() const override;
  void onDeath() override;

 private:
  friend class StealMover;
  std::string storedGameType() const;
  int storedPlayerCount() const;
  /// Alive, after GO and before the end: a push-cars bot may press.
  bool pressBotReady() const;
  /// The hold of a strength burst for the stored bot strength; 0 for an unknown strength.
  float strengthFactor() const;
  void startFamily();
  /// Slot 1's controller, which keeps the shared lists; this one when there is none.
  StealController& first();
  /// Sends this bot toward a target: the stick keys of its colour and its last direction.
  void steerToward(const eng::Object& target);
  /// Where this bot slot delivers.
  eng::Object* scorePoint() const;
  /// The point for a colour, reported to the match.
  void report(std::string_view colour);
  /// The colour of the player's object name ("Steal_1" Blue ...).
  std::string_view objectColour() const;
  void popBalloon(eng::Object& balloon);
  // The gift pack, the street and the wrecked ship (steal_gift_street_wreck.cpp).
  void startGiftStreetAndWreck();
  /// A contact or a volume entered in those three types; true when it was theirs.
  bool giftStreetWreckContact(eng::Object& other);
  bool giftStreetWreckVolume(eng::Object& other);
  void takeGift();
  void dropGift();
  void boardBus();
  void takeCastaway();
  void deliverCastaway();
  void reachSeed(eng::Object& spot);
  void takeWood(eng::Object& wood);
  void startRestaurant();
  int& ownChefMeal();
  void showChefMeals(int shown);
  void chefSays(const std::string& text, glm::vec4 colour);
  void verdict(bool right);

  Mode mode_ = Mode::Live;
};

}  // namespace game
