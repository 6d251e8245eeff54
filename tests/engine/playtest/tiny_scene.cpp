/*
 * Builds three small scenes in code and bundles them with a seed, a clock, a set-up step and two
 * products into the options for a playtest. The widgets act through callbacks that write to the
 * store under fixed keys, so what a tap, drag or typed text did can be read back there. Names tie
 * the parts together: the clip and the product that the buttons ask for must match those
 * registered at the bottom. The callbacks hold their own copy of the services, since they run long
 * after the builder has returned.
 */
#include "engine/playtest/tiny_scene.h"

#include "engine/audio/audio.h"
#include "engine/platform/commerce.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/ui/controls.h"
#include "engine/ui/figure_view.h"
#include "engine/ui/ui.h"

namespace eng::testing {
namespace {

/// A stick that writes where its finger is, relative to its centre in half-widths, to the store.
class TestStick : public Cloneable<TestStick, Widget>, public TouchHandler {
 public:
  void touchDown(int, glm::vec2 canvas) override { write(canvas, 1); }
  void touchMove(int, glm::vec2 canvas) override { write(canvas, 1); }
  // Lifting writes the centre itself, so the lean returns to exactly 0,0 while stickHeld drops to
  // 0.
  void touchUp(int, glm::vec2, bool) override { write(centre(), 0); }

