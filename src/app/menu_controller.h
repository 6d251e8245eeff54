#pragma once
// MenuController: the hub of the main menu, on the menu object "Scene". It writes the stored
// defaults at every start, brings the home screen into the stored state, opens the game lists,
// takes the chosen game and the number of people, and hands them over to the game's scene. Other
// menu components find it by the object's name (menuControllerOf).
//
// Its state is grouped by concern, one .cpp per concern:
//   menu_controller_startup.cpp    creation, start, the first-run defaults and the upgrade steps
//   menu_controller_panels.cpp     opening and closing a panel, and the hide after the fade
//   menu_controller_frame.cpp      the per-frame work: Back, quit, developer keys, shine circles
//   menu_controller_selection.cpp  the branches of the home screen, the tiles, the black fade
//   menu_controller_launch.cpp     the number of people, the customization step (also from the home
//                                  screen, with its hats tutorial), the two-device entry, the launch
//   menu_controller_widgets.cpp    the party die, the theme loop, the localized texts
//   menu_controller_settings.cpp   the settings panel: sound, vibration, bot strength, names
//   menu_controller_first_start.cpp  the first start's language, age and privacy panels
//   menu_controller_offers.cpp     rate-us, the other game's promotion, the ad removal, about
//   menu_controller_gold.cpp       the gold and XP fly-ins, the gold and level panels, the sounds
//   menu_controller_tournament.cpp the tournament's entry: its game, its panel, the flag picker
//   menu_controller_fixture.cpp    the tournament's fixture: its bracket, flags and prize
//   menu_controller_cups.cpp       the cups screen and the enlarged cup
//   menu_controller_party.cpp      the party panel, its start and the party's launch
//   menu_controller_shop.cpp       the match settings and map shops of the tank, sumo and combat games
//   menu_controller_rewards.cpp    the daily reward's panel, the video confirmations, the video bonuses
//   menu_controller_championship.cpp  the championship's panels, picks and first game
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/menu_host.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"

namespace eng {
class ScrollList;
}  // namespace eng

namespace game {

class ChampionshipMode;
class Level;
class Achievements;

class MenuController : public eng::Cloneable<MenuController>, public MenuHost {
 public:
  static constexpr std::string_view kObjectName = "Scene";

  /// Chosen with the scene.
  struct SceneSettings {
    bool testMarketMode = false;  // a test build: 50000 gold on the first run
    /// The name pools of bots 1 to 3 (Red, Green and Yellow when one person plays); each needs a name.
    std::vector<std::string> nameList_1{"Alex"}, nameList_2{"Angel"}, nameList_3{"George"};
  } settings;

  /// The last choice, copied from the store at start and kept in step with it.
  struct Choice {
    std::string gameType, gameMap;  // the scene name and the map variant (the count is the hub's)
    /// The scenes that a championship's or a tournament's next game loads.
    std::string lastChampionshipGameSceneName, lastTounamentGameSceneName;
  } choice;

  /// One flag per menu panel, true while it is open; Back and several per-frame rules read them.
  /// Every start clears them all, except `dailyRewardcanClosable`, which starts true.
  struct PanelFlags {
    bool gameSettingsOpenFlag = false, removeAdsPanelOpenFlag = false, inFixtureOpenFlag = false;
    bool inSelectCountryOpenFlag = false, tournamentModePanelOpenFlag = false, partyModePanelOpenFlag = false;
    bool tutorialHatsCustOpenFlag = false, adsDrovikFlag = false, rateUsOpenFlag = false;
    bool levelExpandedOpenFlag = false, championShipModeOpenFlag = false;
    bool championShipModeRandomGamesOpenFlag = false, championShipModeSelectableGamesOpenFlag = false;
    bool dailyRewardOpenFlag = false, cupsOpenFlag = false, cupsExplanationOpenFlag = false;
    bool selectAgeSetFlag = false, setPrivacyPolicyFlag = false;
    bool dailyRewardcanClosable = true;  // Back may close the daily reward (not while it pays)
    bool quitFlag = false;               // the quit countdown runs
    bool inClickGoldOpenFlag = false, inClickXpOpenFlag = false;
    bool areYouSureWatchAds = false, areYouSureWatchAds_daily = false, areYouSureWatchAds_timed = false;
    bool areYouSureWatchAds_level = false;
    bool inFirstLanguageOpenFlag = false, inInsuffGoldOpenFlag = false, inInsuffLevelOpenFlag = false;
    bool playerCountPanelOpenFlag = false;
    bool tankMatchSettingsPanelOpenFlag = false, sumoMatchSettingsPanelOpenFlag = false;
    bool combatMatchSettingsPanelOpenFlag = false, infoMatchSettingsOpenFlag = false;
    bool infoAboutGameFlag = false, tankMapSelectOpenFlag = false, combatMapSelectOpenFlag = false;
    bool inSpecificMenuUI = false;  // a reward window is shown
  } flags;

