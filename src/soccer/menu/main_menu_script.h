#pragma once
// MainMenuScript: the soccer main menu, on "MainMenuButtonsPanel". Its mode buttons open the
// jersey screen for a set-up (one player, two players, the computer against itself), the jersey
// screen's ready button leads to the match settings, whose start button starts the match through
// the hub's kick-off; and it blinks the side arrows that show each person's side.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class Achievements;
class MainScript;
class Missions;
class openBox;
namespace customization {
class Customization;
}

class MainMenuScript : public eng::Cloneable<MainMenuScript> {
 public:
  static constexpr float kArrowTime = 5.25f;
  eng::Ref<MainScript> m;
  /// The jersey screen's panel (the customization's root), and the ready buttons of the one- and
  /// the two-player set-up: the first is the customization's own, hidden on a locked jersey.
  eng::Ref<eng::Object> blueCustPanel, _1playerStartButton, _2playersStartButton;
  /// The match-settings screen: power-ups, weather, and the start and back buttons.
  eng::Ref<eng::Object> MatchSettingsPanel;
  /// The cup chooser (faded as "chooseTournamentPanel").
  eng::Ref<eng::Object> tournamentPanel;
  /// The missions screen and the bag screen; the daily reward's canvas and its amount labels.
  eng::Ref<eng::Object> missionsPanel, bagOpenPanel;
  /// The achievements' cups screen and its enlarged cup's explanation ("güncel": current).
  eng::Ref<eng::Object> cupsPanelGuncel, cupsInformationGuncel;
  eng::Ref<eng::Object> Canvas, dailyrewLabelAmounthtext1, dailyrewLabelAmounthtext2;
  /// The components of the screens, found on "PluginDeposu".
  eng::Ref<openBox> ob;
  eng::Ref<Missions> mis;
  eng::Ref<Achievements> achievements;
  bool startMatchButtonSpamFlag = true;
  bool readyToGoButtonSpamFlag = true;

  void awake() override;

  // The mode buttons: each opens the jersey screen for its set-up.
  void onePlayerStart();
  void twoPlayerStart();
  void cpuvscpuPlayerStart();
  /// The jersey screen's ready button: commits the jerseys and leads to the match settings.
  void readyToGoMatchSettingsScreen();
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
  // The menu's screens (cup_chooser for the cups'), the daily reward.
  /// Opens the cup chooser, with only the cup in progress pressable while one runs.
  void playerTournamentMode();
  void closeTournamentModeScreen();
  void playerMissionMode();
  void closeMissionModeScreen();
  void bagOpen();
  void closeBagOpenScreen();
  /// The achievements' cups screen (achievement_cups.cpp), and the close of its enlarged cup.
  void playerCupsMode();
  void closeCupsModeScreen();
  void closeCupsExplanationModeScreen();
  /// The daily reward's canvas fades in and takes touches.
  void dailyAc();
  /// The daily reward's claim button, with the day's gold.
  void claimclaim(int GoldAmounth);
  void closeDailyFull();

  /// Deactivates a screen 0.1 s after its fade-out began, unless it was opened again meanwhile.
  void panelDeaktif(eng::Object* g);

  // What the road needs and no operation above does.
  /// The jersey screen is left for the main menu (its close button, Back): the set-up's modes
  /// and readied cup or mission matches are dropped, so that the next set-up starts clean.
  void leaveSetUpForMenu();
  /// Opens the match-settings screen over the menu, showing the stored choices.
  void matchSettingsIn();
  /// The match-settings screen's choices, kept for the match start: power-ups 0 on, 1 off;
  /// weather 0 clear, 1 rain, 2 snow.
  void choosePowerUps(int status);
  void chooseWeather(int weather);
  /// The pitch's footballers in the jerseys their slots wear.
  void dressFootballers();

 private:
  eng::Sequence arrowActivator(int Whichteam);
  /// The online branch of onePlayergo: the watchdog, endless off, the person's side's controls.
  void onlineGo();
  eng::Sequence spamGuard(bool& flag);
  eng::Sequence claimclaimNum(int GoldAmounth);
  /// A screen of the menu: the level bar away, the screen faded in over 0.1 s, its flag up.
  void openScreen(eng::Object* screen, const char* faded, bool& flag);
  void closeScreen(eng::Object* screen, const char* faded, bool& flag);
  void fadeCanvas(float alpha, float duration);
  void hideArrows();
  /// The jersey screen of a set-up: `customizePanel` 0 for one person, 2 for two or the computer.
  void setUp(int customizePanel, bool adRequest);
  /// Puts back what is browsed and locked, equips the rest, closes the jersey screen and dresses
  /// the footballers in what they now wear.
  void commitJerseys();
  void matchSettingsOut();
  void showChoices();
  customization::Customization* jerseys() const;
  bool cameraReady() const;
  void releaseKicks();
  void fadeMenu(float alpha);
  void fadeNamed(const char* name, float alpha, float duration);
};

}  // namespace game
