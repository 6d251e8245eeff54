#pragma once
// GameController: the shared state of one match, on the scene object "_Scene". It reads the
// hand-over from the menu (which game, which map, how many people), turns the absent colours into
// bots or hides them, counts 3-2-1-GO, runs the match timer and tests every frame whether the match
// is over. Other components find it by the object's name (gameControllerOf).
//
// Its state is grouped by concern, one .cpp per concern:
//   game_controller_setup.cpp  creation, start and the per-map set-up
//   game_controller_start.cpp  the countdown, its sounds, the theme loop, the tutorial reports
//   game_controller_timer.cpp  the match timer, the time-up banner and the per-frame end tests
//   game_controller_rewards.cpp gold and XP paid in a match, their fly-ins, the gold counters
//   game_controller_end.cpp    the end of the match: its roads, slow motion, the end panel
//   game_controller_end_panel.cpp  the end panel's pieces: sounds, names, sparkles, ads, words
//   game_controller_hud.cpp    name tags, taunts, fail and start markers, camera shakes, clicks
//   game_controller_pause.cpp  the pause panel, restart, leaving, the panels' delayed hiding
//   game_controller_video_offers.cpp  the confirmations before a rematch or triple-gold video
//   game_controller_round.cpp  the points of the twelve maps, the badges, the banner, the kick-off
//   game_controller_dress.cpp  the hats on the heads, once the first frame is over
//   game_controller_championship.cpp  a championship game's end and the next game of the series
//   game_controller_older.cpp  the older game types: their rounds and their own ends
//   game_controller_steal.cpp  the steal family's points
//   game_controller_reflex.cpp  the older reflex pool: its points and its two fish
//   game_controller_baskets.cpp  the older chicken boats' and basketball hoops' points
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "common/slots.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "match/camera_controller.h"
#include "ragdoll/rokav_controller.h"

namespace eng {
class FloatingText;
}

namespace game {

class StealController;
class ChickenController;
class MiniGamePlayer;
class ChampionshipInGameHandler;
namespace customization {
class inGameCustomization;
}

class GameController : public eng::Cloneable<GameController> {
 public:
  static constexpr std::string_view kObjectName = "_Scene";

  /// What the menu handed over, copied from the store at set-up.
  struct HandOver {
    std::string gameType;  // the scene name of the game
    std::string gameMap;   // the map variant; empty but for the first course
    int playerCount = 0;   // people sharing the device, 1 to 4
  } handOver;

  /// Chosen per scene; no operation writes them.
  struct SceneSettings {
    bool testMode = false;  // a start without the menu: the party board with one person
    bool _321Mode = false;  // the match opens with the countdown; off, it has no bots and no timer
    bool isThisGameContainsTimeEnd = false;  // the timer ends the match
    bool gameTrickOpen = false;              // the map's hint shows after the countdown
    float timeScale = 1.4f;
  } settings;

  /// Flags that the other components of the scene test.
  struct MatchFlags {
    bool isAI = false;          // one person against bots
    bool GAMESTARTED_ = false;  // set at GO, never cleared
    bool isTutorialOpen = true;
    bool gameController_GameOver = false;
    bool canClickBack = true;
    bool stoppedFlag = false;  // the pause panel is open
    bool rematchVideoOpenFlag = false, areyouSureReturnFlag = false, areYouSureVideoFlag = false;
  } flags;

  /// Multipliers of bot reaction waits by bot strength (easy, normal, hard); creation replaces the
  /// constructor's values, so readers only ever see 1.75, 1 and 0.05.
  struct BotFactors {
    float constBot_Easy_MultipleFactor = 1.5f;
    float constBot_Normal_MultipleFactor = 1;
    float constBot_Hard_MultipleFactor = 0.25f;
  } botFactors;

  /// The score of each slot (`_1Player_P1_Score` … `_1Player_P4_Score`), and the race win scores.
  struct Scores {
    std::array<int, 4> player{};
    int racingWinScore = 3;
    int monsterTrucksWinScore = 1;
    int motoCrossWinScore = 3;
  } scores;