  /// The home screen and the game lists.
  struct Screens {
    eng::Ref<eng::Object> _homeUI_Root, _mainMenuUI_Root;
    eng::Ref<eng::Object> _1playerGamesScrollList, _234playersGamesScrollList;
    eng::Ref<eng::Object> blackFadeEffect2;  // the second fade overlay; rests at alpha 1
    float blackFadeEffectTime = 0.25f;       // T of the black fade
    bool canChangeMenu = true;               // false while a black fade runs
    bool canClickResetGames = false;         // back-to-list is allowed
    eng::Ref<eng::Object> DailyRewardOpenButton, STARTMATCH_MiniGamesSingle;
    eng::Ref<eng::Object> championShipUIButtonObj, tournamentModeButton, removeAdsUIButton;
    eng::Ref<eng::Object> STARTMATCH_MiniGamesMulti, STARTMATCH_MiniGamesMultiSoon;
    std::vector<eng::Ref<eng::Object>> gameInfoLabels;  // the first belongs to the first course
    eng::Ref<eng::Object> timedRewardsUIClaimButton;
    std::vector<eng::Ref<eng::Object>> homeSelectButtons;  // hidden while the daily reward is open
    /// The game lists' scroll: 0 shows their start, with the hints of a pick mode; 0.135 is where
    /// they rest.
    eng::Ref<eng::ScrollList> mainGamesScrollBar_;
    static constexpr float kListStart = 0, kListRest = 0.135f;
    eng::TweenHandle tweenScrollBar;
    float tweenScrollBartime = 0.5f;
  } screens;

  /// The tournament: its hints on the game list, the panel of its three levels, the flag picker
  /// and the fixture. Its button is `screens.tournamentModeButton`; the championship's button
  /// on the game list is `screens.championShipUIButtonObj`.
  struct TournamentScreens {
    eng::Ref<eng::Object> tournamentMode_CancelButton, tournamentMode_SelectAGamesText;
    eng::Ref<eng::Object> tournamentMode_SelectAGamesText2;
    eng::Ref<eng::Object> tournamentModePanel, tournamentModeCurrentGameName, countrypickPanel;
    eng::Ref<eng::Object> fixturPanel, getRewardButton, fiksturStartbuttonMatch1, fiksturStartbuttonMatch2;
    /// The bracket's flags: 0 the player, 1 to 3 the opponents; each moves within its own parent.
    std::array<eng::Ref<eng::Object>, 4> cflag_rows{};
    eng::Ref<eng::Label> tounamentChampLabel, tounamentRunnerupLabel;
    eng::Ref<eng::Label> getRewardText;  // a bare number: the prize that the claim pays
    eng::Ref<eng::Label> getRewardText_afterEndTournamentFirstLoss, getRewardText_afterEndTournamentSecLoss;
    eng::Ref<eng::Label> getRewardText_afterEndTournament;
    /// The fixture's result notes, hidden as it opens and shown with the button they lead to.
    eng::Ref<eng::Object> startSecondMatchAfterFirstWininTournament, getRewardAfterFirstLoseinTournament;
    eng::Ref<eng::Object> getRewardAfterSecondWininTournament, getRewardAfterSecondLoseinTournament;
    /// The in-progress markers of tournaments 1 to 3, and the one on the tournament button.
    std::array<eng::Ref<eng::Object>, 4> inProgressTournament{};
    eng::Ref<eng::Object> menuRunRunnerObj;  // the little runner along the fixture's foot
  } tournament;

  /// The number-of-people panel.
  struct PlayerCountPanel {
    eng::Ref<eng::Object> PlayerCountPanel;
    std::array<eng::Ref<eng::Object>, 4> PlayerCountButtons{};  // at count - 1
    std::vector<eng::Ref<eng::Object>> PlayerCountGameObjects_Players;
    eng::Ref<eng::Object> selectPlayer_1Button, selectPlayer_1Coming;
  } countPanel;

