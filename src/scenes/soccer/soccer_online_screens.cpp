// The soccer game's online part: "Online Root" with its client and the reachability probe, always
// active and kept across loads, and the online screens: the connecting, register and logging-in
// screens, the online menu with the short board, the player's record and the season, the full
// board, the server-error and no-internet messages, and the ONLINE button of the soccer menu.
#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "online/api_class.h"
#include "online/net_probe.h"
#include "online/online_widgets.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/soccer/soccer_scene.h"
#include "soccer/main_script.h"

namespace scenes::soccer2v2 {
namespace {

using game::MainScript;
using kit::TextKey;
using online::ApiClass_;

/// Over the soccer menu's screens; the messages over the online screens.
constexpr int kOnlineDepth = 66, kOnlineMessageDepth = 70;
constexpr int kShortRows = 7, kPageRows = 10;
const glm::vec4 kGold{1, 0.8f, 0.2f, 1}, kPale{0.85f, 0.88f, 1, 1};

/// A click that calls `call` on the component `host`, while it lives.
template <class Host>
void onClick(eng::Button& button, Host& host, const char* name, void (Host::*call)()) {
  button.addClick(name, [h = host.object().template getRef<Host>(), call] {
    if (Host* p = h.get()) (p->*call)();
  });
}

/// A click on the client of the run, asked for when pressed: in a scene loaded again the client
/// built with it has handed its screens to the kept one and gone.
void onClick(eng::Button& button, ApiClass_& /*built*/, const char* name, void (ApiClass_::*call)()) {
  button.addClick(name, [b = button.object().ref(), call] {
    if (eng::Object* o = b.get())
      if (ApiClass_* client = ApiClass_::of(o->scene())) (client->*call)();
  });
}

eng::Label& line(eng::Scene& scene, eng::Object& parent, const std::string& name, std::string text,
                 glm::vec2 at, float size, glm::vec2 box, eng::TextAlign align = eng::TextAlign::Centre) {
  eng::Label& l = kit::label(scene, &parent, name, std::move(text), at, size, box);
  l.align = align;
  return l;
}

/// An invisible group of `size` that fades its children together.
eng::Panel& group(eng::Scene& scene, eng::Object& parent, const std::string& name, float alpha) {
  eng::Object& o = scene.create(name, &parent);
  auto& g = o.add<eng::Panel>();
  g.blocksTouches = false;
  g.size = eng::kCanvasSize;
  g.alpha = alpha;
  return g;
}

/// The connecting, register and logging-in screens, under the online root panel.
void buildAccountScreens(eng::Scene& scene, eng::Object& ui, MainScript& hub, ApiClass_& api) {
  eng::Panel& root = group(scene, ui, "OnlineRootPanel", 1);
  root.depth = kOnlineDepth;
  root.object().setActive(false);
  api.objects.OnlineRootPanel = root.object().ref();

  // The connecting screen waits active at alpha 0.
  eng::Object& connecting =
      screen(scene, root.object(), "ConnectingToserver", "connectCard", {640, 200}, kOnlineDepth);
  connecting.parent()->setActive(true);
  eng::Object& connectingPanel = group(scene, root.object(), "ConnectingToserverPanel", 1).object();
  connecting.parent()->setParent(&connectingPanel, false);
  api.objects.ConnectingToserverPanel = connectingPanel.ref();
  // Both texts stand in one place: the connected one fades in as the other fades away.
  eng::Label& dots = line(scene, connecting, "connectServerLabel", "", {0, 0}, 38, {560, 60});
  api.objects.connectServerLabel = dots.object().ref();
  eng::Label& connected = line(scene, connecting, "connecttedServerLabel", "", {0, 0}, 38, {560, 60});
  connected.setKey("online.connected");
  connected.colour = {0.45f, 1, 0.45f, 1};
  connected.alpha = 0;
  api.objects.connecttedServerLabel = connected.object().ref();

  // The register screen: one object is the hub's panel, the client's and the one faded by name.
  eng::Object& card =
      screen(scene, root.object(), "RegisterScreen", "registerCard", {760, 470}, kOnlineDepth + 1);
  eng::Object& registerScreen = *card.parent();
  hub.objects.firstRegisterScreenPanel = registerScreen.ref();
  api.objects.RegisterScreenPanel = registerScreen.ref();
  kit::label(scene, &card, "Title", TextKey{"online.register.title"}, {-10, 175}, 48, {560, 70});
  eng::Label& status = line(scene, card, "statusregLabel_", "", {0, 105}, 28, {700, 44});
  status.colour = {1, 1, 1, 1};
  eng::Object& field = scene.create("nicknameField", &card);
  field.setLocalPosition({0, 20, 0});
  auto& input = field.add<eng::TextInput>();
  input.size = {460, 84};
  input.maxLength = ApiClass_::kLongestNickname;
  input.placeholder = online::say(scene, "online.register.placeholder");
  api.objects.nicknameField = field.ref();
  // The checking bar covers the field while the server decides.
  eng::Object& bar = scene.create("validBar", &card);
  bar.setLocalPosition({0, 20, 0});
  auto& barPanel = bar.add<eng::Panel>();
  barPanel.size = {480, 90};
  barPanel.alpha = 0;
  barPanel.blocksTouches = false;
  auto& barLook = scene.create("validBarLook", &bar).add<eng::Sprite>(theme::kPanel);
  barLook.sliced = true;
  barLook.size = {480, 90};
  barLook.colour = {0.25f, 0.2f, 0.5f, 1};
  eng::Label& checking = line(scene, bar, "validLabel", "", {0, 0}, 36, {440, 60});
  api.objects.validBar = bar.ref();
  api.objects.validLabel = checking.object().ref();
  eng::Button& green = kit::button(scene, &card, "okButtonGreen", TextKey{"online.register"}, {0, -95},
                                   {320, 92}, theme::Face::Go);
  onClick(green, api, "tryRegisterUsername", &ApiClass_::tryRegisterUsername);
  eng::Button& red = kit::button(scene, &card, "okButtonRed", TextKey{"online.register"}, {0, -95}, {320, 92},
                                 theme::Face::Disabled);
  red.clickArea = false;
  api.objects.okButtonGreen = green.object().ref();
  api.objects.okButtonRed = red.object().ref();
  onClick(kit::iconButton(scene, &card, "firstRegisterCloseButton", theme::Icon::Close, {340, 195}, 76), hub,
          "firstRegisterClose", &MainScript::firstRegisterClose);
  kit::label(scene, &card, "rules", TextKey{"online.register.rules"}, {0, -185}, 22, {680, 36}).colour =
      kPale;

  // The logging-in screen waits active at alpha 0.
  eng::Object& logging =
      screen(scene, root.object(), "LoggingScreen", "loggingCard", {560, 200}, kOnlineDepth + 2);
  logging.parent()->setActive(true);
  eng::Object& loggingPanel = group(scene, root.object(), "LoggingScreenPanel", 1).object();
  logging.parent()->setParent(&loggingPanel, false);
  api.objects.LoggingScreenPanel = loggingPanel.ref();
  line(scene, logging, "ldslds", "", {0, 0}, 44, {480, 70});
}

/// The online menu: the player's record and the season on the left, the short board on the right.
void buildOnlineMenu(eng::Scene& scene, eng::Object& ui, MainScript& hub, ApiClass_& api) {
  eng::Object& card = screen(scene, ui, "MultiplayerPanel", "multiplayerCard", {1080, 620}, kOnlineDepth);
  hub.objects.MuliplayerMenuPanel = card.parent()->ref();
  kit::label(scene, &card, "Title", TextKey{"online.title"}, {0, 258}, 52, {600, 70});
  onClick(kit::iconButton(scene, &card, "multiplayerBack", theme::Icon::Back, {-480, 258}, 80), hub,
          "MuliplayerMenuOut", &MainScript::MuliplayerMenuOut);

  eng::Panel& info = kit::panel(scene, &card, "myInfo", {-265, 5}, {460, 420});
  info.blocksTouches = false;
  if (auto* look = info.object().get<eng::Sprite>()) look->colour = {0.55f, 0.6f, 1, 1};
  eng::Object& me = info.object();
  kit::icon(scene, &me, "Person", theme::Icon::Person, {-175, 160}, 56);
  eng::Label& nick = line(scene, me, "myNick", "", {25, 160}, 40, {330, 56}, eng::TextAlign::Left);
  nick.markup = false;
  api.objects.myNick = nick.object().ref();
  const std::array<std::pair<const char*, eng::Ref<eng::Object>*>, 6> record{{
      {"myinfoRanking", &api.objects.myinfoRanking},
      {"myinfoPoint", &api.objects.myinfoPoint},
      {"myWinCount", &api.objects.myWinCount},
      {"myLossCount", &api.objects.myLossCount},
      {"whichSeason", &api.objects.whichSeason},
      {"howManyDaysLeft", &api.objects.howManyDaysLeft},
  }};
  float y = 100;
  for (const auto& [name, field] : record) {
    const bool days = std::string_view(name) == "howManyDaysLeft";
    *field =
        line(scene, me, name, "", {days ? 150.0f : 0.0f, y}, 32, {days ? 100.0f : 400.0f, 44}).object().ref();
    if (!days) y -= std::string_view(name) == "myLossCount" ? 62 : 46;
  }
  kit::label(scene, &me, "daysLeftTitle", TextKey{"online.daysLeft"}, {-45, y}, 26, {290, 40}).colour = kPale;

  eng::Object& board = scene.create("shortBoard", &card);
  board.setLocalPosition({250, 5, 0});
  kit::label(scene, &board, "boardTitle", TextKey{"online.topPlayers"}, {0, 180}, 36, {460, 50}).colour =
      kGold;
  for (int i = 0; i < kShortRows; ++i) {
    const float rowY = 128 - 40.0f * float(i);
    // A row of a short board goes with its name: the rank number stands under the name's label.
    eng::Label& name =
        line(scene, board, fmt::format("nick_{}", i), "", {-20, rowY}, 28, {280, 38}, eng::TextAlign::Left);
    line(scene, name.object(), "rank", fmt::format("{}.", i + 1), {-180, 0}, 28, {60, 38},
         eng::TextAlign::Right);
    api.objects.nick_.push_back(name.object().ref());
    api.objects.puan_.push_back(
        line(scene, board, fmt::format("puan_{}", i), "", {190, rowY}, 28, {110, 38}, eng::TextAlign::Right)
            .object()
            .ref());
  }
  onClick(kit::button(scene, &board, "leaderBoardFullButton", TextKey{"online.fullBoard"}, {0, -180},
                      {380, 80}, theme::Face::Secondary, theme::Icon::Trophy),
          hub, "leaderBoardFullMenuIn", &MainScript::leaderBoardFullMenuIn);
  // Into the rooms: the rooms' flow binds it.
  kit::button(scene, &card, "openRoomsButton", TextKey{"online.play"}, {0, -262}, {400, 90}, theme::Face::Go,
              theme::Icon::Play);
}

/// The full board: ten rows a page, its page label and the two page buttons.
void buildFullBoard(eng::Scene& scene, eng::Object& ui, MainScript& hub, ApiClass_& api) {
  eng::Object& card = screen(scene, ui, "LeaderBoardFull", "leaderBoardCard", {1000, 640}, kOnlineDepth + 1);
  hub.objects.leaderBoardFullPanel = card.parent()->ref();
  kit::label(scene, &card, "Title", TextKey{"online.leaderboard"}, {0, 270}, 48, {600, 66});
  onClick(kit::iconButton(scene, &card, "leaderBoardFullClose", theme::Icon::Close, {450, 270}, 76), hub,
          "leaderBoardFullMenuOut", &MainScript::leaderBoardFullMenuOut);
  struct Column {
    const char* key;
    const char* name;
    float x, width;
    eng::TextAlign align;
    std::vector<eng::Ref<eng::Object>>* labels;
  };
  const std::array<Column, 5> columns{{
      {"online.column.rank", "Lobj", -400, 110, eng::TextAlign::Right, &api.objects.Lobjs},
      {"online.column.name", "LNobj", -120, 380, eng::TextAlign::Left, &api.objects.LNobjs},
      {"online.column.points", "LSobj", 170, 150, eng::TextAlign::Right, &api.objects.LSobjs},
      {"online.column.wins", "LWobj", 300, 100, eng::TextAlign::Right, &api.objects.LWobjs},
      {"online.column.losses", "LLobj", 410, 100, eng::TextAlign::Right, &api.objects.LLobjs},
  }};
  for (const Column& c : columns) {
    eng::Label& head = kit::label(scene, &card, fmt::format("{}_head", c.name), TextKey{c.key}, {c.x, 205},
                                  24, {c.width, 36});
    head.align = c.align;
    head.colour = kGold;
    for (int j = 0; j < kPageRows; ++j) {
      eng::Label& cell = line(scene, card, fmt::format("{}_{}", c.name, j), "", {c.x, 160 - 40.0f * float(j)},
                              27, {c.width, 36}, c.align);
      cell.object().setActive(false);
      c.labels->push_back(cell.object().ref());
    }
  }
  onClick(kit::iconButton(scene, &card, "LeaderBoardFullStartPrev", theme::Icon::Back, {-150, -260}, 76), api,
          "LeaderBoardFullStartPrev", &ApiClass_::LeaderBoardFullStartPrev);
  api.objects.LPage = line(scene, card, "LPage", "", {0, -260}, 32, {200, 50}).object().ref();
  onClick(kit::iconButton(scene, &card, "LeaderBoardFullStartNext", theme::Icon::Play, {150, -260}, 76), api,
          "LeaderBoardFullStartNext", &ApiClass_::LeaderBoardFullStartNext);
}

/// A message with an OK button that closes it.
eng::Object& message(eng::Scene& scene, eng::Object& ui, MainScript& hub, const char* root, const char* key,
                     const char* call, void (MainScript::*close)()) {
  eng::Object& card = screen(scene, ui, root, fmt::format("{}Card", root), {600, 320}, kOnlineMessageDepth);
  eng::Label& text = kit::label(scene, &card, "Message", TextKey{key}, {0, 35}, 32, {540, 150});
  text.wrap = true;
  onClick(kit::button(scene, &card, fmt::format("{}Ok", root), TextKey{"soccer.ok"}, {0, -105}, {220, 86},
                      theme::Face::Go),
          hub, call, close);
  return *card.parent();
}

}  // namespace

void buildOnlineScreens(eng::Scene& scene, eng::Object& ui, MainScript& hub) {
  eng::Object& root = scene.create("Online Root");
  auto& api = root.add<ApiClass_>();
  root.add<online::NetProbe>();
  buildAccountScreens(scene, ui, hub, api);
  buildOnlineMenu(scene, ui, hub, api);
  buildFullBoard(scene, ui, hub, api);
  hub.objects.ServerErrorOccurredObj =
      message(scene, ui, hub, "ServerErrorOccurred", "online.serverError", "serverErrorOccurredFirstOut",
              &MainScript::serverErrorOccurredFirstOut)
          .ref();
  hub.objects.firstnetworkErrorPanelObj =
      message(scene, ui, hub, "firstnetworkErrorPanel", "online.noInternet", "firstconnectionErrorFirstOut",
              &MainScript::firstconnectionErrorFirstOut)
          .ref();
  // The way in, on the soccer menu's lower right.
  if (eng::Object* menu = hub.objects.MainMenuButtonsPanel_.get()) {
    eng::Button& online = kit::button(scene, menu, "onlineButton", TextKey{"online.button"}, {-150, 70},
                                      {260, 90}, theme::Face::Primary, theme::Icon::Cup);
    online.anchor = eng::Anchor::BottomRight;
    if (auto* face = online.object().get<eng::Sprite>()) face->anchor = eng::Anchor::BottomRight;
    onClick(online, api, "startFake", &ApiClass_::startFake);
  }
}

}  // namespace scenes::soccer2v2
