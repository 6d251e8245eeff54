#pragma once
// RunAwayController: a runner of the older run-away yard, "RunAway_1" .. "RunAway_4". It follows
// its colour's stick; a rock that hits it kills it, and the last one standing wins. Bots wander in
// a new random direction about once a second, without regard to the rocks. Slot 1's controller
// also throws the rocks, from "rockSpawnPoint", until the game is over.
#include <vector>

#include "games/arena/mini_game_player.h"

namespace game {

class RunAwayController : public eng::Cloneable<RunAwayController, MiniGamePlayer> {
 public:
  static constexpr std::string_view kRock = "Rock_";
  static constexpr std::string_view kSpawnPoint = "rockSpawnPoint";

  /// Where the runner was when it died (its start until then); a respawn puts it back there.
  glm::vec3 SumoLastPosition{0};
  /// The rock templates that slot 1 throws; set with the scene.
  std::vector<eng::Ref<eng::Object>> rockPrefabs;
  bool isStealDead = false;  // killed by a rock: the stick no longer steers it
  float X = 0, Y = 0;        // the bot's direction on the ground
  glm::vec3 input{0};        // its push, (X, 0, Y)
  bool isAIAllowedMove = false;

  std::string_view gameName() const override { return "RunAway"; }
  std::string_view endWord() const override { return "runAway"; }
  Steering steering() const override { return Steering::Stick; }

  void start() override;
  void fixedUpdate() override;
  void onCollisionEnter(const eng::Collision& collision) override;
  void remapRefs(const eng::CloneMap& map) override;

 protected:
  void setBotStrength(int strength) override;
  float botWait() override;
  void botAction() override;
  float botAfterAction() override;
  bool botLoops() const override { return true; }
  void botGateFailed() override { isAIAllowedMove = false; }
  float contactVolume() const override;
  void onDeath() override;
  void onRespawn() override;

 private:
  eng::Sequence spawnRocks();
};

}  // namespace game
