#pragma once
// MainScript: the hub of the older soccer game, on "MainObj". It holds the running match (scores,
// streaks, the mode of play, the flags that open and close the goal and ball-out routines), the
// panels' open flags for the Back key and the scene references that the soccer game drives. Every
// component of the soccer scene reaches it through "MainObj". One .cpp per concern:
// main_script_kickoff (set-up and kick-off), main_script_goals (goals, ball-outs and the end),
// main_script_pause (pause, rematch and the way back), main_script_scene (start-up, settings, the
// cameras, the per-frame step and the panels), main_script_rewards (gold and XP), main_script_host
// (what the jersey panel, the level bar and the cups ask of the hub, and the message panels).
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "common/menu_host.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tween/ease.h"

namespace eng {
class Label;
}

namespace game {

class powerUps_;
class goalScript;
class Level;
class Achievements;
class GoldAnimation;
class MainMenuScript;
class Missions;
class MissionBallWatch;

class MainScript : public eng::Cloneable<MainScript>, public MenuHost {
 public:
  /// The ten control-button panels, in `controlButtons` order.
  static constexpr int kControlPanels = 10;
  static constexpr std::array<const char*, kControlPanels> kControlPanelNames{
      "onePlayer_oneButtonMode",        "twoPlayers_oneButtonMode",
      "onePlayer_twoButtonsMode",       "twoPlayers_TwoButtonsMode",
      "penaltyMode_oneButtonMode",      "multiplayer_RedoneButtonMode",
      "multiplayer_RedtwoButtonsMode",  "multiplayer_BlueoneButtonMode",
      "multiplayer_BluetwoButtonsMode", "cpuvscpuModeButtons"};
  /// Goals that win a match, outside and inside endless mode.
  static constexpr int kGoalThreshold = 5, kEndlessGoalThreshold = 500;

  // Companion components.
  eng::Ref<Missions> mis;
  eng::Ref<Achievements> achievements;
  eng::Ref<MainMenuScript> mms;
  eng::Ref<Level> l;
  eng::Ref<GoldAnimation> ga;
  eng::Ref<powerUps_> u;
  eng::Ref<goalScript> gs;

  /// Goals and stoppages of the running match; all 0 before each match.
  struct Score {
    int blueTeamScore = 0, redTeamScore = 0;
    int goalThreshold = 0;  // 5, or 500 in endless mode; set by the start-up and every frame
    int totalGoalCount = 0, totalBoundCount = 0;
    int ownRedTeamScore = 0;   // blue goals after a red touch
    int ownBlueTeamScore = 0;  // red goals after a blue touch
  } score;

  /// The mode of play, set by the match starts and the switches, cleared on the way back.
  struct Mode {
    bool _1player = false, _2players = false, _cpuvscpumode = false, _penaltymode = false;
    bool cpuMode = false;  // the computer player presses
    bool oneButtonMode = false, replayMode = false, endlessMode = false;
    bool powerUps = false;
    std::string weatherStatus_;  // "", "rain" or "snow"
  } mode;

  /// What the goal, ball-out and kick-off routines coordinate by.
  struct Flow {
    bool canGoal = false, canAutTrig = false;
    bool macBittimi = false;  // "the match is over": the winning goal went in
    bool gameEndFlag = false, goalWidgetEnable = false, stoppedFlag = false;
    bool blueAttacking = false, redttacking = false;  // which side had the last kick-off
    bool sira_Red = false;                            // "red's turn": red has the next kick-off
    bool kickFlagEnable = true, kickFriendFlagEnable = true;
    bool canClickBack = true;
    bool replayButtonOnRight = false;
    /// Counts the matches started and left: a goal's or a ball-out's routine that began in an
    /// earlier one ends its banner but neither kicks off nor ends the match.
    int matchNumber = 0;
    /// The match (by matchNumber) whose online result went out last.
    int reportedMatch = -1;
  } flow;

