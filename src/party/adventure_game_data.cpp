/*
 * Keeps the party's state in a component on a persistent object, which adventureGameData finds or
 * creates on request. initialize and resetData change that one record in place.
 */
#include "party/adventure_game_data.h"

#include <algorithm>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

constexpr std::string_view kHolderName = "AdventureGameData";

/// Holds the record on a persistent object. A copy of the holder copies the record with it.
class AdventureGameRecord : public eng::Cloneable<AdventureGameRecord> {
 public:
  AdventureGameData data;
};

}  // namespace

void AdventureGameData::resetData() {
  isNewGame = true;
  playerCount = 0;
  playerCoords.reset();
  playerPathCodes.reset();
  playerKeys.reset();
  playerTropies.reset();
  playerOrder.reset();
  diceDatas.reset();
}

void AdventureGameData::initialize(int people) {
  resetData();
  hasBots = people == 1;
  // One person gets 4 seats with bots in the others; 3 people get 3 seats and no bots.
  playerCount = hasBots ? 4 : people;
  const auto seats = static_cast<std::size_t>(std::max(playerCount, 0));
  playerCoords.emplace(seats, glm::vec3(0));
  // Each seat starts with a null path code, which marks a player who has not moved.
  playerPathCodes.emplace(seats);
  playerKeys.emplace(seats, kStartingKeys);
  playerTropies.emplace(seats, 0);
  playerOrder.emplace(seats, 0);
  diceDatas.emplace(seats, 0);
}

AdventureGameData& adventureGameData(eng::Scene& scene) {
  // Name, persistence and component must all match; otherwise a new holder is made.
  for (const auto& root : scene.roots())
    if (root->persistent() && root->name() == kHolderName)
      if (auto* holder = root->get<AdventureGameRecord>()) return holder->data;
  eng::Object& holder = scene.create(std::string(kHolderName));
  holder.setPersistent(true);
  return holder.add<AdventureGameRecord>().data;
}

}  // namespace game
