#include "scenes/party/board_hud.h"

#include <array>
#include <cmath>
#include <string>
#include <tuple>

#include <fmt/format.h>

#include "common/slots.h"
#include "engine/platform/controls.h"
#include "engine/scene/object.h"
#include "engine/tween/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "match/game_controller.h"
#include "party/board_dice.h"
#include "party/board_screen.h"
#include "scenes/kit/joystick_look.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/widget_kit.h"

namespace scenes::party {
namespace {

namespace pal = palette;
using kit::TextKey;

// Each colour's corner holds its stick (190 in from the side); its seat panel sits beside the
// stick on the same edge, and its die lands above or below that.
struct Seat {
  eng::Anchor corner;
  glm::vec2 panel;  // from the corner
  glm::vec2 die;    // on the canvas
};
constexpr std::array<Seat, 4> kSeats{{
    {eng::Anchor::BottomLeft, {435, 62}, {-205, -175}},
    {eng::Anchor::BottomRight, {-435, 62}, {205, -175}},
    {eng::Anchor::TopLeft, {435, -62}, {-205, 175}},
    {eng::Anchor::TopRight, {-435, -62}, {205, 175}},
}};
constexpr glm::vec2 kSeatSize{250, 104};
constexpr glm::vec2 kThrowFrom{0, -40};  // where a turn's die waits for its throw
constexpr float kDieSide = 104;
constexpr float kHop = 150;
constexpr glm::vec2 kPromptAt{0, 200};
constexpr glm::vec2 kPromptSize{300, 96};

template <class T>
eng::Ref<T> refOf(T& component) {
  return component.object().template getRef<T>();
}

eng::Label& text(eng::Scene& scene, eng::Object* parent, const std::string& name, TextKey key, glm::vec2 at,
                 float size, glm::vec2 box) {
  return kit::label(scene, parent, name, std::move(key), at, size, box);
}

/// A panel across the middle of the screen, hidden until the board shows it.
eng::Object& banner(eng::Scene& scene, eng::Object* parent, const std::string& name, glm::vec2 size,
                    glm::vec2 at = {0, 60}, const std::string& style = theme::kPanel) {
  eng::Panel& p = kit::panel(scene, parent, name, at, size, style);
  p.object().setActive(false);
  return p.object();
}

/// An icon with a count beside it, in a seat panel.
eng::Label& counter(eng::Scene& scene, eng::Object& seat, const std::string& name, theme::Icon icon,
                    float x) {
  kit::icon(scene, &seat, name + "Icon", icon, {x - 22, -22}, 36);
  eng::Label& count = kit::label(scene, &seat, name, "0", {x + 18, -22}, 30, {44, 40});
  return count;
}

void buildSeats(eng::Scene& scene, eng::Object& ui, game::UIController& screen) {
  for (std::size_t i = 0; i < 4; ++i) {
    // Cream under the seat's see-through colour, so that the four read as blue, red, green and
    // yellow and not as four shades of night.
    eng::Panel& seat = kit::panel(scene, &ui, fmt::format("Player {} UI", i + 1), kSeats[i].panel, kSeatSize,
                                  theme::kPanelCream);
    seat.anchor = kSeats[i].corner;
    seat.blocksTouches = false;  // the sticks beside it keep their fingers
    // The colour tints the panel's own face: on cream it comes out as itself.
    eng::Panel& back = kit::panel(scene, &seat.object(), "Background", {0, 0}, kSeatSize, theme::kPanelCream);
    back.blocksTouches = false;
    screen.playerBackgrounds[i].push_back(refOf<eng::Widget>(back));
    eng::Label& name = kit::label(scene, &seat.object(), "Name", "", {0, 24}, 28, {230, 40});
    name.markup = false;
    screen.playerNameTexts[i].push_back(refOf(name));
    screen.playerKeys[i] = refOf(counter(scene, seat.object(), "Keys", theme::Icon::Key, -84));
    screen.playerTrophies[i] = refOf(counter(scene, seat.object(), "Trophies", theme::Icon::Trophy, 0));
    screen.playerMoves[i] = refOf(counter(scene, seat.object(), "Moves", theme::Icon::Dice, 84));
    screen.playerUIs[i] = seat.object().ref();
  }
}

void buildBanners(eng::Scene& scene, eng::Object& ui, game::UIController& screen,
                  game::GameController& match) {
  eng::Object& turns = scene.create("PlayerTurns", &ui);
  eng::Object& winners = scene.create("Winners", &ui);
  for (std::size_t i = 0; i < 4; ++i) {
    eng::Object& turn =
        banner(scene, &turns, fmt::format("Turn_{}", i), {640, 190}, {0, 60}, theme::kPanelCream);
    screen.playerBackgrounds[i].push_back(turn.getRef<eng::Widget>());
    eng::Label& name = kit::label(scene, &turn, "Name", "", {0, 34}, 50, {580, 70});
    name.markup = false;
    screen.playerNameTexts[i].push_back(refOf(name));
    screen.TurnTexts.push_back(refOf(text(scene, &turn, "Turn", {"board.turn"}, {0, -44}, 40, {580, 56})));
    screen.playerTurns[i] = turn.ref();

    eng::Object& win =
        banner(scene, &winners, fmt::format("Winner_{}", i), {700, 380}, {0, 60}, theme::kPanelCream);
    screen.playerBackgrounds[i].push_back(win.getRef<eng::Widget>());
    kit::icon(scene, &win, "Cup", theme::Icon::Trophy, {0, 122}, 96);
    eng::Label& winner = kit::label(scene, &win, "Name", "", {0, 44}, 54, {640, 70});
    winner.markup = false;
    screen.playerNameTexts[i].push_back(refOf(winner));
    screen.WinnerTexts.push_back(
        refOf(text(scene, &win, "Winner", {"board.winner"}, {0, -22}, 44, {640, 60})));
    eng::Button& menu = kit::button(scene, &win, "Menu", TextKey{"match.menu"}, {0, -118}, {300, 88},
                                    theme::Face::Go, theme::Icon::Back);
    menu.addClick("ReturnMenuFunction", [m = refOf(match)] {
      if (game::GameController* g = m.get()) g->ReturnMenuFunction();
    });
    screen.playerWins[i] = win.ref();
  }
}

void buildPanels(eng::Scene& scene, eng::Object& ui, game::UIController& screen) {
  eng::Object& start = banner(scene, &ui, "StartPanel", {940, 330});
  kit::icon(scene, &start, "Chest", theme::Icon::Chest, {-380, 100}, 96);
  kit::icon(scene, &start, "Trophy", theme::Icon::Trophy, {380, 100}, 96);
  for (auto [key, at, size] : {std::tuple{"board.title", 100.0f, 54.0f},
                               {"board.goal", 20.0f, 36.0f},
                               {"board.keyHint", -70.0f, 28.0f}}) {
    eng::Label& line = text(scene, &start, key, {key}, {0, at}, size, {640, size * 1.6f});
    line.wrap = size < 30;
    if (line.wrap) line.size = {780, 100};
    screen.startTexts.push_back(refOf(line));
  }
  screen.startPanel = start.ref();

  eng::Object& results = scene.create("EndResults", &ui);
  eng::Object& resultUI = banner(scene, &results, "Results", {720, 450}, {0, 20});
  text(scene, &resultUI, "Title", {"board.results"}, {0, 180}, 40, {600, 56});
  for (std::size_t i = 0; i < 4; ++i) {
    eng::Object& row = scene.create(fmt::format("Row_{}", i), &resultUI);
    row.setLocalPosition({0, 100 - 84 * float(i), 0});
    eng::Panel& back = kit::panel(scene, &row, "Background", {0, 0}, {640, 72}, theme::kPanelCream);
    screen.playerBackgrounds[i].push_back(refOf<eng::Widget>(back));
    screen.resultTexts[i] = refOf(kit::label(scene, &row, "Rank", "", {-250, 0}, 34, {110, 50}));
    eng::Label& name = kit::label(scene, &row, "Name", "", {-20, 0}, 34, {330, 50});
    name.markup = false;
    screen.playerNameTexts[i].push_back(refOf(name));
    kit::icon(scene, &row, "KeyIcon", theme::Icon::Key, {200, 0}, 48);
    screen.keys[i] = refOf(kit::label(scene, &row, "Keys", "", {262, 0}, 34, {80, 50}));
    screen.playerResults[i] = row.ref();
  }
  screen.resultUI = resultUI.ref();

  // The notices: one or two lines each, with the picture of what happened.
  auto notice = [&](const char* name, theme::Icon icon, std::initializer_list<const char*> keys,
                    std::vector<eng::Ref<eng::Label>>& into) {
    const bool two = keys.size() > 1;
    eng::Object& o = banner(scene, &ui, name, {720, two ? 260.0f : 170.0f});
    kit::icon(scene, &o, "Icon", icon, {-280, 0}, 96);
    bool first = true;
    for (const char* key : keys) {
      // A title, and under it a hint that may take two lines.
      eng::Label& line = first ? text(scene, &o, key, {key}, {50, two ? 55.0f : 0.0f}, 42, {560, 64})
                               : text(scene, &o, key, {key}, {50, -50}, 28, {560, 100});
      line.wrap = !first;
      into.push_back(refOf(line));
      first = false;
    }
    return o.ref();
  };
  screen.minigamePopup =
      notice("MiniGame", theme::Icon::Play, {"board.miniGame", "board.miniGameHint"}, screen.MiniGameTexts);
  screen.keyEarn = notice("KeyEarn", theme::Icon::Key, {"board.keyReward"}, screen.KeyTexts);
  screen.trophyEarn =
      notice("TrophyEarn", theme::Icon::Trophy, {"board.trophyEarned"}, screen.ThropyEarnedTexts);
  screen.rerollEarn = notice("RerollEarn", theme::Icon::Dice, {"board.rollAgain"}, screen.ReRollTexts);
  screen.deathPanel = notice("DeathPanel", theme::Icon::Close, {"board.death"}, screen.YouDiedTexts);
  screen.needMoreKeys = notice("NeedMoreKeys", theme::Icon::Lock, {"board.notEnoughKeys", "board.moreKeys"},
                               screen.NotEnoughKeyTexts);
}

/// The prompt of a person's turn, high in the middle between the upper seats: the name over what
/// to do, on the seat's colour.
void buildPrompt(eng::Scene& scene, eng::Object& ui, game::UIController& screen) {
  eng::Object& prompt = banner(scene, &ui, "Prompt", kPromptSize, kPromptAt, theme::kPanelCream);
  auto* back = prompt.get<eng::Widget>();
  back->blocksTouches = false;
  screen.promptBackground = refOf(*back);
  eng::Label& name = kit::label(scene, &prompt, "Name", "", {0, 22}, 26, {kPromptSize.x - 24, 36});
  name.markup = false;
  screen.promptName = refOf(name);
  screen.promptText = refOf(kit::label(scene, &prompt, "Text", "", {0, -18}, 30, {kPromptSize.x - 24, 42}));
  screen.prompt = prompt.ref();
}

/// How a die looks as the board uses it: waiting for its throw with its value hidden, tumbling
/// from where it waited to where it lands, then showing its value there.
class DiceLook : public eng::Cloneable<DiceLook> {
 public:
  eng::Ref<game::Dice> die;
  eng::Ref<eng::Object> pips;  // the die's face while its value is hidden
  eng::Ref<eng::Object> key;   // the key that throws it, while a person's die waits; may be absent
  glm::vec2 from{0}, to{0};
  float thrown = -1;  // game seconds since the throw, or -1 before it