  /// Runs of goals, for the missions: the side that first reached a run of 2..5 in this match.
  struct Streaks {
    std::string lastGoalTeamName;
    std::array<std::string, 4> consecutiveGoalsTeam;  // runs of 2, 3, 4, 5
    int runLength = 0;                                // of lastGoalTeamName's current run
    std::array<bool, 5> blueGoal{}, redGoal{};        // the side's score has reached 1..5
    const std::string& consecutive2GoalsTeam() const { return consecutiveGoalsTeam[0]; }
    const std::string& consecutive3GoalsTeam() const { return consecutiveGoalsTeam[1]; }
    const std::string& consecutive4GoalsTeam() const { return consecutiveGoalsTeam[2]; }
    const std::string& consecutive5GoalsTeam() const { return consecutiveGoalsTeam[3]; }
  } streaks;

  /// One flag per panel while it is open, for the Back key's order, and the guards.
  struct Panels {
    bool tournamentOpenFlag = false, youcantrestartFlag = false, tournamentSureQuitFlag = false;
    bool clickLevelPanelFlag = false, dailyRewardOpenFlag = false, inSelectCountryOpenFlag = false;
    bool insufficientGoldOpenFlag = false, insufficientGoldFormOpenFlag = false, inFixtureOpenFlag = false;
    bool inClickGoldOpenFlag = false, inNeedCompleteAmateur = false, inNeedCompleteSenior = false;
    bool firstRegistertoMultiplayer = false, settingsOpenFlag = false, multiplayerOpenFlag = false;
    bool connectionErrorOpenFlag = false, joinRoomFlag = false, firstconnectionErrorOpenFlag = false;
    bool areyousureexitPanel = false, inMultiOppSearching = false, inBigLeaderBoardFlag = false;
    bool serverErrorOccurred = false, leaderBoardFullFlag = false, multiRematchRequestFlag = false;
    bool netProblemDetectFlag = false, cupsExplanationOpenFlag = false, cupsGoldOpenFlag = false;
    bool missionGoldOpenFlag = false, missionSuccessfulOpenFlag = false, missionUnsuccessfulOpenFlag = false;
    bool missionSkipOpenFlag = false, missionOpenFlag = false, missionSureQuitFlag = false;
    bool cupsOpenFlag = false, bagOpenFlag = false, redCostimizeEnable = false;
    bool matchSettingsEnable = false;  // StartAfterMatchSettings starts a match only while it is up
    bool worldCupOpenFlag = false, chooseTeamOpenFlag = false;  // the league's panel and its country choice
    // Guards.
    bool escapeButtonStatusEnabled = false, escCanClickable = false, quitFlag = false;
    bool dailyRewardcanClosable = false, canClaimGold = false;
    bool multiRematchSpamFlag = false, mpRoomEnterSpamFlag = false;
    bool playersUpdateReset = false;  // (`blueCostimizeEnable` is the MenuHost's)
  } panels;

  // Numbers set with the scene.
  float _timeScale = 1.4f;  // the soccer scene's normal game speed
  float currentBackButtonPositionX = 0, currentBackButtonShadowPositionX = 0;

