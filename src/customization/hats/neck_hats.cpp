/*
 * Puts hats on the players' necks in a match and on their figures on the podium. Three families of
 * games each list, per game type, the path of child names from a player's object down to its neck.
 * checkHats first stores the hats of players 2 to 4, then dress finds both necks of each player
 * and attach hangs a copy of the hat's template on each. A broken path costs only that player the
 * hat and is logged with the name that was not found.
 */
#include "customization/hats/neck_hats.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "common/keys.h"
#include "customization/customization_keys.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "games/arena/mini_game_player.h"
#include "match/game_controller.h"

namespace game::customization {
namespace {

constexpr std::string_view kEndPanel = "EndGamePanel";

/// The neck chain as a path, with `before` ahead of it.
std::vector<std::string_view> neckPath(std::vector<std::string_view> before = {}) {
  before.insert(before.end(), kNeckChain.begin(), kNeckChain.end());
  return before;
}

/// The riders' rig hangs from their bike, under a name of its own instead of "SumoGuy".
std::vector<std::string_view> riderPath() {
  std::vector<std::string_view> path{"Moto_{}", "SumoMotoCrossPlayer"};
  // Skips the chain's first name, whose place the two names above take.
  path.insert(path.end(), kNeckChain.begin() + 1, kNeckChain.end());
  return path;
}

// Spells out the part of the path that was found, for the error message; with a count of 0 that is
// the root's name alone.
std::string joined(const eng::Object& root, const std::vector<std::string>& names, std::size_t count) {
  std::string out = root.name();
  for (std::size_t i = 0; i < count; ++i) out += "/" + names[i];
  return out;
}

}  // namespace

// Local positions on the neck, indexed by hat number, so the order must match that of the tagged
// templates. Entry 0 is a filler, since hat 0 is never attached.
const std::array<glm::vec3, 20> hatNeckOffsets{{{0, 0, 0},
                                                {-0.845f, 0, 0},
                                                {-0.845f, 0, 0},
                                                {-0.758f, -0.117f, 0.004f},
                                                {-0.758f, 0.01f, 0.002f},
                                                {1.697f, -0.049f, -0.066f},
                                                {-0.843f, 0.011f, 0.015f},
                                                {-0.445f, 0.028f, 0.008f},
                                                {-0.807f, 0.01f, 0.002f},
                                                {-0.037f, 0.011f, 0.007f},
                                                {-0.3f, 0.004f, 0.626f},
                                                {-0.785f, 0, 0},
                                                {-0.963f, 0, 0},
                                                {-0.818f, 0, 0},
                                                {-0.785f, 0, 0},
                                                {-0.785f, 0, 0},
                                                {-0.845f, 0, 0},
                                                {-1.538f, 0, 0},
                                                {0, 0, 0},
                                                {-0.746f, 0, 0.359f}}};

// The first row that lists the game type wins. The pointer leads into rows, so it holds only while
// the family lives and its rows are unchanged.
const NeckHatRow* NeckHatFamily::rowFor(std::string_view gameType) const {
  for (const NeckHatRow& row : rows)
    for (std::string_view type : row.gameTypes)
      if (type == gameType) return &row;
  return nullptr;
}

std::string NeckHatFamily::matchKey(Slot slot) const {
  // For the carry family and Slot::Red this gives "HeadCust_1_Player_sira2_blueguard".
  return fmt::format("{}Player_sira2_{}", keyPrefix, kSlotWords[std::size_t(index(slot))]);
}

const NeckHatFamily& carryHats() {
  static const NeckHatFamily family{"HeadCust_1_",
                                    {{{"Chicken"}, "Chicken", neckPath()},
                                     {{"Basketball"}, "Basketball", neckPath()},
                                     // The combat figure wears its rig inside a "SumoGuy" of its own.
                                     {{"Combat", "ShootingRange"}, "Combat", neckPath({"SumoGuy"})},
                                     {{"KnockOut"}, "KnockOut", neckPath()}}};
  return family;
}

const NeckHatFamily& vehicleHats() {
  static const NeckHatFamily family{"HeadCust_2_",
                                    {{{"MonsterTrucks", "Derby"}, "MonsterTrucks", neckPath()},
                                     {{"MotoCross"}, "MotoCross", riderPath()},
                                     {{"PushCars", "PumpUp", "PullTheRope"}, "Push", neckPath()},
                                     {{"Racing", "Parking", "Taxi", "Trucks"}, "Race", neckPath()}}};
  return family;
}

const NeckHatFamily& arenaHats() {
  static const NeckHatFamily family{"HeadCust_3_",
                                    {{{"Reflex"}, "Reflex", neckPath()},
                                     {{"Run"}, "Run", neckPath()},
                                     {{"RunAway"}, "RunAway", neckPath()},
                                     {{"Soccer", "Hockey"}, "Soccer", neckPath()}}};
  return family;
}

// Families are asked in the order carry, vehicle, arena, and the first with a row for the game
// type is returned; null means that none of them dresses this game.
const NeckHatFamily* neckHatFamilyOf(std::string_view gameType) {
  for (const NeckHatFamily* family : {&carryHats(), &vehicleHats(), &arenaHats()})
    if (family->rowFor(gameType)) return family;
  return nullptr;
}

void NeckHatPlacer::checkHats() {
  eng::Store& store = *scene().services().store;
  // Slot Blue is left out of the loop below because dress reads its equipped hat directly. With
  // one player the others draw 0 to 19, where 0 is no hat; with more, their equipped hats are
  // copied.
  const NeckHatFamily& table = family();
  // Hats are looks: the bots draw theirs from the looks' source, leaving the match's draws alone.
  for (Slot slot : {Slot::Red, Slot::Green, Slot::Yellow})
    store.setInt(table.matchKey(slot), store.get(keys::playerCount) == 1
                                           ? scene().looksRandom().range(0, kHatCount)
                                           : store.getInt(equippedKey(Wear::Hat, slot)));
  // Must follow the loop above, because dress reads those keys back. A game type without a row in
  // this family dresses nobody, though the keys have been written.
  if (const NeckHatRow* row = table.rowFor(store.get(keys::gameType))) dress(*row);
  // Already hidden (the referee hides it at the first frame too) is as good.
  if (eng::Object* panel = scene().find(kEndPanel)) panel->setActive(false);
}

void NeckHatPlacer::dress(const NeckHatRow& row) {
  eng::Object* host = scene().find(GameController::kObjectName);
  GameController* match = host ? host->get<GameController>() : nullptr;
  if (!match) {
    spdlog::error("Hats: no match controller on \"{}\", so nobody wears a hat", GameController::kObjectName);
    return;
  }
  GC = host->getRef<GameController>();
  // Cleared first so that a second call does not append the templates again. A template's place in
  // this list is its hat number, so the order in which the scene returns the tagged objects
  // decides which hat is worn.
  hatsSource.clear();
  for (eng::Object* hat : scene().findAllWithTag(kHatTag)) hatsSource.push_back(hat->ref());

  const eng::Store& store = *scene().services().store;
  // May be null; each player then ends up with a "no podium figure" message and no hat.
  eng::Object* podium = scene().find(kPodium);
  for (Slot slot : kSlots) {
    // Names in the scene count players from 1, the controller slots from 0: Slot::Green is player
    // 3 in slots[2].
    const int n = index(slot) + 1;
    const MiniGamePlayer* player = match->older.slots[std::size_t(n - 1)].get();
    std::string missing;
    eng::Object* neck = nullptr;
    eng::Object* podiumNeck = nullptr;
    if (!player) {
      missing = fmt::format("{}_{}C holds no controller", row.controllers, n);
    } else if (neck = follow(player->object(), row.path, slot, missing); neck) {
      // Reached only with the player's own neck found. The figure on the podium uses the plain
      // neck chain whatever the game, even where the row's path differs, as it does for the
      // riders.
      eng::Object* figure = podium ? podium->findChild(fmt::format("Player_{}", n)) : nullptr;
      if (!figure)
        missing = fmt::format("no podium figure \"{}/Player_{}\"", kPodium, n);
      else
        podiumNeck = follow(*figure, neckPath(), slot, missing);
    }
    // Covers every failure above, since the podium neck is looked up last: a hat is worn in both
    // places or in neither. The loop goes on, so one broken rig does not leave the other players
    // bare.
    if (!podiumNeck) {
      spdlog::error("Hats: player {} wears no hat: {}", n, missing);
      continue;
    }
    const int hat = slot == Slot::Blue ? store.getInt(equippedKey(Wear::Hat, slot))
                                       : store.getInt(family().matchKey(slot));
    // Hat 0 is no hat. The equipped value comes from the store unchecked, so this test also drops
    // a -1 or a 25, which would index past the offsets in attach.
    if (hat >= 1 && hat < kHatCount) attach(hat, *neck, *podiumNeck);
  }
}

// Walks down from root one child name at a time; root itself is not part of the path. It writes
// missing only when it returns null, naming the first absent child and the path that led to it.
eng::Object* NeckHatPlacer::follow(eng::Object& root, const std::vector<std::string_view>& path, Slot slot,
                                   std::string& missing) {
  std::vector<std::string> names;
  // A step with "{}" takes the slot's colour word, so "Moto_{}" becomes "Moto_Red" for Slot::Red;
  // other steps are copied as they are. The format is not known at compile time, hence
  // fmt::runtime.
  for (std::string_view step : path)
    names.push_back(step.find("{}") == std::string_view::npos
                        ? std::string(step)
                        : fmt::format(fmt::runtime(step), colourWord(slot)));
  eng::Object* at = &root;
  for (std::size_t i = 0; i < names.size(); ++i) {
    eng::Object* next = at->findChild(names[i]);  // a direct child, inactive ones too
    if (!next) {
      missing = fmt::format("no \"{}\" under \"{}\"", names[i], joined(root, names, i));
      return nullptr;
    }
    at = next;
  }
  return at;
}

void NeckHatPlacer::attach(int hat, eng::Object& neck, eng::Object& podiumNeck) {
  const std::size_t k = std::size_t(hat);
  // Null when fewer templates are tagged than the hat number needs, or when the template's object
  // is gone. With 12 templates the last usable hat is 11.
  const eng::Object* source = k < hatsSource.size() ? hatsSource[k].get() : nullptr;
  if (!source) {
    spdlog::error("Hats: hat {} has no template ({} tagged \"{}\"); nobody wears it", hat, hatsSource.size(),
                  kHatTag);
    return;
  }
  eng::Object& worn = scene().instantiate(*source, neck.position(), source->rotation());
  worn.setParent(&neck, true);
  // Set after the parent, because these values are relative to the neck; set earlier, they would
  // be measured from the former parent.
  worn.setLocalPosition(hatNeckOffsets[k]);
  worn.setLocalEuler(kNeckHatEuler);
  // Hat 9 alone gets a fixed scale; the others keep the one they have after parenting.
  if (hat == 9) worn.setLocalScale(kHat9NeckScale);
  eng::Object& copy = scene().instantiate(*source, podiumNeck.position(), source->rotation());
  copy.setParent(&podiumNeck, true);
  // The podium copy takes its local pose from the worn hat, so this must come after the worn hat's
  // position, angles and scale are final. Hat 9's own scale carries over this way without a second
  // test.
  copy.setLocalPosition(worn.localPosition());
  copy.setLocalScale(worn.localScale());
  copy.setLocalRotation(worn.localRotation());
}

}  // namespace game::customization
