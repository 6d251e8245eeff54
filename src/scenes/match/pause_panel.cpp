// The pause button on the HUD, the pause panel and its buttons, the tournament's leave
// confirmation and the offer of more rematches. The panels wait invisible: the pause panel's
// buttons above the screen, the other two at alpha 0; the controller moves and fades them in.
#include <array>
#include <optional>

#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "match/ad_manager_rewarded_video.h"
#include "match/game_controller.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/match/match_kit.h"

namespace scenes::match {
namespace {

/// Above the HUD, the reward counters and the end panel; each later panel over the one before.
constexpr int kPauseDepth = 50, kConfirmDepth = 60, kVideoOfferDepth = 70;
constexpr glm::vec2 kFullScreen{4000, 4000};
constexpr glm::vec4 kDim{0.05f, 0.04f, 0.12f, 0.55f};

/// Right of the timer at the top centre, clear of the corners where the sticks and scores are.
constexpr glm::vec2 kPauseButtonAt{150, -50};
constexpr float kPauseButtonSide = 76;

constexpr glm::vec2 kButtonSize{330, 88};
constexpr glm::vec2 kCardSize{480, 410};
constexpr glm::vec2 kOfferSize{600, 340};

using Binding = void (game::GameController::*)();

/// Binds a click to one of the controller's operations under its own name.
void bind(eng::Button& button, game::GameController& match, const char* name, Binding call) {
  button.addClick(name, [m = match.object().getRef<game::GameController>(), call] {
    if (game::GameController* g = m.get()) (g->*call)();
  });
}

/// A round button with the two bars of a pause sign.
eng::Button& pauseButton(eng::Scene& scene, eng::Object* parent) {
  eng::Object& o = scene.create("pauseButton", parent);
  o.setLocalPosition({kPauseButtonAt, 0});
  auto& face = o.add<eng::Sprite>(theme::kRoundButton);
  face.size = glm::vec2(kPauseButtonSide);
  face.anchor = eng::Anchor::Top;
  auto& button = o.add<eng::Button>();
  button.size = glm::vec2(kPauseButtonSide);
  button.anchor = eng::Anchor::Top;
  for (float x : {-9.0f, 9.0f}) {
    eng::Object& bar = scene.create("Bar", &o);
    bar.setLocalPosition({x, 3, 0});
    auto& look = bar.add<eng::Sprite>("pill");
    look.size = {11, 30};
    look.colour = palette::kText;
  }
  return button;
}

/// A full-screen dim behind a panel, so that the match reads as paused.
void dim(eng::Scene& scene, eng::Object& parent) {
  eng::Object& o = scene.create("Dim", &parent);
  auto& shade = o.add<eng::Sprite>("white");
  shade.size = kFullScreen;
  shade.colour = kDim;
  shade.depth = -10;
}

/// A modal panel at alpha 0: a dim, a card, a title and a line of text, given by their keys.
eng::Panel& modal(eng::Scene& scene, eng::Object* parent, const std::string& name, int depth,
                  const std::string& titleKey, const std::string& textKey, glm::vec2 card) {
  eng::Panel& root = kit::panel(scene, parent, name, {0, 0}, kFullScreen);
  root.background = false;
  root.alpha = 0;
  root.depth = depth;
  dim(scene, root.object());
  eng::Panel& face = kit::panel(scene, &root.object(), "Card", {0, 0}, card);
  face.depth = -5;
  // The title keeps clear of a close button in the card's corner.
  kit::label(scene, &root.object(), "Title", kit::TextKey{titleKey}, {0, card.y / 2 - 56}, 46,
             {card.x - 190, 60});
  eng::Label& line = kit::label(scene, &root.object(), "Text", kit::TextKey{textKey}, {0, card.y / 2 - 138},
                                28, {card.x - 70, 90});
  line.wrap = true;
  return root;
}

void buildPauseCard(eng::Scene& scene, eng::Object& holder, game::GameController& match) {
  eng::Panel& face = kit::panel(scene, &holder, "InGamePanel", {0, 0}, kFullScreen);
  face.background = false;
  face.alpha = 0;
  face.depth = kPauseDepth;
  dim(scene, face.object());
  kit::panel(scene, &face.object(), "Card", {0, 32}, kCardSize).depth = -5;
  kit::label(scene, &face.object(), "Title", kit::TextKey{"match.paused"}, {0, 185}, 54, {400, 70});

  struct Entry {
    const char* name{};
    const char* text{};  // its key
    theme::Face look{};
    std::optional<theme::Icon> icon;  // none for the restart, which has no fitting picture
    const char* call{};
    Binding op{};
    float parkedY{};
  };
  const std::array<Entry, 3> kEntries{{
      {"resumeButton", "match.resume", theme::Face::Go, theme::Icon::Play, "contiuneFunction",
       &game::GameController::contiuneFunction, 537},
      {"rematchButton", "match.restart", theme::Face::Primary, std::nullopt, "RestartRound",
       &game::GameController::RestartRound, 638},
      {"menuButton", "match.menu", theme::Face::Secondary, theme::Icon::Back, "ReturnMenuFunction",
       &game::GameController::ReturnMenuFunction, 740},
  }};
  for (const Entry& e : kEntries) {
    eng::Button& b = kit::button(scene, &face.object(), e.name, kit::TextKey{e.text}, {0, e.parkedY},
                                 kButtonSize, e.look, e.icon);
    bind(b, match, e.call, e.op);
  }
}

void buildLeaveConfirmation(eng::Scene& scene, eng::Object* ui, game::GameController& match) {
  eng::Panel& panel = modal(scene, ui, "areYouSureExit_TounamentPanel", kConfirmDepth, "match.leaveTitle",
                            "match.leaveText", {560, 360});
  eng::Button& stay = kit::button(scene, &panel.object(), "stayButton", kit::TextKey{"match.stay"},
                                  {-125, -95}, {220, 88}, theme::Face::Go);
  bind(stay, match, "z_areyouSureReturnMenuinTournamentClose",
       &game::GameController::z_areyouSureReturnMenuinTournamentClose);
  eng::Button& leave = kit::button(scene, &panel.object(), "leaveButton", kit::TextKey{"match.leave"},
                                   {125, -95}, {220, 88}, theme::Face::Danger);
  bind(leave, match, "z_areyouSureReturnMenuinTournamentYes",
       &game::GameController::z_areyouSureReturnMenuinTournamentYes);
}

/// The offer of more rematches for a video; its watch button asks first.
void buildRematchOffer(eng::Scene& scene, eng::Object* ui, game::GameController& match) {
  eng::Panel& panel = modal(scene, ui, "clickRematchVideoPanel", kVideoOfferDepth, "match.noRematches",
                            "match.rematchOffer", kOfferSize);
  eng::Button& watch = kit::button(scene, &panel.object(), "watchVideoButton", kit::TextKey{"match.watch"},
                                   {0, -85}, {300, 92}, theme::Face::Go, theme::Icon::VideoCamera);
  bind(watch, match, "areYouSureWatchVideoOpen_Rematch",
       &game::GameController::areYouSureWatchVideoOpen_Rematch);
  eng::Button& close = kit::iconButton(scene, &panel.object(), "closeButton", theme::Icon::Close,
                                       kOfferSize / 2.0f - 24.0f, 72);
  bind(close, match, "rematchVideoPanelClose", &game::GameController::rematchVideoPanelClose);
}

/// A confirmation before a rewarded video: its watch button asks the video wrapper on "_Scene" for
/// the video, its cancel button closes it. Hidden until opened.
void buildVideoConfirmation(eng::Scene& scene, eng::Object* ui, game::GameController& match, const char* name,
                            const std::string& area, const char* watchCall,
                            void (game::AdManager_RewardedVideo::*watch)(const std::string&),
                            const char* cancelCall, Binding cancel) {
  eng::Panel& panel = modal(scene, ui, name, kVideoOfferDepth + 1, "rewards." + area + ".title",
                            "rewards." + area + ".text", kOfferSize);
  eng::Button& yes = kit::button(scene, &panel.object(), "watchButton", kit::TextKey{"rewards.watch"},
                                 {130, -85}, {260, 92}, theme::Face::Go, theme::Icon::VideoCamera);
  yes.addClick(watchCall, [m = match.object().ref(), watch] {
    if (eng::Object* o = m.get())
      if (auto* ads = o->get<game::AdManager_RewardedVideo>()) (ads->*watch)(ads->RewardedVideo_ad);
  });
  eng::Button& no = kit::button(scene, &panel.object(), "cancelButton", kit::TextKey{"rewards.cancel"},
                                {-135, -85}, {240, 92}, theme::Face::Secondary);
  bind(no, match, cancelCall, cancel);
  panel.object().setActive(false);
}

}  // namespace

void buildPausePanel(eng::Scene& scene, MatchParts& parts) {
  game::GameController& match = *parts.match;
  eng::Object* ui = parts.ui;

  eng::Button& pause = pauseButton(scene, ui);
  bind(pause, match, "stopFunction", &game::GameController::stopFunction);
  match.pause.backButtons = {pause.object().ref()};

  // The sticks fade out under the panel as a group; at alpha 0 they take no touches.
  if (eng::Object* sticks = ui->findChild("playerControlButtons")) {
    auto& group = sticks->add<eng::Panel>();
    group.blocksTouches = false;
    group.size = {0, 0};
  }

  eng::Object& holder = scene.create("IngamePanel", ui);
  buildPauseCard(scene, holder, match);
  holder.setActive(false);  // the pause activates it
  match.pause.ingamePanel = holder.ref();

  buildLeaveConfirmation(scene, ui, match);
  buildRematchOffer(scene, ui, match);
  buildVideoConfirmation(scene, ui, match, "areYouSureWatchAdsPanel_Rematch", "rematchAsk",
                         "ShowRewardedAdRematch", &game::AdManager_RewardedVideo::ShowRewardedAdRematch,
                         "areYouSureWatchVideoClose_Rematch",
                         &game::GameController::areYouSureWatchVideoClose_Rematch);
  buildVideoConfirmation(scene, ui, match, "areYouSureWatchAdsPanel_3x", "tripleAsk", "ShowRewardedAd",
                         &game::AdManager_RewardedVideo::ShowRewardedAd, "areYouSureWatchVideoClose_3x",
                         &game::GameController::areYouSureWatchVideoClose_3x);
  if (eng::Object* rematch = ui->findChild("areYouSureWatchAdsPanel_Rematch"))
    match.videoOffers.areYouSureWatchAdsPanel_Rematch = rematch->ref();
  if (eng::Object* triple = ui->findChild("areYouSureWatchAdsPanel_3x"))
    match.videoOffers.areYouSureWatchAdsPanel_3x = triple->ref();
}

}  // namespace scenes::match