  /// The scene's objects that the match drives, set with the scene.
  struct Objects {
    eng::Ref<eng::Object> _Top;  // the ball
    eng::Ref<eng::Object> GoalPanelObj, AutPanelObj, endgamePanel, ingamePanel, replayPanel;
    eng::Ref<eng::Label> golTextEndGame, xpTextEndGame;
    eng::Ref<eng::Object> missionEx, missionExLabel;
    eng::Ref<eng::Object> rainObj, snowObj, hitSmokeObj, takenObj, coinPrefab1, xpPrefab1;
    eng::Ref<eng::Object> cam1_, cam2_, cam3_, soundSources_;
    eng::Ref<eng::Object> MainMenuButtonsPanel_, OnlinePanel, settingsPanel, settingsButtonShadow,
        quitPanelObj;
    eng::Ref<eng::Object> insuffGoldinFormPanel;  // not enough gold, over the jersey screen
    eng::Ref<eng::Object> missionSuccessfullReturnMenu, missionUnsuccessfullReturnMenu, missionSurePanel;
    eng::Ref<eng::Object> dailyRewPanel, dailyRewPanelCanvas;
    // The online panels.
    eng::Ref<eng::Object> MuliplayerMenuPanel;        // the online multiplayer menu
    eng::Ref<eng::Object> ServerErrorOccurredObj;     // the server could not be understood
    eng::Ref<eng::Object> firstnetworkErrorPanelObj;  // no internet at the online start
    eng::Ref<eng::Object> firstRegisterScreenPanel;   // the register screen ("RegisterScreen")
    eng::Ref<eng::Object> leaderBoardFullPanel;       // the full leaderboard
    eng::Ref<eng::Object> replayOpenButtoninSetMenu, replayOpenButtonMainMenu;
    std::vector<eng::Ref<eng::Object>> controlButtons;  // kControlPanels, in that order
    std::vector<eng::Ref<eng::Object>> backButtons;
    std::vector<eng::Ref<eng::Label>> blueScoreStatusLabel, redScoreStatusLabel;
    std::vector<eng::Ref<eng::Object>> arrowIcons;  // 0-1 the red side, 2-3 the blue side
    std::vector<eng::Ref<eng::Object>> goldBarAnimsBaslangic, goldBarAnimsBitis;  // gold flight ends
    std::vector<eng::Ref<eng::Object>> dummiesForMPEnd, cflag_rows, inProgressTournament;
    // The room list, the opponent search, the online end and their panels.
    eng::Ref<eng::Object> joinRoomPanelObj, startingMultiplayerMatchObj, networkErrorPanelObj,
        areyousureexitPanelObj, MultiRematchRequestPanel, netProblemDetectedPanel, MultiEndGamePanel;
    eng::Ref<eng::Object> clickGoldPanel;   // the gold panel
    eng::Ref<eng::Object> clickLevelPanel;  // what the level bar means, opened by a touch on it
    /// The gold counters of the screens over the menu, kept current as the menu's.
    std::vector<eng::Ref<GoldAnimation>> goldCounters;
  } objects;
  std::vector<std::string> countriesIOC;
  eng::Curve easeCurveIn, easeCurveOut;

  /// The cups' screens and buttons, set with the scene: the chooser's three cup buttons, the flag
  /// picker, the messages of an entry and of a cup match, the fixture, and the buttons that show
  /// with the fixture after a cup match.
  struct Cups {
    eng::Ref<eng::Object> cup1, cup2, cup3;
    eng::Ref<eng::Object> countrypickPanel, tournamentSurePanel;
    eng::Ref<eng::Object> insuffPanel, youcantrestartPanel, needAmateurPanel, needSeniorPanel;
    eng::Ref<eng::Object> fixturPanel, fixCupSprite, fiksturbackButton;
    eng::Ref<eng::Object> fiksturStartbuttonMatch1, fiksturStartbuttonMatch2, getRewardButton;
    eng::Ref<eng::Label> champLabel, runnerupLabel, getRewardText;
    eng::Ref<eng::Label> getRewardText_afterEndTournament;           // a won final
    eng::Ref<eng::Label> getRewardText_afterEndTournamentSecLoss;    // a lost final
    eng::Ref<eng::Label> getRewardText_afterEndTournamentFirstLoss;  // a lost semi-final
    eng::Ref<eng::Object> startSecondMatchAfterFirstWininTournament, backMenuButtonAfterWin;
    eng::Ref<eng::Object> getRewardAfterFirstLoseinTournament, getRewardAfterSecondWininTournament,
        getRewardAfterSecondLoseinTournament;
    eng::Ref<eng::Label> afterrewCount1, afterrewCount2, afterrewCount3;
  } cups;

  // Set-up and kick-off.
  void matchSettingsInitialize();
  void newRound();
  void resetAllVariablesForStart();
  void playersReset();
  void nextRoundforRed();
  void nextRoundforBlue();
  void kickFlagFuncChanger();
  void kickFriendFlagFuncChanger();
  void fakeBotJumperAfterSingle();
  void topAktifles();
  void topPasifles();
  void Kale_InFunction() {}
  void Kale_OutFunction() {}
  void playersOut() {}

