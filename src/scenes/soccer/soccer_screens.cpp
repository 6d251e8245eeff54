// The soccer scene's canvas: the soccer menu, the score and team names, the kick buttons of every
// mode with the pause button in each, the goal and ball-out banners, the pause and end panels and
// the reward sprites. Panels wait invisible: the hub fades and slides them in.
#include <fmt/format.h>

#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui.h"
#include "match/gold_animation.h"
#include "match/level.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/soccer/soccer_scene.h"
#include "soccer/main_script.h"
#include "soccer/menu/main_menu_script.h"
#include "soccer/player_button_controls.h"

namespace scenes::soccer2v2 {
namespace {

namespace pal = palette;
using game::MainScript;

// A sheet uses this for its touch area and its shade alike, so the part that looks dimmed is also
// the part that holds touches.
constexpr glm::vec2 kFullScreen{4000, 4000};
// The last value is the shade's own alpha. The sheet above it starts at alpha 0 and fades its
// children, so the screen is darkened by half only once the sheet has reached alpha 1.
constexpr glm::vec4 kDim{0.05f, 0.04f, 0.12f, 0.5f};
constexpr float kKickButton = 150;
// The order and the gaps matter, because other layers are offsets from these: the menu sits at 55,
// between the end and pause panels, the quit panel at 62 and the flying rewards at 65. Moving one
// value past a neighbour changes what covers what.
constexpr int kHudDepth = 10, kBannerDepth = 40, kEndDepth = 50, kPauseDepth = 60;

/// An invisible group that fades its children together; touches pass through it.
eng::Panel& group(eng::Scene& scene, eng::Object* parent, const std::string& name, float alpha = 1) {
  eng::Object& o = scene.create(name, parent);
  auto& g = o.add<eng::Panel>();
  g.blocksTouches = false;
  g.size = eng::kCanvasSize;
  g.alpha = alpha;
  return g;
}

/// Registers the banner and arrow pictures of this scene once.
void registerSprites(eng::Ui& ui) {
  // One picture to register: the name other code asks for it by, the words on it, and the side
  // whose colour fills the plate.
  struct Banner {
    const char* name;
    const char* text;
    game::Slot side;
  };
  for (const Banner& b :
       {Banner{"blueGoal", "GOAL!", game::Slot::Blue}, Banner{"redGoal", "GOAL!", game::Slot::Red},
        Banner{"blueAut", "OUT!  BLUE BALL", game::Slot::Blue},
        Banner{"redAut", "OUT!  RED BALL", game::Slot::Red}}) {
    // The registry belongs to the Ui service and not to this scene, so when the scene is built
    // again with the same service the names are already there and are left alone.
    if (ui.sprite(b.name)) continue;
    // Colour and text become locals so that the painter can hold its own copies. It is stored with
    // the sprite and may run after this loop, when `b` no longer exists.
    const glm::vec4 colour = pal::player(b.side).base;
    const std::string text = b.text;
    ui.registerSprite(b.name, {.size = {512, 160}, .paint = [colour, text](eng::Canvas2D& c) {
                                 // The shadow goes down first, 10 units lower than the plate, and
                                 // is blurred before the plate is drawn, which keeps the plate's
                                 // own edge sharp.
                                 c.roundedRect({10, 18, 492, 130}, 60);
                                 c.fill({0, 0, 0, 0.35f});
                                 c.blur(6);
                                 c.roundedRect({8, 8, 496, 130}, 60);
                                 c.fillVertical(pal::lighter(colour, 0.25f), colour, 8, 138);
                                 c.roundedRect({8, 8, 496, 130}, 60);
                                 c.stroke({1, 1, 1, 1}, 8);
                                 // Long captions get the smaller type to stay inside the plate:
                                 // "GOAL!" has 5 characters and is set at 80, "OUT!  RED BALL" has
                                 // 14 and is set at 46.
                                 c.text(text, {256, 74}, text.size() > 6 ? 46 : 80, {1, 1, 1, 1});
                               }});
  }
  for (bool left : {true, false}) {
    const char* name = left ? "sideArrowLeft" : "sideArrowRight";
    if (ui.sprite(name)) continue;
    ui.registerSprite(name, {.size = {96, 96}, .paint = [left](eng::Canvas2D& c) {
                               // One outline serves both directions by mirroring x across the
                               // 96-unit picture. The tip is at 0 + 12 = 12 for the left arrow and
                               // at 96 - 12 = 84 for the right one; the tail end is at 88 and at
                               // 8.
                               const float s = left ? 1.0f : -1.0f, o = left ? 0.0f : 96.0f;
                               c.moveTo({o + s * 12, 48});
                               c.lineTo({o + s * 60, 10});
                               c.lineTo({o + s * 60, 32});
                               c.lineTo({o + s * 88, 32});
                               c.lineTo({o + s * 88, 64});
                               c.lineTo({o + s * 60, 64});
                               c.lineTo({o + s * 60, 86});
                               c.close();
                               // The fill is white so that the sprite showing it can give it a
                               // side's colour, as the match-start arrows do.
                               c.fill({1, 1, 1, 1});
                               c.stroke({0.1f, 0.08f, 0.15f, 0.9f}, 5);
                             }});
  }
}

/// A round kick button in a side's colour, pressed and released by the named operations.
eng::Button& kickButton(eng::Scene& scene, eng::Object* parent, game::PlayerButtonControls& controls,
                        std::string_view hold, std::string_view release, glm::vec2 at, eng::Anchor anchor,
                        game::Slot side, const char* caption) {
  // The object takes its name from the hold operation, so renaming an operation also renames its
  // button in the scene.
  eng::Object& o = scene.create(std::string(hold), parent);
  o.setLocalPosition({at, 0});
  auto& face = o.add<eng::Sprite>(theme::kRoundButton);
  face.size = glm::vec2(kKickButton);
  // Picture and touch area are separate components. They need the same size and anchor, or the
  // button would react somewhere other than where it is drawn.
  face.anchor = anchor;
  face.colour = pal::player(side).base;
  auto& button = o.add<eng::Button>();
  button.size = glm::vec2(kKickButton);
  button.anchor = anchor;
  auto ref = controls.object().getRef<game::PlayerButtonControls>();
  // The handler keeps `hold` as a view and not as a copy, so the characters behind it must outlive
  // the button. The layouts pass string literals, which do. The reference is tested on each press,
  // so a press after the controls are gone does nothing.
  button.onPress.push_back({std::string(hold), [ref, hold] {
                              if (ref) ref->call(hold);
                            }});
  button.onRelease.push_back({std::string(release), [ref, release] {
                                if (ref) ref->call(release);
                              }});
  kit::label(scene, &o, "Label", caption, {0, 0}, 30, {kKickButton - 20, 50});
  return button;
}

// One control panel and its kick buttons. The order of `keys` has a meaning: the first key of a
// side is the one the keyboard or pad will drive.
struct KickLayout {
  // Indexes both `MainScript::kControlPanelNames` and the hub's `controlButtons`, so it must stay
  // below `MainScript::kControlPanels`.
  int panel;
  struct Key {
    // These are handed to `PlayerButtonControls::call` as they stand, so the spelling must match
    // what that method accepts.
    std::string_view hold, release;
    game::Slot side;
    const char* caption;
    float lift;  // a second button of a side stands above the first
  };
  // May be empty, as for panel 9, which then holds a pause button and no kick buttons.
  std::vector<Key> keys;
};

/// The buttons of each control panel, by the hub's panel index.
std::vector<KickLayout> kickLayouts() {
  using game::Slot;
  // The slot decides a button's colour and corner, not the operation's name: panel 2 calls
  // operations with Red in their names from blue buttons on the left. Panels 0 and 4 share the
  // same pair of operations.
  return {
      {0, {{"oneplayer_onebuttonmodeKickHold", "oneplayer_onebuttonmodeKickRelease", Slot::Blue, "KICK", 0}}},
      {1,
       {{"twoplayersBlue_onebuttonmodeKickHold", "twoplayersBlue_onebuttonmodeKickRelease", Slot::Blue,
         "KICK", 0},
        {"twoplayersRed_onebuttonmodeKickHold", "twoplayersRed_onebuttonmodeKickRelease", Slot::Red, "KICK",
         0}}},
      {2,
       {{"oneplayerRed_twobuttonsmode1KickHold", "oneplayerRed_twobuttonsmode1KickRelease", Slot::Blue, "FWD",
         0},
        {"oneplayerRed_twobuttonsmode2KickHold", "oneplayerRed_twobuttonsmode2KickRelease", Slot::Blue, "GK",
         170}}},
      {3,
       {{"twoplayersBlue_twobuttonsmode1KickHold", "twoplayersBlue_twobuttonsmode1KickRelease", Slot::Blue,
         "FWD", 0},
        {"twoplayersBlue_twobuttonsmode2KickHold", "twoplayersBlue_twobuttonsmode2KickRelease", Slot::Blue,
         "GK", 170},
        {"twoplayersRed_twobuttonsmode1KickHold", "twoplayersRed_twobuttonsmode1KickRelease", Slot::Red,
         "FWD", 0},
        {"twoplayersRed_twobuttonsmode2KickHold", "twoplayersRed_twobuttonsmode2KickRelease", Slot::Red, "GK",
         170}}},
      {4, {{"oneplayer_onebuttonmodeKickHold", "oneplayer_onebuttonmodeKickRelease", Slot::Blue, "KICK", 0}}},
      {5,
       {{"multiplayer_onebuttonRedmodeKickHold", "multiplayer_onebuttonRedmodeKickRelease", Slot::Red, "KICK",
         0}}},
      {6,
       {{"multiplayerRed_twobuttonsmode1KickHold", "multiplayerRed_twobuttonsmode1KickRelease", Slot::Red,
         "FWD", 0},
        {"multiplayerRed_twobuttonsmode2KickHold", "multiplayerRed_twobuttonsmode2KickRelease", Slot::Red,
         "GK", 170}}},
      {7,
       {{"multiplayer_onebuttonBluemodeKickHold", "multiplayer_onebuttonBluemodeKickRelease", Slot::Blue,
         "KICK", 0}}},
      {8,
       {{"multiplayerBlue_twobuttonsmode1KickHold", "multiplayerBlue_twobuttonsmode1KickRelease", Slot::Blue,
         "FWD", 0},
        {"multiplayerBlue_twobuttonsmode2KickHold", "multiplayerBlue_twobuttonsmode2KickRelease", Slot::Blue,
         "GK", 170}}},
      {9, {}},
  };
}

/// Keeps each keyboard cluster (or pad) on its side's first kick button of the panel in use: blue
/// the first cluster, red the second.
class KickKeys : public eng::Cloneable<KickKeys> {
 public:
  // Each entry pairs a panel with its first blue button at index 0 and its first red one at index
  // 1. A side without buttons in that panel keeps an empty reference.
  std::vector<std::pair<eng::Ref<eng::Object>, std::array<eng::Ref<eng::Button>, 2>>> panels;
  // The choice is worked out afresh on each update from what is visible, so code that shows or
  // hides a panel need not tell this class.
  void update() override {
    eng::Ui* ui = scene().services().ui;
    if (!ui) return;
    std::array<eng::Button*, 2> chosen{};
    for (auto& [panel, buttons] : panels) {
      // A panel that was destroyed, or that is switched off itself or through a parent, cannot own
      // the keys.
      if (!panel || !panel->activeInHierarchy()) continue;
      auto* w = panel->get<eng::Widget>();
      // Being active is not enough. The panels are created at alpha 0, and one that is still fully
      // faded out must not react to keys.
      if (!w || w->effectiveAlpha() <= 0) continue;
      // The sides are settled separately, and the earliest visible panel wins. With only panel 0
      // showing, blue gets its KICK button and red stays null.
      for (std::size_t side = 0; side < 2; ++side)
        if (!chosen[side] && buttons[side]) chosen[side] = buttons[side].get();
    }
    // The Ui is touched only when the choice has changed. A null choice is passed on too, which
    // releases the cluster when no visible panel has a button for that side.
    for (std::size_t side = 0; side < 2; ++side)
      if (ui->controlButton(int(side)) != chosen[side]) ui->setControl(int(side), nullptr, chosen[side]);
  }
};

// Builds every panel of the layouts under one holder, which also carries the component that runs
// the kick operations and the one that routes the keys. All panels are made up front; showing one
// later means activating it and raising its alpha, since both start off.
void buildControlPanels(eng::Scene& scene, eng::Object& ui, MainScript& hub) {
  eng::Object& holder = scene.create(std::string(game::soccer::kButtonsObject), &ui);
  auto& controls = holder.add<game::PlayerButtonControls>();
  auto& keys = holder.add<KickKeys>();
  // The list gets its full length first because the loop below stores panels by index and does not
  // append them.
  hub.objects.controlButtons.resize(MainScript::kControlPanels);
  for (const KickLayout& layout : kickLayouts()) {
    const char* name = MainScript::kControlPanelNames[std::size_t(layout.panel)];
    eng::Panel& panel = group(scene, &holder, name, 0);
    panel.depth = kHudDepth;
    std::array<eng::Ref<eng::Button>, 2> first{};
    for (const KickLayout::Key& k : layout.keys) {
      const bool blue = k.side == game::Slot::Blue;
      // Positions count from the anchored corner, so red mirrors blue by a negative x. A lift of
      // 170 puts the GK button at 110 + 170 = 280, which leaves 20 units between two buttons 150
      // high.
      eng::Button& b = kickButton(
          scene, &panel.object(), controls, k.hold, k.release, {blue ? 110.0f : -110.0f, 110 + k.lift},
          blue ? eng::Anchor::BottomLeft : eng::Anchor::BottomRight, k.side, k.caption);
      // Only the first button of a side is kept. In panel 3 the FWD buttons fill both slots, and
      // the GK buttons that follow find them taken.
      auto& slot = first[blue ? 0 : 1];
      if (!slot) slot = b.object().getRef<eng::Button>();
    }
    // The pause button of this panel, in its top left corner.
    eng::Button& pause =
        kit::iconButton(scene, &panel.object(), "backButton", theme::Icon::Back, {70, -60}, 84);
    // The offset {70, -60} is meant from the top left corner, so the anchor has to be set on the
    // button and, if it has one, on its picture as well.
    pause.anchor = eng::Anchor::TopLeft;
    if (auto* look = pause.object().get<eng::Sprite>()) look->anchor = eng::Anchor::TopLeft;
    bind(pause, hub, "stopFunction", &MainScript::stopFunction);
    hub.objects.backButtons.push_back(pause.object().ref());
    panel.object().setActive(false);
    hub.objects.controlButtons[std::size_t(layout.panel)] = panel.object().ref();
    // Must come after the loop over the keys, because `first` is copied here and later changes to
    // it would not reach `KickKeys`.
    keys.panels.push_back({panel.object().ref(), first});
  }
}

// Lays out the score plate and the match-start arrows. The score labels are handed to the hub by
// reference, while the name labels are not, so their object names are the only handle this
// function leaves.
void buildHud(eng::Scene& scene, eng::Object& ui, MainScript& hub) {
  eng::Object& plate = scene.create("scorePlate", &ui);
  plate.setLocalPosition({0, -46, 0});
  auto& back = plate.add<eng::Sprite>(theme::kPanel);
  back.sliced = true;
  back.size = {230, 76};
  back.anchor = eng::Anchor::Top;
  back.depth = kHudDepth;
  for (bool blue : {true, false}) {
    eng::Label& score = kit::label(scene, &plate, blue ? "blueScore" : "redScore", "0",
                                   {blue ? -55.0f : 55.0f, 0}, 50, {90, 64});
    score.colour = pal::player(blue ? game::Slot::Blue : game::Slot::Red).light;
    (blue ? hub.objects.blueScoreStatusLabel : hub.objects.redScoreStatusLabel)
        .push_back(score.object().getRef<eng::Label>());
    eng::Label& name = kit::label(scene, &plate, blue ? "playerinfo_Blue" : "playerinfo_Red", "",
                                  {blue ? -250.0f : 250.0f, 0}, 34, {240, 56});
    // With markup off, a player's name is shown character for character, and anything in it that
    // looks like a tag does not change the text.
    name.markup = false;
    name.colour = pal::player(blue ? game::Slot::Blue : game::Slot::Red).light;
  }
  kit::label(scene, &plate, "dash", "-", {0, 0}, 44, {30, 60});
  // The side arrows of a match start: red's on the right, blue's on the left.
  for (int k = 0; k < 4; ++k) {
    // The arrows enter the hub's list as red upper, red lower, blue upper, blue lower: k = 0 and 1
    // are red, and an even k stands at y = 60, an odd one at -60. Code that picks arrows by index
    // depends on this order.
    const bool red = k < 2;
    eng::Object& arrow = scene.create(fmt::format("sideArrow{}", k), &ui);
    arrow.setLocalPosition({red ? -130.0f : 130.0f, k % 2 ? -60.0f : 60.0f, 0});
    auto& s = arrow.add<eng::Sprite>(red ? "sideArrowLeft" : "sideArrowRight");
    s.size = {96, 96};
    s.anchor = red ? eng::Anchor::Right : eng::Anchor::Left;
    s.colour = pal::player(red ? game::Slot::Red : game::Slot::Blue).base;
    arrow.setActive(false);
    hub.objects.arrowIcons.push_back(arrow.ref());
  }
}

/// A banner panel (goal or ball-out): a dimmed band and the picture that pops out of it.
eng::Object& banner(eng::Scene& scene, eng::Object& ui, const char* holder, const char* band,
                    const char* picture) {
  // The two moving parts start unseen in different ways, the band by alpha and the picture by
  // scale, so showing a banner takes more than activating its root.
  eng::Object& root = scene.create(holder, &ui);
  root.add<eng::Panel>().blocksTouches = false;
  root.get<eng::Panel>()->depth = kBannerDepth;
  eng::Object& dim = scene.create(band, &root);
  auto& strip = dim.add<eng::Sprite>("pill");
  strip.size = {4000, 230};
  strip.colour = {0, 0, 0, 0.35f};
  strip.alpha = 0;
  eng::Object& pic = scene.create(picture, &root);
  // Just a starting picture, given to the ball-out banner too; the right one has to be set before
  // the picture is scaled up.
  auto& sprite = pic.add<eng::Sprite>("blueGoal");
  // Keeps the proportions of the registered pictures: 560 / 175 and 512 / 160 are both 3.2.
  sprite.size = {560, 175};
  pic.setLocalScale({0, 0, 0});
  root.setActive(false);
  return root;
}

/// A full-screen sheet at alpha 0 that the hub fades in by its name: it dims the screen behind what
/// it holds and takes the touches meant for that.
eng::Object& dimSheet(eng::Scene& scene, eng::Object& parent, const char* name) {
  eng::Object& sheet = scene.create(name, &parent);
  auto& panel = sheet.add<eng::Panel>();
  // The panel's size is the area that holds touches. Unlike the holders here, the sheet leaves
  // `blocksTouches` at its default.
  panel.size = kFullScreen;
  panel.alpha = 0;
  // The shade is a child of the sheet so that fading the panel's alpha fades it as well.
  auto& shade = scene.create("Shade", &sheet).add<eng::Sprite>("white");
  shade.size = kFullScreen;
  shade.colour = kDim;
  return sheet;
}

/// A panel's holder over the match, and under it the named sheet that dims the screen.
std::pair<eng::Object*, eng::Object*> dimmedPanel(eng::Scene& scene, eng::Object& ui, const char* holder,
                                                  const char* sheet, int depth) {
  // The holder lets touches through and leaves the blocking to the sheet. What is put on the
  // holder keeps its own alpha, while what is put on the sheet fades with it, so callers choose
  // the parent by how a part should appear.
  eng::Object& root = scene.create(holder, &ui);
  root.add<eng::Panel>().blocksTouches = false;
  root.get<eng::Panel>()->depth = depth;
  return {&root, &dimSheet(scene, root, sheet)};
}

// The ribbons, buttons and rewards are parked high up, at y from 564 to 764, and hang on the
// holder and not on the sheet, so each can be moved in on its own. The hub gets the holder and
// both reward labels.
void buildEndPanel(eng::Scene& scene, eng::Object& ui, MainScript& hub) {
  auto [rootPtr, dim] = dimmedPanel(scene, ui, "endgamePanel", "EndGamePanel", kEndDepth);
  eng::Object& root = *rootPtr;
  // Both ribbons start at the same spot, so whoever brings in the result should move just the
  // winner's.
  for (bool blue : {true, false}) {
    eng::Object& b = scene.create(blue ? "BlueWins" : "RedWins", &root);
    b.setLocalPosition({0, 700, 0});
    auto& ribbon = b.add<eng::Sprite>(theme::bannerSprite(blue ? game::Slot::Blue : game::Slot::Red));
    ribbon.sliced = true;
    ribbon.size = {620, 130};
    kit::label(scene, &b, "Label", kit::TextKey{blue ? "soccer.blueWins" : "soccer.redWins"}, {0, 6}, 60,
               {560, 90});
  }
  eng::Button& menu = kit::button(scene, &root, "menuButtonEndGame", kit::TextKey{"soccer.menu"}, {0, 764},
                                  {320, 88}, theme::Face::Secondary, theme::Icon::Back);
  bind(menu, hub, "whoWins_OutFunction", &MainScript::whoWins_OutFunction);
  eng::Button& again = kit::button(scene, &root, "rematchButtonEndGame", kit::TextKey{"soccer.rematch"},
                                   {0, 664}, {320, 88}, theme::Face::Go, theme::Icon::Play);
  bind(again, hub, "rematchButtonFunction_EndGame", &MainScript::rematchButtonFunction_EndGame);
  eng::Object& rewards = scene.create("goldXpEndGame", &root);
  rewards.setLocalPosition({-57, 564, 0});
  kit::icon(scene, &rewards, "coin", theme::Icon::Coin, {-60, 0}, 56);
  hub.objects.golTextEndGame =
      kit::label(scene, &rewards, "goldText", "0", {10, 0}, 40, {110, 56}).object().getRef<eng::Label>();
  kit::icon(scene, &rewards, "xp", theme::Icon::Star, {110, 0}, 56);
  hub.objects.xpTextEndGame =
      kit::label(scene, &rewards, "xpText", "0", {180, 0}, 40, {110, 56}).object().getRef<eng::Label>();
  group(scene, &root, "levelPanel2", 0);
  root.setActive(false);
  hub.objects.endgamePanel = root.ref();
}

// The title sits on the sheet and appears as that fades in. The three buttons sit on the holder,
// stacked about 100 units apart above the middle, and are slid in separately.
void buildPausePanel(eng::Scene& scene, eng::Object& ui, MainScript& hub) {
  auto [rootPtr, dim] = dimmedPanel(scene, ui, "ingamePanel", "InGamePanel", kPauseDepth);
  eng::Object& root = *rootPtr;
  kit::label(scene, dim, "pausedTitle", kit::TextKey{"soccer.paused"}, {0, 220}, 64, {500, 90});
  bind(kit::button(scene, &root, "resumeButton", kit::TextKey{"soccer.resume"}, {0, 537}, {330, 88},
                   theme::Face::Go, theme::Icon::Play),
       hub, "contiuneFunction", &MainScript::contiuneFunction);
  bind(kit::button(scene, &root, "rematchButton", kit::TextKey{"soccer.rematch"}, {0, 638}, {330, 88}), hub,
       "rematchButtonFunction_InGame", &MainScript::rematchButtonFunction_InGame);
  bind(kit::button(scene, &root, "menuButton", kit::TextKey{"soccer.menu"}, {0, 740}, {330, 88},
                   theme::Face::Secondary, theme::Icon::Back),
       hub, "returnMenuinGame", &MainScript::returnMenuinGame);
  root.setActive(false);
  hub.objects.ingamePanel = root.ref();
}

// Builds the menu card and gold counter, then lets the other builders add their screens and menu
// buttons. Those need the menu object and its script, so both are made first.
void buildMenu(eng::Scene& scene, eng::Object& ui, MainScript& hub) {
  eng::Panel& menu = group(scene, &ui, std::string(game::soccer::kMenuPanelObject));
  menu.depth = kEndDepth + 5;
  auto& script = menu.object().add<game::MainMenuScript>();
  eng::Object& card = scene.create("menuCard", &menu.object());
  card.setLocalPosition({0, -10, 0});
  auto& back = card.add<eng::Sprite>(theme::kPanel);
  back.sliced = true;
  back.size = {520, 470};
  kit::label(scene, &card, "title", kit::TextKey{"soccer.title"}, {0, 170}, 62, {480, 90});
  // A mode button's data. `call` serves both as the object's name and as the name the click is
  // bound under, and `op` is the method that runs.
  struct Mode {
    const char* key;
    const char* call;
    void (game::MainMenuScript::*op)();
    theme::Icon icon;
    theme::Face face;
  };
  const std::array<Mode, 3> modes{{
      {"soccer.onePlayer", "onePlayerStart", &game::MainMenuScript::onePlayerStart, theme::Icon::Person,
       theme::Face::Go},
      {"soccer.twoPlayers", "twoPlayerStart", &game::MainMenuScript::twoPlayerStart, theme::Icon::Person,
       theme::Face::Primary},
      {"soccer.cpuVsCpu", "cpuvscpuPlayerStart", &game::MainMenuScript::cpuvscpuPlayerStart, theme::Icon::Bot,
       theme::Face::Secondary},
  }};
  // The buttons are centred at 60, -50 and -160. The last one ends at -160 - 46 = -206, inside the
  // card's lower edge at -235; a fourth at this spacing would not fit.
  float y = 60;
  for (const Mode& m : modes) {
    bind(kit::button(scene, &card, m.call, kit::TextKey{m.key}, {0, y}, {380, 92}, m.face, m.icon), script,
         m.call, m.op);
    y -= 110;
  }
  // The gold counter, top right.
  eng::Object& gold = scene.create("goldCounter", &menu.object());
  gold.setLocalPosition({-150, -50, 0});
  auto& plate = gold.add<eng::Sprite>(theme::kPanel);
  plate.sliced = true;
  plate.size = {220, 70};
  plate.anchor = eng::Anchor::TopRight;
  // The counter's coin keeps its sibling label at the stored gold.
  eng::Sprite& coin = kit::icon(scene, &gold, "coin", theme::Icon::Coin, {-70, 0}, 50);
  // Read once, while the scene is built, so the scene needs its store service by now. Later
  // changes of the balance reach the label through `GoldAnimation`.
  const std::string balance = std::to_string(scene.services().store->getInt("currentGold_"));
  // The label's name must be `kLabelName` and its parent the same as the coin's, because that is
  // how the animation finds it.
  kit::label(scene, &gold, std::string(game::GoldAnimation::kLabelName), balance, {25, 0}, 38, {140, 56});
  hub.ga = coin.object().add<game::GoldAnimation>().object().getRef<game::GoldAnimation>();
  hub.objects.MainMenuButtonsPanel_ = menu.object().ref();
  // The level must already be on the plugin object when the canvas is built. Without it the
  // jersey, match settings and settings screens are left out, and the rest of the menu is still
  // made.
  if (auto* level = game::soccer::findOn<game::Level>(scene, game::soccer::kPluginObject))
    buildMenuScreens(scene, ui, hub, script, menu.object(), *level);
  buildCupScreens(scene, ui, hub, script, menu.object());
  buildMissionScreens(scene, ui, hub, script);
  buildBagAndDaily(scene, ui, hub, script);
  // Has to stay behind `buildMenuScreens`, because the league locks a switch which that call
  // creates.
  buildLeague(scene, ui, menu.object());
}

/// The quit panel of the menu's Back key, with its countdown and its cancel button.
void buildQuitPanel(eng::Scene& scene, eng::Object& ui, MainScript& hub) {
  // The holder's depth of 62 puts the question above the pause panel as well as the menu. The card
  // hangs on the dimming sheet, so question, countdown and button fade in together with it.
  eng::Object& root = scene.create("quitPanelObj", &ui);
  root.add<eng::Panel>().blocksTouches = false;
  root.get<eng::Panel>()->depth = kPauseDepth + 2;
  // The menu stays dimmed and untouchable while the countdown runs.
  eng::Panel& card = kit::panel(scene, &dimSheet(scene, root, "quitPanel"), "quitCard", {0, 0}, {520, 300});
  kit::label(scene, &card.object(), "quitTitle", kit::TextKey{"soccer.quit.title"}, {0, 85}, 34, {470, 60});
  // The text is only the opening value of the countdown; the object's name is what identifies the
  // label, as no reference to it is stored here.
  kit::label(scene, &card.object(), "quittimercounter", "3", {0, 10}, 64, {120, 80});
  bind(kit::button(scene, &card.object(), "quitBack", kit::TextKey{"soccer.quit.stay"}, {0, -85}, {260, 84},
                   theme::Face::Go),
       hub, "quitBackFunction", &MainScript::quitBackFunction);
  root.setActive(false);
  hub.objects.quitPanelObj = root.ref();
}

/// The flying coin and XP sprites, waiting inactive.
void buildRewardSprites(eng::Scene& scene, eng::Object& ui, MainScript& hub) {
  // Makes one sprite of each kind and files it in the hub's matching field. They hang directly on
  // the canvas at depth 65, above the end panel and the menu, so a flying reward is not hidden by
  // either.
  for (bool coin : {true, false}) {
    eng::Object& o = scene.create(coin ? "coinFly" : "xpFly", &ui);
    auto& s = o.add<eng::Sprite>(theme::iconSprite(coin ? theme::Icon::Coin : theme::Icon::Star));
    s.size = {48, 48};
    s.depth = kPauseDepth + 5;
    o.setActive(false);
    (coin ? hub.objects.coinPrefab1 : hub.objects.xpPrefab1) = o.ref();
  }
}

}  // namespace

// The sprites are registered first because the arrows and banners refer to them by name. If the
// scene has no Ui service, that step is skipped and the objects are built all the same. The hub
// must outlive nothing here: its click handlers go through `bind`, which checks that it still
// exists.
void buildScreens(eng::Scene& scene, eng::Object& ui, MainScript& hub) {
  if (eng::Ui* widgets = scene.services().ui) registerSprites(*widgets);
  buildHud(scene, ui, hub);
  buildControlPanels(scene, ui, hub);
  eng::Object& goal = banner(scene, ui, "GoalPanelObj", "GoalPanel", "goalSprite");
  eng::Object& out = banner(scene, ui, "AutPanelObj", "AutPanel", "autSprite");
  hub.objects.GoalPanelObj = goal.ref();
  hub.objects.AutPanelObj = out.ref();
  buildEndPanel(scene, ui, hub);
  buildPausePanel(scene, ui, hub);
  buildMenu(scene, ui, hub);
  buildRewardSprites(scene, ui, hub);
  buildQuitPanel(scene, ui, hub);
}

}  // namespace scenes::soccer2v2