  /// The countdown's pictures (widgets on these objects) and what shows after GO.
  struct Countdown {
    eng::Ref<eng::Object> StarterTimer, StarterTimer_, StarterTimer__;  // 3, 2, 1
    eng::Ref<eng::Object> StarterTimerGO, StarterShadow;
    float targetScale = 0.96f;  // what the popping pictures grow to
    std::array<eng::Ref<eng::Object>, 4> tutorialArrowIcons{}, tutorialTickIcons{};
    std::vector<eng::Ref<eng::Object>> startSparkles;
    eng::Ref<eng::Object> playerControlButtonsPanel;
    std::array<eng::Ref<eng::Object>, 2> controlButtons{};  // 0 the push race's, 1 everybody else's
  } countdown;

  /// The match timer, in steps of one real second (1.4 s of game time).
  struct MatchTimer {
    int gameTime = 90;                     // steps left; 30, 45, 60 and 90 have a ready-made first label
    eng::Ref<eng::Object> gameTimeObject;  // the label "gameTimer", found at GO
    /// The label's colours for 5, 4, 3, 2 and 1 steps left.
    std::array<glm::vec4, 5> colorInfoBars{{{208 / 255.f, 1, 0, 1},
                                            {1, 238 / 255.f, 0, 1},
                                            {1, 174 / 255.f, 0, 1},
                                            {1, 82 / 255.f, 0, 1},
                                            {1, 0, 0, 1}}};
  } timer;

  /// The names of the match's clips. Effects and the theme play as one-shots of the engine's
  /// sound, which outlive their scene object anyway.
  struct MatchSounds {
    std::string startTimer321 = "startTimer321", startTimerCd = "startTimerCd";
    std::string playStartUpwardsSound = "playStartUpwardsSound", cheerChimeSound = "cheerChimeSound";
    std::string startTimerHorn = "startTimerHorn", cheerSound = "cheerSound";
    std::string themeLoopSound = "themeLoopSound";
  } sounds;

  /// How the match ended, as the end routine was told. Only the first outcome counts.
  struct Outcome {
    std::string winner;  // a colour word or "Draw"; empty while the match runs
    int endCalls = 0;    // every call, the ignored ones too
  } outcome;

  /// Gold and XP paid in a match, and what shows them: the counters, the flying coins and stars,
  /// and the reward sounds (clip names).
  struct Rewards {
    /// The gold counters, each with a GoldAnimation; coins land beside the first one's parent.
    std::vector<eng::Ref<eng::Object>> goldTextObjects;
    eng::Ref<eng::Object> xpTextObject;  // "levelbar_Top", found at creation; XP flies to it
    eng::Ref<eng::Object> coinPrefab1;   // one flying coin, a sprite
    eng::Ref<eng::Object> xpPrefab1;     // one flying XP star, the object "xpPrefab1" found at creation
    std::string bigWinGoldSound = "bigWinGold", bigWinGoldSound2 = "bigWinGoldTriple";
    std::string levelBonusSound = "levelBonus", levelUpSound = "levelUp";
    /// Gold of coin fly-ins that have not stored it yet: a scene that ends first stores it then.
    int pendingGold = 0;
  } rewards;
  /// The end of the match: what it shows and how it sounds. The scene fills the objects.
  struct EndOfMatch {
    eng::Ref<eng::Object> endgamePanel;  // "EndGamePanel": active from the start, at alpha 0
    /// Lit one after another as the match ends.
    std::vector<eng::Ref<eng::Object>> thisMap_EndSparkles;
    /// How the banners and buttons slide in: past their places and back.
    eng::Curve easeCurveIn{{{0, 0}, {0.55f, 1.06f}, {0.8f, 0.985f}, {1, 1}}};
    std::string endGameSound = "endGameSound", endGameSound_1 = "endGameSound_1";
    std::string endGameSoundBasketball = "endGameSoundBasketball";
    /// The end words, replaced by the device language when the match starts.
    std::string _Wins = "Wins", _Draw = "Draw";
  } end;