  // Goals, ball-outs and the end.
  eng::Sequence blueGoal_InFunction();
  eng::Sequence redGoal_InFunction();
  eng::Sequence blueAut_InFunction();
  eng::Sequence redAut_InFunction();
  void goalFlagChangerTrigger();
  void autFlagChangerTrigger();
  void blueWins_InFunction();
  void redWins_InFunction();
  void blueMissionWins_InFunction() {}
  void redMissionWins_InFunction() {}
  void watchGoal() {}
  void openReplay() {}

  // Pause, rematch and the way back.
  void stopFunction();
  void contiuneFunction();
  void rematchButtonFunction_InGame();
  void rematchButtonFunction_EndGame();
  void whoWins_OutFunction();
  void whoWins_OutFunctionforRematch();
  void returnMenuinGame();
  void resetAllVariablesForQuit();
  void returnMenu_inGameWidgetsOutFunction();
  void backButtonInFunction();
  void backButtonOutFunction();
  /// The In and Out operations of the ten control panels, by index.
  void controlPanelIn(int index);
  void controlPanelOut(int index);
  void allControlPanelsOut();
  void oneplayer_onebuttonIn() { controlPanelIn(0); }
  void twoplayers_onebuttonIn() { controlPanelIn(1); }
  void oneplayer_twobuttonsIn() { controlPanelIn(2); }
  void twoplayers_twobuttonsIn() { controlPanelIn(3); }
  void penaltyMode_oneButtonIn() { controlPanelIn(4); }
  void cpuvscpuIn() { controlPanelIn(9); }
  void multiplayer_red_onebuttonIn() { controlPanelIn(5); }
  void multiplayer_red_twobuttonsIn() { controlPanelIn(6); }
  void multiplayer_blue_onebuttonIn() { controlPanelIn(7); }
  void multiplayer_blue_twobuttonsIn() { controlPanelIn(8); }

  // The room list, the opponent search, the online match's end and their panels
  // (main_script_online).
  void openRoomsButtonIn();
  void openRoomsButtonOut();
  void openRoomsButtonOutMulti();
  void openStartMatchButtonIn();
  void openStartMatchButtonOut();
  void openBigLeaderBoardButtonIn();
  void openBigLeaderBoardButtonOut();
  void connectionErrorFirstIn();
  void connectionErrorFirstOut();
  void findMatchRoom1();
  void updateMultiPanel() {}
  void areyousureexitButtonIn();
  void areyousureexitButtonOut();
  void RematchRequestMenuIn();
  void RematchRequestMenuOut();
  void netProblemMenuIn();
  void netProblemMenuOut();
  /// The online match reached the threshold: 1 blue won, 0 red won.
  void MultiEnds_InFunction(int winnerTeam);
  void MultiGoNextMatch();
  void MultiEnds_OutFunction();
  /// The leave-match question's confirm: a forfeit while the match is in play.
  void quitInMultiplayerGame();
  /// The gold panel. Its close leads back to the cups or the missions screen when it was opened
  /// over one.
  void inGoldPanelOpen();
  void inGoldPanelClose();
  /// The gold panel over the missions screen.
  void missionInGoldPanelOpen();
  void missionInGoldPanelClose();
  /// The gold panel over the cups screen, whose podium and cups would show through it: they are
  /// hidden while it is open.
  void cupsInGoldPanelOpen();
  void cupsInGoldPanelClose();