  /// Where the menu meets a jersey or hat panel (jerseys 0, hats 1 to 3). The panels are
  /// components of their own on this object; useCustomizationPanels fills these from them.
  struct CustomizationPanel {
    eng::Ref<eng::Object> customizeMainPanelObj;
    std::function<void(const std::string&)> setStartStatus;  // the panel's `currentStartStatus`
    std::function<void()> openCustomize, closeCustomize, closeCustomizeStartGame;
    std::function<void()> formakontrol;  // commits what is browsed, puts back what is locked
  };
  std::array<CustomizationPanel, 4> customization{};

  /// The quit countdown's panel ("quitPanel", its label "quittimercounter").
  eng::Ref<eng::Object> quitPanelObj;

  /// The two decorative circles that turn and pulse behind the title.
  struct ShineCircles {
    eng::Ref<eng::Object> shineCircle, shineCircle2;
    float degree = 0;
    int count = 0;
    bool isGrowing = true, isScaling = false;
  } shine;

  /// The party button's die, the menu's particles, the theme and the localized texts.
  struct Widgets {
    std::array<eng::Ref<eng::Object>, 6> partyModeDices_6{};  // the faces, 1 first
    std::vector<eng::Ref<eng::Object>> homeMenuParticles, insideMenuParticles;
    eng::Ref<eng::Object> _mainCam;  // with a child "themeLoop" that holds an audio source
    std::string _mainTheme = "menuLoop";
    bool startWaiterForTheme = true;  // the first pass waits before the tune starts
    std::vector<eng::Ref<eng::Object>> localizeTexts;
    eng::TweenHandle Tween_Tanks_1, Tween_Sumos_1, LightSet_1;  // nothing in the menu fills these
  } widgets;

  /// The settings panel (the object "SettingsPanel"). The eleven bot-strength marks have fixed
  /// roles by index: 0-2 the ticks of the easy, normal and hard buttons (their parents are the
  /// buttons, tinted green when chosen), 3-5 a second set of the three, 6 and 7 a third set of
  /// easy and normal, 8 a mark shown for hard only, 9 and 10 the bot-strength buttons of the
  /// jersey and hat panels.
  struct GameSettings {
    eng::Ref<eng::Object> settingsPanel;
    std::array<eng::Ref<eng::Object>, 2> hapticStatusTicks{};  // the on button's tick, the off button's
    std::array<eng::Ref<eng::Object>, 11> botStatusTicks{};
    /// "Player1_Username" … "Bot4_Username", each with its field at "Bar/Input Area".
    std::vector<eng::Ref<eng::Object>> nameRows;
  } gameSettings;

  /// The first start's chain: language, then age, then privacy consent.
  struct FirstStart {
    eng::Ref<eng::Object> inFirstLanguagePanel, selectAgeSetPanel, setPrivacyPolicyPanel;
    int ageMonth = 0, ageDay = 0, ageYear = 0;  // 0 until its increase is pressed
    eng::Ref<eng::Object> monthTextGameobject, dayTextGameobject, yearTextGameobject;
    eng::Ref<eng::Object> AgeSettingsConfirmButton, privacyPolicyConfirmButton;
    eng::Ref<eng::Object> privacyPolicyCheckbox;  // also found by its name
  } firstStart;

  /// The panels that ask or offer something: rate-us, the maker's other game ("Drovik"), ads
  /// removed for gold, and about the game. The remove-ads button is the home screen's.
  struct Offers {
    eng::Ref<eng::Object> rateUsPanel, drovik_Ads, removeAdsPanel, infoAboutGamePanel;
  } offers;

  /// Gold and XP in the menu: the counters, the flying coins and stars, and the panels behind them.
  struct Economy {
    /// Each carries a GoldAnimation; coins land on the parent of the second.
    std::vector<eng::Ref<eng::Object>> goldTextObjects;
    /// Stars land on the parent of the first.
    std::vector<eng::Ref<eng::Object>> xpTextObjects;
    eng::Ref<eng::Object> coinPrefab1, xpPrefab1;
    eng::Ref<eng::Object> Particle_Confetti_DailyRewClaimed;  // copied, active, for each reward
    eng::Ref<Level> levelSystem;
    eng::Ref<eng::Object> clickGoldPanel, clickInsuffGoldPanel, clickXpPanel, clickInsuffLevelPanel;
    eng::Ref<eng::Object> levelExpandedPanel;
    /// The level-details labels: 0 and 1 the level, 4 what the next level-up pays.
    std::vector<eng::Ref<eng::Object>> levelExpandedObjs;
    float lastButtonClick = 0;  // game time of the last click sound
    /// Gold on its way to the store; paid at once if the menu ends first.
    int pendingGold = 0;
  } economy;