  /// The texts and markers over the players. The scene places the markers; the texts are made here.
  struct Hud {
    /// Where the floating texts are made (a canvas object); empty, they are made at the top level.
    eng::Ref<eng::Object> canvas;
    /// 0-3 the fail sprites of Blue, Red, Green and Yellow, 4-7 their labels; the scene sets them
    /// disabled at alpha 1.
    std::array<eng::Ref<eng::Object>, 8> failIndicators{};
    /// Start-marker templates in colour order, placed where each copy must appear.
    std::array<eng::Ref<eng::Object>, 4> startIndicators{};
    std::string stunnedText = "Stunned", deadText = "Dead";  // the marker words
    eng::Ref<eng::Object> MainCam;
    float lastPlayerClick = 0;  // game time of the last bot-game click
    std::string gameClickSound = "gameClickSound";
  } hud;

  /// How the floating texts look; the scene may restyle them.
  struct HudLook {
    float fontSize = 34;
    glm::vec3 aboveAnchor{0, 3.0f, 0};  // from the rig's "HudText" to the text's middle, clear of the head
    float tauntRise = 0.8f;             // world units a taunt rises over its stay
    float fadeTime = 0.35f;             // after the stay
    glm::vec2 clearBands{104, 104};     // canvas units at the top and bottom where the HUD sits
    float nameLift = 0;                 // how far the name tags' colours go toward white, for dark maps
    glm::vec4 grey{0.5f, 0.5f, 0.5f, 1};
  } hudLook;

  /// The pause panel, the HUD's back buttons and the two panels that leaving and restarting open.
  /// The scene sets them; set-up finds the two panels by name.
  struct Pause {
    eng::Ref<eng::Object> ingamePanel;  // holds "InGamePanel" and its three buttons
    std::vector<eng::Ref<eng::Object>> backButtons;
    eng::Ref<eng::Object> areYouSureExit_TounamentPanel;  // ("tournament") the leave confirmation
    eng::Ref<eng::Object> rematchVideoPanel;              // "clickRematchVideoPanel", shown by alpha alone
    std::string clickSound = "buttonClick";
  } pause;

  /// The two confirmations that ask before a rewarded video: more rematches, triple gold. The
  /// scene sets them, hidden at alpha 0.
  struct VideoOffers {
    eng::Ref<eng::Object> areYouSureWatchAdsPanel_Rematch, areYouSureWatchAdsPanel_3x;
  } videoOffers;

  /// Panels waiting to be deactivated by `panelDeaktif`, each with the run that will do it.
  struct PendingHide {
    eng::Ref<eng::Object> panel;
    int run = 0;
  };
  struct PanelHiding {
    std::vector<PendingHide> pending;
    int lastRun = 0;
  } panelHiding;

  /// The score badges of the twelve maps and the scorer's banner.
  struct Round {
    /// ("objects") Labels of Blue, Red, Green and Yellow; each label's parent carries the badge.
    std::array<eng::Ref<eng::Object>, 4> sumoScoreUIObects{};
    eng::Ref<eng::Object> scoredInfoLabel;  // with the child label "scoredInfoLabelScoredText"
    bool scoredRightSide = false;           // the banner leaves to the right next time
    bool soccerGameCanGoal = true;          // the soccer ball may score; the kick-off sets it again
  } round;

  /// The older shooting range: each colour's points, which its targets add themselves.
  struct ShootingRange {
    std::array<int, 4> shootingRange_Score{};  // shootingRange1_Score … shootingRange4_Score
  } shootingRange;

  /// The moves of the pause buttons and the banner (in, and out of view).
  eng::Curve easeCurveIn{{{0, 0}, {0.7f, 1.06f}, {1, 1}}};
  eng::Curve easeCurveOut{{{0, 0}, {0.3f, -0.06f}, {1, 1}}};
  /// The older template soccer game, which no menu starts: the characters its ball kicks for.
  /// Its goal gate is the round's `soccerGameCanGoal`.
  struct TemplateSoccer {
    /// `Soccer_1C` .. `Soccer_4C`: the characters' objects by slot; their controllers come with
    /// that game.
    std::array<eng::Ref<eng::Object>, 4> Soccer_C{};
    float lastBallHit = 0, lastBallHitCollide = 0;  // game times of the ball's last two sounds
    std::string ballHitSound = "ballKickSoft", ballHitCollideSound = "ballPost";
  } templateSoccer;