  // The cups' entry and country (main_script_cups).
  void tournament_1() { enterCup(1); }
  void tournament_2() { enterCup(2); }
  void tournament_3() { enterCup(3); }
  /// The menu's in-progress markers and the chooser's cup buttons, from the stored cup.
  void tournamentCheck();
  /// The chooser's cup buttons: with no cup running all three, during cup n only cup n.
  void setCupButtons();
  void chooseCountryOpen();
  void chooseCountryClose();
  /// The pressed flag's name is the person's country; the three opponents are drawn.
  void pickCountry(eng::Object* c_ioc);
  /// The question before a cup match is left.
  void tournamentSureQuitOpen();
  void tournamentSureQuitClose();
  void tournamentSureQuitCloseLEAVEGAME();
  // The messages of an entry and of a cup match.
  void insuffGoldOpen() { showMessage(cups.insuffPanel, panels.insufficientGoldOpenFlag, true); }
  void insuffGoldClose() { showMessage(cups.insuffPanel, panels.insufficientGoldOpenFlag, false); }
  void amateurNeedOpen() { showMessage(cups.needAmateurPanel, panels.inNeedCompleteAmateur, true); }
  void amateurNeedClose() { showMessage(cups.needAmateurPanel, panels.inNeedCompleteAmateur, false); }
  void seniorNeedOpen() { showMessage(cups.needSeniorPanel, panels.inNeedCompleteSenior, true); }
  void seniorNeedClose() { showMessage(cups.needSeniorPanel, panels.inNeedCompleteSenior, false); }
  void youCantRestartOpen() { showMessage(cups.youcantrestartPanel, panels.youcantrestartFlag, true); }
  void youCantRestartClose() { showMessage(cups.youcantrestartPanel, panels.youcantrestartFlag, false); }
  void clickLevelPanelOpen() { showMessage(objects.clickLevelPanel, panels.clickLevelPanelFlag, true); }
  void clickLevelPanelClose() { showMessage(objects.clickLevelPanel, panels.clickLevelPanelFlag, false); }

  // The cups' fixture and results (main_script_fixture).
  /// Opens the fixture in the stored state of the cup. (Not the party menu's fixture.)
  void FixturStarting();
  void FixturOpen();
  void FixturClose();
  /// The fixture's back button: back to the cup chooser.
  void fixturBack();
  void fiksturbackbuttonOpen();
  void fiksturbackbuttonClose();
  /// Readies the semi-final (the final) and opens its jersey screen.
  void fiksturstartmatch1();
  void fiksturstartmatch2();
  /// The result handlers, named for the side that won in the older game's words: the first runs
  /// when the person (blue) won the cup match, the second when they lost it.
  void redWinsTournament_InFunction() { tournamentResult(true); }
  void blueWinsTournament_InFunction() { tournamentResult(false); }
  void startSecondMatchAfterFirstWin();
  /// The after-match way back to the menu; the cup waits.
  void backMenuafterWinGameButtonFunc();
  // The claims: the fixture's and the three after-match reward buttons.
  void getRewardClaimTournament();
  void getRewardAfterFirstLose();
  void getRewardAfterSecondWin();
  void getRewardAfterSecondLose();
  void returnMenuinGameAfterTournamentEnds();

  // The cameras.
  void CheckCam();
  void ChangeCam();

  // Start-up, settings, the per-frame step and the panels.
  void awake() override;
  void start() override;
  void update() override;
  /// Deactivates a panel 0.3 s (or `seconds`) after its fade-out began, unless it was opened again
  /// meanwhile (through panelActivate).
  void panelDeaktif(eng::Object* panel, float seconds = 0.3f);
  void panelDeaktif2(eng::Object* panel);
  /// Activates a panel and cancels its pending deactivation.
  void panelActivate(eng::Object* panel);

  // Gold and XP.
  /// Pays the gold at once (after 0.5 s) and flies `coins` coins; the two positions are not used:
  /// the coins fly the fixed paths.
  void GoldVer(int AltinMiktari, glm::vec3 ilkPozisyon, glm::vec3 sonPozisyon,
               int animasyondakiAltinGorselSayisi);
  /// Hands the XP to the level bar after 0.15 s and flies `sprites` XP sprites.
  void XpVer(float xpMiktari, glm::vec3 levelPozisyon, int animasyondakiXpGorselSayisi);

  // The settings switches.
  void musicToggleFunction();
  void effectToggleFunction();
  void replaysToggleFunction();
  void twoButtonsToggleFunction();
  void endlessToggleFunction();
  void requestVideoAdsFunc() {}
  /// The quit panel's cancel button.
  void quitBackFunction();
  void settingsMenuIn();
  void settingsMenuOut();
  /// The match-settings screen's back button: back to the jersey screen that led there.
  void backButtonforMatchStartPanel();
  /// Reopens the jersey screen of the set-up that `sira_customizePanel` names, if any.
  void reopenSetUp();

