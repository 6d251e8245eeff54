#pragma once
// A menu object "Scene" with a counting menu hub and the panels wired to bare objects: enough to
// see what each panel shows, stores and asks of the menu, without the menu's looks.
#include <memory>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "common/menu_host.h"
#include "customization/customization_keys.h"
#include "customization/hat_panel.h"
#include "customization/jersey_panel.h"
#include "engine/engine.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "playtest/playtest.h"

namespace game::customization::test {

/// Counts what the panels ask of the menu.
class CountingHub : public eng::Cloneable<CountingHub>, public game::MenuHost {
 public:
  int levelPanels = 0, goldPanels = 0, coins = 0, fixtures = 0, countPanels = 0;
  void inInsuffLevelPanelOpen() override { ++levelPanels; }
  void inInsuffGoldPanelOpen() override { ++goldPanels; }
  void CoinSpendingPlay() override { ++coins; }
  void fixtureAfterCustomize() override { ++fixtures; }
  void PlayerCountPanelOpen() override { ++countPanels; }
};

/// Hat i costs 10·i gold and needs level 1 + i / 5; jersey j the same.
inline int priceOf(int item) { return 10 * item; }
inline int levelOf(int item) { return 1 + item / 5; }

inline eng::Label& labelled(eng::Scene& scene, const std::string& name, eng::Object* parent) {
  return scene.create(name, parent).add<eng::Label>("");
}

/// The parts every panel shares, made under their own root.
inline void wire(eng::Scene& scene, WardrobePanel& panel, const std::string& root, int items) {
  eng::Object& r = scene.create(root);
  panel.customizeMainPanelObj = r.ref();
  panel.BackgroundBlue = scene.create("BackgroundBlue", &r).ref();
  panel._1playerStartButton = scene.create("Start", &r).ref();
  eng::Object& sign = scene.create("LevelSign", &r);
  labelled(scene, "Text", &sign);
  panel.levelLockObj = sign.ref();
  for (Slot slot : kSlots) {
    const int s = index(slot);
    auto& parts = panel.slots[s];
    parts.tab = scene.create(fmt::format("Tab{}", s), &r).ref();
    parts.group = scene.create(fmt::format("Group{}", s), &r).ref();
    parts.arrows = scene.create(fmt::format("Arrows{}", s), &r).ref();
    parts.counter = labelled(scene, fmt::format("Counter{}", s), &r).object().getRef<eng::Label>();
    eng::Object& offer = scene.create(fmt::format("Offer{}", s), &r);
    parts.buyOffer = offer.ref();
    parts.price = labelled(scene, "Price", &offer).object().getRef<eng::Label>();
    panel.playerLocalCustObjs.push_back(scene.create(fmt::format("Holder{}", s), &r).ref());
  }
  for (int i = 0; i < items; ++i) {
    panel.levelLockList.push_back(levelOf(i));
    panel.formaFiyatListesiGoldint.push_back(priceOf(i));
    panel.formaFiyatListesiGold.push_back(std::to_string(priceOf(i)));
  }
}

inline void addHats(eng::Scene& scene, HatPanel& panel, const std::string& root, int count) {
  wire(scene, panel, root, count);
  for (Slot slot : kSlots)
    for (int h = 0; h < count; ++h) {
      panel.formalar[index(slot)].push_back(
          scene.create(fmt::format("{}_{}_{}", root, index(slot), h)).ref());
      panel.formalar_1[index(slot)].push_back(
          scene.create(fmt::format("{}_worn_{}_{}", root, index(slot), h)).ref());
    }
}

inline void buildWardrobe(eng::Scene& scene) {
  eng::Object& host = scene.create("Scene");
  host.add<CountingHub>().playerCount = 4;
  auto& jerseys = host.add<Customization>();
  wire(scene, jerseys, "Jerseys", kJerseyCount);
  for (int j = 0; j < kJerseyCount; ++j) jerseys.formalar[0].push_back(std::make_shared<eng::Texture>(1, 1));
  for (Slot slot : kSlots) {
    for (auto* figures : {&jerseys.previewFigures, &jerseys.equippedFigures}) {
      eng::Object& f = scene.create(fmt::format("Figure{}", index(slot)));
      scene.create("Base_mesh", &f).add<eng::MeshRenderer>();
      (*figures)[index(slot)] = f.ref();
    }
  }
  addHats(scene, host.add<Customization_2>(), "Hats", kHatCount);
  addHats(scene, host.add<Customization_3>(), "ShortHats", kShortHatCount);
}

/// The wardrobe on a store that a test fills before the scene starts.
class Wardrobe : public ::testing::Test {
 protected:
  void SetUp() override {
    playtest::Options o;
    o.scenes = {{"menu", [](eng::Scene&) {}}, {"wardrobe", buildWardrobe}};
    play = std::make_unique<playtest::Playtest>(o);
  }
  /// Loads the wardrobe, which starts every panel on what the store holds now.
  void open() {
    play->engine().scene().load("wardrobe");
    frame();
  }
  void frame() { play->engine().runFrame(false); }
  void runFor(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) + 1; ++i) frame();
  }
  eng::Store& store() { return play->engine().store(); }
  eng::Object& host() { return *play->engine().scene().find("Scene"); }
  CountingHub& hub() { return *host().get<CountingHub>(); }
  Customization& jerseys() { return *host().get<Customization>(); }
  Customization_2& hats() { return *host().get<Customization_2>(); }
  Customization_3& shortHats() { return *host().get<Customization_3>(); }
  /// As the menu opens a panel: start status, first tab, browsed from worn, root shown.
  void openFromMenu(WardrobePanel& panel) {
    panel.currentStartStatus = "1";
    for (Slot slot : kSlots)
      store().setInt(browsedKey(panel.traits().wear, slot),
                     store().getInt(equippedKey(panel.traits().wear, slot)));
    panel.customizeMainPanelObj->setActive(true);
    panel.openCustomize();
  }
  static bool shown(const eng::Ref<eng::Object>& o) { return o && o->activeSelf(); }
  static std::string text(const eng::Ref<eng::Label>& l) { return l ? l->text() : "?"; }
  std::string signText(WardrobePanel& p) {
    return p.levelLockObj->findChild("Text")->get<eng::Label>()->text();
  }

  std::unique_ptr<playtest::Playtest> play;
};

}  // namespace game::customization::test