  void remapRefs(const eng::CloneMap& map) override {
    map.remap(die);
    map.remap(pips);
    map.remap(key);
  }

  void update() override {
    game::Dice* d = die.get();
    if (!d) return;
    const float dt = scene().clock().deltaTime();
    wobble += dt;
    glm::vec2 at = to;
    bool hidden = true;
    if (d->canThrow) {
      thrown = -1;
      at = from + glm::vec2(0, std::sin(wobble * 5) * 8);  // a bob that asks for the tap
    } else {
      if (thrown < 0) thrown = 0;
      thrown += dt;
      const float k = std::min(thrown / d->throwTime, 1.0f);
      at = glm::mix(from, to, k) +
           glm::vec2(std::sin(thrown * 45) * 10 * (1 - k), std::sin(k * 3.14159f) * kHop);
      hidden = k < 1;
    }
    object().setLocalPosition({at, 0});
    if (eng::Object* face = pips.get()) face->setActive(hidden);
    if (eng::Object* cap = key.get()) cap->setActive(d->canThrow && d->isInteractable);
    if (d->rollText && hidden) d->rollText->object().setActive(false);
  }

 private:
  float wobble = 0;
};

/// A die in the seat's colour: a fat button with the dice picture on its face until its value
/// shows. A corner die's value is written beside it, a centre die's on its face.
eng::Ref<game::Dice> die(eng::Scene& scene, eng::Object& ui, const std::string& name, std::size_t seat,
                         bool centre) {
  const glm::vec2 spot = kSeats[seat].die;
  eng::Button& face = kit::button(scene, &ui, name, "", centre ? kThrowFrom : spot, glm::vec2(kDieSide),
                                  theme::Face::Disabled);
  eng::Object& o = face.object();
  // The grey face takes the seat's colour.
  if (auto* look = o.get<eng::Sprite>()) look->colour = pal::player(game::kSlots[seat]).light;
  auto& d = o.add<game::Dice>();
  d.isCenter = centre;
  o.add<eng::Animator>();
  eng::Object& pips = kit::icon(scene, &o, "Pips", theme::Icon::Dice, {0, 0}, 72).object();
  const glm::vec2 labelAt = centre ? glm::vec2(0) : spot + glm::vec2(spot.x < 0 ? 105 : -105, 0);
  eng::Label& value = kit::label(scene, centre ? &o : &ui, name + "Label", "1", labelAt, 60, {100, 80});
  value.object().setActive(false);
  d.rollText = refOf(value);
  auto& look = o.add<DiceLook>();
  look.die = refOf(d);
  look.pips = pips.ref();
  look.from = centre ? kThrowFrom : spot;
  look.to = spot;
  if (kit::keysWorthShowing(scene)) {
    // Under the die, or over it by the lower seats, whose panels lie just below their dice.
    const eng::KeyCluster& cluster = eng::kKeyClusters[seat];
    const float side = centre || kSeats[seat].die.y > 0 ? -1 : 1;
    eng::Label& hint = kit::label(scene, &o, "Key", std::string(cluster.action[0]),
                                  {0, side * (kDieSide / 2 + 20)}, 22, {190, 30});
    hint.object().setActive(false);
    look.key = hint.object().ref();
  }
  face.addClick("diceClick", [r = refOf(d)] {
    if (game::Dice* dd = r.get()) dd->diceClick();
  });
  o.setActive(false);
  return refOf(d);
}

}  // namespace

void buildBoardScreen(eng::Scene& scene, eng::Object& ui, game::UIController& screen,
                      game::GameController& match) {
  buildSeats(scene, ui, screen);
  eng::Object& darken = scene.create("darken", &ui);
  auto& shade = darken.add<eng::Sprite>("white");
  shade.size = {4000, 4000};
  shade.colour = {0.05f, 0.04f, 0.12f, 0.35f};
  darken.setActive(false);
  screen.darken = darken.ref();
  buildBanners(scene, ui, screen, match);
  buildPanels(scene, ui, screen);
  buildPrompt(scene, ui, screen);
}

void buildBoardDice(eng::Scene& scene, eng::Object& ui, game::DiceController& dice) {
  for (std::size_t i = 0; i < 4; ++i) {
    dice.playerDicesCorner[i] = die(scene, ui, fmt::format("CornerDie_{}", i), i, false);
    dice.playerDicesCenter[i] = die(scene, ui, fmt::format("CentreDie_{}", i), i, true);
  }
}

}  // namespace scenes::party