  /// The match camera's follower; the end of the match points it at the winner.
  eng::Ref<CameraController> camController;

  /// What dresses the match's figures: the podium's jerseys (the hats have their own component on
  /// this object, which the start reaches by type).
  struct Dressing {
    eng::Ref<customization::inGameCustomization> IGCustomization;
  } dressing;

  /// A championship series: its scorer on this object and the scene its next game loads.
  struct Championship {
    eng::Ref<ChampionshipInGameHandler> CSH;
    std::string lastChampionshipGameSceneName;
  } championship;

  /// Blue_, Red_, Green_ and Yellow_, by slot.
  std::array<eng::Ref<RokavController>, 4> players{};
  /// The players' Steal objects, which drive the bots of the push-cars, run-away and knock-out
  /// maps; set with the scene.
  struct StealLinks {
    std::array<eng::Ref<StealController>, 4> Steal_C{};  // Steal_1C … Steal_4C, by slot
  } steal;
  /// The players' chicken trackers on the chicken and steal maps; set with the scene.
  struct ChickenLinks {
    std::array<eng::Ref<ChickenController>, 4> Chicken_C{};  // Chicken_1C … Chicken_4C, by slot
    bool chickenGameOver = false;                            // the chickens' own end; nothing sets it
  } chicken;
  /// The per-map object table: per-colour decorations and controls that set-up hides by index.
  std::vector<eng::Ref<eng::Object>> SumoObjects;

  /// The older game types that no menu starts, each in a scene of its own: the scene's four
  /// per-player controllers (whichever game it is: `Sumo_1C` … `Sumo_4C`, `KnockOut_1C` …), and
  /// the scores and round state of those games.
  struct Older {
    std::array<eng::Ref<MiniGamePlayer>, 4> slots{};
    std::array<int, 4> sumo_Score{};    // sumo1_Score … sumo4_Score: rounds won
    std::array<int, 4> soccer_Score{};  // soccer1_Score …: goals, Blue's and Red's only
    /// chicken1_Score …, basketball1_Score …: chickens delivered to each boat, baskets in each hoop.
    std::array<int, 4> chicken_Score{}, basketball_Score{};
    int sumoRoundCount = 0;
    bool sumoGameCanResetRoundFlag = true;  // clear while a sumo round's end runs
    std::array<int, 4> steal_Score{};       // steal1_Score …: the steal family's deliveries and points
    int seedCount = 0;                      // the garden's seed spots, counted at its start
  } older;
  /// The older reflex pool: each colour's points, their badges, and the good and the bad fish,
  /// of which at most one is up at a time.
  struct Reflex {
    std::array<int, 4> reflex_Score{};                           // reflex1_Score … reflex4_Score
    std::array<eng::Ref<eng::Object>, 4> reflexScoreUIObects{};  // labels; each parent is a badge
    eng::Ref<eng::Object> goodFish_, badFish_, goodFish_Model, badFish_Model;
    bool canFishSpawnable = true;             // a fish may rise
    bool canFishCatchable = false;            // the good fish is up
    bool canFishCatchable2 = false;           // the bad fish is up
    eng::TweenHandle Anim_1, Anim_2, Anim_3;  // the running fish's turn, rise and fall
  } reflex;
  /// The older top-down motocross: each colour's complete laps and their badges' labels.
  struct MotoCross {
    std::array<int, 4> motoCross_Score{};                        // motoCross1_Score … motoCross4_Score
    std::array<eng::Ref<eng::Object>, 4> racingScoreUIObects{};  // labels; each parent is a badge
  } motoCross;
  /// The older runner race: the camera that runs ahead of the runners, and the first colour into
  /// the win zone, which the runners write themselves.
  struct RunRace {
    eng::Ref<eng::Object> runCamera;
    eng::TweenHandle runCamTween;
    float runCamFloatTime = 10;  // the camera's travel of 1000 units, in seconds
    bool runGameInstaWin = false;
    std::string runGameInstaWinName;
  } run;
  /// The older types' game-over flags, one a game or family; their players and bots stop at it.
  struct OlderGameOver {
    bool warShipsGameOver = false, tankGameOver = false, combatGameOver = false, sumoGameOver = false;
    bool runAwayGameOver = false, knockOutGameOver = false, soccerGameOver = false, stealGameOver = false;
    bool basketballGameOver = false, runGameOver = false, pushCarsGameOver = false, reflexGameOver = false;
    bool racingGameOver = false, motoCrossGameOver = false, monsterTrucksGameOver = false;
  } gameOver;