  /// The cups screen and the panel of an enlarged cup.
  struct Cups {
    eng::Ref<eng::Object> cupsPanelUpdated, cupsInformationUpdated;
    eng::Ref<Achievements> achievements;
  } cups;
  /// The daily reward's panel around the reward window, and the four confirmations before a video.
  struct RewardPanels {
    eng::Ref<eng::Object> dailyRewPanel;
    eng::Ref<eng::Object> dailyRewPanelCanvas;  // the daily window; its Panel is faded and switched
    eng::Ref<eng::Object> dailyRewUiClickButton, fakeShadDailyNMulti;
    eng::Ref<eng::Object> dailyrewLabelAmounthtext1, dailyrewLabelAmounthtext2;  // text and shadow
    eng::Ref<eng::Object> areYouSureWatchAdsPanel, areYouSureWatchAdsPanel_daily;
    eng::Ref<eng::Object> areYouSureWatchAdsPanel_level, areYouSureWatchAdsPanel_timed;
  } rewardPanels;

  /// The menu's sound effects, by clip name.
  struct Sounds {
    std::string buttonClickSound = "buttonClick", buttonBuySound = "buttonBuy", swooshSound = "swoosh";
    std::string bigWinGoldSound = "bigWinGold", Coin_spending = "goldCoin", newCupOpens = "newCupOpens";
    std::string levelUpSound = "levelUp", levelBonusSound = "levelBonus", popBurstSound = "popBurst";
  } sounds;

  /// The match settings and the map shops of the tank, sumo and combat games, and the store's price
  /// labels. The slider holders and category buttons are found by their names at start.
  struct MatchShop {
    eng::Ref<eng::Object> tankMatchSettingsPanel, sumoMatchSettingsPanel, combatMatchSettingsPanel;
    eng::Ref<eng::Object> infoMatchSettingsPanel, tankMapSelectPanel, combatMapSelectPanel;
    /// The lock marks of the categories, in category order.
    std::vector<eng::Ref<eng::Object>> tankSettings_LockObjects, sumoSettings_LockObjects,
        combatSettings_LockObjects;
    /// Element k is map k+1; each has a child "selectedSprite".
    std::vector<eng::Ref<eng::Object>> tankMapButtons, combatMapButtons;
    /// Element k covers map k+2.
    std::vector<eng::Ref<eng::Object>> tankMapLockButtons, combatMapLockButtons;
    /// Element k is the price of map k+1, for both games.
    std::vector<int> tankMapGoldList{0, 500, 1000, 1500, 2500, 4000};
    /// The price labels of the four gold packs (each with a child "buyTextShad"), and of the ad removal.
    std::array<eng::Ref<eng::Object>, 4> coinsPriceObjs{};
    eng::Ref<eng::Object> removeAdsPriceObj;
    /// Found at start: per game, per category, the four slot holders; and the category buttons.
    std::array<std::vector<std::array<eng::Ref<eng::Object>, 4>>, 3> holders{};
    std::array<std::vector<eng::Ref<eng::Object>>, 3> categoryButtons{};
  } shop;
  /// The championship's panels and the controls shown while its five games are picked.
  struct ChampionshipPanels {
    eng::Ref<eng::Object> championShipModePanel, championShipRandomGamesModePanel;
    eng::Ref<eng::Object> championShipSelectableGamesModePanel;
    eng::Ref<eng::Object> championShipModeButton;  // on the game list
    eng::Ref<eng::Object> championShipMode_ResetGamesButton, championShipMode_SelectableCancelButton;
    eng::Ref<eng::Object> championShipMode_SelectableSelectGamesText,
        championShipMode_SelectableSelectGamesText2;
    /// The 21 tiles: the nine courses (positions 0 to 8), then the twelve games.
    std::vector<eng::Ref<eng::Object>> championshipPlayableGamesList;
    /// The reset and cancel controls and both hints, shown only while the games are picked.
    void showPickingControls(bool shown) const;
  } championshipPanels;

  /// The hats tutorial that the first customization from the home screen shows: its panel and its
  /// four slides.
  struct HatsTutorial {
    eng::Ref<eng::Object> tutorialHatsPanel;
    std::array<eng::Ref<eng::Object>, 4> tutorialHatsPanelHats{};
  } hatsTutorial;

