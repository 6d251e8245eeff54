// A lab for the customization panels until the menu places them: a stand-in menu hub with its two
// refusal panels, the gold and level on show, and buttons that open the panels as the menu does,
// directly or as the step before a knock-out match.
#include <array>
#include <memory>

#include <fmt/format.h>

#include "common/game_table.h"
#include "common/keys.h"
#include "common/menu_host.h"
#include "customization/customization_keys.h"
#include "customization/hat_panel.h"
#include "customization/jersey_panel.h"
#include "engine/audio/audio.h"
#include "engine/platform/input.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "scenes/customization/customization_panels.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/scene_table.h"

namespace scenes {
namespace {

namespace cz = game::customization;

// Fallback only: stored as the game type when the saved one names no known scene.
constexpr std::string_view kLabGame = "_234Players_Map_10_KnockOut";
// Given only when the store has no gold entry, so a player who has spent down to 0 stays at 0.
constexpr int kStartingGold = 50;

// Sets the widget's alpha to 0 at once, then tweens it to 1 over `duration` on real time. An
// object without a widget, or a scene without a tween service, is left as it was.
void fadeIn(eng::Scene& scene, eng::Object& o, float duration) {
  auto* w = o.get<eng::Widget>();
  eng::Tweens* tweens = scene.services().tweens;
  if (!w || !tweens) return;
  w->alpha = 0;
  // The tween runs on after this call, so its callbacks hold a checked reference instead of `w`;
  // once the widget is gone they read 0 and write nothing.
  const eng::Ref<eng::Widget> ref = o.getRef<eng::Widget>();
  tweens->value(
      o.ref(), [ref] { return ref ? ref->alpha : 0.0f; },
      [ref](float a) {
        if (ref) ref->alpha = a;
      },
      1, duration, {.time = eng::TimeBase::Real, .kind = "alpha"});
}

/// Stands in for the menu's hub: what the panels ask of it, and the menu's steps around them.
class LabMenuHub : public eng::Cloneable<LabMenuHub>, public game::MenuHost {
 public:
  eng::Ref<eng::Object> levelPanel, goldPanel;
  eng::Ref<eng::Label> goldLabel, levelLabel;

  void inInsuffLevelPanelOpen() override { show(levelPanel); }
  void inInsuffGoldPanelOpen() override { show(goldPanel); }
  // A stored status of 0 means that effects are on; any other value mutes the coin sound.
  void CoinSpendingPlay() override {
    eng::Audio* audio = scene().services().audio;
    if (audio && scene().services().store->get(game::keys::effectToggleStatus) == 0)
      if (eng::ClipPtr c = audio->clip("goldCoin")) audio->playOneShot(c, 5);
  }

  /// The panel of a customization type: 0 jerseys, 1 hats, 2 and 3 the short hat panels.
  cz::WardrobePanel* panelOf(int type) const {
    // Types outside 0 to 3 give null, so callers test the result before using it.
    switch (type) {
      case 0:
        return object().get<cz::Customization>();
      case 1:
        return object().get<cz::Customization_2>();
      case 2:
        return object().get<cz::Customization_3>();
      case 3:
        return object().get<cz::Customization_4>();
      default:
        return nullptr;
    }
  }

  /// As the menu opens a panel: the start status, the first tab, the browsed keys from the worn
  /// ones, the root faded in.
  void open(int type, bool copyJerseys) {
    eng::Store& s = *scene().services().store;
    // closeCurrent and startGame later find the open panel through this key alone, so it must be
    // stored on every opening.
    s.set(cz::keys::customizationType, type);
    cz::WardrobePanel* panel = type == 0 ? panelOf(0) : panelOf(1);
    if (!panel) return;
    panel->currentStartStatus = "1";
    s.set(cz::keys::sira_customizePanel, 0);
    // Switching type passes false here, so a jersey that is browsed but not worn survives a visit
    // to the hats. The hats' browsed keys restart from the worn ones on every opening.
    if (copyJerseys) cz::browseEquipped(s, cz::Wear::Jersey);
    cz::browseEquipped(s, cz::Wear::Hat);
    if (eng::Object* root = panel->customizeMainPanelObj.get()) {
      root->setActive(true);
      fadeIn(scene(), *root, 0.1f);
    }
    panel->openCustomize();
  }

