// The world-cup league on the soccer menu: its button and the current-match plate beside the menu
// card, the league's panel (the chosen country, join, leave and refresh, the top ten and the full
// table in turn) and over it the choice of the 48 countries. The panels wait at alpha 0, where
// they take no touches; the league's component fades them.
#include <fmt/format.h>

#include "common/tournament.h"
#include "engine/platform/config_file.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui.h"
#include "online/api_class.h"
#include "online/global_world_cup.h"
#include "online/quorva_ads.h"
#include "scenes/kit/flags.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/soccer/soccer_scene.h"

namespace scenes::soccer2v2 {
namespace {

using kit::TextKey;
using online::globalWorldCup;

/// Text on the cream board: dark, without the rim that text over the world has.
constexpr glm::vec4 kBoardText{0.16f, 0.13f, 0.3f, 1};
/// Over the menu card (55) and under the jersey screens (58), which never open together with it.
constexpr int kLeagueDepth = 56, kChoiceDepth = 57;
constexpr glm::vec2 kLeagueCard{1120, 600}, kChoiceCard{1200, 660};
constexpr glm::vec2 kChoiceFlag{102, 68}, kChoiceButton{132, 92};
constexpr float kChoiceColumnStep = 142, kChoiceRowStep = 92, kChoiceTopRow = 205;

template <class Call>
void bind(eng::Button& button, globalWorldCup& league, const char* name, Call call,
          std::string argument = {}) {
  button.addClick(
      name,
      [ref = league.object().getRef<globalWorldCup>(), call] {
        if (globalWorldCup* l = ref.get()) call(*l);
      },
      std::move(argument));
}

/// A panel waiting at alpha 0, where it takes no touches: the league fades it, and never switches
/// it off.
eng::Object& hiddenPanel(eng::Scene& scene, eng::Object& parent, const std::string& name, glm::vec2 card,
                         int depth) {
  eng::Object& c = screen(scene, parent, name, "Card", card, depth);
  c.parent()->setActive(true);
  return c;
}

/// A label for what the server sends: drawn literally, never as markup.
eng::Label& serverText(eng::Scene& scene, eng::Object& parent, const std::string& name, glm::vec2 at,
                       float size, glm::vec2 box, eng::TextAlign align = eng::TextAlign::Centre) {
  eng::Label& l = kit::label(scene, &parent, name, "", at, size, box);
  l.markup = false;
  l.align = align;
  return l;
}

eng::Sprite& flag(eng::Scene& scene, eng::Object& parent, const std::string& name, glm::vec2 at,
                  glm::vec2 size) {
  eng::Object& o = scene.create(name, &parent);
  o.setLocalPosition({at, 0});
  auto& s = o.add<eng::Sprite>(std::string(game::tournament::kUnknownFlag));
  s.size = size;
  return s;
}

/// A label on the cream board.
eng::Label& onBoard(eng::Label& l) {
  l.colour = kBoardText;
  l.outline = false;
  return l;
}

/// A group that fades its children together and lets touches through.
eng::Object& group(eng::Scene& scene, eng::Object& parent, const std::string& name, float alpha) {
  eng::Object& o = scene.create(name, &parent);
  auto& g = o.add<eng::Panel>();
  g.blocksTouches = false;
  g.size = {560, 440};
  g.alpha = alpha;
  return o;
}

void buildLeaguePanel(eng::Scene& scene, eng::Object& root, globalWorldCup& league) {
  eng::Object& card = hiddenPanel(scene, root, "worldCupMainPanel", kLeagueCard, kLeagueDepth);
  league.worldCupMainPanel = card.parent()->ref();
  kit::label(scene, &card, "Title", TextKey{"league.title"}, {0, 248}, 48, {760, 64});
  bind(kit::iconButton(scene, &card, "closeWorldCupPanel", theme::Icon::Close, {510, 250}, 80), league,
       "closeWorldCupPanel", [](globalWorldCup& l) { l.closeWorldCupPanel(); });

  // The chosen country: its flag and code, pressed to choose another.
  eng::Button& team =
      kit::button(scene, &card, "yourCountryButton", "", {-330, 110}, {300, 180}, theme::Face::Secondary);
  if (eng::Object* caption = team.object().findChild("Label")) caption->setActive(false);
  flag(scene, team.object(), "Sprite", {0, 30}, {150, 100});
  eng::Label& code =
      kit::label(scene, &team.object(), "CountryName", TextKey{"league.yourTeam"}, {0, -45}, 30, {260, 40});
  code.markup = false;
  bind(team, league, "chooseCountryPanelOpen", [](globalWorldCup& l) { l.chooseCountryPanelOpen(); });
  league.yourCountryButton = team.object().ref();

  eng::Label& status = serverText(scene, card, "yourStatusBar", {-330, -35}, 26, {420, 90});
  status.wrap = true;
  status.setKey("league.chooseTeam");
  league.yourStatusBar = status.object().ref();

  eng::Button& join = kit::button(scene, &card, "joinToCupButton", TextKey{"league.join"}, {-440, -140},
                                  {206, 84}, theme::Face::Go, theme::Icon::Play);
  bind(join, league, "joinToCup", [](globalWorldCup& l) { l.joinToCup(); });
  league.joinToCupButton = join.object().ref();
  eng::Button& leave = kit::button(scene, &card, "leaveToCupButton", TextKey{"league.leave"}, {-220, -140},
                                   {206, 84}, theme::Face::Danger, theme::Icon::Close);
  bind(leave, league, "leaveToCup", [](globalWorldCup& l) { l.leaveToCup(); });
  league.leaveToCupButton = leave.object().ref();
  eng::Button& refresh = kit::button(scene, &card, "refreshButton", TextKey{"league.refresh"}, {-330, -240},
                                     {300, 80}, theme::Face::Primary);
  bind(refresh, league, "refreshAllLists", [](globalWorldCup& l) { l.refreshAllLists(); });
  league.refreshButton = refresh.object().ref();

  // The top ten and the full table, shown in turn on the right.
  eng::Object& board = scene.create("leagueBoard", &card);
  board.setLocalPosition({230, -25, 0});
  auto& plate = board.add<eng::Sprite>(theme::kPanelCream);
  plate.sliced = true;
  plate.size = {560, 470};
  eng::Object& features = group(scene, board, "featuresWidget", 1);
  onBoard(kit::label(scene, &features, "Heading", TextKey{"league.top10"}, {0, 195}, 34, {500, 48}));
  eng::Label& top =
      onBoard(serverText(scene, features, "top10List", {0, -10}, 27, {470, 360}, eng::TextAlign::Left));
  top.wrap = true;
  league.top10List = top.object().ref();
  league.featuresWidget = features.ref();
  eng::Object& fixture = group(scene, board, "fullFixtureWidget", 0);
  onBoard(kit::label(scene, &fixture, "Heading", TextKey{"league.table"}, {0, 195}, 34, {500, 48}));
  for (bool names : {true, false}) {
    eng::Label& column = onBoard(
        serverText(scene, fixture, names ? "Table" : "Points", {names ? -50.0f : 200.0f, -10}, 25,
                   {names ? 380.0f : 110.0f, 360}, names ? eng::TextAlign::Left : eng::TextAlign::Right));
    column.wrap = true;
  }
  league.fullFixtureWidget = fixture.ref();
}

void buildCountryChoice(eng::Scene& scene, eng::Object& root, globalWorldCup& league) {
  eng::Object& card = hiddenPanel(scene, root, "chooseCountryPanel", kChoiceCard, kChoiceDepth);
  league.chooseCountryPanel = card.parent()->ref();
  kit::label(scene, &card, "Title", TextKey{"league.chooseTitle"}, {0, 290}, 42, {900, 56});
  bind(kit::iconButton(scene, &card, "chooseCountryPanelClose", theme::Icon::Close, {555, 290}, 76), league,
       "chooseCountryPanelClose", [](globalWorldCup& l) { l.chooseCountryPanelClose(); });
  constexpr int kPerList = globalWorldCup::kButtonsPerList;
  for (int k = 0; k < globalWorldCup::kButtonLists * kPerList; ++k) {
    const int column = k % kPerList, line = k / kPerList;
    // The button's name is fixed: the country it shows is kept in the league's lists.
    eng::Object& o = scene.create(fmt::format("countryButton{}", k + 1), &card);
    o.setLocalPosition({(float(column) - (kPerList - 1) * 0.5f) * kChoiceColumnStep,
                        kChoiceTopRow - float(line) * kChoiceRowStep, 0});
    // A soft plate of its own, so that the theme's button face does not cover the code.
    auto& plate = o.add<eng::Sprite>("pill");
    plate.size = kChoiceButton;
    plate.colour = {1, 1, 1, 0.1f};
    auto& button = o.add<eng::Button>();
    button.size = kChoiceButton;
    button.pressScale = 0.93f;
    flag(scene, o, "Sprite", {0, 12}, kChoiceFlag);
    serverText(scene, o, "CountryName", {0, -34}, 21, {116, 24});
    bind(button, league, "chooseCountry", [k](globalWorldCup& l) { l.chooseCountryAt(k); });
    league.countryButtons[std::size_t(line)].push_back(o.ref());
  }
}

/// The current match beside the menu card: the two flags, their codes and the time.
void buildCurrentMatch(eng::Scene& scene, eng::Object& menuPanel, globalWorldCup& league) {
  eng::Object& plate = scene.create("currentMatchMenuWidget", &menuPanel);
  plate.setLocalPosition({190, -70, 0});
  auto& look = plate.add<eng::Sprite>(theme::kPanel);
  look.sliced = true;
  look.size = {330, 236};
  look.anchor = eng::Anchor::Left;
  look.alpha = 0;
  kit::label(scene, &plate, "Heading", TextKey{"league.button"}, {0, 90}, 24, {290, 34});
  league.currentCountryFlag = flag(scene, plate, "currentCountryFlag", {-92, 30}, {96, 64}).object().ref();
  league.opponentCountryFlag = flag(scene, plate, "opponentCountryFlag", {92, 30}, {96, 64}).object().ref();
  kit::label(scene, &plate, "vs", TextKey{"league.vs"}, {0, 30}, 30, {70, 40});
  league.currentCountryName =
      serverText(scene, plate, "currentCountryName", {-92, -22}, 24, {120, 32}).object().ref();
  league.opponentCountryName =
      serverText(scene, plate, "opponentCountryName", {92, -22}, 24, {120, 32}).object().ref();
  // The time, or the sentence that says there is no match left today: on two lines if need be.
  eng::Label& time = serverText(scene, plate, "currentMatchTimeonMenu", {0, -78}, 20, {306, 56});
  time.wrap = true;
  league.currentMatchTimeonMenu = time.object().ref();
  league.currentMatchMenuWidget = plate.ref();
}

}  // namespace

void buildLeague(eng::Scene& scene, eng::Object& ui, eng::Object& menuPanel) {
  if (eng::Ui* widgets = scene.services().ui) kit::registerFlags(*widgets);
  eng::Object& root = scene.create(std::string(globalWorldCup::kObjectName), &ui);
  auto& holder = root.add<eng::Panel>();
  holder.blocksTouches = false;
  holder.size = eng::kCanvasSize;
  holder.depth = kLeagueDepth;
  auto& league = root.add<globalWorldCup>();
  // The cross-promotion banner's client, which nothing starts: its panel waits hidden.
  eng::Object& banner = scene.create("AdsUnitInGamePanel", &ui);
  banner.add<eng::Panel>().alpha = 0;
  eng::Object& picture = scene.create("AdsUnitInGame", &banner);
  picture.add<eng::Sprite>().size = {640, 320};
  banner.setActive(false);
  auto& promotion = root.add<online::quorva_ads>();
  promotion.AdsUnitInGamePanel = banner.ref();
  promotion.AdsUnitInGame = picture.ref();
  if (const eng::ConfigFile* config = scene.services().config) {
    league.leagueServer = config->get(online::kLeagueServerSetting);
    league.gameServer = promotion.gameServer = config->get(online::kGameServerSetting);
    promotion.device = config->get(online::kDeviceSetting);
  }
  buildLeaguePanel(scene, root, league);
  buildCountryChoice(scene, root, league);
  buildCurrentMatch(scene, menuPanel, league);
  // The menu's way in, bottom left.
  eng::Button& open = kit::button(scene, &menuPanel, "worldCupButton", TextKey{"league.button"}, {190, 70},
                                  {300, 88}, theme::Face::Primary, theme::Icon::Trophy);
  open.anchor = eng::Anchor::BottomLeft;
  if (auto* face = open.object().get<eng::Sprite>()) face->anchor = eng::Anchor::BottomLeft;
  bind(open, league, "openWorldCupPanel", [](globalWorldCup& l) { l.openWorldCupPanel(); });
  // The endless switch of the settings panel, which the league turns off while the player is in it.
  if (eng::Object* endless = ui.findChild("settingsPanel/SettingsPanel/settingsCard/endlessToggle/Switch"))
    league.menuEndessToggleButton = endless->ref();
}

}  // namespace scenes::soccer2v2