  /// The party: its panel, and the party button of the game lists.
  struct PartyEntry {
    eng::Ref<eng::Object> partyModePanel, partyModeButton;
  } party;

  // Start-up (menu_controller_startup.cpp).
  void awake() override;
  void start() override;
  void startInit();

  // Panels (menu_controller_panels.cpp).
  /// Activates the panel, cancels a pending hide and fades it in.
  void openPanel(eng::Object* panel, float fade);
  /// Fades the panel out and hides it 0.3 s later, unless it is opened again in between.
  void closePanel(eng::Object* panel, float fade);
  void panelDeaktif(const eng::Ref<eng::Object>& panel);
  void fadeTo(eng::Object* object, float alpha, float duration);

  // Every frame (menu_controller_frame.cpp).
  void update() override;
  void fixedUpdate() override;
  void quitBackFunction();
  void testModeXpGoldHandler();

  // The game selection (menu_controller_selection.cpp).
  void homeMenu_1PlayerGo();
  void homeMenu_234PlayersGo();
  void _ReturnMenuMenuHomeButton();
  void selectGame(const eng::Object* tile);
  void updateLocalGameMapSets();
  void checkAndSetChampionShipNextStage(int id);
  void resetSelectGame();
  void blackFadeEffect();
  /// Scrolls the game lists to `target` (0 their start, 0.135 their rest) in `tweenScrollBartime`.
  void scrollGameList(float target);

  // The number of people and the launch (menu_controller_launch.cpp).
  void startGameFULL();
  void PlayerCountPanelClose();
  void SelectPlayerCount(std::string_view count);
  void UpdatePlayerCount(std::string_view count);
  void selectPlayer_1ButtonDisable();
  void spcToCustNumExecute_1();
  void spcToCustNumExecute_2();
  void spcToCustNumExecute_3();
  void spcToCustNumExecute_4();
  /// The home screen's customization: the hats tutorial the first time, the jersey panel after.
  void spcToCustNumExecute();
  void tutorialHatsCustPanelIn();
  void tutorialHatsCustPanelOut();
  /// The entry for two devices. Nothing leads to it: it sets `isMultiplayer_` 1, which leaves every
  /// local match without its sticks.
  void startGameMultiFULL();
  void hmmStartMultiplayerStage_1() { openMultiUI(); }
  void openMultiUI();
  void closeMultiUI();
  void backMultiplayer_1() {}
  void startMultiplayer_LastStage() {}
  void startGameFULL3();
  void startGameFULL2();
  /// The customization panel of the stored type closes; any other type closes nothing.
  void closeCustomizeOfType();

  // The tournament's entry (menu_controller_tournament.cpp).
  void startTournament();
  void tournamentModePanelIn();
  void tournamentModePanelOut();
  void tournamentModePanelOut2();
  void cancelTournamentMode();
  void tournamentAccepted();
  void chooseCountryOpen();
  void chooseCountryClose();
  /// By the pressed flag's object name.
  void pickCountry(const eng::Object* flag);
  void startTournament2();
  void startTournament3();

  // The tournament's fixture (menu_controller_fixture.cpp).
  void FixturStarting();
  void fixtureAfterCustomize() override { FixturStarting(); }
  void FixturOpen();
  void FixturClose();
  // The championship's start (menu_controller_championship.cpp).
  void championShipPanelOpen();
  void championShipClose();
  /// Closes the panel and clears the championship's set-up.
  void championShipClose2();
  void championShipRandomGamesPanelOpen();
  void championShipSelectableGamesPanelOpen();
  /// The count step of the random and of the picked series.
  void startGameFULLChampionship();
  void startGameFULLChampionship2();
  /// Marks a tile with its pick number, and unmarks it.
  void openSelectedGameAnimation(eng::Object* tile, int number);
  void closeSelectedGameAnimation(eng::Object* tile);
  /// A tile pressed while the five games of a series are picked: picks or unpicks it.
  void pickChampionshipGame(eng::Object& tile, int id);
  /// Clears the picks; the picking goes on.
  void resetSelectableCsMode();
  /// Leaves the picking and clears the championship.
  void cancelSelectableCsMode();
  /// Loads the series' first game.
  void championShipSceneLoad_StartStage();
  void homeMenu_BattleRoyaleGo();

