// The home screen: the title over its turning shine, the two ways into the games, and the party
// button with its rolling die.
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "app/menu_controller.h"
#include "app/menu_widgets.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/menu/menu_scene.h"

namespace scenes::menu {
namespace {

using namespace palette;

// A full circle in radians.
constexpr float kTurn = 6.2831853f;
constexpr std::string_view kShine = "menu_shine";
constexpr glm::vec2 kTitleAt{0, 200};
constexpr float kPartyWordShift = 40;
constexpr glm::vec3 kTitleShadow{9, -9, 0};

// Both registerMenuSprites and buildHome take the sprite name from here, so a face is registered
// and looked up under the same key.
std::string dieFace(int pips) { return fmt::format("menu_die_{}", pips); }

// Draws twelve separate triangles from the centre of the 256 x 256 sprite; their outer corners lie
// 128 units out, on the circle that touches its edges.
void paintShine(eng::Canvas2D& c) {
  const glm::vec2 centre{128, 128};
  constexpr int kRays = 12;
  for (int i = 0; i < kRays; ++i) {
    // The rays stand 30 degrees apart and w is half a ray's width: 0.28 of 30 is 8.4 degrees, so
    // each ray spans 16.8 and leaves a gap of 13.2.
    const float a = kTurn * float(i) / kRays, w = kTurn / kRays * 0.28f;
    c.moveTo(centre);
    c.lineTo(centre + 128.0f * glm::vec2(std::cos(a - w), std::sin(a - w)));
    c.lineTo(centre + 128.0f * glm::vec2(std::cos(a + w), std::sin(a + w)));
    c.close();
    c.fill({1, 0.97f, 0.75f, 0.22f});
  }
}

// Needs pips from 1 to 6, because pips - 1 indexes the table unchecked.
void paintDie(eng::Canvas2D& c, int pips) {
  c.roundedRect({6, 6, 84, 84}, 18);
  c.stroke(kOutline, 6);
  c.fill({1, 1, 1, 1});
  // Pip places on a 3 x 3 grid, by face.
  static const std::array<std::vector<glm::ivec2>, 6> kPips{{
      {{1, 1}},
      {{0, 0}, {2, 2}},
      {{0, 0}, {1, 1}, {2, 2}},
      {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
      {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
      {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}},
  }};
  for (glm::ivec2 p : kPips[static_cast<std::size_t>(pips - 1)]) {
    // Grid steps 0, 1 and 2 land at 26, 48 and 70, which centres the pips on the 96-unit sprite.
    c.circle({26 + 22 * p.x, 26 + 22 * p.y}, 8);
    c.fill(kOutline);
  }
}

}  // namespace

// Each name is looked up first, so a repeated call registers nothing twice.
void registerMenuSprites(eng::Ui& ui) {
  if (!ui.sprite(std::string(kShine)))
    ui.registerSprite(std::string(kShine), {.size = {256, 256}, .paint = paintShine});
  // The paint lambda copies pips, since a reference would not outlive the loop's turn.
  for (int pips = 1; pips <= 6; ++pips)
    if (!ui.sprite(dieFace(pips)))
      ui.registerSprite(dieFace(pips),
                        {.size = {96, 96}, .paint = [pips](eng::Canvas2D& c) { paintDie(c, pips); }});
}

// The click handlers hold m by reference, so the controller has to live as long as these buttons.
void buildHome(eng::Scene& scene, eng::Object& ui, game::MenuController& m) {
  eng::Object& home = scene.create("_homeUI_Root", &ui);
  // A tap between the widgets has to get past this panel: MenuStarter tickles a player only where
  // the Ui reports no hit.
  home.add<eng::Panel>().blocksTouches = false;
  m.screens._homeUI_Root = home.ref();

  // Each tuple carries the address of the controller's field, so the loop body can store the new
  // circle's reference there.
  for (auto [name, side, ref] : {std::tuple{"shineCircle", 540.0f, &m.shine.shineCircle},
                                 std::tuple{"shineCircle2", 400.0f, &m.shine.shineCircle2}}) {
    eng::Object& circle = scene.create(name, &home);
    circle.setLocalPosition({kTitleAt, 0});
    circle.add<eng::Sprite>(std::string(kShine)).size = glm::vec2(side);
    *ref = circle.ref();
  }
  eng::Label& title = kit::label(scene, &home, "Title", "Ormalune", kTitleAt, 132, {1000, 170});
  // Its shadow, rim and all, stays a little below and to the right.
  eng::Label& shadow = kit::label(scene, &title.object(), "TitleShadow", "Ormalune", {}, 132, {1000, 170});
  shadow.colour = kShadow;
  shadow.outlineColour = kShadow;
  // As a child the shadow moves with the title, but it must be drawn beneath it.
  shadow.behindParent = true;
  shadow.object().add<game::DropShadow>().zeropos = kTitleShadow;
  eng::Label& tagline =
      kit::label(scene, &home, "Tagline", kit::TextKey{"menu.tagline"}, {0, 100}, 38, {1000, 56});
  tagline.colour = {1, 0.95f, 0.75f, 1};

  eng::Button& one = kit::button(scene, &home, "homeMenu_1Player", kit::TextKey{"menu.onePlayer"},
                                 {-230, -60}, {400, 130}, theme::Face::Primary, theme::Icon::Person);
  one.addClick("homeMenu_1PlayerGo", [&m] { m.homeMenu_1PlayerGo(); });
  eng::Button& many = kit::button(scene, &home, "homeMenu_234Players", kit::TextKey{"menu.manyPlayers"},
                                  {230, -60}, {400, 130}, theme::Face::Go, theme::Icon::Play);
  many.addClick("homeMenu_234PlayersGo", [&m] { m.homeMenu_234PlayersGo(); });
  m.screens.homeSelectButtons = {one.object().ref(), many.object().ref()};

  // The party button rolls its die and opens the party panel.
  eng::Button& party = kit::button(scene, &home, "homeParty", kit::TextKey{"menu.party"}, {185, -230},
                                   {330, 100}, theme::Face::Secondary);
  party.addClick("homeMenu_homeParty_234Go", [&m] {
    m.ButtonClickPlay();
    m.homeMenu_homeParty_234Go();
  });
  // The word keeps to the right of the die, however long it is in a language.
  if (eng::Object* word = party.object().findChild("Label")) {
    word->setLocalPosition(word->localPosition() + glm::vec3(kPartyWordShift, 0, 0));
    // Moving the centre by 40 and narrowing by 80 keeps the right edge in place, while the left
    // edge moves 80 away from the die.
    if (auto* label = word->get<eng::Label>()) label->size.x -= 2 * kPartyWordShift;
  }
  for (int pips = 1; pips <= 6; ++pips) {
    eng::Object& face = scene.create(fmt::format("partyDie{}", pips), &party.object());
    face.setLocalPosition({-120, 8, 0});
    face.add<eng::Sprite>(dieFace(pips)).size = {64, 64};
    // All six faces share one spot, so just one may be active; the die starts on the one.
    face.setActive(pips == 1);
    m.widgets.partyModeDices_6[static_cast<std::size_t>(pips - 1)] = face.ref();
  }
}

}  // namespace scenes::menu