  void closeCurrent() {
    if (cz::WardrobePanel* p = panelOf(scene().services().store->get(cz::keys::customizationType)))
      p->closeCustomize();
  }

  void chooseType(int type) {
    // Must come before open, which overwrites the stored type; the other way round, the new panel
    // would be closed and the old one left standing.
    closeCurrent();
    // The first choice of hats moves this key from 0 to 1; later choices leave it alone.
    if (type == 1 && scene().services().store->get(cz::keys::customizationType_1Tutorial) == 0)
      scene().services().store->set(cz::keys::customizationType_1Tutorial, 1);
    open(type, false);
  }

  /// The start button: commit the hats and go, or only close when the panels were opened directly.
  void startGame() {
    eng::Store& s = *scene().services().store;
    // Mode 1 is set by the Jerseys and Hats buttons, mode 0 by the knock-out button. In mode 1
    // nothing is committed here and no scene is loaded.
    if (s.get(cz::keys::customizeInputMode) == 1) return closeCurrent();
    // The commit comes before the load, while this scene and its panels still exist.
    if (cz::WardrobePanel* p = panelOf(s.get(cz::keys::customizationType))) p->closeCustomizeStartGame();
    s.set(game::keys::isMultiplayer_, 0);
    const std::string game = s.get(game::keys::gameType);
    if (game::gameBySceneName(game)) scene().load(game);
  }

  void update() override {
    eng::Store& s = *scene().services().store;
    // Both labels are rewritten from the store on every update, so a purchase shows up without the
    // panels having to tell the hub.
    if (auto* l = goldLabel.get()) l->setText(fmt::format("{}", s.get(game::keys::currentGold_)));
    if (auto* l = levelLabel.get()) l->setText(fmt::format("LEVEL {}", s.get(game::keys::sonLevelDegeri)));
    if (!scene().services().input->backPressed()) return;
    // Back closes the top panel: a refusal first, then the customization panel.
    for (const auto& p : {levelPanel, goldPanel})
      if (p && p->activeSelf()) return p->setActive(false);
    // Reached only when neither refusal was showing, so one press of back never closes two layers.
    if (blueCostimizeEnable) closeCurrent();
  }