  // The older game types (game_controller_older.cpp).
  /// The end of an older game type, by its game word ("sumo", "knockOut", "warShips" …): what the
  /// game has always called `sumoGameEnd`, `knockOutGameEnd` and so on, one row of a table each.
  /// As for the live maps, the first outcome is final.
  void olderGameEnd(std::string_view gameWord, std::string_view winner);
  /// Whether an older game's own flag is up, by its game word.
  bool olderGameOver(std::string_view gameWord) const;
  /// A sumo round won by a colour: its point, then, 0.75 s later, the match's end at three rounds
  /// or the next round. Reports while a round's end runs are dropped.
  void sumoGameRoundEnd(std::string_view Winner);
  /// A goal of the template soccer game (or the hockey rink) for Blue or Red: the point, then
  /// 1.5 s later the whistle, every character back at its start and the ball at the kick-off.
  /// Once the game is over, no ball scores.
  void soccerGameRound(std::string_view Winner);
  /// The start of the runner race: the present runners set off, and a second later the camera
  /// travels 1000 units along -x.
  void startRunGameInit();
  /// The runner race's winner, the one runner still running (of the colours that play), if any.
  void runGameRoundEnd();
  /// A monster truck over the finish, or a sawn derby car, by colour: nothing scores in either.
  void monsterTrucksGameRound(std::string_view /*Winner*/) {}
  /// A complete lap of a motocross bike: the colour's lap, its badge and its bike's point sounds,
  /// and the match's end when that colour alone has the win score. Once the game is over, no lap
  /// counts.
  void motoCrossGameRound(std::string_view Winner);
  /// A car's lap, park or delivery, by colour: nothing scores in the car games.
  void racingGameRound(std::string_view /*Winner*/) {}
  /// The template ball's touches and wall hits, each at most once in 0.1 s.
  void playBallHitSound();
  void playBallHitCollideSound();
  /// The multiplier of bot waits for the stored bot strength (1.75, 1 or 0.05).
  float botStrengthFactor() const;

  // The older chicken boats and basketball hoops (game_controller_baskets.cpp).
  /// A chicken delivered to a colour's boat, a ball shot in a colour's hoop: that colour's point,
  /// its badge and the scorer's sounds. Once the game is over, nothing more scores.
  void chickenGameRound(std::string_view Winner);
  void basketballGameRound(std::string_view Winner);

  // The steal family's points (game_controller_steal.cpp).
  /// A point of the steal family for a colour (a delivery, a balloon, a seed, the gift held):
  /// `stealGameRoundNum` at once. Once the family's game is over, no report counts.
  void stealGameRound(std::string_view Winner);
  /// The point: the colour's score and badge, its controller's point sound, a taunt and a buzz,
  /// then all four labels from the scores.
  eng::Sequence stealGameRoundNum(std::string Winner);
  /// A wrong meal served in the older restaurant, or an order that timed out: a point off that
  /// colour, its badge flashing green as a point's does, and the loser's own sound. Anywhere but
  /// the restaurant it does nothing.
  void restaurantGameRoundNeg(std::string_view Loser);