 private:
  glm::vec2 centre() const {
    const glm::vec4 r = canvasRect();
    return {(r.x + r.z) / 2, (r.y + r.w) / 2};
  }
  void write(glm::vec2 canvas, int held) {
    Store& store = *scene().services().store;
    // Half the size is the unit: on a stick 160 wide, a finger 40 right of the centre gives 0.5.
    // Nothing clamps the result, so a drag past the edge gives more than 1, and the size must not
    // be zero on either axis.
    const glm::vec2 lean = (canvas - centre()) / (size * 0.5f);
    store.setFloat("stickX", lean.x, false);
    store.setFloat("stickY", lean.y, false);
    store.setInt("stickHeld", held, false);
  }
};

/// Draws from the game's random source every frame, and reads Back and a developer key.
class Watcher : public Cloneable<Watcher> {
 public:
  void update() override {
    Store& store = *scene().services().store;
    // The running sum depends on every draw so far, so two runs that differ in one draw or one
    // frame end with different sums.
    store.setFloat("randomSum", store.getFloat("randomSum") + scene().random().value());
    const Input& input = *scene().services().input;
    if (input.backPressed()) store.add(Key<int>{"backs"}, 1);
    if (input.keyDown("G")) store.add(Key<int>{"gPresses"}, 1);
  }
};

Object& widgetObject(Scene& scene, Object* parent, const std::string& name, glm::vec2 at) {
  Object& o = scene.create(name, parent);
  o.setLocalPosition({at, 0});
  return o;
}

void buildTiny(Scene& scene) {
  Services& s = scene.services();
  scene.create("Main Camera").add<Camera>();
  Object& camera = *scene.find("Main Camera");
  camera.setLocalPosition({0, 0, -10});
  Object& crate = scene.create("Crate");
  crate.setLocalPosition({0, 0, 0});
  // Two objects are called Lid: this child of the crate and an inactive one at the root, so the
  // name alone does not tell them apart.
  scene.create("Lid", &crate).setLocalPosition({0, 1, 0});
  Object& hidden = scene.create("Lid");
  hidden.setActive(false);
  scene.create("Watcher").add<Watcher>();

  Object& hud = scene.create("Hud");
  Object& title = widgetObject(scene, &hud, "Title", {0, 300});
  title.add<Label>("Tiny", 40).size = {400, 60};

  Object& go = widgetObject(scene, &hud, "Go", {-400, 150});
  auto& goButton = go.add<Button>();
  goButton.size = {200, 80};
  widgetObject(scene, &go, "Label", {0, 0}).add<Label>("Go!", 30).size = {180, 60};
  // The scene is captured by reference and must outlive the button; the services are copied.
  goButton.addClick("goNext", [&scene, s] {
    s.store->add(Key<int>{"goCount"}, 1);
    s.audio->playOneShot(s.audio->clip("click"));
    s.device->vibrate(0.25f);
    s.device->openLink("https://example.org/help");
    // Adding 1 stores a result of value 0 as 1, so a stored 0 never stands for an answer.
    s.ads->show("afterGo", [s](AdResult r) { s.store->setInt("adResult", int(r) + 1); });
    // Nothing built here bears this name. The lookup comes last, so the calls above have already
    // been made when it is tried.
    scene.require("NoSuchThing", "Go button");
  });

  Object& buy = widgetObject(scene, &hud, "Buy", {-400, 50});
  buy.add<Button>().addClick("buyCoins", [s] {
    s.purchases->buy("coins", [s](PurchaseResult r) { s.store->setInt("buyResult", int(r) + 1); });
  });
  buy.get<Button>()->size = {200, 80};

  Object& quit = widgetObject(scene, &hud, "Quit", {-400, -50});
  quit.add<Button>().addClick("quitGame", [s] { s.device->quit(); });
  quit.get<Button>()->size = {200, 80};

  Object& list = widgetObject(scene, &hud, "List", {300, 0});
  auto& scroll = list.add<ScrollList>();
  // Twenty rows of 80 need 1600 units when stacked, four times the height of the list, so the
  // later items take scrolling to reach.
  scroll.size = {300, 400};
  for (int i = 0; i < 20; ++i) {
    Object& item = scene.create("Item" + std::to_string(i), &list);
    auto& b = item.add<Button>();
    b.size = {280, 80};
    // All items share one action name and differ by the index passed last. That index is captured
    // by value because the loop variable is gone when the click comes.
    b.addClick(
        "pickItem", [s, i] { s.store->setInt("picked", i); }, std::to_string(i));
    widgetObject(scene, &item, "Label", {0, 0}).add<Label>("Item " + std::to_string(i), 28).size = {260, 60};
  }

  Object& field = widgetObject(scene, &hud, "Name", {-400, -150});
  auto& input = field.add<TextInput>();
  input.size = {300, 64};
  // The callback is kept in the very widget it reads, so the captured reference is good for as
  // long as that widget lives.
  input.onChange.push_back({"nameChanged", [s, &input] { s.store->setString("name", input.text); }});

  Object& colours = widgetObject(scene, &hud, "Colours", {0, -250});
  auto& popup = colours.add<PopupList>();
  popup.size = {240, 64};
  popup.items = {"Blue", "Red", "Green", "Yellow"};
  popup.onChange.push_back({"pickColour", [s, &popup] { s.store->setInt("colour", popup.selected); }});

  Object& stick = widgetObject(scene, &hud, "BlueStick", {-450, -280});
  auto& stickWidget = stick.add<TestStick>();
  stickWidget.size = {160, 160};
  // Binds both the stick and the Go button to slot 0, so it has to follow the creation of both.
  s.ui->setControl(0, &stickWidget, go.get<Button>());
}

/// A panel with a 3D view of its own stage, far from the world's camera: two cups on the stage's
/// layer, a third put away, and a ball in the world.
void buildStage(Scene& scene) {
  constexpr int kStageLayer = 20;
  constexpr glm::vec3 kStage{1000, 0, 0};
  scene.create("Main Camera").add<Camera>();
  scene.find("Main Camera")->setLocalPosition({0, 0, -10});
  scene.create("Ball");
  Object& eye = scene.create("StageCamera");
  eye.setLocalPosition(kStage + glm::vec3(0, 0, -10));
  auto& camera = eye.add<Camera>();
  // Only the bit of layer 20 is set, which leaves the ball, still on its default layer, out of
  // this view.
  camera.cullingMask = 1u << kStageLayer;
  for (float x : {0.0f, 2.0f, 4.0f}) {
    Object& cup = scene.create("Cup");
    cup.setLayer(kStageLayer);
    cup.setLocalPosition(kStage + glm::vec3(x, 0, 0));
    // The middle cup, at x = 2, is the inactive one; the comparison is exact because 2 has an
    // exact float value.
    cup.setActive(x != 2);
  }
  Object& view = widgetObject(scene, nullptr, "StageView", {300, 100});
  auto& figures = view.add<FigureView>();
  figures.size = {400, 300};
  // A camera that a figure view claims is passed over when the main camera is chosen, so the
  // world's camera stays the main one.
  figures.camera = eye.getRef<Camera>();
}

}  // namespace

std::vector<SceneEntry> tinyScenes() {
  // The order matters: "tiny" has to stay first to be scene 0.
  return {{"tiny", buildTiny}, {"other", [](Scene& scene) { scene.create("Alone"); }}, {"stage", buildStage}};
}

void setUpTiny(Engine& engine) {
  Recipe click;
  click.layers.push_back(Layer{.wave = Wave::Square, .startHz = 880, .endHz = 440, .length = 0.05f});
  // The key must equal the clip name that the Go button plays.
  engine.audio().setRecipes({{"click", click}});
}

playtest::Options tinyOptions() {
  playtest::Options options;
  options.seed = 42;
  options.clock = playtest::parseClock("2026-01-31T12:00:00");
  options.scenes = tinyScenes();
  options.setUp = setUpTiny;
  // The id "coins" must equal the one that the Buy button passes to the purchase call.
  options.products = {{.id = "coins", .consumable = true, .title = "A sack of coins", .price = "0.99"},
                      {.id = "noAds", .consumable = false, .title = "No ads", .price = "2.99"}};
  return options;
}

}  // namespace eng::testing
