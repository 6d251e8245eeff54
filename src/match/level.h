#pragma once
// Level: the player's experience level, a whole level number and the progress within it (0 to
// below 1), both kept in the store, and the bars and labels that show them. One sits in the menu
// and one on "_Scene" in every match; XP comes in only through its two handlers.
#include <algorithm>
#include <array>
#include <functional>
#include <limits>

#include "engine/platform/store.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class GameController;

namespace keys {
/// 1 once the level bar's first start has written the defaults.
inline constexpr eng::Key<int> oneTimePrefForLevelSystem{"oneTimePrefForLevelSystem"};
}  // namespace keys

/// Reads the stored level and progress as their nearest sound values, once the save is loaded:
/// a level of at least 1, progress within 0 to 1, and the sound value for what is no number. A
/// damaged or edited save would otherwise lock every game behind level 1, or show a progress
/// that no label can print.
void mendLevelValues(eng::Store& store);

/// Where a level-up pays and sounds: the hub of the screen (a MenuHost), or a match's controller.
struct LevelHost {
  std::function<void(int gold)> payGold;  // flies coins to the gold counter and adds the gold
  std::function<void()> levelUpSound;
  std::function<void()> levelBonusSound;
};

class Level : public eng::Cloneable<Level> {
 public:
  /// A level-up pays the old level times this in gold.
  static constexpr int kGoldPerLevel = 100;
  /// What a level-up from `level` pays, kept within an int for any stored level.
  static int levelUpGold(int level) {
    const long long gold = static_cast<long long>(level) * kGoldPerLevel;
    return static_cast<int>(std::clamp<long long>(gold, 0, std::numeric_limits<int>::max()));
  }

  /// One copy of the level's look: the level number and its shadow, the progress ("25/100") and
  /// its shadow, and the bar (a Sprite filled by the progress, or a Slider).
  struct Display {
    eng::Ref<eng::Object> levelText, levelTextShad, levelXpAmounth, levelXpAmounthShad, levelXpSlideObj;
  };
  /// Set 0 is in every scene; 1 to 5 are the copies in the menu's panels.
  std::array<Display, 6> displays{};

  /// The object of the menu's hub (or the older soccer game's), a MenuHost among its
  /// components; the scene sets it.
  eng::Ref<eng::Object> menuController;
  /// The match controller; found on "_Scene" at creation in any scene but the menu.
  eng::Ref<GameController> gameController;

  void awake() override;
  /// Writes the first-run level once, then shows the stored level.
  void start() override;

  /// XP gained in the menu: all six sets move, and a level-up pays through the menu.
  void xpHandler(float amount);
  /// XP gained in a match: set 0 moves, and a level-up pays through the match controller.
  void xpHandlerInGame(float amount);

  /// Labels and bars from the store.
  void LevelScreenUpdateCheck();
  /// Labels only; the bars are left to their tweens.
  void LevelScreenUpdate();

 private:
  bool inMenu() const;
  /// The sets this scene shows: all six in the menu, set 0 elsewhere.
  int shownSets() const;
  LevelHost matchHost() const;
  LevelHost menuHost() const;
  void refresh(bool bars);
  eng::Sequence xpHandlerNum(float amount, LevelHost host, int sets);
};

}  // namespace game