  // What the jersey panel, the level bar and the cups ask of the hub.
  void inInsuffGoldPanelOpen() override { insuffGold_formOpen(); }
  void CoinSpendingPlay() override;
  void ButtonClickPlay() override;
  bool cupsScreenOpen() const override { return panels.cupsOpenFlag; }
  /// A cup was enlarged on the cups screen: its explanation is open, and stays so.
  void raiseCupsExplanation() override;
  /// The claim closes the explanation as Back does, through the menu.
  void closeCupsExplanationModeScreen() override;
  void goldVerExternal(int gold) override;
  void xpVerExternal(float xp) override;
  void levelUpSoundInstant() override;
  void levelBonusSoundInstant() override;
  /// Not enough gold for a jersey: the message over the jersey screen, its figures parked.
  void insuffGold_formOpen();
  void insuffGold_formClose();
  /// Records the online end panel's figures' places after the jersey previews', so that the
  /// panels that park the figures put them all back; the start-up calls it.
  void recordFigurePlaces();

  // The missions' panels in a match.
  /// The success (or failure) panel's widgets slide into view and show the mission just played.
  void endmissionSucPanelDownMove();
  void endmissionUnsucPanelDownMove();
  void endmissionSucPanelUpMove();
  void endmissionUnsucPanelUpMove();
  /// The end panels' menu buttons, and Back once their panel is shown.
  void missionSuccessfullReturnMenuPanel();
  void missionUnsuccessfullReturnMenuPanel();
  /// The success panel's missions button: back to the missions screen.
  void EndMissionPanelSuccessfulMissionMode();
  /// The success panel's share button: its parts slide away; nothing is shared.
  void missionShare();
  void missionSureQuitOpen();
  void missionSureQuitClose();
  /// The leave button of the leave-the-mission question.
  void missionSureQuitCloseLEAVEGAME();
  /// The failure panel's rematch.
  void missionUnsuccesfulRematchButtonFunction_EndGame();
  /// Slides a mission end panel's five widgets into view or out of it, the header to `header`.
  void slideMissionPanel(bool success, bool in, glm::vec3 header);

  // The daily reward.
  void dailyRewPanelOpen();
  void dailyRewPanelClose();
  /// Started by the daily claim: pays the amount once and closes the panel 1.25 s later.
  eng::Sequence gainGoldAnimDailyRew(int amounth);

  // The online client's panels (main_script_server_panels).
  void MuliplayerMenuIn();
  void MuliplayerMenuOut();
  void serverErrorOccurredFirstIn();
  void serverErrorOccurredFirstOut();
  void firstconnectionErrorFirstIn();
  void firstconnectionErrorFirstOut();
  void firstRegisterOpen();
  /// Also lets Back quit again.
  void firstRegisterClose();
  /// Also asks the client for the player's own page.
  void leaderBoardFullMenuIn();
  void leaderBoardFullMenuOut();
  /// An online panel's open or close: its flag, the panel itself and the fade of the object named
  /// `faded` (the panel's visible part) over `seconds`; a close deactivates the panel afterwards.
  void showOnlinePanel(eng::Object* panel, bool& flag, std::string_view faded, float seconds, bool open);

  /// The hub of a soccer scene, or nullptr.
  static MainScript* of(const eng::Scene& scene);