  // The hub of the jersey and hat panels (menu_controller_wardrobe.cpp).
  /// Points `customization` at the jersey and hat panels on this object; types without one stay empty.
  void useCustomizationPanels();
  /// The panels' type buttons: 0 jerseys, 1 hats.
  void chooseCustomizationType(int type);
  /// Every open customization panel keeps what is browsed on it (its `formakontrol`); the launches
  /// that commit nothing of their own call this first, so that the item just chosen is worn.
  void formakontrolOpenPanels();
  void PlayerCountPanelOpen() override;

  // The party (menu_controller_party.cpp).
  /// The home screen's party button: the party panel, for the games for two to four.
  void homeMenu_homeParty_234Go();
  void partyModePanelIn();
  void partyModePanelOut();
  void preStartPartyMode();

  // The settings panel (menu_controller_settings.cpp).
  void SettingsMenuIn();
  void SettingsMenuOut();
  /// Two more buttons that lead to the settings, in the jersey and hat panels.
  void botDiffucultyText_C_1() { SettingsMenuIn(); }
  void botDiffucultyText_C_2() { SettingsMenuIn(); }
  void effectToggleFunction();
  /// By the clicked object's name: "onText" or "offText".
  void changeHapticModeStatus(const eng::Object* clicked);
  void checkHapticModeStatus();
  /// By the clicked object's name: "easyText", "normalText" or "hardText" (from level 8).
  void changeBotModeStatus(const eng::Object* clicked);
  void checkBotModeStatus();
  void checkBotModeStatus_2() override;
  /// Stores the typed text of one name row, chosen by the row's object name.
  void saveLocalUsername(const eng::Object* row);
  void setBotNames_onePlayerGames();
  /// Writes the stored names into the rows' fields.
  void showLocalUsernames();

  // Widgets (menu_controller_widgets.cpp).
  void PlayStartThemeLoop() {}  // the loop is started by its sequence's name
  void startThemeLoop();
  void updateLocalizeTexts();
  void killTweens();
  void disableNavigateButton(eng::Object*) {}
  void enableNavigateButton(eng::Object*) {}

  // The first start (menu_controller_first_start.cpp).
  void inFirstLanguageOpen();
  void inFirstLanguageClose();
  void monthIncrease();
  void monthDecrease();
  void dayIncrease();
  void dayDecrease();
  void yearIncrease();
  void yearDecrease();
  void selectAgeSetOpen();
  void selectAgeSetClose();
  void selectAgeBack();
  void setPrivacyPolicyPanelOpen();
  void setPrivacyPolicyPanelClose();
  void selectPrivacyBack();
  void clickPrivacyPolicyPage();

  // Rate-us, promotion, ad removal and about (menu_controller_offers.cpp).
  void rateUsPanelOpen();
  void rateUsPanelRate();
  void rateUsPanelOutLater();
  void rateUsPanelOutNever();
  void adsDrovikPanelIn() {}  // nothing shows the promotion
  void adsDrovikPanelOut_NoThanks();
  void adsDrovikPanelOut_Download();
  void removeAdsPanelIn();
  void removeAdsPanelOut();
  void buyNoAds();
  void infoAboutGamePanelOpen(eng::Object* ignored = nullptr);
  void infoAboutGamePanelClose();

  // Gold, XP, their panels and the sounds (menu_controller_gold.cpp). "Ver" is "give".
  void goldVerExternal(int Gold) override;
  void GoldVer(int AltinMiktari, glm::vec3 ilkPozisyon, glm::vec3 sonPozisyon,
               int animasyondakiAltinGorselSayisi, int effectType);
  void xpVerExternal(float Xp) override;
  void Particle_Confetti_DailyRewClaimedInstantiate();
  void goldBarLabelsRegularUpdate();
  void goldBarLabelsUpdate();
  void inGoldPanelOpen();
  void inGoldPanelClose();
  void inInsuffGoldPanelOpen() override;
  void inInsuffGoldPanelClose();
  void inInsuffLevelPanelOpen() override;
  void inXpPanelOpen();
  void inXpPanelClose();
  void inInsuffLevelPanelClose();
  void levelExpandedPanelOpen();
  void levelExpandedPanelClose();
  void levelExpandedPanelUpdateScreen();
  void ButtonClickPlay() override;
  void ButtonBuyPlay();
  void CoinSpendingPlay() override;
  void newCupOpenPlayInstant();
  void newCupOpenPlayDelayed() override;
  void levelUpSoundInstant() override;
  void levelBonusSoundInstant() override;
  void popBurstSoundInstant();
  void SwooshSoundPlay();
  void PlayGoldBigWin();
  /// The coins and confetti of gold that is stored already (a purchase): they only show it.
  void goldArrivedExternal(int Gold);
  void onDestroy() override;
  void onAppQuit() override;