  // The older reflex pool (game_controller_reflex.cpp).
  /// A good fish struck by a colour: a point. A bad one: two points off, and the camera shakes.
  void reflexGameRoundPos(std::string_view colour);
  void reflexGameRoundNeg(std::string_view colour);
  /// Both fish down at once, and back under the water at the end of the frame.
  void resetFishes();
  /// The fish loop: a rise tried every 1.45 to 6.45 s until the reflex game is over. Nothing in
  /// the match starts it; the pool's glue does, at GO.
  eng::Sequence fishUpdate();
  /// One fish, the good or the bad at even odds, up out of the water and down again.
  eng::Sequence fishSpawn(std::string text);

  // Set-up (game_controller_setup.cpp).
  void awake() override;
  void start() override;
  void startInit();

  // The countdown (game_controller_start.cpp).
  void StartGame();
  void clickTutorialDone(std::string_view playerColor);
  void clickTutorialDead(std::string_view playerColor);
  void PlayStart321Full();
  void PlayStartUpwards();
  void PlayStartCheerChime();
  void PlayStartHorn();
  void PlayStartDc();
  void PlayStart321_();
  void PlayStartCheer();
  void PlayStartThemeLoop();
  void gameTrickRoutin();
  /// Offered to the older one-button types: 3 s on, shows the joystick layer
  /// ("VeskelJoystickCanvas") where the game's one-button key is 0. Every match start writes those
  /// keys 1, so it shows nothing in any flow that starts a match.
  void JoystickAlphaOpener();

  // The timer and the end tests (game_controller_timer.cpp).
  void update() override;
  void turnOffGameTimerCounter();
  void updateLeftTimeColor();
  void timerFadeOutFunc();

  // The end (game_controller_end.cpp, game_controller_end_panel.cpp).
  /// Ends the match with a colour word or "Draw". The first outcome is final, in every mode.
  /// Returns at once; the end goes on in timed sequences.
  void _GameController_GameEndFunction(std::string_view word);
  /// The end of one game of a championship series (game_controller_championship.cpp): the series
  /// table, the series' pay and count, then the scorer; games remain, the next follows.
  void championShipGameEnd(std::string_view Winner);
  void championShipGamePlayedCountHandler();
  /// A game id of the table (not the board) becomes the next scene and `gameType`; others change nothing.
  void checkAndSetChampionShipNextStage(int checkInt);
  /// The next game of the series loads 3.5 s from now; the scorer calls it while games remain.
  void championShipNextGameStartingExecuter();
  void championShipGameOverFlagHandler();
  /// A tournament match won by Blue is recorded for the fixture; any other outcome records nothing.
  void setCompletedTournamentGameMenuFlag(std::string_view Winner);
  /// Writes the winner's name into its banner's labels and hides "HUDText".
  void setWinnerName(std::string_view Winner);
  /// Shows an interstitial when the played-game count is even.
  void checkAdAvailable();
  void playEndGame();
  void playEndGameBasketball();
  /// The end words by the device language.
  void setChampionshipEndGameTextLanguges();
  /// The party's hand-back to the board, 5 s after the end panel.
  void partyModeContinue(std::string_view Winner);

  // Gold and XP (game_controller_rewards.cpp). "Ver" is "give": GoldVer(amount, first position,
  // last position, pictures, effect). Positions are local to "UI Root"; the start points are taken
  // but unused, as every sprite starts at its origin. `effectType` 0 plays the big win,
  // 3 the triple, any other value nothing.
  /// The end-of-match payout: 8 coins with the gold, the XP to the level bar, 8 stars after it.
  void endGameGoldAndXp(int gold, float xp);
  void GoldVer(int AltinMiktari, glm::vec3 ilkPozisyon, glm::vec3 sonPozisyon,
               int animasyondakiAltinGorselSayisi, int effectType);
  /// The level-up bonus: 8 coins to the gold counter, with the big win.
  void GoldVerExternal(int AltinMiktari);
  void XpVer(float XpMiktari, glm::vec3 ilkPozisyon, glm::vec3 sonPozisyon, int animasyondakiXpGorselSayisi,
             int effectType);
  /// The triple-gold video's reward: 50 gold in 18 coins, with the triple sound.
  void watchVideo3xGainGold();
  /// Every gold counter shows the stored gold, popping when it changed; called every frame.
  void goldBarLabelsRegularUpdate();
  void goldBarLabelsUpdate();  // the same without the pop
  void PlayGoldBigWin();
  void PlayGoldBigWin_3x();
  void levelBonusSoundInstant();
  void levelUpSoundInstant();
  /// Store the gold of fly-ins still waiting, so that a load or a quit loses none.
  void onDestroy() override;
  void onAppQuit() override;

