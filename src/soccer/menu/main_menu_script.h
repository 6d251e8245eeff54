#pragma once
// MainMenuScript: the soccer main menu, on "MainMenuButtonsPanel". Its mode buttons set a match
// up (one player, two players, the computer against itself), its start button starts the match
// through the hub's kick-off, and it blinks the side arrows that show each person's side.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class MainScript;

class MainMenuScript : public eng::Cloneable<MainMenuScript> {
 public:
  static constexpr float kArrowTime = 5.25f;
  eng::Ref<MainScript> m;
  bool startMatchButtonSpamFlag = true;

  void awake() override;

  // The mode buttons: each sets the match up; the jersey screen follows them.
  void onePlayerStart();
  void twoPlayerStart();
  void cpuvscpuPlayerStart();
  /// The match-settings screen's start button.
  void StartAfterMatchSettings();
  void onePlayergo();
  void twoPlayersgo();
  void cpuvscpuPlayersgo();
  void penaltyMode();
  void turnToMainMenu();
  /// Blinks the side arrows of a team (0 red, 1 blue, 2 both) for 5.25 s.
  void arrowActivatorTrig(int team);
  void arrowActivatorStop();

 private:
  eng::Sequence arrowActivator(int Whichteam);
  eng::Sequence spamGuard();
  void hideArrows();
  void setUp(int customizePanel);
  bool cameraReady() const;
  void releaseKicks();
  void fadeMenu(float alpha);
};

}  // namespace game
