// The soccer menu's bag screen (the bag, its count, open and buy, and the prize that flies out of
// it in smoke), the menu's bag button with its count, and the daily reward's panel of a first
// start with its claim.
#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/texts.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/soccer/soccer_scene.h"
#include "soccer/main_script.h"
#include "soccer/menu/main_menu_script.h"
#include "soccer/menu/open_box.h"

namespace scenes::soccer2v2 {
namespace {

namespace pal = palette;
using game::MainMenuScript;
using game::MainScript;
using game::openBox;
using kit::TextKey;

// The daily panel's depth is the higher of the two, so it lies over the bag screen if both are
// open.
constexpr int kBagDepth = 58, kDailyDepth = 63;
/// The day's gold of the first start's daily reward.
constexpr int kDailyGold = 100;

// The new object is bare: it has a name, a parent and a place at z = 0, and the caller adds
// whatever it shows.
eng::Object& named(eng::Scene& scene, eng::Object* parent, const std::string& name, glm::vec2 at) {
  eng::Object& o = scene.create(name, parent);
  o.setLocalPosition({at, 0});
  return o;
}

// Builds the parts and hands their refs to the box, which plays the opening on them; nothing here
// moves or writes a count. Parts that belong to the animation start at scale zero.
void buildBagScreen(eng::Scene& scene, eng::Object& ui, MainMenuScript& menu, openBox& box) {
  eng::Object& card = screen(scene, ui, "bagOpenPanel", "bagCard", {760, 600}, kBagDepth);
  // What screen() returns is the card; its parent is the whole screen. The menu gets the parent,
  // so that opening or closing it takes everything on it along.
  menu.bagOpenPanel = card.parent()->ref();
  kit::label(scene, &card, "Title", TextKey{"soccer.bag.title"}, {0, 250}, 52, {600, 70});
  // The count sentence, with a dark copy under it.
  eng::Label& back = kit::label(scene, &card, "backpicturelabel1", "", {3, -113}, 34, {600, 50});
  // The copy sits 3 right of and 3 below the sentence at (0, -110). Both labels start empty and
  // are separate objects, so a new count has to be written to both or the shadow shows other
  // words.
  back.colour = {0, 0, 0, 0.4f};
  box.backpicturelabel1 = back.object().ref();
  box.backpicturelabel =
      kit::label(scene, &card, "backpicturelabel", "", {0, -110}, 34, {600, 50}).object().ref();

  eng::Object& glow = named(scene, &card, "bagEffect", {0, 40});
  auto& light = glow.add<eng::Sprite>("pill");
  light.size = {150, 150};
  // The multiplier leaves the gold's red, green and blue as they are and cuts its opacity to 0.45
  // of its own.
  light.colour = pal::kGold * glm::vec4(1, 1, 1, 0.45f);
  glow.setLocalScale({0, 0, 0});
  eng::Object& bag = named(scene, &card, "Bag", {0, 20});
  bag.add<eng::Sprite>(theme::iconSprite(theme::Icon::Gift)).size = {200, 200};
  // The bag lies still until something enables its sway; the menu's bag button below sways from
  // the start.
  bag.add<game::Sway>().setEnabled(false);
  box.Bag = bag.ref();
  eng::Object& smoke = named(scene, &card, "duman", {0, 20});
  auto& puff = smoke.add<eng::Sprite>("pill");
  puff.size = {50, 50};
  puff.colour = {0.92f, 0.92f, 0.95f, 0.4f};
  // The smoke is hidden twice, by a zero scale and by being inactive, and so is the prize below.
  // To show either, both have to be undone.
  smoke.setLocalScale({0, 0, 0});
  smoke.setActive(false);
  box.duman = smoke.ref();
  eng::Object& prize = named(scene, &card, "odul", {0, 20});
  prize.add<eng::Sprite>(theme::iconSprite(theme::Icon::Trophy)).size = {60, 60};
  prize.setLocalScale({0, 0, 0});
  prize.setActive(false);
  box.odul = prize.ref();
  // The prize's name grows out of the bag and rises over it.
  eng::Object& rising = named(scene, &card, "animLabel", {0, 20});
  // The zero scale here also hides the picture and the prize's name, which are its descendants, so
  // scaling this one object brings them all out.
  rising.setLocalScale({0, 0, 0});
  box.animLabel = rising.ref();
  eng::Object& picture = named(scene, &rising, "outofbagpicture", {0, 0});
  box.outofbagpicture = picture.ref();
  eng::Label& prizeText = kit::label(scene, &picture, "outOfTheBag", "", {0, 0}, 20, {220, 40});
  prizeText.colour = pal::kGold;
  eng::Label& under = kit::label(scene, &prizeText.object(), "outOfTheBag1", "", {1, -1}, 20, {220, 40});
  // As a child the copy follows the prize's name wherever it goes, and this flag puts it behind
  // the words instead of on them.
  under.behindParent = true;
  under.colour = {0, 0, 0, 0.5f};

  // Open and buy have the same place and size, and neither is hidden here. The box holds a ref to
  // each and has to show one at a time.
  eng::Button& open = kit::button(scene, &card, "bagOpenButton", TextKey{"soccer.bag.open"}, {0, -200},
                                  {300, 92}, theme::Face::Go, theme::Icon::Gift);
  bind(open, box, "bagOpeningFonk", &openBox::bagOpeningFonk);
  box.bagOpenButton = open.object().ref();
  eng::Button& buy = kit::button(scene, &card, "buyButton", TextKey{"soccer.bag.buy"}, {0, -200}, {300, 92},
                                 theme::Face::Primary, theme::Icon::Cart);
  bind(buy, box, "buyKutu", &openBox::buyKutu);
  box.buyButton = buy.object().ref();
  // The centre is 40 in from the card's right and top edges (380 - 340, 300 - 260), so the 80 wide
  // icon just fills the corner. Closing goes to the menu, not to the box.
  bind(kit::iconButton(scene, &card, "bagClose", theme::Icon::Close, {340, 260}, 80), menu,
       "closeBagOpenScreen", &MainMenuScript::closeBagOpenScreen);
}

// Gives exactly kPrizes texts, with keys numbered from 0, so an index below kPrizes fits the list
// even when texts are missing. They are read once, as the scene is built.
std::vector<std::string> prizes(eng::Scene& scene) {
  std::vector<std::string> texts;
  const eng::Texts* table = scene.services().texts;
  for (int k = 0; k < openBox::kPrizes; ++k) {
    const std::string key = fmt::format("soccer.bag.prize.{}", k);
    // With no table, or no entry in it, the key itself is the text: "soccer.bag.prize.0" would
    // show for the first prize.
    texts.push_back(table && table->has(key) ? table->get(key) : key);
  }
  return texts;
}

void buildDailyPanel(eng::Scene& scene, eng::Object& ui, MainScript& hub, MainMenuScript& menu) {
  eng::Object& card = screen(scene, ui, "dailyRewPanel", "dailyCard", {600, 420}, kDailyDepth);
  hub.objects.dailyRewPanel = card.parent()->ref();
  kit::label(scene, &card, "Title", TextKey{"soccer.daily.title"}, {0, 150}, 50, {540, 70});
  kit::icon(scene, &card, "coin", theme::Icon::Coin, {0, 60}, 100);
  // The text "+100" and the sum passed to the claim below come from the same constant, so the
  // panel cannot promise one amount and claim another.
  const std::string amount = fmt::format("+{}", kDailyGold);
  eng::Label& shade = kit::label(scene, &card, "dailyrewLabelAmounthtext2", amount, {3, -33}, 46, {560, 64});
  shade.colour = {0, 0, 0, 0.4f};
  menu.dailyrewLabelAmounthtext2 = shade.object().ref();
  menu.dailyrewLabelAmounthtext1 =
      kit::label(scene, &card, "dailyrewLabelAmounthtext1", amount, {0, -30}, 46, {560, 64}).object().ref();
  // The claim button on its own canvas, which fades away while the claim pays.
  eng::Object& canvas = named(scene, card.parent(), "dailyRewPanelCanvas", {0, 0});
  // The group is as large as the whole canvas, so it must not catch touches itself. It starts both
  // transparent and inactive: the claim button shows only once the canvas is active and its alpha
  // is raised.
  auto& group = canvas.add<eng::Panel>();
  group.blocksTouches = false;
  group.size = eng::kCanvasSize;
  group.alpha = 0;
  canvas.setActive(false);
  hub.objects.dailyRewPanelCanvas = canvas.ref();
  menu.Canvas = canvas.ref();
  eng::Button& claim = kit::button(scene, &canvas, "dailyClaim", TextKey{"soccer.daily.claim"}, {0, -130},
                                   {300, 92}, theme::Face::Go, theme::Icon::Coin);
  // The click holds a ref to the menu script and tests it when pressed, so a press after the
  // script is gone does nothing.
  claim.addClick(
      "claimclaim",
      [ref = menu.object().getRef<MainMenuScript>()] {
        if (ref) ref->claimclaim(kDailyGold);
      },
      std::to_string(kDailyGold));
}

}  // namespace

// The plugin object has to be in the scene already; without it neither the bag nor the daily panel
// is built. The hub's MainMenuButtonsPanel_ has to be set before this call too.
void buildBagAndDaily(eng::Scene& scene, eng::Object& ui, MainScript& hub, MainMenuScript& menu) {
  eng::Object* plugins = scene.find(game::soccer::kPluginObject);
  if (!plugins) return;
  auto& box = plugins->add<openBox>();
  box.bags = prizes(scene);
  buildBagScreen(scene, ui, menu, box);
  // Without the buttons panel the box's bagbutton and bagsayac stay unset, while the bag screen
  // and the daily panel are still built.
  if (eng::Object* panel = hub.objects.MainMenuButtonsPanel_.get()) {
    eng::Button& button = kit::button(scene, panel, "bagOpen", TextKey{"soccer.bag.button"}, {-430, -100},
                                      {250, 92}, theme::Face::Primary, theme::Icon::Gift);
    bind(button, menu, "bagOpen", &MainMenuScript::bagOpen);
    button.object().add<game::Sway>().degrees = 6;
    box.bagbutton = button.object().ref();
    // The count of bags waiting, on a badge in the button's corner, clear of the button above.
    eng::Object& badge = named(scene, &button.object(), "bagBadge", {114, 22});
    // On the 250 by 92 button the dot's top is level with the button's (22 + 24 = 46), and its
    // right side stands out by 13 (114 + 24 against 125).
    auto& dot = badge.add<eng::Sprite>("pill");
    dot.size = {48, 48};
    dot.colour = pal::player(game::Slot::Red).base;
    box.bagsayac = kit::label(scene, &badge, "bagsayac", "0", {0, 0}, 28, {44, 40}).object().ref();
  }
  buildDailyPanel(scene, ui, hub, menu);
}

}  // namespace scenes::soccer2v2
