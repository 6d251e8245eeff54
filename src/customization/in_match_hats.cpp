/*
 * Settles which hat each player wears for the match, then fits two clones of its template: one on
 * the ragdoll's head and one on the podium figure. checkHats first writes the match keys of Red,
 * Green and Yellow; then, slot by slot, it looks up both attachment points, reads the hat number
 * back and hands all three to place. Either point may be missing without stopping the other.
 * Nothing here removes hats from an earlier call, so a second call in the same scene would stack
 * another set.
 */
#include "customization/in_match_hats.h"

#include <spdlog/spdlog.h>

#include "common/keys.h"
#include "customization/customization_keys.h"
#include "engine/platform/store.h"
#include "engine/scene/scene.h"
#include "match/game_controller.h"

namespace game::customization {
namespace {

/// From a podium place to the head point of its figure.
constexpr const char* kPodiumHeadPath =
    "Onesie/Armature/Rokav_Root/Root/Rokav_Body/Body/Spine/Rokav_Head/Head";

/// A bot wears no hat half the time, and otherwise any of the twenty (0 among them). Hats are
/// looks, so they draw from the looks' source and leave the match's own draws as they were.
int botHat(eng::Random& random) { return random.range(0, 2) != 0 ? 0 : random.range(0, kHatCount); }

}  // namespace

// place indexes this with hat numbers below kHatCount, so each of them needs a row. Row 18 is all
// zeros yet in use: that hat sits right on the head point.
const std::array<glm::vec3, 20> kHatOffsets{{{0, 0, 0},
                                             {0, 0.01587f, -0.00127f},
                                             {0, 0.0148f, 0},
                                             {-0.0019f, 0.0151f, -0.0024f},
                                             {-0.00075f, 0.0143f, -0.0022f},
                                             {0.001f, -0.0319f, 0.0001f},
                                             {0, 0.01446f, -0.00283f},
                                             {0, 0.00808f, -0.00167f},
                                             {0, 0.01481f, -0.00268f},
                                             {0, 0.0056f, 0},
                                             {0, 0.00944f, 0.01109f},
                                             {0, 0.0146f, -0.0004f},
                                             {0, 0.01507f, 0},
                                             {0, 0.01501f, -0.00135f},
                                             {0, 0.01344f, -0.00111f},
                                             {0, 0.015f, -0.002f},
                                             {0, 0.0146f, -0.0011f},
                                             {0, 0.0261f, -0.0015f},
                                             {0, 0, 0},
                                             {0, 0.0158f, 0.0004f}}};

void inGameCustomizationHats_4::checkHats() {
  spdlog::debug("Hat setups");
  eng::Store& store = *scene().services().store;
  const std::array<Slot, 3> bots{Slot::Red, Slot::Green, Slot::Yellow};
  if (store.get(game::keys::playerCount) == 1) {
    // A bot goes bareheaded in 1/2 + 1/2 × 1/20 = 52.5% of draws, as the full draw can land on 0
    // too.
    for (Slot slot : bots) store.setInt(matchHatKey(slot), botHat(scene().looksRandom()));
  } else {
    for (Slot slot : bots)
      store.setInt(matchHatKey(slot), storedItem(store, equippedKey(Wear::Hat, slot), kHatCount));
  }
  // Cleared first, so that a scene without the controller leaves GC empty; every headPoint then
  // stays null and only the podium copies are made.
  GC = eng::Ref<GameController>{};
  if (eng::Object* host = scene().find(GameController::kObjectName)) GC = host->getRef<GameController>();
  eng::Object* podium = scene().find("championShipEndGame");
  for (Slot slot : kSlots) {
    const int i = index(slot);
    eng::Object* headPoint = nullptr;
    if (GameController* gc = GC.get())
      if (RokavController* player = gc->players[i].get()) headPoint = player->part(Head).findChild("Head");
    eng::Object* podiumPoint = nullptr;
    if (podium)
      if (eng::Object* place =
              podium->findChild(fmt::format("Player_{}/{}_Wembel_Dummy", i + 1, colourWord(slot))))
        podiumPoint = place->findChild(kPodiumHeadPath);
    // Blue gets no match key above, so its equipped key is read instead. That number may be out of
    // range, and place turns it away.
    const int hat =
        slot == Slot::Blue ? store.getInt(equippedKey(Wear::Hat, slot)) : store.getInt(matchHatKey(slot));
    place(hat, headPoint, podiumPoint);
  }
  if (eng::Object* panel = scene().find("EndGamePanel")) panel->setActive(false);
  for (const auto& source : hatsSource)
    if (eng::Object* t = source.get()) t->setActive(false);
}

void inGameCustomizationHats_4::place(int hat, eng::Object* headPoint, eng::Object* podiumPoint) {
  // The last test covers a short template list: with 15 entries, hat 17 is below kHatCount but has
  // no template, so nothing is placed.
  if (hat < 1 || hat >= kHatCount || static_cast<std::size_t>(hat) >= hatsSource.size()) return;
  const eng::Object* source = hatsSource[hat].get();
  if (!source) return;
  eng::Object* worn = nullptr;
  if (headPoint) {
    eng::Object& h = scene().instantiate(*source, headPoint->position(), source->rotation());
    // Parenting comes first because the local values set next are measured in the new parent's
    // space.
    h.setParent(headPoint, true);
    h.setLocalPosition(kHatOffsets[hat]);
    h.setLocalRotation(glm::quat(1, 0, 0, 0));
    if (hat == 9) h.setLocalScale(kHat9Scale);
    worn = &h;
  }
  if (podiumPoint) {
    eng::Object& copy = scene().instantiate(*source, podiumPoint->position(), source->rotation());
    copy.setParent(podiumPoint, true);
    copy.setLocalPosition(kHatOffsets[hat]);
    // The copy takes the worn hat's pose; with no ragdoll to copy from, the same rules give it.
    if (worn) {
      // For hats other than 9 this replaces the scale that parenting gave the copy, so both hats
      // have equal local scales even where the two figures differ in size.
      copy.setLocalScale(worn->localScale());
    } else if (hat == 9) {
      copy.setLocalScale(kHat9Scale);
    }
    copy.setLocalRotation(glm::quat(1, 0, 0, 0));
  }
}

}  // namespace game::customization