  // Round scoring (game_controller_round.cpp). Reports from the goals, pens and cars of the twelve
  // maps; elsewhere they are ignored.
  void GameController_GameRound(std::string_view Winner);
  void GameController_GameRoundNeg(std::string_view Loser);
  void _scoredInfoUpdate(std::string_view scoredName);
  /// A range target was hit for a colour (game_controller_range.cpp): that colour's badge pops
  /// and the badges show the range's scores; the scores themselves are left as they are.
  void shootingRangeGameRound(std::string_view colour);

  // Pause, restart and leaving (game_controller_pause.cpp). The scene's buttons call these.
  void stopFunction();
  void contiuneFunction();  // ("continue")
  void backButtonOutFunction();
  void backButtonInFunction();
  void playerControlButtonsOut();
  void playerControlButtonsIn();
  /// One person spends a rematch, or is offered more for a video when none is left.
  void RestartRound();
  void externalRestartGame();
  void ReturnMenuFunction();
  void areyouSureReturnMenuinTournamentOpen();
  void z_areyouSureReturnMenuinTournamentClose();
  void z_areyouSureReturnMenuinTournamentYes();
  /// Fades in the offer of more rematches for a video, once.
  void rematchVideoPanelOpen();
  void rematchVideoPanelClose();

  // The video confirmations (game_controller_video_offers.cpp).
  /// Closes the rematch offer and asks whether to watch the video.
  void areYouSureWatchVideoOpen_Rematch();
  void areYouSureWatchVideoClose_Rematch();
  void areYouSureWatchVideoOpen_3x();
  void areYouSureWatchVideoClose_3x();
  /// ("deactivate the panel") Deactivates a panel 0.3 s of game time from now, once its fade-out
  /// is over, unless it is opened again before that (openingPanel).
  void panelDeaktif(eng::Object& panel);
  /// Cancels a pending panelDeaktif of this panel; every opening of a panel calls it.
  void openingPanel(const eng::Object& panel);
  void playClick();
  /// Loads the menu in the background and lets it in once it is ready; for the scene to start.
  void loadScene();

  // The HUD (game_controller_hud.cpp). Colour words other than the four do nothing.
  /// Name tags for the slots that the game type and the number of people tag, for the match.
  void createHudTexts(const std::string& name_1, const std::string& name_2, const std::string& name_3,
                      const std::string& name_4);
  /// A white taunt over a scorer for a second, if the colour plays on this game type.
  void createHudTextsHumiliate(std::string_view Winner, const std::string& humiliateText);
  /// The same in grey, on any game type.
  void createHudTextsHumiliateStunned(std::string_view Winner, const std::string& humiliateText);
  /// A text named `name` over `anchor` (`offset` above it) for `stay` seconds of game time, rising
  /// by `rise` meanwhile, then fading: the floating texts of the players, and the older
  /// restaurant's chefs' orders and verdicts. It keeps clear of the other floating texts.
  eng::FloatingText& floatText(std::string name, eng::Object& anchor, const std::string& text,
                               glm::vec4 colour, float stay, float rise, glm::vec3 offset);
  /// The marker words by the device language, written into the fail labels.
  void stunnedHudInfo();
  void deadHudInfo();
  /// Flashes the colour's fail marker from its current alpha to nothing.
  void failIndicatorPlayer(std::string_view playerColor);
  /// Hides the colour's fail marker and restores its alpha for the next flash.
  void resetFailIndicatorPlayer(std::string_view playerColor);
  /// Copies the start markers of the playing colours at their templates.
  void startIndicatorPlayer();
  void ShakeCam();
  void ShakeCamDirek();  // ("direct") a short, light shake
  void playGameClick();
  void playGameClick2(std::string_view playerColor);  // called on every press; does nothing

