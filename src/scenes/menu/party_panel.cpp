// The party panel: a picture of the island board, what a party is in three lines, which mini games
// this party plays, and its start; and the party button of the game lists that opens it.
#include <cmath>
#include <string>

#include "app/menu_controller.h"
#include "common/game_table.h"
#include "common/keys.h"
#include "engine/platform/store.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/menu/menu_scene.h"

namespace scenes::menu {
namespace {

using namespace palette;

constexpr std::string_view kBoardPicture = "menu_party_board";
constexpr glm::vec2 kCard{900, 540};
constexpr glm::vec2 kPictureAt{-230, 40}, kPictureSize{340, 250};
constexpr float kLinesX = 190, kLineTop = 120, kLineStep = 82;
constexpr glm::vec2 kLineBox{400, 70};
constexpr float kTurn = 6.2831853f;

/// Hides the panel's close button while the count panel that its start opens stands over it:
/// the front panel's own close is the one to see, and it takes every touch meanwhile.
class HiddenUnderCountPanel : public eng::Cloneable<HiddenUnderCountPanel> {
 public:
  eng::Ref<game::MenuController> menu;
  void update() override {
    const game::MenuController* m = menu.get();
    const eng::Object* front = m ? m->countPanel.PlayerCountPanel.get() : nullptr;
    const float alpha = front && front->activeInHierarchy() ? 0.0f : 1.0f;
    for (eng::Widget* w : object().getAll<eng::Widget>()) w->alpha = alpha;
  }
};

/// The board from above: an island in the sea, a loop of tiles in the players' colours and the
/// tile kinds' marks, a chest by the trophy tile.
void paintBoard(eng::Canvas2D& c) {
  const glm::ivec2 size = c.size();
  c.roundedRect({0, 0, float(size.x), float(size.y)}, 28);
  c.fillVertical(kWater, kWaterDeep, 0, float(size.y));
  const glm::vec2 centre{size.x * 0.5f, size.y * 0.52f};
  // The island: sand under grass.
  c.roundedRect({34, 30, float(size.x) - 68, float(size.y) - 60}, 90);
  c.fill(kSand);
  c.roundedRect({52, 46, float(size.x) - 104, float(size.y) - 92}, 76);
  c.fill(kGrass);
  // Twelve tiles round an oval: plain tiles in the seat colours, then a key, a trophy, a die.
  const glm::vec4 seats[] = {player(game::Slot::Blue).base, player(game::Slot::Red).base,
                             player(game::Slot::Green).base, player(game::Slot::Yellow).base};
  constexpr int kTiles = 12;
  const glm::vec2 radius{size.x * 0.33f, size.y * 0.28f};
  for (int i = 0; i < kTiles; ++i) {
    const float a = kTurn * float(i) / kTiles;
    const glm::vec2 at = centre + radius * glm::vec2(std::cos(a), std::sin(a));
    c.roundedRect({at.x - 19, at.y - 15, 38, 30}, 8);
    c.fill(darker(kSand, 0.15f));
    c.roundedRect({at.x - 16, at.y - 13, 32, 24}, 7);
    const bool special = i % 4 == 3;
    c.fill(special ? kRoadLine : seats[i % 4]);
    c.stroke(kOutline, 3);
  }
  // A chest in the middle, with its gold lid.
  c.roundedRect({centre.x - 30, centre.y - 14, 60, 40}, 8);
  c.fill(kWood);
  c.stroke(kOutline, 4);
  c.roundedRect({centre.x - 32, centre.y - 26, 64, 18}, 8);
  c.fill(kWoodDark);
  c.stroke(kOutline, 4);
  c.circle({centre.x, centre.y + 2}, 6);
  c.fill(rgb(250, 204, 64));
  // Palms at two corners of the island.
  for (glm::vec2 palm : {glm::vec2{70, 64}, glm::vec2{float(size.x) - 70, float(size.y) - 60}}) {
    c.circle(palm, 16);
    c.fill(kLeafLight);
    c.stroke(darker(kLeaf), 3);
  }
}

/// One line of what a party is: an icon and a sentence.
void line(eng::Scene& scene, eng::Object& card, int row, theme::Icon icon, const std::string& key) {
  const float y = kLineTop - float(row) * kLineStep;
  kit::icon(scene, &card, "Icon" + std::to_string(row), icon, {kLinesX - 200, y}, 58);
  eng::Label& text = kit::label(scene, &card, "Line" + std::to_string(row), kit::TextKey{key},
                                {kLinesX + 30, y}, 28, kLineBox);
  text.wrap = true;
  text.align = eng::TextAlign::Left;
}

/// Which mini games this party plays, read from the party's kind while the panel shows.
class PartyKindLabel : public eng::Cloneable<PartyKindLabel> {
 public:
  void update() override {
    auto* label = object().get<eng::Label>();
    if (!label) return;
    const bool courses = scene().services().store->get(game::keys::partyMode_Type) == "1";
    const std::string key = courses ? "partyEntry.kindCourses" : "partyEntry.kindGames";
    if (label->key() != key) label->setKey(key);
  }
};

}  // namespace

void registerPartySprites(eng::Ui& ui) {
  if (!ui.sprite(std::string(kBoardPicture)))
    ui.registerSprite(std::string(kBoardPicture), {.size = {340, 250}, .paint = paintBoard});
}

void buildPartyPanel(eng::Scene& scene, eng::Object& ui, game::MenuController& m) {
  eng::Object& card = hiddenPanel(scene, ui, "partyModePanel", kCard);
  m.party.partyModePanel = card.parent()->ref();
  kit::label(scene, &card, "Title", kit::TextKey{"partyEntry.title"}, {0, 212}, 52, {700, 72});

  eng::Object& picture = scene.create("BoardPicture", &card);
  picture.setLocalPosition({kPictureAt, 0});
  picture.add<eng::Sprite>(std::string(kBoardPicture)).size = kPictureSize;
  eng::Label& kind = kit::label(scene, &card, "PartyKind", kit::TextKey{"partyEntry.kindGames"},
                                {kPictureAt.x, kPictureAt.y - kPictureSize.y * 0.5f - 34}, 26, {360, 44});
  kind.colour = {1, 0.95f, 0.75f, 1};
  kind.object().add<PartyKindLabel>();

  line(scene, card, 0, theme::Icon::Dice, "partyEntry.dice");
  line(scene, card, 1, theme::Icon::Key, "partyEntry.keys");
  line(scene, card, 2, theme::Icon::Trophy, "partyEntry.trophy");

  eng::Button& start = kit::button(scene, &card, "StartParty", kit::TextKey{"partyEntry.start"}, {0, -200},
                                   {340, 100}, theme::Face::Go, theme::Icon::Play);
  start.addClick("preStartPartyMode", [&m] { m.preStartPartyMode(); });
  eng::Button& close =
      kit::iconButton(scene, &card, "Close", theme::Icon::Close, {kCard.x * 0.5f - 40, 230}, 84);
  close.addClick("partyModePanelOut", [&m] {
    m.ButtonClickPlay();
    m.partyModePanelOut();
  });
  close.object().add<HiddenUnderCountPanel>().menu = m.object().getRef<game::MenuController>();
}

void buildPartyButton(eng::Scene& scene, eng::Object& games, game::MenuController& m) {
  eng::Button& button = kit::button(scene, &games, "partyModeButton", kit::TextKey{"menu.party"}, {},
                                    kModeButtonSize, theme::Face::Secondary, theme::Icon::Dice);
  placeModeButton(button.object(), ModeSlot::Party);
  button.addClick("partyModePanelIn", [&m] {
    m.ButtonClickPlay();
    m.partyModePanelIn();
  });
  m.party.partyModeButton = button.object().ref();
}

}  // namespace scenes::menu
