#pragma once
// MiniGamePlayer: the one shape of the older mini games' per-player controllers. A player object
// "<Game>_1" .. "<Game>_4" (Blue .. Yellow) carries one; it turns in place until its button is
// held and then pushes forward (or, in the stick games, follows its colour's stick), plays its
// step, contact and point sounds, dies and respawns, and, in a one-person match, plays its own
// bot routine on slots 2 to 4. The sumo wrestler is the shape itself; every other game's
// controller overrides only what its rules change.
//
// The match controller holds the scene's four through this type (GameController::older), so
// it reaches any game's round operations without knowing the game.
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "common/slots.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {
class Animator;
class AudioSource;
class RigidBody;
}  // namespace eng

namespace game {

class GameController;

class MiniGamePlayer : public eng::Component {
 public:
  /// How a game's player is steered.
  enum class Steering { OneButton, Stick };

  // Set with the scene.
  eng::Ref<GameController> GM;
  std::string tankName;         // the slot's object name, "Sumo_1" .. "Sumo_4"; decides the bots
  std::string thisPlayerColor;  // "Blue" .. "Yellow"
  eng::Ref<eng::RigidBody> m_Rigidbody;
  eng::Ref<eng::Object> tankControlButton;  // the slot's on-screen button
  eng::Ref<eng::Object> deathParticleFX, arrowIndicatorObj, shadowIndicatorObj;
  /// The inactive model template; start-up and every respawn make a copy named "SumoGuy".
  eng::Ref<eng::Object> DummySumoObject;
  eng::Ref<eng::AudioSource> st;  // plays every effect of the player
  std::string sumoHitSumo = "sumoHitSumo", sumoWalkSound = "sumoWalkSound";
  std::string scoreSumoSound = "scoreSumoSound", hitHurtSound = "hitHurtSound";
  /// The stick games: the slot's on-screen stick; while it is empty the player does not steer.
  eng::Ref<eng::Object> Joystick;

  // Tuning, the declared values of the shape; a scene or a game may set others.
  float SumoForwardSpeed = 10;            // push force while the button is held
  glm::vec3 SumoRotationSpeed{0, 75, 0};  // idle turn, degrees a second
  glm::vec3 sumoGuyScale{2.5f};           // of the model copy
  float soccerPlayerForceFactor = 10;     // stick games: force per unit of deflection

  // State.
  bool sumoActive = true;                      // alive and taking input
  bool rotateAvailable = true;                 // idle: turning in place; clear while the button is held
  bool rotateDirection = true;                 // the way of the next idle turn; flips at every press
  eng::Ref<eng::Object> lastCreatedDummySumo;  // the live model copy
  eng::Ref<eng::Animator> a;                   // its animator: "Speed_f", "Death_b" …
  glm::vec3 SumoStartPosition{0};
  glm::quat SumoStartRotation{1, 0, 0, 0};
  float lastButtonClick = 0;   // game time of the last contact sound
  float lastButtonClick2 = 0;  // game time of the last restart of the step-sound loop
  float lastButtonClick3 = 0;  // game time of a bot's last step sound

  /// The game's word in its object names ("Sumo", "KnockOut" …).
  virtual std::string_view gameName() const = 0;
  /// The game's row among the older ends ("sumo", "knockOut" …), which names its game-over flag.
  virtual std::string_view endWord() const = 0;
  virtual Steering steering() const { return Steering::OneButton; }
  /// The game's own game-over flag on the match controller.
  bool gameOver() const;

  /// The slot of this player by its object name; empty for a name of another game.
  std::optional<Slot> slot() const;
  /// Slots 2 to 4 of the game, which play themselves when one person plays.
  bool isBotSlot() const;
  /// Alive, one person against bots, and a bot's slot.
  bool botMayAct() const;