 private:
  eng::Sequence kickOff(bool red);
  eng::Sequence showAdSoon();
  eng::Sequence CoShowTweenMotion1(int coin, int coins);
  eng::Sequence XpNum(float xp, int sprites);
  void flyReward(const eng::Object& prefab, float seconds);
  void showEndPanel(bool blue);
  /// The end panel's banners and buttons slide away and the game runs at its speed again.
  void endPanelAway();
  /// What a goal or ball-out routine does when the match it began in was left or started again
  /// meanwhile.
  void outlivedItsMatch(bool blue);
  void scaleTo(eng::Object& object, glm::vec3 to, float duration);
  /// A decided cup match: the fixture's result for the person's side.
  void tournamentResult(bool personWon);
  void enterCup(int n);
  /// A message panel's open (flag up, panel in over 0.3 s) or close.
  void showMessage(const eng::Ref<eng::Object>& panel, bool& flag, bool open);
  void showFlagsAndBracket();
  /// What a claim pays, from its label, and what follows it (the fixture alone closes, or the
  /// menu comes back after it).
  enum class AfterClaim { Fixture, Menu };
  /// Whether it paid.
  bool claim(const eng::Ref<eng::Label>& amount, AfterClaim then);
  eng::Sequence canClaimGoldStatusChanger();
  eng::Sequence succTourAfterLossSec();
  eng::Sequence succTourAfterWinFirst();
  eng::Sequence successendTournament(bool backToMenu);
  eng::Sequence showAfter(eng::Ref<eng::Object> button, float seconds);
  /// A flag's flight up its side of the bracket; `x` 0 stops at the semi-final, else it goes on
  /// to the final there.
  eng::Sequence flagMoveUp(int flag, float x);
  eng::Sequence flagMoveWin(int flag, float x);
  void moveFlag(int flag, glm::vec3 to, float duration);
  void stopFixtureSequences();
  void applySwitch(std::string_view sprite, bool on, bool tween);
  void setEffectSources(bool on);
  void setMusicSource(bool on);
  eng::Sequence fakeBotJumperAfterSingleNum();
  eng::Sequence idleWait(float seconds);
  eng::Sequence goalRoutine(bool blue);
  eng::Sequence autRoutine(bool blue);
  /// A goal's or a ball-out's banner: `banner` shown and faded in (its panel's name is `panel`),
  /// its child `child` showing `sprite` and growing to `scale`. Returns that child, for the hide.
  eng::Object* showBanner(eng::Object* banner, std::string_view panel, const char* child,
                          const std::string& sprite, glm::vec3 scale);
  /// The banner's child shrinks away, and the banner fades out and goes.
  void hideBanner(eng::Object* banner, std::string_view panel, eng::Object* child);
  eng::Sequence flagCooldown(bool& flag, float seconds);
  eng::Sequence deactivateLater(eng::Ref<eng::Object> panel, int opening, float seconds);
  eng::Sequence startInit();
  eng::Sequence missionAnimation();
  /// The panel of a mission's result is on screen: until then Back is held.
  bool missionPanelShown(bool success) const;
  /// Mission 9 or 10 is played: they count to 10 and 30 goals, past the match's usual end.
  bool longMissionPlayed() const;
  /// The end panel of a mission is left: its flag down, the panel gone, the match reset.
  void leaveMissionPanel(bool success);
  void returnMenuFromMissionPanel(bool success);
  void showMissionPanel(bool success);
  /// A message panel of the hub opened (or closed) with its flag and a 0.3 s fade.
  eng::Sequence quitFunction();
  void developerKeys();
  /// The Back key: the open panel's close, else pause and resume in a match, else the quit panel.
  void backChain();
  void setQuitCounter(const char* text);
  void nextRound(bool red);
  void restartComputer(float argument);
  void clearMatchState();
  void setScoreLabels(const std::vector<eng::Ref<eng::Label>>& labels, int score);
  void readSwitches();
  void setSpeed(float scale);
  void fadeNamed(std::string_view name, float alpha, float duration);
  void slideNamed(std::string_view name, glm::vec3 to, float duration, bool entering);
  void releaseBothKicks();
  void restoreControlPanel();
  void setTeamLabels(int setUp, bool rematchOfMission);
  void setCrowdSpeed(bool blue, float speed);
  /// The jersey screen's preview figures away from (true) or back at their places.
  void parkFigures(bool away);
  /// The gold panel fades out, its flag down and the figures back.
  void closeGoldPanel();
  void showGoldFormMessage(bool open);
  /// What the ball saw for the missions: whether a blue head touched it last.
  eng::Ref<MissionBallWatch> headers_;
  /// The network state is good; else the network-error panel opens.
  bool netGate();
  /// Bumped by every activation, so that a deactivation asked for earlier lapses.
  std::unordered_map<const eng::Object*, int> panelOpenings_;
};

}  // namespace game