 private:
  void show(const eng::Ref<eng::Object>& panel) {
    if (eng::Object* o = panel.get()) {
      o->setActive(true);
      fadeIn(scene(), *o, 0.3f);
    }
  }
};

// Builds a hidden message panel with an OK button. `line` and `shadow` receive its two labels when
// the caller needs to change the text later; null skips them, as for the gold message.
eng::Object& refusal(eng::Scene& scene, eng::Object& canvas, const std::string& name, const std::string& text,
                     eng::Ref<eng::Label>* line, eng::Ref<eng::Label>* shadow) {
  eng::Panel& p = kit::panel(scene, &canvas, name, {0, 0}, {560, 300});
  // Above the customization panels at 20 and the gold display at 30, so a refusal covers both.
  p.depth = 40;
  eng::Label& shade = kit::label(scene, &p.object(), "Shadow", text, {3, 57}, 44, {480, 70});
  shade.colour = {0, 0, 0, 0.35f};
  eng::Label& main = kit::label(scene, &p.object(), "Text", text, {0, 60}, 44, {480, 70});
  if (line) *line = main.object().getRef<eng::Label>();
  if (shadow) *shadow = shade.object().getRef<eng::Label>();
  kit::button(scene, &p.object(), "OkButton", "OK", {0, -70}, {220, 90}, theme::Face::Go)
      .addClick("closePanel", [o = p.object().ref()] {
        if (o) o->setActive(false);
      });
  p.object().setActive(false);
  return p.object();
}

}  // namespace

void buildCustomizationLab(eng::Scene& scene) {
  eng::Store& store = *scene.services().store;
  if (!store.has(game::keys::currentGold_)) store.set(game::keys::currentGold_, kStartingGold);
  // Raises a missing or zero level to 1, the lowest level that the panels' price lists ask for.
  if (store.get(game::keys::sonLevelDegeri) < 1) store.set(game::keys::sonLevelDegeri, 1);
  if (!game::gameBySceneName(store.get(game::keys::gameType)))
    store.set(game::keys::gameType, std::string(kLabGame));

  scene.create("Sky").add<eng::Sky>();
  eng::Object& canvas = scene.create("2D UI");
  eng::Object& backdrop = scene.create("Backdrop", &canvas);
  backdrop.add<eng::Sprite>(theme::kBackdrop).size = {3200, 1800};
  eng::Object& host = scene.create("Scene");
  auto& hub = host.add<LabMenuHub>();
  // A saved count outside 1 to 4 falls back to 2: 0 and 7 both give 2, while 3 is kept.
  const int people = store.get(game::keys::playerCount);
  hub.playerCount = people >= 1 && people <= 4 ? people : 2;

  kit::label(scene, &canvas, "Title", "Wardrobe", {0, 250}, 90, {900, 120});
  auto entry = [&](const char* name, const char* text, float y, theme::Icon icon, auto call) {
    kit::button(scene, &canvas, name, text, {0, y}, {380, 96}, theme::Face::Go, icon).addClick(name, call);
  };
  // The button callbacks outlive this function, so they copy this pointer instead of capturing the
  // local reference.
  LabMenuHub* h = &hub;
  entry("openJerseys", "Jerseys", 110, theme::Icon::Shirt, [h, &scene] {
    scene.services().store->set(cz::keys::customizeInputMode, 1);
    h->open(0, true);
  });
  entry("openHats", "Hats", 0, theme::Icon::Hat, [h, &scene] {
    scene.services().store->set(cz::keys::customizeInputMode, 1);
    h->open(1, true);
  });
  entry("pickHatsAndPlay", "Play knock-out", -110, theme::Icon::Play, [h, &scene] {
    scene.services().store->set(cz::keys::customizeInputMode, 0);
    // The chosen count reaches the store only here; pressing the number buttons changes just the
    // hub's copy.
    scene.services().store->set(game::keys::playerCount, h->playerCount);
    h->open(1, true);
  });
  // How many people play: the chosen count is the bright one.
  auto counts = std::make_shared<std::array<eng::Ref<eng::Sprite>, 4>>();
  // Copies the shared pointer, so the array lives as long as the click handlers that use it, and
  // entries filled in after this point are still seen.
  auto showCount = [counts, h] {
    for (int i = 0; i < 4; ++i)
      if (eng::Sprite* look = (*counts)[i].get())
        look->spriteName =
            theme::buttonSprite(i + 1 == h->playerCount ? theme::Face::Go : theme::Face::Secondary);
  };
  // The x positions run from -165 for 1 to 165 for 4, which centres the row.
  for (int n = 1; n <= 4; ++n) {
    eng::Button& b = kit::button(scene, &canvas, fmt::format("People{}", n), std::to_string(n),
                                 {-275 + 110.0f * n, -220}, {96, 88}, theme::Face::Secondary);
    b.addClick(
        "SelectPlayerCount",
        [h, n, showCount] {
          h->playerCount = n;
          showCount();
        },
        std::to_string(n));
    (*counts)[n - 1] = b.object().getRef<eng::Sprite>();
  }
  // Called after the loop, when all four sprites are known, so that the starting count is already
  // bright before any click.
  showCount();

  scenes::customization::PanelHooks hooks;
  hooks.startGame = [h] { h->startGame(); };
  hooks.chooseType = [h](int type) { h->chooseType(type); };
  hooks.close = [h] { h->closeCurrent(); };
  scenes::customization::addCustomizationPanels(scene, host, canvas, hooks);

  // Gold and level above every panel.
  eng::Panel& purse = kit::panel(scene, &canvas, "GoldPanel", {-470, 300}, {280, 80});
  purse.depth = 30;
  kit::icon(scene, &purse.object(), "GoldIcon", theme::Icon::Coin, {-90, 0}, 56);
  // Left empty here; the hub's update fills in both texts.
  hub.goldLabel = kit::label(scene, &purse.object(), "goldText", "", {30, 0}, 40, {170, 56})
                      .object()
                      .getRef<eng::Label>();
  hub.levelLabel = kit::label(scene, &purse.object(), "levelText", "", {0, -62}, 28, {240, 40})
                       .object()
                       .getRef<eng::Label>();
  hub.levelPanel = refusal(scene, canvas, "LevelTooLowPanel", "LEVEL 1", &hub.LevelLevelAmounth,
                           &hub.LevelLevelAmounthShad)
                       .ref();
  hub.goldPanel = refusal(scene, canvas, "NotEnoughGoldPanel", "Not enough gold", nullptr, nullptr).ref();
}

}  // namespace scenes