 private:
  void hideAbsentShadows(int people);
  void setUpMap(int people);
  void switchOnBots();
  void playEffect(const std::string& clip, float volume);
  void startTimerAtGo();
  void applyTimeOutRule();
  void testLastAlive();
  void testWinScores();
  void developerKeys();
  bool isAlive(Slot slot) const;
  void addFloatingText(Slot slot, const std::string& text, glm::vec4 colour, float stay, float rise);
  void shakeMainCam(float duration, float strength, int vibrato);

  eng::Sequence checkHatNum();
  eng::Sequence StartGameNum();
  eng::Sequence PlayStartThemeLoopNum();
  eng::Sequence gameTrickRoutinNum();
  eng::Sequence JoystickAlphaOpenerNum();
  eng::Sequence gameTimeNumerator();
  eng::Sequence floatingTextLife(eng::Ref<eng::Object> text, float stay);

  void greyOutRematchButton();
  void showBackButtons(bool shown);
  void fadeControlButtons(float to);
  void leaveToMenu(bool withInterstitial);
  eng::Sequence panelDeaktifNum(eng::Ref<eng::Object> panel, int run);
  void showVideoOffer(eng::Object* panel, bool shown);
  eng::Sequence loadSceneNum();

  void vibrate();
  void writeScoreLabels();
  eng::Sequence GameController_GameRoundNum(std::string Winner);
  eng::Sequence sumoGameRoundEndNum(std::string Winner);
  eng::Sequence soccerGameRoundNum(std::string Winner);
  eng::Sequence carryPointNum(std::array<int, 4> Older::*field, std::string Winner);
  eng::Sequence restaurantGameRoundNumNeg(std::string Loser);
  /// A steal-family score of a colour changed by `change`: its badge, its player's sound, a taunt
  /// (which shows on the live maps only), the buzz, and every badge rewritten.
  void stealScoreStep(std::string_view colour, int change, const std::string& taunt);
  eng::Sequence olderGameEndNum(std::string gameWord, std::string winner);
  eng::Sequence resetFishesNum();
  eng::Sequence startRunGameInitNum();
  eng::Sequence GameController_GameRoundLoseNum(std::string Loser);
  eng::Sequence _scoredInfoUpdateNum();
  void kickOffReset();
  struct FlyIn;
  eng::Sequence flyIn(FlyIn how);
  glm::vec3 goldTarget() const;
  glm::vec3 xpTarget() const;
  void launchFlyIn(const eng::Object& prefab, glm::vec3 end);
  void playRewardSound(int effectType);
  void storePendingGold();
  eng::Sequence CoShowTweenMotion1(int coin, glm::vec3 ilkPozisyon, glm::vec3 sonPozisyon, int count,
                                   int effectType);
  eng::Sequence CoShowTweenMotion2(int coin, glm::vec3 ilkPozisyon, glm::vec3 sonPozisyon, int count,
                                   int effectType);
  eng::Sequence CoShowTweenMotion3(float xp, glm::vec3 ilkPozisyon, glm::vec3 sonPozisyon, int count,
                                   int effectType);
  /// What an end pays and counts: everything on the plain road, nothing on the others.
  enum class EndRoad { Plain, Tournament };
  eng::Sequence _GameController_GameEndFunctionNum(std::string winner, EndRoad road);
  eng::Sequence championShipGameEndNum(std::string winner);
  eng::Sequence championShipNextGameStarting();
  eng::Sequence endSparklePlayNum();
  eng::Sequence partyModeContinueNum(std::string winner);
  void turnCameraToWinner(std::string_view winner);
  /// The banner (none when empty), the buttons and, on the plain road, the gold paid.
  void slideInEndPanel(const std::string& banner, EndRoad road);
  void countPlayedGame();
};

/// The match controller of a scene, on "_Scene"; null when the scene has none.
GameController* gameControllerOf(eng::Scene& scene);

}  // namespace game
