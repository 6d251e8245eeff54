// The panels' widgets and their 3D stages: tabs in the players' colours, a big preview figure
// between two arrows, the worn items of all four players on small figures below, a buy offer
// with its price, the level sign and the start button.
#include "scenes/customization/customization_panels.h"

#include <array>

#include <fmt/format.h>

#include "customization/hat_panel.h"
#include "customization/jersey_panel.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/ui/controls.h"
#include "engine/ui/figure_view.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "scenes/customization/figures.h"
#include "scenes/kit/hat_looks.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/widget_kit.h"

namespace scenes::customization {

eng::Object& stageCamera(eng::Scene& scene, eng::Object& stage, const std::string& name, glm::vec3 at,
                         glm::vec3 lookAt, int layer, float fov) {
  eng::Object& eye = scene.create(name, &stage);
  eye.setLocalPosition(at);
  eye.lookAt(stage.position() + lookAt);
  auto& camera = eye.add<eng::Camera>();
  camera.cullingMask = 1u << layer;
  camera.fieldOfView = fov;
  camera.clearToSky = false;
  return eye;
}

void figureView(eng::Scene& scene, eng::Object& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                eng::Object& eye) {
  eng::Object& view = scene.create(name, &parent);
  view.setLocalPosition({at, 0});
  auto& v = view.add<eng::FigureView>();
  v.size = size;
  v.camera = eye.getRef<eng::Camera>();
}

namespace {

namespace cz = game::customization;

/// Each panel's stage stands far off the menu's world, on a layer of its own.
constexpr std::array<int, 4> kStageLayers{28, 29, 30, 31};
constexpr std::array<glm::vec3, 4> kStages{{{1000, 0, 0}, {1200, 0, 0}, {1400, 0, 0}, {1600, 0, 0}}};
constexpr glm::vec3 kWornRow{60, 0,
                             0};  // from a stage: the four worn figures' row, out of the preview's sight
constexpr float kWornGap = 2.6f;
/// The holders are authored for the scales that the panels set: 3, and larger for the chosen tab.
constexpr float kHolderScale = 3;

constexpr std::array<const char*, 4> kTypeWords{"Forms", "Hats", "Shoes", "Gloves"};
constexpr std::array<scenes::theme::Icon, 4> kTypeIcons{theme::Icon::Shirt, theme::Icon::Hat,
                                                        theme::Icon::Star, theme::Icon::Person};

/// Prices and levels: 50 gold to start and 25 a match, so the first hats cost a couple of
/// matches and the best a dozen or more.
constexpr std::array<int, 40> kJerseyPrices{
    0,   40,  40,  50,  50,  60,  60,  75,  75,  80,  90,  100, 100, 120, 120, 150, 150, 175, 175, 200,
    200, 225, 250, 250, 275, 300, 300, 325, 350, 350, 375, 400, 400, 425, 450, 475, 500, 550, 600, 700};
constexpr std::array<int, 40> kJerseyLevels{1, 1, 1, 1, 1,  2,  2,  2,  2,  3,  3,  3, 3, 4,
                                            4, 4, 4, 5, 5,  5,  5,  6,  6,  6,  7,  7, 7, 8,
                                            8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 15};
constexpr std::array<int, 20> kHatPrices{0,   50,  60,  75,  75,  90,  100, 120, 150, 150,
                                         175, 200, 225, 250, 275, 300, 325, 400, 450, 600};
constexpr std::array<int, 20> kHatLevels{1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 8, 9, 10, 11, 12};

std::vector<std::string> priceTexts(std::span<const int> prices) {
  std::vector<std::string> out;
  for (int p : prices) out.push_back(std::to_string(p));
  return out;
}

eng::Ref<eng::Object> refOf(eng::Object& o) { return o.ref(); }

/// What a panel is made of in the scene, before its kind fills the items in.
struct Layout {
  eng::Object* root = nullptr;
  std::array<eng::Object*, 4> groups{};      // the preview figure's group, one per slot
  std::array<Figure, 4> previews{}, worn{};  // the big preview and the small worn figures
};

/// The widgets and stage shared by every panel, wired to `panel`.
Layout buildLayout(eng::Scene& scene, eng::Object& canvas, cz::WardrobePanel& panel, int which,
                   const std::string& rootName, const char* titleKey, const PanelHooks& hooks,
                   const TabLooks& tabs = {}) {
  Layout l;
  const int layer = kStageLayers[which];
  eng::Panel& root = kit::panel(scene, &canvas, rootName, {0, 0}, {1180, 660});
  root.depth = 20;  // over the party panel; gold and level panels draw above it
  l.root = &root.object();
  panel.customizeMainPanelObj = l.root->ref();
  eng::Object& bg = scene.create("BackgroundBlue", l.root);
  auto& bgLook = bg.add<eng::Sprite>(theme::kPanelCream);
  bgLook.size = {640, 400};
  bg.setLocalPosition({-150, -10, 0});
  panel.BackgroundBlue = bg.ref();
  for (int s = 0; s < 4; ++s)
    panel.custBgColors[s] = scenes::palette::lighter(scenes::palette::player(tabs.colours[s]).base, 0.6f);
  kit::label(scene, l.root, "Title", kit::TextKey{titleKey}, {150, 270}, 48, {360, 64});

  // The type buttons: jerseys and hats; shoes and gloves are there, not yet for sale.
  for (int t = 0; t < (hooks.chooseType ? 4 : 0); ++t) {
    eng::Object& type = scene.create(fmt::format("customizationTypebutton_{}{}", kTypeWords[t],
                                                 which >= 2   ? "_2"
                                                 : which == 0 ? "_1"
                                                              : "_2"),
                                     l.root);
    type.setLocalPosition({470, 230 - 100.0f * t, 0});
    type.setLocalScale(glm::vec3(3.860473f));
    eng::Button& b = kit::iconButton(scene, &type, "Sprite", kTypeIcons[t], {0, 0}, 88);
    b.object().setLocalScale(glm::vec3(1 / 3.860473f));
    if (t < 2 && hooks.chooseType)
      b.addClick(fmt::format("spcToCustNumExecute_{}", t + 1), [hooks, t] { hooks.chooseType(t); });
  }
  if (hooks.close)
    kit::iconButton(scene, l.root, "CloseButton", theme::Icon::Close, {540, 290}, 80)
        .addClick("closeCustomize", hooks.close);

  // The 3D stage: one preview spot, where the current tab's group stands alone, and the worn row.
  eng::Object& stage = scene.create(rootName + "_Stage");
  stage.setPosition(kStages[which]);
  for (game::Slot slot : game::kSlots) {
    const int s = game::index(slot);
    l.groups[s] = &scene.create(fmt::format("dummy{}", cz::kSlotWords[s]), &stage);
    l.groups[s]->setLayer(layer);
    const game::Slot look = tabs.colours[s];
    l.previews[s] = figure(scene, l.groups[s], fmt::format("dummy{}_", cz::kSlotWords[s]), look, layer);
    l.worn[s] = figure(scene, &stage, fmt::format("dummy{}_2", cz::kSlotWords[s]), look, layer);
    l.worn[s].root->setLocalPosition(kWornRow + glm::vec3((s - 1.5f) * kWornGap, 0, 0));
  }
  eng::Object& eye = stageCamera(scene, stage, "PreviewCamera", {0, 3.2f, -10.5f}, {0, 2.35f, 0}, layer, 34);
  figureView(scene, *l.root, "PreviewView", {-150, 0}, {420, 350}, eye);
  // The worn figures are seen apart, by a second camera further back over the row.
  eng::Object& wornEye = stageCamera(scene, stage, "WornCamera", kWornRow + glm::vec3(0, 2.2f, -9.5f),
                                     kWornRow + glm::vec3(0, 1.9f, 0), layer, 34);
  wornEye.get<eng::Camera>()->cullingMask = 1u << layer;
  figureView(scene, *l.root, "WornView", {-150, -270}, {520, 110}, wornEye);

  // Tabs in the players' colours, and the holders that the chosen tab enlarges.
  for (game::Slot slot : game::kSlots) {
    const int s = game::index(slot);
    // The holder carries the tab, so that the chosen tab stands out larger.
    eng::Object& holder = scene.create(fmt::format("playerLocalCustObj_{}", s + 1), l.root);
    holder.setLocalPosition({-330 + 80.0f * s, 222, 0});
    holder.setLocalScale(glm::vec3(kHolderScale));
    const std::string tabName = fmt::format("{}Tab", cz::kSlotWords[s]);
    eng::Button& tab = tabs.captionKeys ? kit::button(scene, &holder, tabName, kit::TextKey{tabs.captions[s]},
                                                      {0, 0}, {72, 64}, theme::Face::Disabled)
                                        : kit::button(scene, &holder, tabName, tabs.captions[s], {0, 0},
                                                      {72, 64}, theme::Face::Disabled);
    tab.object().setLocalScale(glm::vec3(1 / kHolderScale));
    if (auto* look = tab.object().get<eng::Sprite>())
      look->colour = scenes::palette::lighter(scenes::palette::player(tabs.colours[s]).base, 0.25f);
    tab.addClick(std::string(cz::kSlotWords[s]), [&panel, slot] { panel.tab(slot); });
    panel.playerLocalCustObjs.push_back(holder.ref());
    panel.slots[s].tab = tab.object().ref();
    panel.slots[s].group = l.groups[s]->ref();

    eng::Object& arrows = scene.create(fmt::format("{}ChangeArrows", cz::kSlotWords[s]), l.root);
    kit::button(scene, &arrows, "Left", "<", {-400, 0}, {96, 110}, theme::Face::Primary)
        .addClick(fmt::format("{}Left", cz::kSlotWords[s]), [&panel, slot] { panel.left(slot); });
    kit::button(scene, &arrows, "Right", ">", {100, 0}, {96, 110}, theme::Face::Primary)
        .addClick(fmt::format("{}Right", cz::kSlotWords[s]), [&panel, slot] { panel.right(slot); });
    panel.slots[s].arrows = arrows.ref();
    eng::Label& counter = kit::label(scene, l.root, fmt::format("{}_Counterform", cz::kSlotWords[s]), "1 / 1",
                                     {-150, -200}, 34, {220, 48});
    panel.slots[s].counter = counter.object().getRef<eng::Label>();

    eng::Button& offer = kit::button(scene, l.root, fmt::format("BUYCURRENTFORM{}", cz::kSlotWords[s]), "",
                                     {250, -80}, {250, 96}, theme::Face::Go, theme::Icon::Coin);
    offer.addClick(fmt::format("BuyForm{}", cz::kSlotWords[s]), [&panel, slot] { panel.buy(slot); });
    eng::Label& price =
        kit::label(scene, &offer.object(), fmt::format("priceBUYCURRENTFORM{}", cz::kSlotWords[s]), "",
                   {20, 4}, 40, {150, 60});
    panel.slots[s].price = price.object().getRef<eng::Label>();
    panel.slots[s].buyOffer = offer.object().ref();
    offer.object().setActive(false);
  }

  eng::Object& sign = scene.create("levelLockObj", l.root);
  sign.setLocalPosition({250, 60, 0});
  sign.setLocalScale(glm::vec3(1.292364f));
  auto& plate = sign.add<eng::Sprite>(theme::iconSprite(theme::Icon::Lock));
  plate.size = {60, 60};
  kit::label(scene, &sign, "Text", "LEVEL 1", {0, -48}, 26, {160, 36});
  sign.setActive(false);
  panel.levelLockObj = sign.ref();

  // The start button; its caption says where it leads.
  if (!hooks.startGame) return l;
  eng::Button& start =
      kit::button(scene, l.root, "_1playerStartButton", "", {400, -250}, {240, 96}, theme::Face::Go);
  start.addClick("startGameFULL3", hooks.startGame);
  panel._1playerStartButton = start.object().ref();
  struct Caption {
    eng::Ref<eng::Object>* field;
    const char* name;
    const char* key;
  };
  for (auto [field, name, key] : {Caption{&panel.startNormalLabel, "Play", "customization.play"},
                                  Caption{&panel.startChampionshipLabel, "Cup", "customization.cup"},
                                  Caption{&panel.startTournamentLabel, "Match", "customization.match"},
                                  Caption{&panel.custLabel_DoneCust, "Done", "customization.done"}}) {
    eng::Object& caption = scene.create(fmt::format("caption_{}", name), &start.object());
    kit::label(scene, &caption, "Label", kit::TextKey{key}, {0, 4}, 40, {200, 60});
    caption.setActive(false);
    *field = caption.ref();
  }
  return l;
}

}  // namespace

cz::Customization& addJerseyPanel(eng::Scene& scene, eng::Object& host, eng::Object& canvas,
                                  const PanelHooks& hooks, const TabLooks& tabs) {
  auto& jerseys = host.add<cz::Customization>();
  Layout jl = buildLayout(scene, canvas, jerseys, 0, "JerseyPanel", "customization.jerseys", hooks, tabs);
  for (int j = 0; j < cz::kJerseyCount; ++j) jerseys.formalar[0].push_back(kit::jerseyTexture(j));
  jerseys.Red_forma1 = kit::jerseyTexture(0, game::Slot::Red);
  jerseys.Green_forma1 = kit::jerseyTexture(0, game::Slot::Green);
  jerseys.Yellow_forma1 = kit::jerseyTexture(0, game::Slot::Yellow);
  jerseys.levelLockList.assign(kJerseyLevels.begin(), kJerseyLevels.end());
  jerseys.formaFiyatListesiGoldint.assign(kJerseyPrices.begin(), kJerseyPrices.end());
  jerseys.formaFiyatListesiGold = priceTexts(kJerseyPrices);
  for (int s = 0; s < 4; ++s) {
    jerseys.previewFigures[s] = jl.previews[s].root->ref();
    jerseys.equippedFigures[s] = jl.worn[s].root->ref();
  }
  // The jersey figures wear their hats, and the hat figures their jerseys, as stored at the menu's load.
  eng::Store& store = *scene.services().store;
  for (game::Slot slot : game::kSlots) {
    const int s = game::index(slot);
    const int hat = tabs.hats ? store.getInt(cz::equippedKey(cz::Wear::Hat, slot)) : 0;
    for (Figure* f : {&jl.previews[s], &jl.worn[s]}) seatHat(scene, *f->hatPoint, hat, kStageLayers[0]);
  }
  jl.root->setActive(false);
  return jerseys;
}

void addCustomizationPanels(eng::Scene& scene, eng::Object& host, eng::Object& canvas,
                            const PanelHooks& hooks) {
  addJerseyPanel(scene, host, canvas, hooks);
  eng::Store& store = *scene.services().store;

  // Hats: the 20-hat panel, which also carries the start button, then the two short ones.
  auto addHats = [&](cz::HatPanel& panel, int which, const std::string& name, int count) {
    Layout l = buildLayout(scene, canvas, panel, which, name, "customization.hats", hooks);
    for (game::Slot slot : game::kSlots) {
      const int s = game::index(slot);
      panel.formalar[s].resize(count);
      panel.formalar_1[s].resize(count);
      for (int h = 0; h < count; ++h) {
        // Hat 0 is an empty object: switching it on shows a bare head.
        eng::Object* a = h == 0 ? &scene.create("Hat_0", l.previews[s].hatPoint)
                                : seatHat(scene, *l.previews[s].hatPoint, h, kStageLayers[which]);
        eng::Object* b = h == 0 ? &scene.create("Hat_0", l.worn[s].hatPoint)
                                : seatHat(scene, *l.worn[s].hatPoint, h, kStageLayers[which]);
        panel.formalar[s][h] = refOf(*a);
        panel.formalar_1[s][h] = refOf(*b);
      }
    }
    for (game::Slot slot : game::kSlots) {
      const int s = game::index(slot);
      const int jersey = cz::storedItem(store, cz::equippedKey(cz::Wear::Jersey, slot), cz::kJerseyCount);
      for (Figure* f : {&l.previews[s], &l.worn[s]})
        cz::dressFigure(f->shirt, kit::jerseyTexture(jersey, slot));
    }
    panel.levelLockList.assign(kHatLevels.begin(), kHatLevels.begin() + count);
    panel.formaFiyatListesiGoldint.assign(kHatPrices.begin(), kHatPrices.begin() + count);
    panel.formaFiyatListesiGold = priceTexts(std::span(kHatPrices).first(count));
    return l;
  };
  auto& hats = host.add<cz::Customization_2>();
  Layout hl = addHats(hats, 1, "HatPanel", cz::kHatCount);
  hl.root->setActive(false);
  auto& short3 = host.add<cz::Customization_3>();
  addHats(short3, 2, "ShortHatPanel_3", cz::kShortHatCount).root->setActive(false);
  auto& short4 = host.add<cz::Customization_4>();
  addHats(short4, 3, "ShortHatPanel_4", cz::kShortHatCount).root->setActive(false);
}

}  // namespace scenes::customization
