// The home screen's gold counter and level display in the upper right, the panels behind them
// (gold, experience, level details) and the two refusals (too little gold, too low a level), the
// flying coins and stars, the confetti of a reward, and the menu's level bar.
#include <array>
#include <string>

#include <fmt/format.h>

#include "app/menu_controller.h"
#include "engine/render/components.h"
#include "engine/ui/controls.h"
#include "match/level.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/reward_widgets.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/menu/menu_scene.h"

namespace scenes::menu {
namespace {

// Under the home screen's gear, clear of the title; over the game lists the gold sits between the
// title band and the tiles, and the level, which would peep out beside the tiles, leaves with the
// home screen. No anchors: the controller aims the coins and stars at their local positions.
constexpr glm::vec2 kGoldCounterAt{400, 214};
constexpr glm::vec2 kLevelAt{510, 150};
constexpr glm::vec2 kGoldTap{236, 68}, kGoldTapAt{138, 0};
constexpr glm::vec2 kXpTap{130, 64};
/// The counters go under every panel, over the world; the panels over the jersey and hat panels
/// (which buy with gold and ask for levels); the flying icons over everything but the black fade.
constexpr int kCounterDepth = -1, kPanelDepth = 30, kFlyingDepth = 90;

constexpr glm::vec2 kCard{680, 440}, kGoldCard{1000, 600};
constexpr glm::vec2 kOk{240, 92};
constexpr float kBigBar = 1.6f;  // the level display inside a panel
const glm::vec4 kTextColour{1, 0.95f, 0.75f, 1};

/// A hidden modal panel over the wardrobe; returns its card.
eng::Object& panelOverWardrobe(eng::Scene& scene, eng::Object& ui, const std::string& name) {
  eng::Object& card = hiddenPanel(scene, ui, name, kCard);
  card.parent()->get<eng::Panel>()->depth = kPanelDepth;
  return card;
}

void heading(eng::Scene& scene, eng::Object& card, const std::string& area) {
  kit::label(scene, &card, "Title", kit::TextKey{"panels." + area + ".title"}, {0, 160}, 46, {620, 64});
  eng::Label& text =
      kit::label(scene, &card, "Text", kit::TextKey{"panels." + area + ".text"}, {0, 60}, 28, {600, 120});
  text.wrap = true;
  text.colour = kTextColour;
}

/// Makes `object` take taps that call `name`, drawn with its own sprite.
void tapToOpen(eng::Object& object, glm::vec2 size, const std::string& name, std::function<void()> call) {
  auto& button = object.add<eng::Button>();
  button.size = size;
  button.addClick(name, std::move(call));
}

void buildCounters(eng::Scene& scene, eng::Object& ui, game::MenuController& m, game::Level& level) {
  eng::Object& coin = kit::goldCounter(scene, ui, "GoldCounter", kGoldCounterAt);
  eng::Object& counter = *coin.parent();
  eng::Object& tap = scene.create("goldButton", &counter);
  tap.setLocalPosition({kGoldTapAt, 0});
  tap.add<eng::Sprite>("pill").colour = glm::vec4(0);
  tapToOpen(tap, kGoldTap, "inGoldPanelOpen", [&m] { m.inGoldPanelOpen(); });
  tap.get<eng::Sprite>()->size = kGoldTap;
  counter.add<eng::Panel>().blocksTouches = false;
  counter.get<eng::Panel>()->depth = kCounterDepth;

  eng::Object* home = m.screens._homeUI_Root.get();
  eng::Object& bar = kit::levelDisplay(scene, home ? *home : ui, "levelbar_Top", kLevelAt, level.displays[0]);
  bar.add<eng::Panel>().blocksTouches = false;
  bar.get<eng::Panel>()->depth = kCounterDepth;
  if (eng::Object* track = bar.findChild("levelTrack"))
    tapToOpen(*track, kXpTap, "inXpPanelOpen", [&m] { m.inXpPanelOpen(); });
  if (eng::Object* badge = bar.findChild("levelBadge"))
    tapToOpen(*badge, glm::vec2(theme::kMinTouch), "levelExpandedPanelOpen",
              [&m] { m.levelExpandedPanelOpen(); });
  m.economy.xpTextObjects = {level.displays[0].levelText};
  // The second counter is the one the coins fly to; the gold panel shows the first.
  m.economy.goldTextObjects.push_back(coin.ref());
}

void buildGoldPanel(eng::Scene& scene, eng::Object& ui, game::MenuController& m) {
  // Larger than the other cards: the store's four gold packs sit in a row under the balance.
  eng::Object& card = hiddenPanel(scene, ui, "clickGoldPanel", kGoldCard);
  card.parent()->get<eng::Panel>()->depth = kPanelDepth;
  m.economy.clickGoldPanel = card.parent()->ref();
  heading(scene, card, "gold");
  for (auto [name, y] : {std::pair{"Title", 250.0f}, std::pair{"Text", 172.0f}})
    if (eng::Object* o = card.findChild(name)) o->setLocalPosition({0, y, 0});
  eng::Object& coin = kit::goldCounter(scene, card, "Balance", {-120, 98});
  m.economy.goldTextObjects.insert(m.economy.goldTextObjects.begin(), coin.ref());
  addGoldPacks(scene, card, m);
  kit::button(scene, &card, "Ok", kit::TextKey{"panels.ok"}, {0, -238}, kOk, theme::Face::Go)
      .addClick("inGoldPanelClose", [&m] { m.inGoldPanelClose(); });
}

void buildInsufficientGold(eng::Scene& scene, eng::Object& ui, game::MenuController& m) {
  eng::Object& card = panelOverWardrobe(scene, ui, "clickInsuffGoldPanel");
  m.economy.clickInsuffGoldPanel = card.parent()->ref();
  heading(scene, card, "insuffgold");
  kit::icon(scene, &card, "Icon", theme::Icon::Coin, {0, -50}, 72);
  kit::button(scene, &card, "Ok", kit::TextKey{"panels.ok"}, {0, -150}, kOk, theme::Face::Go)
      .addClick("inInsuffGoldPanelClose", [&m] { m.inInsuffGoldPanelClose(); });
}

void buildXpPanel(eng::Scene& scene, eng::Object& ui, game::MenuController& m, game::Level& level) {
  eng::Object& card = panelOverWardrobe(scene, ui, "clickXpPanel");
  m.economy.clickXpPanel = card.parent()->ref();
  heading(scene, card, "xp");
  kit::levelDisplay(scene, card, "Progress", {-30, -20}, level.displays[2]).setLocalScale(glm::vec3(kBigBar));
  kit::button(scene, &card, "Ok", kit::TextKey{"panels.ok"}, {0, -150}, kOk, theme::Face::Go)
      .addClick("inXpPanelClose", [&m] { m.inXpPanelClose(); });
}

void buildInsufficientLevel(eng::Scene& scene, eng::Object& ui, game::MenuController& m) {
  eng::Object& card = panelOverWardrobe(scene, ui, "clickInsuffLevelPanel");
  m.economy.clickInsuffLevelPanel = card.parent()->ref();
  heading(scene, card, "insufflevel");
  eng::Label& shadow = kit::label(scene, &card, "LevelLevelAmounthShad", "LEVEL 1", {3, -54}, 56, {400, 72});
  shadow.colour = palette::kShadow;
  shadow.outline = false;
  eng::Label& needed = kit::label(scene, &card, "LevelLevelAmounth", "LEVEL 1", {0, -50}, 56, {400, 72});
  needed.colour = palette::lighter(palette::kGold, 0.3f);
  m.LevelLevelAmounth = needed.object().getRef<eng::Label>();
  m.LevelLevelAmounthShad = shadow.object().getRef<eng::Label>();
  kit::button(scene, &card, "Ok", kit::TextKey{"panels.ok"}, {0, -150}, kOk, theme::Face::Go)
      .addClick("inInsuffLevelPanelClose", [&m] { m.inInsuffLevelPanelClose(); });
}

void buildLevelDetails(eng::Scene& scene, eng::Object& ui, game::MenuController& m, game::Level& level) {
  eng::Object& card = panelOverWardrobe(scene, ui, "levelExpandedPanel");
  m.economy.levelExpandedPanel = card.parent()->ref();
  auto& labels = m.economy.levelExpandedObjs;
  // 0 and 1: the level, in front of its shadow; 2 and 3: what the next one brings; 4: its gold.
  eng::Label& levelText = kit::label(scene, &card, "LevelNow", "", {0, 170}, 52, {600, 70});
  eng::Label& levelShadow = kit::label(scene, &card, "LevelNowShad", "", {3, 166}, 52, {600, 70});
  levelShadow.colour = palette::kShadow;
  levelShadow.outline = false;
  levelShadow.depth = -1;
  eng::Label& prize =
      kit::label(scene, &card, "NextPrize", kit::TextKey{"panels.level.next"}, {0, -2}, 30, {600, 48});
  prize.colour = kTextColour;
  eng::Label& gift =
      kit::label(scene, &card, "NextGift", kit::TextKey{"panels.level.gift"}, {0, -42}, 26, {600, 44});
  gift.colour = kTextColour;
  kit::icon(scene, &card, "PrizeCoin", theme::Icon::Coin, {-70, -98}, 56);
  eng::Label& gold = kit::label(scene, &card, "PrizeGold", "", {30, -98}, 44, {160, 60});
  gold.colour = palette::lighter(palette::kGold, 0.3f);
  labels = {levelText.object().ref(), levelShadow.object().ref(), prize.object().ref(), gift.object().ref(),
            gold.object().ref()};
  kit::levelDisplay(scene, card, "Progress", {-30, 110}, level.displays[1]).setLocalScale(glm::vec3(kBigBar));
  kit::button(scene, &card, "Ok", kit::TextKey{"panels.ok"}, {0, -175}, kOk, theme::Face::Go)
      .addClick("levelExpandedPanelClose", [&m] { m.levelExpandedPanelClose(); });
}

/// The confetti of a reward: four bursts in the players' colours, up from below the title; the
/// controller lights a copy each time.
void buildConfetti(eng::Scene& scene, game::MenuController& m) {
  eng::Object* camera = m.widgets._mainCam.get();
  if (!camera) return;
  eng::Object& effect = scene.create("Particle_Confetti_DailyRewClaimed", camera);
  effect.setLocalPosition({0, -3.5f, -9});
  const std::array<glm::vec4, 4> colours{palette::player(game::Slot::Blue).light,
                                         palette::player(game::Slot::Red).light, palette::kGold,
                                         palette::player(game::Slot::Green).light};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    eng::Object& cannon = scene.create(fmt::format("Burst{}", i + 1), &effect);
    cannon.setLocalPosition({(float(i) - 1.5f) * 2.2f, 0, 0});
    cannon.setLocalEuler({0, 0, (float(i) - 1.5f) * -14});
    auto& confetti = cannon.add<eng::ParticleEmitter>();
    confetti.startColour = colours[i];
    confetti.endColour = glm::vec4(glm::vec3(colours[i]), 0);
    confetti.startSize = 0.22f;
    confetti.endSize = 0.12f;
    confetti.speed = {5, 9};
    confetti.lifetime = {1.2f, 2};
    confetti.spread = 25;
    confetti.gravity = 0.3f;
    confetti.burst = 30;
  }
  effect.setActive(false);
  m.economy.Particle_Confetti_DailyRewClaimed = effect.ref();
}

}  // namespace

void buildGoldAndLevel(eng::Scene& scene, eng::Object& ui, game::MenuController& m) {
  // The level bar writes the first level on a first start, which opens the games for many. A
  // level-up pays through the coin fly-in.
  game::Level& level = m.object().add<game::Level>();
  level.menuController = m.object().ref();
  m.economy.levelSystem = m.object().getRef<game::Level>();

  buildCounters(scene, ui, m, level);
  buildGoldPanel(scene, ui, m);
  buildInsufficientGold(scene, ui, m);
  buildXpPanel(scene, ui, m, level);
  buildInsufficientLevel(scene, ui, m);
  buildLevelDetails(scene, ui, m, level);
  m.economy.coinPrefab1 = kit::flyingTemplate(scene, ui, "coinPrefab1", true, kFlyingDepth).ref();
  m.economy.xpPrefab1 = kit::flyingTemplate(scene, ui, "xpPrefab1", false, kFlyingDepth).ref();
  buildConfetti(scene, m);
}

}  // namespace scenes::menu