  // The cups screen (menu_controller_cups.cpp).
  void playerCupsMode();
  void closeCupsModeScreen();
  void closeCupsExplanationModeScreen() override;
  bool cupsScreenOpen() const override { return flags.cupsOpenFlag; }
  void raiseCupsExplanation() override { flags.cupsExplanationOpenFlag = true; }
  // The match settings and map shops (menu_controller_shop.cpp).
  void TankMatchSettingsPanelOpen();
  void TankMatchSettingsPanelClose();
  void SumoMatchSettingsPanelOpen();
  void SumoMatchSettingsPanelClose();
  void CombatMatchSettingsPanelOpen();
  void CombatMatchSettingsPanelClose();
  void infoMatchSettingsPanelOpen();
  void infoMatchSettingsPanelClose();
  void UpdateTankMatchSettings(std::string_view Count);
  void UpdateSumoMatchSettings(std::string_view Count);
  void UpdateCombatMatchSettings(std::string_view Count);
  void setSaveTankSpeed(eng::Object* obj, float Val);
  void setSaveTankRotate(eng::Object* obj, float Val);
  void setSaveTankSize(eng::Object* obj, float Val);
  void setSaveTankReloadTime(eng::Object* obj, float Val);
  void setSaveSumoSpeed(eng::Object* obj, float Val);
  void setSaveSumoRotate(eng::Object* obj, float Val);
  void setSaveSumoSize(eng::Object* obj, float Val);
  void setSaveCombatSpeed(eng::Object* obj, float Val);
  void setSaveCombatRotate(eng::Object* obj, float Val);
  void setSaveCombatSize(eng::Object* obj, float Val);
  void setSaveCombatReloadTime(eng::Object* obj, float Val);
  void SetGameSettingsLabel(eng::Object* obj, float Val);
  void resetTankGameSettings();
  void resetSumoGameSettings() {}  // there is no reset for sumo
  void buyTankGameSettings(std::string_view SettingsId);
  void buySumoGameSettings(std::string_view SettingsId);
  void buyCombatGameSettings(std::string_view SettingsId);
  void tankMapPanelOpen();
  void tankMapPanelClose();
  void combatMapPanelOpen();
  void combatMapPanelClose();
  void SelectTankMap(std::string_view Count);
  void SelectCombatMap(std::string_view Count);
  void UpdateTankMapPanel(std::string_view Count);
  void UpdateCombatMapPanel(std::string_view Count);
  void buyTankGameMaps(std::string_view Map_id);
  void buyCombatGameMaps(std::string_view Map_id);
  /// Pays `val` and answers true, or opens the gold panel and answers false.
  bool checkPrice(int val);
  /// As checkPrice, from level `levelVal` on; below it the level-too-low panel answers false.
  bool checkLevel(int levelVal, int priceVal);
  // The daily reward's panel, the video confirmations and their bonuses (menu_controller_rewards.cpp).
  void dailyRewPanelOpen();
  void dailyRewPanelClose();
  void dailyAc();
  void closeDailyFull();
  /// Shows and pays a claimed daily amount, then closes the panel.
  void claimclaim(int GoldAmounth);
  void areYouSureWatchVideoOpen();
  void areYouSureWatchVideoClose();
  void areYouSureWatchVideoOpen_daily();
  void areYouSureWatchVideoClose_daily();
  void areYouSureWatchVideoOpen_timed();
  void areYouSureWatchVideoClose_timed();
  void areYouSureWatchVideoOpen_level();
  void areYouSureWatchVideoClose_level();
  void gainGoldWithRewardedClaim();
  void gainGoldWithDailyReward2xAd();
  /// Three times the last timed claim.
  void gainGoldWithTimedReward2xAd();

