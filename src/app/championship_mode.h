#pragma once
// ChampionshipMode: the set-up of a championship series, on the menu object "Scene" beside the
// MenuController. Three ways in: three games drawn at random from the open branch, five games that
// the player picks on the game list, and a quick three-course series for one person from the home
// screen. The menu runs the panels; this component writes the series keys, draws the random games,
// reveals the chosen ones slot by slot and then has the menu load the first game. Every load of
// the menu clears the series: it cannot be resumed.
#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class MenuController;

class ChampionshipMode : public eng::Cloneable<ChampionshipMode> {
 public:
  static constexpr int kRandomGames = 3, kSelectableGames = 5;

  eng::Ref<MenuController> menuController;  // the one on this object, taken at creation
  /// The three random picks, as positions in the menu's list of tiles.
  std::vector<int> randBlockIds;
  /// The game ids that the player picked, in picking order (the menu fills it).
  std::vector<int> selectableBlockIds;
  int currentSelectableSelectedGameCounter = 0;
  int csMaximumSelectableGameCount = kSelectableGames;
  int lastNumber = 0;  // the last random draw; a draw never repeats it

  /// The reveal slots of the two series panels.
  std::array<eng::Ref<eng::Object>, kRandomGames> randomGameList{};
  std::array<eng::Ref<eng::Object>, kSelectableGames> selectableGameList{};
  /// When each slot is revealed, in game seconds after the start.
  std::array<float, kRandomGames> randGameWaitTimer{0.25f, 1, 1.75f};
  std::array<float, kSelectableGames> selectableGameWaitTimer{0.25f, 0.5f, 0.75f, 1, 1.25f};
  /// Announces the start of the championship before the first game loads.
  eng::Ref<eng::Object> championShipStartingObj;

  /// A developer switch: fixed picks in place of the drawn or chosen ones.
  bool csTestMode = false;
  std::array<int, kRandomGames> csTestMode_Game{8, 9, 10};
  std::array<int, kSelectableGames> csSelectableTestMode_Game{55, 56, 57, 58, 59};

  void awake() override;
  void start() override;

  /// Every series key back to 0, and no picks.
  void resetSelectableGamesMode();
  /// The championship panel's two kinds; only while that panel is open.
  void Cs_1_Random();
  void Cs_2_Selectable();
  /// The home screen's quick series: three courses for one person.
  void startBattleRoyale_inMenu();
  /// Draws the three games and reveals them.
  void startingRandomPicking();
  /// Reveals the five picked games.
  void startingSelectablePicking();
  /// A whole number in [min, max) that differs from the last one drawn.
  int GetRandom(int min, int max);

 private:
  /// A kind chosen on the open panel: the series' mode and length, then the player count.
  void chooseKind(int mode, int games);
  eng::Sequence startBattleRoyale_inMenuNum();
  /// Reveals slot `k` (0-based) of the random series, or of the chosen one.
  eng::Sequence revealSlot(int k, bool random);
  /// The menu's tile of the game in reveal slot `k`; null when there is none.
  const eng::Object* revealedTile(int k, bool random) const;
};

}  // namespace game