  // The button (bound by the scene) and the shape's operations; a game whose press, release or
  // death differs from the shape's replaces them whole.
  virtual void moveTank();
  virtual void stopTank();
  virtual void DestroyTank();
  /// The respawn; a game whose respawn differs from the shape's replaces it whole.
  virtual void resetSumoPlayer();
  void scoreSumo();
  /// The death sound, twice at once (only while sound effects are on).
  void playHurtSound();
  void sumoHitObjectPlay();
  /// Starts the bot routine by name, once: a running one is stopped first.
  void startBot();
  /// The model copy "SumoGuy" of the template, made at start-up and at every respawn (the old one
  /// goes); a game whose start makes none has its scene make the first.
  void makeModelCopy();

  void start() override;
  void fixedUpdate() override;
  void onCollisionEnter(const eng::Collision& collision) override;
  void onTriggerEnter(eng::Collider& other) override;
  void onTriggerExit(eng::Collider& other) override;
  void remapRefs(const eng::CloneMap& map) override;

 protected:
  MiniGamePlayer() = default;
  MiniGamePlayer(const MiniGamePlayer&) = default;

  GameController* match() const;
  bool localGate() const;  // only local play (`isMultiplayer_` 0) takes input or runs bots
  bool effectsOn() const;
  void play(const std::string& clip, float volume = 1);
  float now() const;
  /// A uniform wait between two stored bounds, scaled by the bot strength's factor.
  float storedWait(std::string_view lowKey, std::string_view highKey) const;
  int botStrength() const;

  /// The bot routine `AI_`: when its gate holds, the game's strength value, a wait and the act;
  /// then the shape's short rest, and another run where the game's routine loops. A game whose
  /// act is a sequence of presses and waits replaces it whole.
  virtual eng::Sequence AI_();
  /// What a game's bot changes with the strength (0 easy, 1 normal, 2 hard).
  virtual void setBotStrength(int strength);
  /// The wait before the act, and the act.
  virtual float botWait();
  virtual void botAction() { moveTank(); }
  /// A further wait after the act, before the shape's rest.
  virtual float botAfterAction() { return 0; }
  /// The shape's rest at the end of a run, taken also when the gate fails.
  virtual float botRest();
  /// What a game's bot does when its gate fails, before the rest.
  virtual void botGateFailed() {}
  /// The volume of the contact sound.
  virtual float contactVolume() const;
  /// Whether the bot routine starts itself again after each run.
  virtual bool botLoops() const { return false; }
  /// The shape's idle turn, or the stick's force; what each physics step does while alive.
  virtual void steerStep(float dt);
  /// Hooks for a game's own death and respawn steps.
  virtual void onDeath() {}
  virtual void onRespawn() {}
  /// A release stops the body dead, unless the game lets it slide on.
  virtual bool releaseStopsBody() const { return true; }
  /// A dead player's body turns kinematic, unless the game keeps it moving.
  virtual bool deathFreezesBody() const { return true; }
  /// Whether the step sounds only while the button is held (a stick game's steps may not).
  virtual bool stepsNeedPress() const { return steering() == Steering::OneButton; }
  /// How a step sounds: how many copies at once, for a person or a bot, and how loud.
  virtual int stepCopies(bool /*bot*/) const { return 1; }
  virtual float stepVolume(bool bot) const;
  /// How loud the point sound plays.
  virtual float pointVolume() const { return 1; }
  /// Whether a respawn restarts this player's bot routine.
  virtual bool restartsBot() const { return botMayAct(); }
  /// The respawn's return to life at `at`, facing the start's way: the death's effect hidden and
  /// the marker shown, the collider on, the body moving again and at rest.
  void standUpAt(glm::vec3 at);
  void setSpeed(float speed);
  /// Starts a run of the step-sound loop `TankMoveSound`.
  void startStepSound();
  /// The idle turn in place, `speed` degrees a second about y, the way of `rotateDirection`.
  void idleTurn(eng::RigidBody& body, float dt, glm::vec3 speed);
  /// A dead player's button takes no touch and shows at `alpha`: in its own colour, or white.
  void dimButton(float alpha, bool white = false);

 private:
  eng::Sequence TankMoveSound();
  void stickStep();
  void giveButtonBack();
};

}  // namespace game
