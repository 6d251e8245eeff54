// The party's item selection screen: four player tabs in the players' colours, a colour and a hat
// tab, and a grid of items per player and category, the locked ones with their price and level.
// The menu's hub stands beside it on "Scene", with its gold and level counters and the panels that
// refuse a purchase.
#include "scenes/party/item_selection.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "app/menu_controller.h"
#include "common/slots.h"
#include "customization/customization_keys.h"
#include "engine/audio/audio.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "engine/ui/controls.h"
#include "engine/ui/figure_view.h"
#include "engine/ui/ui.h"
#include "party/customization_color_data.h"
#include "party/customization_screen.h"
#include "scenes/kit/hat_looks.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/menu/menu_scene.h"

namespace scenes {
namespace {

namespace pal = palette;
using game::CustomizationCategory;
using game::CustomizationController;
using game::CustomizationItem;
using game::CustomizationScreenController;
using game::CustomizationSlider;

// Player numbers run from 1 to 4 in this scene and array places are the number less one. The dots
// in registerSprites are laid out by hand for four, so a larger count would read past that little
// table.
constexpr int kPlayers = 4;
constexpr int kHatType = static_cast<int>(game::customizationType::hat);
constexpr int kColorType = game::kColorType;
// Hat ids are used directly as array places, so arrays of hats hold kHats + 1 entries and place 0
// stays empty.
constexpr int kHats = game::customization::kHatCount - 1;  // hats 1 to 19; 0 is none

// The card and its parts, in the card's units.
constexpr glm::vec2 kCardAt{0, -70}, kCardSize{1210, 500};
constexpr float kTabsX = -480;
constexpr glm::vec2 kPlayerTab{210, 88};
// Tab centres come out at 128, 32, -64 and -160; with tabs 88 high, the step of 96 leaves a gap of
// 8 between neighbours.
constexpr float kPlayerTabTop = 128, kPlayerTabStep = 96;
constexpr float kTypeTabsY = 195;
constexpr glm::vec2 kTypeTab{230, 80};
constexpr glm::vec2 kCell{108, 108};
constexpr float kCellStep = 122;
// Seven columns put the 19 hats in three rows of 7, 7 and 5. buildItem centres the top row one
// step above kGridCentre, so three rows sit evenly about it and a fourth would hang lower.
constexpr int kColumns = 7;
constexpr glm::vec2 kGridCentre{112, -30};
constexpr float kSwatch = 74;
// Positions under the "2D UI" object rather than the card. The card's top edge there is at -70 +
// 250 = 180, so both counters are centred above it.
constexpr glm::vec2 kGoldAt{390, 300}, kLevelAt{500, 232};

// The colours: the players' four are open, the others grow dearer; the hats likewise.
constexpr int kOpenColours = 4;
// Counts from the first colour that is not open: id 5 costs 60, id 6 costs 80, id 10 costs 160.
int colourPrice(int id) { return 60 + 20 * (id - kOpenColours - 1); }
// The division is between whole numbers, so the level rises by one every three colours: ids 5 to 7
// need level 1, ids 8 to 10 level 2.
int colourLevel(int id) { return 1 + (id - kOpenColours - 1) / 3; }
// Hat 2 costs 40 and each later one 30 more, up to 40 + 30 * 17 = 550 for hat 19.
int hatPrice(int id) { return 40 + 30 * (id - 2); }
// Three hats share a level: 2 to 4 need level 1, 5 to 7 level 2, and hat 19 gets 1 + 17 / 3 = 6.
int hatLevel(int id) { return 1 + (id - 2) / 3; }

const std::string kSelectRing = "item_select_ring";
const std::string kLockShade = "item_lock_shade";
// White pictures, so that the colour they are tinted with is the colour seen.
const std::string kSwatchSprite = "item_swatch";
const std::string kPlayerTabSprite = "item_player_tab";
const std::string kColourDots = "item_colour_dots";

// Paints the pictures this screen needs beyond the theme's. A name that the Ui already holds is
// skipped, so building the scene again with the same Ui does not register it twice. It has to run
// before sprites are made with these names.
void registerSprites(eng::Ui& ui) {
  if (!ui.sprite(kSelectRing))
    ui.registerSprite(kSelectRing, {.size = {128, 128}, .paint = [](eng::Canvas2D& c) {
                                      c.roundedRect({6, 6, 116, 116}, 22);
                                      c.stroke(pal::kGold, 10);
                                      c.roundedRect({6, 6, 116, 116}, 22);
                                      c.stroke(pal::kOutline, 3);
                                    }});
  if (!ui.sprite(kLockShade))
    ui.registerSprite(kLockShade, {.size = {128, 128}, .paint = [](eng::Canvas2D& c) {
                                     c.roundedRect({4, 4, 120, 120}, 20);
                                     c.fill(pal::rgb(20, 16, 44, 0.45f));
                                   }});
  if (!ui.sprite(kSwatchSprite))
    ui.registerSprite(kSwatchSprite, {.size = {96, 96}, .paint = [](eng::Canvas2D& c) {
                                        c.circle({48, 48}, 42);
                                        c.fill({1, 1, 1, 1});
                                        c.stroke(pal::kOutline, 5);
                                        c.circle({36, 34}, 12);
                                        c.fill({1, 1, 1, 0.45f});
                                      }});
  // The border of 36 on a picture of 96 leaves a middle of 24 to stretch, so the rounded ends keep
  // their shape when the tab is drawn sliced at 210 by 88.
  if (!ui.sprite(kPlayerTabSprite))
    ui.registerSprite(kPlayerTabSprite, {.size = {96, 96}, .border = 36, .paint = [](eng::Canvas2D& c) {
                                           c.roundedRect({4, 8, 88, 84}, 34);
                                           c.fill(pal::rgb(0, 0, 0, 0.3f));
                                           c.roundedRect({4, 4, 88, 82}, 34);
                                           c.fill({1, 1, 1, 1});
                                           c.stroke(pal::kOutline, 5);
                                           c.roundedRect({16, 12, 64, 24}, 12);
                                           c.fill({1, 1, 1, 0.4f});
                                         }});
  if (!ui.sprite(kColourDots))
    ui.registerSprite(kColourDots, {.size = {96, 96}, .paint = [](eng::Canvas2D& c) {
                                      // One place for each player, in the order of game::kSlots:
                                      // two above, two below.
                                      const glm::vec2 at[] = {{30, 30}, {66, 30}, {30, 66}, {66, 66}};
                                      for (int i = 0; i < kPlayers; ++i) {
                                        c.circle(at[i], 20);
                                        c.fill(pal::player(game::kSlots[static_cast<std::size_t>(i)]).base);
                                        c.stroke(pal::kOutline, 4);
                                      }
                                    }});
}

/// Where each hat stands for its picture, far from the backdrop, with a camera of its own on a
/// layer that nothing else uses.
constexpr int kHatLayer = 28;
constexpr glm::vec3 kHatStage{3000, 0, 0};
// The hat cameras share one layer and so could see each other's hats; the distance between the
// stands keeps the neighbours out of each narrow view.
constexpr float kHatGap = 20;

// Sets up a stand and a camera for each hat and returns the cameras by hat id, for the FigureViews
// that buildItem makes. The picture hangs under a holder: the mesh is moved to its own middle
// first, then turned and scaled about that point.
std::array<eng::Ref<eng::Camera>, kHats + 1> buildHatStage(eng::Scene& scene) {
  std::array<eng::Ref<eng::Camera>, kHats + 1> cameras{};
  eng::Object& stage = scene.create("HatStage");
  stage.setLocalPosition(kHatStage);
  for (int hat = 1; hat <= kHats; ++hat) {
    const glm::vec3 at{kHatGap * float(hat), 0, 0};
    const eng::MeshPtr mesh = kit::sharedHatMesh(hat);
    const eng::Bounds b = mesh->bounds();
    const glm::vec3 extent = b.size();
    // Brings the longest side to one unit, so that one camera distance suits every hat: a mesh 0.5
    // wide at its longest is doubled. The floor of 0.01 keeps an empty mesh from dividing by zero.
    const float scale = 1 / std::max({extent.x, extent.y, extent.z, 0.01f});
    eng::Object& holder = scene.create(fmt::format("Hat{}", hat), &stage);
    holder.setLocalPosition(at);
    holder.setLocalEuler({0, 200, 0});
    holder.setLocalScale(glm::vec3(scale));
    eng::Object& picture = scene.create("Mesh", &holder);
    // Bounds need not be centred on the mesh's origin; without this shift a hat modelled above its
    // origin would stand off the camera's aim.
    picture.setLocalPosition(-b.centre());
    picture.add<eng::MeshRenderer>(mesh);
    picture.setLayer(kHatLayer);
    holder.setLayer(kHatLayer);
    eng::Object& eye = scene.create(fmt::format("HatCamera{}", hat), &stage);
    eye.setLocalPosition(at + glm::vec3(0, 0.9f, -2.2f));
    // lookAt takes a world position while `at` is local to the stage, so the stage's own position
    // is added. The eye is then about 2.4 units from the hat, a little above it.
    eye.lookAt(stage.position() + at);
    auto& camera = eye.add<eng::Camera>();
    camera.cullingMask = 1u << kHatLayer;
    camera.fieldOfView = 30;
    camera.clearToSky = false;
    cameras[static_cast<std::size_t>(hat)] = eye.getRef<eng::Camera>();
  }
  return cameras;
}

/// The picture and the marks of one item button; the swatch or picture is the first child of the
/// item's first child.
CustomizationItem& buildItem(eng::Scene& scene, eng::Object& list, int type, int id, int place,
                             const std::array<eng::Ref<eng::Camera>, kHats + 1>& hatCameras) {
  // `place` counts from 0, left to right and then down. Place 0 lands at x = 112 - 3 * 122 = -254,
  // y = 92; place 8 is column 1, row 1, at x = -132, y = -30.
  const int column = place % kColumns, row = place / kColumns;
  eng::Object& o = scene.create(fmt::format("Item{}", id), &list);
  o.setLocalPosition({kGridCentre.x + (float(column) - (kColumns - 1) * 0.5f) * kCellStep,
                      kGridCentre.y + (1 - float(row)) * kCellStep, 0});
  auto& button = o.add<eng::Button>();
  button.size = kCell;
  button.pressScale = 0.93f;
  auto& item = o.add<CustomizationItem>();
  item.itemID = id;

  // The frame has to be the item's first child, with the swatch or picture first inside it,
  // because that is how the picture is reached. The ring and the lock shade follow as later
  // siblings, so they are drawn over it.
  eng::Object& frame = scene.create("Frame", &o);
  auto& card = frame.add<eng::Sprite>(theme::kPanelCream);
  card.size = kCell;
  card.sliced = true;
  if (type == kColorType) {
    eng::Object& swatch = scene.create("Swatch", &frame);
    auto& look = swatch.add<eng::Sprite>(kSwatchSprite);
    look.size = glm::vec2(kSwatch);
  } else {
    eng::Object& view = scene.create("Picture", &frame);
    auto& v = view.add<eng::FigureView>();
    v.size = kCell - glm::vec2(12);
    // Here `id` is a hat id, from 1 to kHats, and picks the camera of the same number.
    v.camera = hatCameras[static_cast<std::size_t>(id)];
  }

  eng::Object& selected = scene.create("Selected", &o);
  selected.add<eng::Sprite>(kSelectRing).size = kCell + glm::vec2(14);
  // The ring starts hidden while the lock group starts shown; the item holds references to both,
  // so that it can switch them.
  selected.setActive(false);
  item.selectUI = selected.ref();

  eng::Object& locked = scene.create("Locked", &o);
  locked.add<eng::Sprite>(kLockShade).size = kCell;
  kit::icon(scene, &locked, "Lock", theme::Icon::Lock, {0, 14}, 46);
  kit::icon(scene, &locked, "Coin", theme::Icon::Coin, {-30, -32}, 28);
  // Both number labels are made empty. The amounts go into priceTag and levelTag below, and the
  // item gets the labels themselves in priceTexts and levelTexts.
  eng::Label& price = kit::label(scene, &locked, "Price", "", {12, -32}, 24, {60, 30});
  price.colour = pal::lighter(pal::kGold, 0.3f);
  kit::icon(scene, &locked, "LevelStar", theme::Icon::Star, {34, 36}, 40);
  kit::label(scene, &locked, "Level", "", {34, 34}, 18, {26, 22});
  item.lockUI = locked.ref();
  item.priceTexts = {price.object().getRef<eng::Label>()};
  // Found by the name given to the label just above and used without a null check, so the two
  // names have to change together.
  item.levelTexts = {locked.findChild("Level")->getRef<eng::Label>()};
  item.priceTag = type == kColorType ? colourPrice(id) : hatPrice(id);
  item.levelTag = type == kColorType ? colourLevel(id) : hatLevel(id);

  // The callback holds a Ref rather than a plain reference and tests it, so a click after the item
  // is gone does nothing.
  button.addClick(
      "buttonUse",
      [ref = o.getRef<CustomizationItem>()] {
        if (ref) ref->buttonUse();
      },
      std::to_string(id));
  return item;
}

/// One player's list of one category, hidden until its tab opens it.
eng::Object& buildList(eng::Scene& scene, eng::Object& card, CustomizationScreenController& screen,
                       int player, int type, const std::array<eng::Ref<eng::Camera>, kHats + 1>& hatCameras) {
  eng::Object& list =
      scene.create(fmt::format("Player{}_{}List", player, type == kColorType ? "Colour" : "Hat"), &card);
  auto& slider = list.add<CustomizationSlider>();
  slider.playerNo = player;
  slider.sliderType = type;
  slider._screenController = screen.object().getRef<CustomizationScreenController>();
  auto& category = list.add<CustomizationCategory>();
  category.type = type;
  // Ids start at 1 for both categories and the place is the id less one, so the item with id 1
  // fills the first cell and itemList[0].
  const int items = type == kColorType ? game::CustomizationColorData::kCount : kHats;
  for (int id = 1; id <= items; ++id)
    category.itemList.push_back(
        buildItem(scene, list, type, id, id - 1, hatCameras).object().getRef<CustomizationItem>());
  list.setActive(false);
  return list;
}

// Builds a ring and a named tab for each player. It copies the references in
// screen.playerControllers into the click callbacks, so that array has to be filled first; with an
// empty one a tab would do nothing.
void buildPlayerTabs(eng::Scene& scene, eng::Object& card, CustomizationScreenController& screen) {
  eng::Store& store = *scene.services().store;
  for (int player = 1; player <= kPlayers; ++player) {
    const float y = kPlayerTabTop - float(player - 1) * kPlayerTabStep;
    eng::Object& glow = scene.create(fmt::format("PlayerIndicator{}", player), &card);
    glow.setLocalPosition({kTabsX + 14, y, 0});
    auto& ring = glow.add<eng::Sprite>(kSelectRing);
    // Made before the tab, so it lies behind it and only its rim shows. It is 254 wide and set 14
    // to the right, which leaves 8 showing on the left and 36 on the right.
    ring.size = kPlayerTab + glm::vec2(44, 18);
    ring.sliced = false;
    glow.setActive(false);
    screen.playerButtonIndicators.push_back(glow.ref());

    eng::Object& tabObject = scene.create(fmt::format("PlayerTab{}", player), &card);
    tabObject.setLocalPosition({kTabsX, y, 0});
    auto& look = tabObject.add<eng::Sprite>(kPlayerTabSprite);
    look.size = kPlayerTab;
    look.sliced = true;
    auto& tab = tabObject.add<eng::Button>();
    tab.size = kPlayerTab;
    screen.playerSelectionButtons[static_cast<std::size_t>(player - 1)] = tabObject.getRef<eng::Sprite>();
    // The name typed for this player, or "P1" to "P4" when the store holds none.
    const std::string typed = store.getString(fmt::format("localUsername_Player{}", player));
    eng::Label& name =
        kit::label(scene, &tabObject, "Label", typed.empty() ? fmt::format("P{}", player) : typed, {0, 4}, 34,
                   kPlayerTab - glm::vec2(30, 20));
    // The name is a player's own text, so characters that look like markup are shown as typed.
    name.markup = false;
    tab.addClick(
        "openPlayerSlider",
        [s = screen.object().getRef<CustomizationScreenController>(),
         p = screen.playerControllers[static_cast<std::size_t>(player - 1)]] {
          if (s && p) s->openPlayerSlider(*p);
        },
        std::to_string(player));
  }
}

// Builds the colour and hat tabs, one pair shared by the four players. Each tab carries a
// CustomizationSlider that knows its type; unlike the sliders in buildList, it is given no player
// number.
void buildTypeTabs(eng::Scene& scene, eng::Object& card, CustomizationScreenController& screen) {
  struct Tab {
    int type{};
    const char* key{};
    std::optional<theme::Icon> icon;  // none: the colour dots
    float x{};
  };
  const Tab tabs[] = {{kColorType, "partyItems.colour", std::nullopt, -130},
                      {kHatType, "partyItems.hat", theme::Icon::Hat, 130}};
  // Colour comes before hat here and in buildItemSelection's loop over the types, so
  // typeButtonIndicators and each player's sliders list the types in the same order.
  for (const Tab& t : tabs) {
    const glm::vec2 at{kGridCentre.x + t.x, kTypeTabsY};
    eng::Object& mark = scene.create(fmt::format("TypeIndicator{}", t.type), &card);
    mark.setLocalPosition({at, 0});
    mark.add<eng::Sprite>(kSelectRing).size = kTypeTab + glm::vec2(30, 20);
    screen.typeButtonIndicators.push_back(mark.ref());
    eng::Button& tab = kit::button(scene, &card, fmt::format("TypeTab{}", t.type), kit::TextKey{t.key}, at,
                                   kTypeTab, theme::Face::Primary, t.icon);
    // kit::button was given no icon for this tab, so the dots are placed by hand, 42 in from the
    // left edge: -115 + 42 = -73.
    if (!t.icon) {
      eng::Object& dots = scene.create("Icon", &tab.object());
      dots.setLocalPosition({-kTypeTab.x * 0.5f + 42, 2, 0});
      dots.add<eng::Sprite>(kColourDots).size = {52, 52};
      if (eng::Object* word = tab.object().findChild("Label")) {
        // Moving the word 28 to the right and narrowing it by 56 leaves its right edge where it
        // was and frees 56 on the left for the dots.
        word->setLocalPosition(word->localPosition() + glm::vec3(28, 0, 0));
        if (auto* label = word->get<eng::Label>()) label->size.x -= 56;
      }
    }
    auto& slider = tab.object().add<CustomizationSlider>();
    slider.sliderType = t.type;
    slider._screenController = screen.object().getRef<CustomizationScreenController>();
    tab.addClick(
        "openSlider",
        [s = tab.object().getRef<CustomizationSlider>()] {
          if (s) s->buttonUse();
        },
        std::to_string(t.type));
    // A second action on the same click, after the one that opens the list: it hands the screen
    // this tab's own ring, to tell it from the other tab's.
    tab.addClick("resetTypeIndicators",
                 [s = screen.object().getRef<CustomizationScreenController>(), m = mark.ref()] {
                   if (s) s->resetTypeIndicators(m.get());
                 });
  }
}

/// The party's island: a sandy shore in a calm sea, trees along it, and the clouds.
eng::Object& buildBackdrop(eng::Scene& scene) {
  eng::Object& camera = scene.create("MainCamera");
  scene.create("themeLoop", &camera).add<eng::AudioSource>();
  camera.setLocalPosition({0, 8, 24});
  camera.lookAt({0, 1, -12});
  camera.add<eng::Camera>().fieldOfView = 50;
  pal::apply(pal::kSunnyMeadow, scene.create("Sky").add<eng::Sky>());
  props::PropKit kit;
  // The sea lies 0.3 below the shore, so the two flat grounds do not share a plane and flicker
  // where they overlap.
  props::place(scene, "Sea", std::make_shared<const eng::Mesh>(eng::kit::ground({400, 400}, pal::kWater, 8)),
               {.at = {0, -0.3f, 0}})
      .setStatic(true);
  props::place(scene, "Shore",
               std::make_shared<const eng::Mesh>(eng::kit::ground({70, 60}, pal::kSand, 20, 0.08f)))
      .setStatic(true);
  props::place(scene, "Hills", kit.hillRing(32, 48, pal::kGrassLight), {.at = {0, 0, -20}});
  const glm::vec3 trees[] = {{-16, 0, -6}, {-24, 0, -16}, {17, 0, -8}, {26, 0, -18}};
  for (std::size_t i = 0; i < std::size(trees); ++i)
    props::place(scene, fmt::format("Tree{}", i + 1), kit.tree(props::TreeKind::Round, int(i % 3)),
                 {.at = trees[i], .scale = 1.3f});
  for (int i = 0; i < 3; ++i)
    props::place(scene, fmt::format("Cloud{}", i), kit.cloud(i),
                 {.at = {-30.0f + 30.0f * float(i), 24.0f, -70}, .scale = 2.2f});
  return camera;
}

/// The menu's tune plays here too, from the camera's "themeLoop".
class TuneStarter : public eng::Cloneable<TuneStarter> {
 public:
  void start() override {
    // With no menu controller in the scene the tune is simply not started.
    if (game::MenuController* m = game::menuControllerOf(scene())) m->startThemeLoop();
  }
};

/// Every button of the card clicks as it goes down.
void clickOnPress(eng::Object& object, game::MenuController& m) {
  // Walks the whole tree below `object`, hidden lists included. Buttons added later are not
  // reached, so it has to run once the card is complete. The callback keeps a plain reference to
  // the controller, which therefore has to outlive the buttons.
  if (auto* button = object.get<eng::Button>())
    button->onPress.push_back({"ButtonClickPlay", [&m] { m.ButtonClickPlay(); }});
  for (const auto& child : object.children()) clickOnPress(*child, m);
}

}  // namespace

// Builds the scene from the back forward: pictures, backdrop and hat cameras, then the menu
// controller, then the card, whose parts need all of these, and last the menu's own counters and
// quit panel.
void buildItemSelection(eng::Scene& scene) {
  if (eng::Ui* ui = scene.services().ui) registerSprites(*ui);
  eng::Object& camera = buildBackdrop(scene);
  const auto hatCameras = buildHatStage(scene);

  eng::Object& host = scene.create(std::string(game::MenuController::kObjectName));
  auto& m = host.add<game::MenuController>();
  m.widgets._mainCam = camera.ref();
  host.add<TuneStarter>();
  eng::Object& ui = scene.create("2D UI");

  eng::Object& band = scene.create("TitleBand", &ui);
  band.setLocalPosition({0, 300, 0});
  auto& bandLook = band.add<eng::Sprite>(theme::kPanel);
  bandLook.size = {600, 90};
  bandLook.sliced = true;
  kit::label(scene, &ui, "Title", kit::TextKey{"partyItems.title"}, {0, 302}, 48, {540, 70});
  eng::Button& back = kit::iconButton(scene, &ui, "BackToMenu", theme::Icon::Back, {70, -60}, 96);
  // With this anchor the offset {70, -60} counts from the top left corner. The widgets on the
  // button's object all get it, since one left on another anchor would part from the rest.
  for (eng::Widget* w : back.object().getAll<eng::Widget>()) w->anchor = eng::Anchor::TopLeft;
  // This button stands outside the card, where clickOnPress does not reach, so it plays the click
  // itself before loading.
  back.addClick("backToMenu", [&m] {
    m.ButtonClickPlay();
    m.scene().load(0);
  });

  eng::Panel& cardPanel = kit::panel(scene, &ui, "CustomizationScreen", kCardAt, kCardSize);
  cardPanel.blocksTouches = false;
  eng::Object& card = cardPanel.object();
  eng::Label& hint = kit::label(scene, &card, "Hint", kit::TextKey{"partyItems.hint"},
                                {kTabsX, kPlayerTabTop + 80}, 22, {230, 40});
  hint.wrap = true;
  hint.colour = {1, 0.95f, 0.75f, 1};

  // The screen's creation runs its players' set-up, so they and their lists come first.
  eng::Object& screenObject = scene.create("CustomizationScreenController", &card);
  auto& screen = screenObject.add<CustomizationScreenController>();
  for (int player = 1; player <= kPlayers; ++player) {
    eng::Object& part = scene.create(fmt::format("Player{}Customization", player), &card);
    auto& controller = part.add<CustomizationController>();
    controller.playerNo = player;
    screen.playerControllers[static_cast<std::size_t>(player - 1)] = part.getRef<CustomizationController>();
    auto& sliders = screen.playerSliders[static_cast<std::size_t>(player - 1)];
    // Each player gets the colour list first and the hat list second, both in the screen's sliders
    // and in the controller's categories.
    for (int type : {kColorType, kHatType}) {
      eng::Object& list = buildList(scene, card, screen, player, type, hatCameras);
      sliders.push_back(list.ref());
      controller.categoryList.push_back(list.getRef<CustomizationCategory>());
    }
  }
  // Needs the controllers stored by the loop above.
  buildPlayerTabs(scene, card, screen);
  buildTypeTabs(scene, card, screen);
  clickOnPress(card, m);

  menu::buildGoldAndLevel(scene, ui, m);
  // The counters beside the title, clear of the card.
  if (eng::Object* gold = ui.findChild("GoldCounter")) gold->setLocalPosition({kGoldAt, 0});
  // The counter is looked up by name and left where it is if no child has that name.
  if (eng::Object* level = ui.findChild("levelbar_Top")) level->setLocalPosition({kLevelAt, 0});
  menu::buildQuitPanel(scene, ui, m);
}

}  // namespace scenes