 private:
  void firstRun();
  void upgradeSteps();
  void launch(bool withParty);
  void partyLaunch();
  /// The level-too-low panel, reading "LEVEL n".
  void showLevelTooLow(int level);
  /// A tile's choice, or the party's start with the board's id: on to the number of people.
  void chooseGame(int id);
  /// The start control's championship rows: the random or the picked series' sequence.
  void startChampionship(bool fromFull3);
  ChampionshipMode* championship();
  void switchType(int type);
  void playClick();
  void backKey();
  void quitRules();
  void developerKeys();
  void startMatchButtonRule();
  /// Three names drawn from the pools, one each for bots 1 to 3.
  std::array<std::string, 3> drawBotNames();
  /// The age labels and the two confirm buttons follow the pickers and the check box.
  void firstStartFrame();
  /// A link from the build's settings; none, or an unsafe one, opens nothing.
  void openConfiguredLink(std::string_view setting);
  void playSound(const std::string& clip, float volume);
  void storePendingGold();
  /// At start: the slider holders by name, their labels, each game's first category and the locks.
  void startShop();
  void openSettingsPanel(int game);
  void closeSettingsPanel(int game);
  void showSettingsCategory(int game, std::string_view count);
  void saveSetting(int game, int category, eng::Object* slider, float value);
  void buySettingsCategory(int game, std::string_view id);
  void openMapPanel(int game);
  void closeMapPanel(int game);
  void highlightMap(int game, std::string_view count);
  void buyMap(int game, std::string_view id);
  /// Gold short: the gold panel, unless the daily reward is open.
  void goldShort();

  eng::Sequence panelDeaktifNum(eng::Ref<eng::Object> panel, int ticket);
  eng::Sequence quitFunction();
  eng::Sequence homeMenuGoNum(eng::Ref<eng::Object> list);
  eng::Sequence _ReturnMenuMenuHomeButtonNum();
  eng::Sequence blackFadeEffectNum();
  eng::Sequence wrapperTempCloser(int branch);
  eng::Sequence canClickResetGamesNum();
  eng::Sequence selectGameNum(int id);
  eng::Sequence resetSelectGameNum();
  eng::Sequence spcToCustNum();
  eng::Sequence spcToCustNumForDirectCust(int type);
  /// The home screen's way into the jerseys: the step after the count, without its wait.
  eng::Sequence spcToCustNumForDirectCust();
  /// What the customization step does on opening the jersey panel.
  void openJerseyPanel();
  eng::Sequence tutorialHatsPanelNum();
  eng::Sequence preStartPartyMode_1PlayerStarter();
  eng::Sequence diceTextureAnim();
  eng::Sequence PlayStartThemeLoopNum();
  eng::Sequence updateLocalizeTextsNum();
  eng::Sequence CoShowTweenMotion1(int gold, glm::vec3 sonPozisyon, int count, int effectType);
  eng::Sequence CoShowTweenMotion2(glm::vec3 sonPozisyon, int count, int effectType);
  eng::Sequence CoShowTweenMotion3(glm::vec3 sonPozisyon, int count);
  eng::Sequence newCupOpenPlayNum();
  // The tournament.
  void tournamentGameChosen(const eng::Object& tile, int id);
  /// The cancel control and the hints of the tournament's game choice.
  void showGameChoice(bool on);
  /// The game list as it is outside the game choice: every mode's button, no hints.
  void endGameChoice();
  /// The fixture fades out, its buttons go and the tournament button comes back.
  void putFixtureAway();
  void startTournamentMatch(int row);
  void moveFlag(int flag, glm::vec3 to, float duration);
  eng::Sequence tournamentStart_Stage(eng::Ref<eng::Object> button, float delay, eng::Ref<eng::Object> note);
  eng::Sequence startTournamentNum();
  eng::Sequence cancelTournamentModeNum();
  eng::Sequence flagMove1Up(int flag);
  eng::Sequence flagMoveWinFirst(int flag, float x);
  eng::Sequence flagMoveWin(int flag, float x);
  eng::Sequence menuRunRunnerNum();
  eng::Sequence cupsPanelHide();
  eng::Sequence cupsInformationHide();
  eng::Sequence claimclaimNum(int gold);
  eng::Sequence closeDailyFullNum();
  void openConfirmation(eng::Object* panel, bool& flag);
  void closeConfirmation(eng::Object* panel, bool& flag);
  void fadeDailyCanvas(float alpha, float duration);
  eng::Sequence startGameFULL3ChampionshipStarting();
  eng::Sequence startGameFULL3ChampionshipStartingSelectable();
  /// False once the series being started was cleared during the start's wait.
  bool seriesStillChosen(int mode);
  eng::Sequence cancelSelectableCsModeNum();

  /// The latest opening of each panel; a pending hide of an older one is void.
  std::unordered_map<const eng::Object*, int> hideTickets_;
};

/// The menu's hub, on "Scene"; null outside the menu.
MenuController* menuControllerOf(eng::Scene& scene);

}  // namespace game
