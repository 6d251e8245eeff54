// The rewards of the menu outside a match: the daily reward's window with its seven days, the timed
// reward's small widget over the game lists with its countdown, the popups that show what a claim
// paid with their video offers, the four confirmations before a rewarded video, and the video
// offers inside the gold and level panels.
#include <string>

#include <fmt/format.h>

#include "app/menu_controller.h"
#include "app/reward_timers.h"
#include "app/reward_windows.h"
#include "engine/platform/config_file.h"
#include "engine/platform/input.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "match/ad_manager_rewarded_video.h"
#include "scenes/kit/brief_note.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/menu/menu_scene.h"

namespace scenes::menu {
namespace {

/// Over the gold and level panels (30) and the wardrobe; the confirmations over everything here.
constexpr int kShadeDepth = 32, kDailyPanelDepth = 33, kWindowDepth = 34, kPopupDepth = 36;
constexpr int kConfirmDepth = 40;
constexpr glm::vec2 kFullScreen{3200, 1800};
// Takes the red, green and blue of the theme's shade and sets its own opacity of 0.4.
const glm::vec4 kDim{glm::vec3(theme::kShadeColour), 0.4f};
const glm::vec4 kTextColour{1, 0.95f, 0.75f, 1};

// The daily window: seven tiles in a row, inside the narrowest view (4:3).
constexpr glm::vec2 kWindowCard{900, 470};
constexpr glm::vec2 kTile{108, 150};
// Seven tiles take 6 * 118 + 108 = 816 units, which fits the 900 of kWindowCard with gaps of 10
// between tiles. An eighth would need 934, so a longer kDays also needs a smaller tile or step.
constexpr glm::vec2 kTileStep{118, 0};
constexpr glm::vec2 kPopupCard{680, 400};
constexpr glm::vec2 kListCard{680, 340};
constexpr glm::vec2 kConfirmCard{640, 380};
/// The home screen's daily button, left of the title; the timed widget in the lists' upper right
/// corner, between the title bar and the gold counter.
constexpr glm::vec2 kDailyButtonAt{-505, 120};
constexpr glm::vec2 kTimedAt{495, 302};
// Measured from the same origin as kTimedAt, although the row hangs under the widget; buildTimed
// subtracts kTimedAt to make up for that.
constexpr glm::vec2 kTimedDebugAt{450, -300};

// In day order, the first entry being day 1. The number of entries is tied to the tile sizes
// above.
const std::vector<game::Reward> kDays{{"", 25, ""},  {"", 50, ""},  {"", 75, ""}, {"", 100, ""},
                                      {"", 150, ""}, {"", 200, ""}, {"", 300, ""}};
constexpr float kTimedWait = 30 * 60;  // seconds
constexpr glm::vec2 kNoteAt{0, -290};  // under the confirmations' cards
const char* const kTimeServiceSetting = "timeService";

// Makes the root that the shades, blockers, popups and the pick list share: a panel over the whole
// view at the given depth, with a dark sprite if dimmed is true. Without it the root draws nothing
// of its own.
eng::Object& fullScreen(eng::Scene& scene, eng::Object& parent, const std::string& name, int depth,
                        bool dimmed) {
  eng::Object& root = scene.create(name, &parent);
  auto& panel = root.add<eng::Panel>();
  panel.size = kFullScreen;
  panel.depth = depth;
  if (dimmed) {
    auto& shade = scene.create("Shade", &root).add<eng::Sprite>(theme::kShade);
    shade.size = kFullScreen;
    shade.colour = kDim;
  }
  // The root is returned inactive, so building the menu shows none of these layers; whoever holds
  // its ref has to switch it on.
  root.setActive(false);
  return root;
}

// Wrapping is on by default here, so a caller that wants a single line turns it off on the
// returned label, as the daily window does with textTimeDue.
eng::Label& line(eng::Scene& scene, eng::Object& card, const std::string& name, kit::TextKey key,
                 glm::vec2 at, float size, glm::vec2 box) {
  eng::Label& l = kit::label(scene, &card, name, std::move(key), at, size, box);
  l.colour = kTextColour;
  l.wrap = true;
  return l;
}

/// One day: its number, its coin and amount on a cream card, and a star once it is claimed.
eng::Object& dayTile(eng::Scene& scene, eng::Object& parent) {
  // This is a template and not a day on show: the labels are empty, the star is off and the tile
  // itself is inactive. buildDaily makes one and hands it to the window as dailyRewardPrefab.
  eng::Object& tile = scene.create("DayTile", &parent);
  auto& back = scene.create("Background", &tile).add<eng::Sprite>(theme::kPanelCream);
  back.size = kTile;
  back.sliced = true;
  eng::Label& day = kit::label(scene, &tile, "Day", "", {0, 50}, 24, {100, 34});
  day.colour = palette::kOutline;
  day.outline = false;
  kit::icon(scene, &tile, "Picture", theme::Icon::Coin, {0, 2}, 56);
  eng::Label& amount = kit::label(scene, &tile, "Reward", "", {0, -48}, 30, {100, 40});
  amount.colour = palette::lighter(palette::kGold, 0.2f);
  kit::icon(scene, &tile, "Claimed", theme::Icon::Star, {38, 18}, 36).object().setActive(false);
  tile.setActive(false);
  return tile;
}

/// A row of small buttons for developers, shown by the windows only under --dev-keys.
eng::Object& debugRow(eng::Scene& scene, eng::Object& parent, glm::vec2 at, float width) {
  eng::Object& row = scene.create("panelDebug", &parent);
  row.setLocalPosition({at, 0});
  auto& plate = row.add<eng::Sprite>("pill");
  plate.size = {width, 84};
  plate.colour = palette::rgb(20, 16, 50, 0.8f);
  row.setActive(false);
  return row;
}

// The callers space the buttons 160 apart, which leaves 10 between neighbours of 150. Four of them
// reach 240 + 75 = 315 from the middle, inside half of the daily row's 660.
eng::Button& debugButton(eng::Scene& scene, eng::Object& row, const std::string& name,
                         const std::string& text, float x) {
  return kit::button(scene, &row, name, text, {x, 0}, {150, 68}, theme::Face::Secondary);
}

/// The popup of a claim: what it paid and the video that adds to it.
struct Popup {
  // Plain pointers to objects the scene has made, meant for use while the menu is being built.
  // What outlives the building, such as the windows' parts, takes refs from them instead.
  eng::Object* root;
  eng::Object* card;
  eng::Label* text;
  eng::Button* watch;
  eng::Button* close;
};

// Shared by the daily and the timed reward, which differ in the text of the video button. No
// clicks are wired here, because the two callers send them to different windows and confirmations.
// The amount label stays empty until a claim fills it.
Popup rewardPopup(eng::Scene& scene, eng::Object& ui, const std::string& name, const std::string& watchKey) {
  eng::Object& root = fullScreen(scene, ui, name, kPopupDepth, true);
  eng::Panel& card = kit::panel(scene, &root, "Card", {0, -10}, kPopupCard);
  kit::label(scene, &card.object(), "Title", kit::TextKey{"rewards.daily.congrats"}, {0, 140}, 46, {620, 64});
  kit::icon(scene, &card.object(), "Picture", theme::Icon::Coin, {0, 55}, 88);
  eng::Label& text = kit::label(scene, &card.object(), "textReward", "", {0, -30}, 40, {620, 56});
  text.colour = palette::lighter(palette::kGold, 0.3f);
  // The two buttons share a row: this one spans -320 to 60 and Close spans 70 to 310, inside the
  // card's half width of 340.
  eng::Button& watch = kit::button(scene, &card.object(), "WatchVideo", kit::TextKey{watchKey}, {-130, -130},
                                   {380, 92}, theme::Face::Go, theme::Icon::VideoCamera);
  eng::Button& close = kit::button(scene, &card.object(), "Close", kit::TextKey{"rewards.daily.close"},
                                   {190, -130}, {240, 92}, theme::Face::Secondary);
  return {&root, &card.object(), &text, &watch, &close};
}

// Builds the daily reward in three parts: a host object with the timer and the window logic, the
// widgets under ui, and the refs that tie them together through window.parts and the controller's
// fields. The widgets hold no reward logic; their clicks call the window or the controller.
void buildDaily(eng::Scene& scene, eng::Object& ui, game::MenuController& m, const std::string& clock) {
  game::MenuController::RewardPanels& p = m.rewardPanels;
  // Created without a parent, so hiding a panel under ui does not switch off the object that
  // carries the timer and the window logic.
  eng::Object& host = scene.create("DailyRewards");
  auto& timer = host.add<game::DailyRewards>();
  timer.settings = {.rewards = kDays, .keepOpen = false, .resetPrize = true};
  // The clock entry is listed even when no address is set; clock is then an empty string.
  timer.core = {.instanceId = 0,
                .isSingleton = true,
                .useCloudClock = true,
                .cloudClockList = {{"timeService", clock}}};

  eng::Object& shade = fullScreen(scene, ui, "fakeShadDailyNMulti", kShadeDepth, true);
  // Transparent as well as inactive at the start, so both its alpha and its active state have to
  // change before it can be seen.
  shade.get<eng::Panel>()->alpha = 0;
  p.fakeShadDailyNMulti = shade.ref();

  // The panel around the window: the claimed gold's message, seen while the window is faded.
  eng::Object& panel = scene.create("dailyRewPanel", &ui);
  auto& around = panel.add<eng::Panel>();
  around.size = {0, 0};
  around.alpha = 0;
  around.depth = kDailyPanelDepth;
  around.blocksTouches = false;
  // The message is drawn twice, this copy 4 units right and down as a shadow. Both labels start
  // empty and the controller gets a ref to each, since the same text has to be set in both for the
  // shadow to match.
  eng::Label& shadow = kit::label(scene, &panel, "dailyrewLabelAmounthtext2", "", {4, -4}, 56, {900, 80});
  shadow.colour = palette::kShadow;
  shadow.outline = false;
  kit::label(scene, &panel, "dailyrewLabelAmounthtext1", "", {0, 0}, 56, {900, 80});
  panel.setActive(false);
  p.dailyRewPanel = panel.ref();
  // The lookup is used without a null check because the label was created under this very name a
  // few lines up; rename both together.
  p.dailyrewLabelAmounthtext1 = panel.findChild("dailyrewLabelAmounthtext1")->ref();
  p.dailyrewLabelAmounthtext2 = shadow.object().ref();

  // One step under the window, 34 - 1 = 33: above the gold and level panels at 30, yet behind the
  // window itself.
  eng::Object& blocker = fullScreen(scene, ui, "uiRootBlocker", kWindowDepth - 1, true);
  eng::Object& canvas = scene.create("DailyRewardsWindow", &ui);
  auto& group = canvas.add<eng::Panel>();
  group.size = kWindowCard;
  group.depth = kWindowDepth;
  eng::Panel& card = kit::panel(scene, &canvas, "Card", {0, 0}, kWindowCard);
  // The title, the tiles and the buttons are children of the canvas and not of the card, so the
  // card needs the lower depth to lie behind them.
  card.depth = -1;
  kit::icon(scene, &canvas, "Chest", theme::Icon::Chest, {-395, 180}, 72);
  kit::label(scene, &canvas, "dailyRewText", kit::TextKey{"rewards.daily.title"}, {0, 180}, 50, {680, 66});
  // Left empty here. The window receives it as dailyRewardsGroup together with the tile template
  // and kTileStep, so the row can be filled from the reward list.
  eng::Object& row = scene.create("dailyRewardsGroup", &canvas);
  row.setLocalPosition({0, 40, 0});
  eng::Object& prefab = dayTile(scene, canvas);
  eng::Label& due =
      line(scene, canvas, "textTimeDue", kit::TextKey{"rewards.daily.canClaim"}, {0, -85}, 30, {800, 50});
  due.wrap = false;
  p.dailyRewPanelCanvas = canvas.ref();

  auto& window = host.add<game::DailyRewardsInterface>();
  const Popup popup = rewardPopup(scene, ui, "dailyPanelReward", "rewards.daily.watch");
  // This assignment replaces the whole struct, and members not listed fall back to their defaults.
  // The button refs set one by one further down must therefore come after it, or they would be
  // lost.
  window.parts = {.canvas = canvas.ref(),
                  .uiRootBlocker = blocker.ref(),
                  .dailyRewardPrefab = prefab.ref(),
                  .dailyRewardsGroup = row.ref(),
                  .tileStep = kTileStep,
                  .panelReward = popup.root->ref(),
                  .textReward = popup.text->object().ref(),
                  .imageReward = popup.card->findChild("Picture")->ref()};
  // The click handlers below capture this ref and test it on every click, so a click does nothing
  // once the window component is gone. The controller is captured by plain reference instead and
  // must outlive the buttons.
  const eng::Ref<game::DailyRewardsInterface> w = host.getRef<game::DailyRewardsInterface>();

  eng::Button& claim = kit::button(scene, &canvas, "buttonClaim", kit::TextKey{"rewards.daily.claim"},
                                   {0, -170}, {380, 96}, theme::Face::Go, theme::Icon::Gift);
  claim.addClick("ClaimPrize", [w] {
    if (game::DailyRewardsInterface* d = w.get()) d->claimPressed();
  });
  // Stands on the same spot as the claim button, (0, -170), so the two are meant to take turns.
  // The window gets refs to both and can switch between them.
  eng::Button& close = kit::button(scene, &canvas, "buttonClose", kit::TextKey{"rewards.daily.close"},
                                   {0, -170}, {260, 96}, theme::Face::Secondary);
  // Half the card less 30 on both axes puts the button at (420, 205), just inside the upper right
  // corner.
  eng::Button& corner = kit::iconButton(scene, &canvas, "buttonCloseWindow", theme::Icon::Close,
                                        kWindowCard / 2.0f - 30.0f, 72);
  // Closing the window closes the panel around it too, and the daily button comes back.
  for (eng::Button* b : {&close, &corner}) {
    b->addClick("closeWindow", [w] {
      if (game::DailyRewardsInterface* d = w.get()) d->closeWindow();
    });
    b->addClick("dailyRewPanelClose", [&m] { m.dailyRewPanelClose(); });
  }
  // The video does not start from here. This opens a confirmation, and the Watch button there
  // calls ShowDailyReward_2xAd.
  popup.watch->addClick("areYouSureWatchVideoOpen_daily", [&m] { m.areYouSureWatchVideoOpen_daily(); });
  popup.close->addClick("closeRewardPopup", [w] {
    if (game::DailyRewardsInterface* d = w.get()) d->closeRewardPopup();
  });
  // As with the window's own close buttons, the controller has to hear of it too, or the panel
  // around the window would stay open after the popup has gone.
  popup.close->addClick("dailyRewPanelClose", [&m] { m.dailyRewPanelClose(); });
  window.parts.buttonClaim = claim.object().ref();
  window.parts.buttonClose = close.object().ref();
  window.parts.buttonCloseWindow = corner.object().ref();
  window.parts.buttonCloseReward = popup.close->object().ref();
  window.parts.textTimeDue = due.object().ref();

  // For developers: a day or an hour on, no claim yet, and the menu afresh.
  window.isDebug = scene.services().input && scene.services().input->devKeys;
  // The row's centre is 235 + 56 = 291 above the window's middle, so with its height of 84 it
  // starts at 249, clear of the card's top edge at 235.
  eng::Object& debug = debugRow(scene, canvas, {0, kWindowCard.y / 2 + 56}, 660);
  debugButton(scene, debug, "buttonAdvanceDay", "+24h", -240).addClick("debugAdvanceDay", [w] {
    if (game::DailyRewardsInterface* d = w.get()) d->debugAdvanceDay();
  });
  debugButton(scene, debug, "buttonAdvanceHour", "+1h", -80).addClick("debugAdvanceHour", [w] {
    if (game::DailyRewardsInterface* d = w.get()) d->debugAdvanceHour();
  });
  debugButton(scene, debug, "buttonReset", "Reset", 80).addClick("debugReset", [w] {
    if (game::DailyRewardsInterface* d = w.get()) d->debugReset();
  });
  debugButton(scene, debug, "buttonReloadScene", "Reload", 240).addClick("reloadScene", [w] {
    if (game::DailyRewardsInterface* d = w.get()) d->scene().reload();
  });
  window.parts.panelDebug = debug.ref();

  // The home screen's way in: a chest that opens the panel and the window in it.
  eng::Object* home = ui.findChild("_homeUI_Root");
  // Falls back to ui itself when the home screen's root is not found, so the button and the two
  // refs to it exist in either case.
  eng::Button& open =
      kit::button(scene, home ? home : &ui, "dailyRewUiClickButton", kit::TextKey{"rewards.daily.button"},
                  kDailyButtonAt, {250, 110}, theme::Face::Primary, theme::Icon::Chest);
  open.addClick("dailyRewPanelOpen", [&m] { m.dailyRewPanelOpen(); });
  // Opening takes two calls: the controller opens the panel around the window, and the window
  // component opens the window itself. Closing is split in the same way.
  open.addClick("openDaily", [w] {
    if (game::DailyRewardsInterface* d = w.get()) d->openDaily();
  });
  // The controller keeps the same button in two places, rewardPanels and screens, so replacing the
  // button means updating both.
  p.dailyRewUiClickButton = open.object().ref();
  m.screens.DailyRewardOpenButton = open.object().ref();
}

// Follows the pattern of buildDaily: a parentless host with the timer and its interface, widgets
// under ui, and refs in window.parts. It differs in having a widget that sits among the game
// lists, and a list to choose from.
void buildTimed(eng::Scene& scene, eng::Object& ui, game::MenuController& m, const std::string& clock) {
  eng::Object& host = scene.create("TimedRewards");
  auto& timer = host.add<game::TimedRewards>();
  // One reward of 25 after 30 * 60 = 1800 seconds. With a single reward there is nothing to
  // choose, so the list built further down is there for a longer rewards list.
  timer.settings = {.maxTime = kTimedWait, .isRewardRandom = false, .rewards = {{"", 25, ""}}};
  timer.core = {.isSingleton = true, .useCloudClock = true, .cloudClockList = {{"timeService", clock}}};

  // A small widget over the game lists, not a modal window.
  eng::Object* lists = ui.findChild("TimedRewards_Landscape");
  // As a child of the lists' root the widget shows and hides with them; if that root is not found
  // it hangs on ui.
  eng::Object& canvas = scene.create("TimedRewardsWidget", lists ? lists : &ui);
  canvas.setLocalPosition({kTimedAt, 0});
  eng::Sprite& pill = canvas.add<eng::Sprite>("pill");
  pill.size = {250, 76};
  pill.colour = palette::rgb(20, 16, 50, 0.6f);
  eng::Label& info = kit::label(scene, &canvas, "textInfo", "", {-46, 0}, 28, {150, 44});
  // The "25" is fixed text that repeats the amount in timer.settings, so a change of the reward
  // has to be made in both places.
  eng::Button& claim = kit::button(scene, &canvas, "buttonClaim", "25", {80, 0}, {110, 76}, theme::Face::Go,
                                   theme::Icon::Gift);
  m.screens.timedRewardsUIClaimButton = claim.object().ref();

  auto& window = host.add<game::TimedRewardsInterface>();
  const Popup popup = rewardPopup(scene, ui, "timedPanelReward", "rewards.timed.watch");
  // Not dimmed, because the popup one step above it, at 36, brings its own shade; a second one
  // would darken the menu twice.
  eng::Object& blocker = fullScreen(scene, ui, "timedRootBlocker", kPopupDepth - 1, false);
  // Sets the parts known so far and resets the others, so the members of the pick list and the
  // debug row are filled in after this point.
  window.parts = {.canvas = canvas.ref(),
                  .uiRootBlocker = blocker.ref(),
                  .buttonClaim = claim.object().ref(),
                  .textInfo = info.object().ref(),
                  .panelReward = popup.root->ref(),
                  .textReward = popup.text->object().ref(),
                  .imageRewardMessage = popup.card->findChild("Picture")->ref(),
                  .buttonCloseReward = popup.close->object().ref()};
  const eng::Ref<game::TimedRewardsInterface> w = host.getRef<game::TimedRewardsInterface>();
  claim.addClick("ClaimReward", [w] {
    if (game::TimedRewardsInterface* t = w.get()) t->claimPressed();
  });
  // Leads to the timed confirmation, whose Watch button calls ShowTimedReward_2xAd.
  popup.watch->addClick("areYouSureWatchVideoOpen_timed", [&m] { m.areYouSureWatchVideoOpen_timed(); });
  popup.close->addClick("closeRewardPopup", [w] {
    if (game::TimedRewardsInterface* t = w.get()) t->closeRewardPopup();
  });

  // The list to pick from, for a timer of two rewards or more; it leaves with the game lists.
  eng::Object& list = fullScreen(scene, lists ? *lists : ui, "panelAvailableRewards", kPopupDepth, true);
  eng::Panel& card = kit::panel(scene, &list, "Card", {0, -10}, kListCard);
  kit::label(scene, &card.object(), "Title", kit::TextKey{"rewards.timed.ready"}, {0, 110}, 46, {560, 64});
  eng::Object& group = scene.create("rewardsGroup", &card.object());
  group.setLocalPosition({0, -40, 0});
  // An entry: its button, and over it the picture, the amount and the unit.
  eng::Object& entry = scene.create("rewardPrefab", &card.object());
  kit::button(scene, &entry, "Button", "", {0, 0}, {170, 190}, theme::Face::Go);
  kit::icon(scene, &entry, "Picture", theme::Icon::Coin, {0, 30}, 80);
  kit::label(scene, &entry, "Reward", "", {0, -36}, 36, {150, 44});
  kit::label(scene, &entry, "Unit", "", {0, -68}, 22, {150, 30}).outline = false;
  // A template like the day tile: kept inactive and handed over as rewardPrefab, with empty labels
  // for the amount and the unit.
  entry.setActive(false);
  eng::Button& closeList = kit::iconButton(scene, &card.object(), "buttonCloseAvailable", theme::Icon::Close,
                                           kListCard / 2.0f - 30.0f, 72);
  closeList.addClick("closeAvailableRewards", [w] {
    if (game::TimedRewardsInterface* t = w.get()) t->closeAvailableRewards();
  });
  window.parts.panelAvailableRewards = list.ref();
  window.parts.rewardPrefab = entry.ref();
  window.parts.rewardsGroup = group.ref();
  window.parts.buttonCloseAvailable = closeList.object().ref();
  // Entries are 170 wide, so a step of 200 leaves 30 between them. Three take 2 * 200 + 170 = 570
  // and fit the 680 of kListCard; four would need 770.
  window.parts.entryStep = {200, 0};

  // For developers: the reward due at once, and the menu afresh; in the lists' lower right corner,
  // where the header and the gold counter have no room.
  window.isDebug = scene.services().input && scene.services().input->devKeys;
  // The row is a child of the widget, so its place is given relative to it: (450 - 495, -300 -
  // 302) = (-45, -602). Moving kTimedAt thus leaves the row where it is on the screen.
  eng::Object& debug = debugRow(scene, canvas, kTimedDebugAt - kTimedAt, 340);
  debugButton(scene, debug, "buttonReset", "Reset", -80).addClick("debugReset", [w] {
    if (game::TimedRewardsInterface* t = w.get()) t->debugReset();
  });
  debugButton(scene, debug, "buttonReloadScene", "Reload", 80).addClick("reloadScene", [w] {
    if (game::TimedRewardsInterface* t = w.get()) t->scene().reload();
  });
  window.parts.panelDebug = debug.ref();
}

/// A confirmation before a video: what it pays, watch or not.
void confirmation(eng::Scene& scene, eng::Object& ui, game::MenuController& m, const std::string& name,
                  const std::string& area, eng::Ref<eng::Object>& ref, const char* watchCall,
                  void (game::AdManager_RewardedVideo::*watch)(const std::string&), const char* cancelCall,
                  void (game::MenuController::*cancel)()) {
  // The area picks the texts: "goldAsk" reads rewards.goldAsk.title and rewards.goldAsk.text. The
  // labels of the two buttons are the same for every area.
  eng::Object& card = hiddenPanel(scene, ui, name, kConfirmCard);
  // hiddenPanel returns the card, while the panel that is shown and hidden is its parent. The
  // depth and the ref therefore go to the parent. At 40 it stands over the reward popups at 36,
  // from which two of the confirmations are opened.
  card.parent()->get<eng::Panel>()->depth = kConfirmDepth;
  // ref is a field of the controller passed in by the caller; writing it here is what lets the
  // controller find this panel.
  ref = card.parent()->ref();
  kit::icon(scene, &card, "Icon", theme::Icon::VideoCamera, {0, 120}, 72);
  kit::label(scene, &card, "Title", kit::TextKey{"rewards." + area + ".title"}, {0, 50}, 42, {580, 60});
  line(scene, card, "Text", kit::TextKey{"rewards." + area + ".text"}, {0, -25}, 28, {580, 80});
  eng::Button& yes = kit::button(scene, &card, "Watch", kit::TextKey{"rewards.watch"}, {135, -130}, {270, 92},
                                 theme::Face::Go, theme::Icon::VideoCamera);
  // Looks for the video component on the controller's own object, so it must have been added
  // before; buildRewardPanels does that first. Otherwise the ref is empty and Watch does nothing.
  const eng::Ref<game::AdManager_RewardedVideo> ads = m.object().getRef<game::AdManager_RewardedVideo>();
  yes.addClick(watchCall, [ads, watch] {
    // The argument is read from the component at the moment of the click, so a value of
    // RewardedVideo_ad set after the menu was built still counts.
    if (game::AdManager_RewardedVideo* a = ads.get()) (a->*watch)(a->RewardedVideo_ad);
  });
  kit::button(scene, &card, "Cancel", kit::TextKey{"rewards.cancel"}, {-150, -130}, {240, 92},
              theme::Face::Secondary)
      .addClick(cancelCall, [&m, cancel] { (m.*cancel)(); });
}

/// The offers inside the gold and level panels: a video for 100 gold, a video for some XP.
void videoOffers(eng::Scene& scene, eng::Object& ui, game::MenuController& m) {
  // Each beside its panel's OK, on its row, which moves over to make room.
  const auto besideOk = [&scene](eng::Object* card, const char* name, const char* text) -> eng::Button* {
    // A missing card or a card without an "Ok" child gives nullptr, and the callers then leave the
    // offer out without an error.
    eng::Object* ok = card ? card->findChild("Ok") : nullptr;
    if (!ok) return nullptr;
    // The old place is read before OK moves, since both buttons are set out from it. With OK at x
    // = 0, OK goes to -140 and the offer to 140, where its width of 260 spans 10 to 270.
    const glm::vec3 at = ok->localPosition();
    ok->setLocalPosition(at + glm::vec3(-140, 0, 0));
    return &kit::button(scene, card, name, kit::TextKey{text}, {at.x + 140, at.y}, {260, 92}, theme::Face::Go,
                        theme::Icon::VideoCamera);
  };
  // The gold and level panels must already stand under ui with these names when this runs,
  // otherwise their offers are skipped.
  if (eng::Button* b = besideOk(ui.findChild("clickGoldPanel/Card"), "WatchForGold", "rewards.goldOffer"))
    b->addClick("areYouSureWatchVideoOpen", [&m] { m.areYouSureWatchVideoOpen(); });
  if (eng::Button* b = besideOk(ui.findChild("levelExpandedPanel/Card"), "WatchForXp", "rewards.xpOffer"))
    b->addClick("areYouSureWatchVideoOpen_level", [&m] { m.areYouSureWatchVideoOpen_level(); });
}

}  // namespace

// The order matters: the video component comes first because the confirmations take a ref to it,
// and ui must already hold the home screen, the game lists and the gold and level panels, which
// are looked up by name.
void buildRewardPanels(eng::Scene& scene, eng::Object& ui, game::MenuController& m) {
  auto& videos = m.object().add<game::AdManager_RewardedVideo>();
  const eng::Ref<kit::BriefNote> note =
      kit::briefNote(scene, ui, "noVideoNote", "rewards.noVideo", kNoteAt).object().getRef<kit::BriefNote>();
  // The video component knows nothing of the menu's widgets; it reports through this callback,
  // which flashes the note. The ref covers the case where the note is already gone.
  videos.nothingToShow = [note] {
    if (kit::BriefNote* n = note.get()) n->flash();
  };
  // The online clock, where its address is set; with none the device's clock serves.
  const eng::ConfigFile* config = scene.services().config;
  // Without a config service the address is an empty string, and both timers are built with the
  // same value.
  const std::string clock = config ? config->get(kTimeServiceSetting) : std::string();
  buildDaily(scene, ui, m, clock);
  buildTimed(scene, ui, m, clock);

  // A reference and not a copy, so the refs that confirmation() writes end up in the controller.
  game::MenuController::RewardPanels& p = m.rewardPanels;
  using MC = game::MenuController;
  using Ads = game::AdManager_RewardedVideo;
  // In these four calls the strings name the clicks while the member pointers decide what runs, so
  // change the two together. Each call also ties one set of texts to one field of the controller,
  // one kind of video and the matching close.
  confirmation(scene, ui, m, "areYouSureWatchAdsPanel", "goldAsk", p.areYouSureWatchAdsPanel,
               "ShowRewardedAd", &Ads::ShowRewardedAd, "areYouSureWatchVideoClose",
               &MC::areYouSureWatchVideoClose);
  confirmation(scene, ui, m, "areYouSureWatchAdsPanel_daily", "dailyAsk", p.areYouSureWatchAdsPanel_daily,
               "ShowDailyReward_2xAd", &Ads::ShowDailyReward_2xAd, "areYouSureWatchVideoClose_daily",
               &MC::areYouSureWatchVideoClose_daily);
  confirmation(scene, ui, m, "areYouSureWatchAdsPanel_timed", "timedAsk", p.areYouSureWatchAdsPanel_timed,
               "ShowTimedReward_2xAd", &Ads::ShowTimedReward_2xAd, "areYouSureWatchVideoClose_timed",
               &MC::areYouSureWatchVideoClose_timed);
  confirmation(scene, ui, m, "areYouSureWatchAdsPanel_level", "xpAsk", p.areYouSureWatchAdsPanel_level,
               "WatchVideoXpReward_2Plus50", &Ads::WatchVideoXpReward_2Plus50,
               "areYouSureWatchVideoClose_level", &MC::areYouSureWatchVideoClose_level);
  videoOffers(scene, ui, m);
}

}  // namespace scenes::menu
