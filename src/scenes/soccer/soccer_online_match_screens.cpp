// The soccer scene's online screens: the room list with each room's online count and entry, the
// match-starting panel where the search flips through the candidates beside the person's own
// name and figures, the online end panel with its three ways on, the leave question, the rematch
// and network-problem panels and the error messages. Each waits hidden until the hub opens it.
#include <fmt/format.h>

#include "customization/jersey_panel.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui.h"
#include "online/api_class.h"
#include "online/api_match_end.h"
#include "online/api_rooms.h"
#include "scenes/customization/figures.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/soccer/soccer_scene.h"
#include "soccer/main_script.h"

namespace scenes::soccer2v2 {
namespace {

namespace pal = palette;
using game::MainScript;
using kit::TextKey;
using online::ApiClass_;

/// The end panel and the questions over the match, under the pause panel (60); the room list and
/// the search over the online menu (66); the messages over those and the account's (70), and the
/// network problem over everything.
constexpr int kEndDepth = 57, kQuestionDepth = 62, kRoomsDepth = 67, kSearchDepth = 68, kMessageDepth = 71,
              kNetProblemDepth = 72;
/// The search's and the end panel's figures stand on stages of their own, seen by their cameras.
constexpr int kSearchLayer = 26, kEndLayer = 27;
// The stages lie 200 apart, and each holds its pairs 40 to either side of its centre: the search
// at x = 1760 and 1840, the end panel at 1960 and 2040. Stages moved closer could bring one pair
// into another's view.
constexpr glm::vec3 kSearchStage{1800, 0, 0}, kEndStage{2000, 0, 0};
// The tint of the dark twin under a paired label. The alpha of 0.55 lets the band show through it.
constexpr glm::vec4 kShadow{0.05f, 0.04f, 0.12f, 0.55f};
/// A white band with a soft rim, which the hub tints by the side or the outcome.
constexpr const char* kBand = "onlineBand";

// Registers the band once: a sprite that already exists under this name is left alone, so the
// scene can be built again. The rounded corners start 4 in from the edge and have a radius of 36,
// so they end at 40, exactly the border. Stretching a sliced band thus never bends a corner.
void registerBand(eng::Ui& ui) {
  if (ui.sprite(kBand)) return;
  ui.registerSprite(kBand, {.size = {128, 128}, .border = 40, .paint = [](eng::Canvas2D& c) {
                              c.roundedRect({4, 4, 120, 120}, 36);
                              c.fillVertical({1, 1, 1, 1}, {0.82f, 0.82f, 0.86f, 1}, 4, 124);
                              // The same outline is laid again for the rim, after the fill, so
                              // that the stroke lies on top of the gradient.
                              c.roundedRect({4, 4, 120, 120}, 36);
                              c.stroke({1, 1, 1, 0.9f}, 6);
                            }});
}

/// A label and its twin "…S" just under it, a dark copy that the hub keeps at the same text.
eng::Label& pairedLabel(eng::Scene& scene, eng::Object& parent, const std::string& name, glm::vec2 at,
                        float size, glm::vec2 box, bool literal) {
  // The twin stands 3 to the right and 3 down, as y grows upwards here. Only the front label is
  // returned and no ref of the twin is kept, so the trailing S in its name is what ties it to its
  // partner.
  eng::Label& shadow = kit::label(scene, &parent, name + "S", "", at + glm::vec2(3, -3), size, box);
  shadow.colour = kShadow;
  // The twin is itself the shadow, and an outline would make it look like a second text.
  shadow.outline = false;
  eng::Label& label = kit::label(scene, &parent, name, "", at, size, box);
  // Names come from the server or the keyboard: they are drawn as they are.
  shadow.markup = label.markup = !literal;
  return label;
}

/// Two figures of a side on a stage, seen through a window on the panel. Returns the figures.
std::array<eng::Object*, 2> figurePair(eng::Scene& scene, eng::Object& panel, eng::Object& stage,
                                       const std::string& prefix, const std::array<std::string, 2>& names,
                                       game::Slot look, int layer, glm::vec2 at) {
  // Both sides share the stage and its layer, so the layer cannot keep them apart. The distance
  // does: Blue stands 40 to the left, Red 40 to the right, and each camera looks at its own spot.
  eng::Object& spot = scene.create(prefix + "Spot", &stage);
  spot.setLocalPosition({look == game::Slot::Blue ? -40.0f : 40.0f, 0, 0});
  std::array<eng::Object*, 2> out{};
  for (std::size_t k = 0; k < 2; ++k) {
    customization::Figure f = customization::figure(scene, &spot, names[k], look, layer);
    // The two figures stand 2.2 apart, evenly about the spot, so the camera aimed at the middle
    // has both in view.
    f.root->setLocalPosition({k == 0 ? -1.1f : 1.1f, 0, 0});
    out[k] = f.root;
  }
  // The camera is placed relative to the spot, 8.5 in front and a little above the point it looks
  // at. It needs no change when the stage or the spot is moved.
  eng::Object& eye =
      customization::stageCamera(scene, spot, prefix + "Camera", {0, 2.6f, -8.5f}, {0, 1.9f, 0}, layer, 36);
  customization::figureView(scene, panel, prefix + "View", at, {340, 250}, eye);
  return out;
}

// The common frame of the small message panels. It returns the card, so that the caller can add
// buttons; the whole panel, which the hub opens and closes, is the card's parent. A null text puts
// a coin in the place of the words.
eng::Object& messageCard(eng::Scene& scene, eng::Object& ui, const char* root, const char* title,
                         const char* text, glm::vec2 size, int depth) {
  eng::Object& card = screen(scene, ui, root, std::string(root) + "Card", size, depth);
  // The title hangs 60 below the upper edge, whatever the height: a card 360 high has its title at
  // y = 120, one 340 high at 110.
  kit::label(scene, &card, "Title", TextKey{title}, {0, size.y / 2 - 60}, 44, {size.x - 60, 64});
  if (text) {
    eng::Label& body = kit::label(scene, &card, "Text", TextKey{text}, {0, 0}, 30, {size.x - 80, 110});
    body.wrap = true;
  } else {
    kit::icon(scene, &card, "Coin", theme::Icon::Coin, {0, 5}, 90);
  }
  return card;
}

/// The first object named `name` at or below `root`, inactive ones too.
eng::Object* below(eng::Object* root, std::string_view name) {
  // A null root is allowed and finds nothing, so the result of a ref's get() can be passed in
  // without a test.
  if (!root) return nullptr;
  if (root->name() == name) return root;
  // Goes depth first: a child's whole branch is searched before the next child, so of two objects
  // with one name the one in the earlier branch wins, even if it lies deeper.
  for (const auto& child : root->children())
    if (eng::Object* found = below(child.get(), name)) return found;
  return nullptr;
}

// Builds the three room tiles and ties the online menu's existing button to them. That button is
// looked up by name; when the menu panel or the button is not there, the list is still built, only
// without this way in.
void buildRoomList(eng::Scene& scene, eng::Object& ui, MainScript& hub, ApiClass_* api) {
  // The online menu's way into the rooms.
  if (eng::Object* into = below(hub.objects.MuliplayerMenuPanel.get(), "openRoomsButton"))
    if (auto* button = into->get<eng::Button>())
      bind(*button, hub, "openRoomsButtonIn", [](MainScript& h) { h.openRoomsButtonIn(); });
  eng::Object& card = screen(scene, ui, "joinRoomPanel", "joinRoomCard", {960, 540}, kRoomsDepth);
  hub.objects.joinRoomPanelObj = card.parent()->ref();
  kit::label(scene, &card, "Title", TextKey{"rooms.title"}, {0, 215}, 50, {700, 70});
  bind(kit::iconButton(scene, &card, "joinRoomClose", theme::Icon::Close, {430, 225}, 80), hub,
       "openRoomsButtonOut", [](MainScript& h) { h.openRoomsButtonOut(); });
  for (int room = 1; room <= 3; ++room) {
    eng::Object& tile = scene.create(fmt::format("room{}", room), &card);
    // Centres the tiles on the middle room: rooms 1, 2 and 3 stand at -300, 0 and 300. With a
    // width of 270 that leaves 30 between them.
    tile.setLocalPosition({(room - 2) * 300.0f, -30, 0});
    auto& face = tile.add<eng::Sprite>(theme::kPanelCream);
    face.sliced = true;
    face.size = {270, 390};
    kit::label(scene, &tile, "Name", TextKey{fmt::format("rooms.room.{}", room)}, {0, 150}, 40, {240, 60})
        .colour = pal::player(game::Slot::Blue).dark;
    kit::label(scene, &tile, "Entry", TextKey{"rooms.entry"}, {0, 90}, 26, {240, 40}).colour =
        pal::player(game::Slot::Blue).dark;
    kit::icon(scene, &tile, "Coin", theme::Icon::Coin, {-45, 40}, 52);
    // Rooms count from 1 and the table from 0, so room 1 reads kRooms[0]. The figure shown is the
    // room's own needed value, so the tile cannot differ from the table.
    kit::label(scene, &tile, "Gold", std::to_string(online::kRooms[std::size_t(room - 1)].needed), {35, 40},
               40, {120, 56});
    // Shows the text for no count until the client writes a number through the ref handed over
    // below.
    eng::Label& count = kit::label(scene, &tile, fmt::format("ONLINECOUNT_{}", room),
                                   TextKey{"rooms.noCount"}, {0, -35}, 30, {240, 48});
    count.colour = pal::player(game::Slot::Green).dark;
    eng::Button& play = kit::button(scene, &tile, fmt::format("mpRoom_{}", room), TextKey{"rooms.play"},
                                    {0, -130}, {220, 88}, theme::Face::Go, theme::Icon::Play);
    // Without a client the tile is still shown, but its count is handed to nobody and its play
    // button gets no call.
    if (!api) continue;
    (room == 1   ? api->objects.ONLINECOUNT_1
     : room == 2 ? api->objects.ONLINECOUNT_2
                 : api->objects.ONLINECOUNT_3) = count.object().ref();
    // The room is captured by value, because the loop's variable is gone by the time of the press.
    // The client is looked up at the press and not captured, and if there is none then, nothing
    // happens.
    bind(play, hub, fmt::format("mpRoom_{}", room).c_str(), [room](MainScript& h) {
      if (ApiClass_* client = ApiClass_::of(h.scene())) online::mpRoom(*client, room);
    });
  }
}

// Builds the panel of the search: a tinted band, the names and ranks of both sides, a window on
// each side's figures and a status line. The labels are not handed to anyone as refs, so the code
// that fills them depends on their names.
void buildSearchPanel(eng::Scene& scene, eng::Object& ui, MainScript& hub, ApiClass_* api) {
  eng::Object& card = screen(scene, ui, "startingMultiplayerMatch", "startingMultiplayerMatchCard",
                             {1040, 580}, kSearchDepth);
  hub.objects.startingMultiplayerMatchObj = card.parent()->ref();
  eng::Object& bg = scene.create("startingMultiplayerMatchBackground_", &card);
  auto& band = bg.add<eng::Sprite>(kBand);
  band.sliced = true;
  // The band covers y from -190 to 230, so it lies behind both sides' names and figures, while the
  // status line at -240 stays below it.
  band.size = {1000, 420};
  bg.setLocalPosition({0, 20, 0});
  // The stage is made outside the panel, so hiding the panel does not hide what stands on it.
  eng::Object& stage = scene.create("onlineSearchStage");
  stage.setPosition(kSearchStage);
  // Blue comes first, which fixes the order of the client's list: both Blue figures, then both Red
  // ones. Code that reads the list by index relies on it.
  for (bool blue : {true, false}) {
    const std::string side = blue ? "Blue" : "Red";
    const float x = blue ? -260.0f : 260.0f;
    // Only the nickname is literal. The rank below it and the status line keep their markup.
    pairedLabel(scene, card, side + "NickSearchingPlayer_mp", {x, 190}, 40, {420, 60}, true);
    pairedLabel(scene, card, side + "Rank_mp", {x, 140}, 30, {420, 46}, false);
    const auto figures = figurePair(scene, card, stage, "mp" + side,
                                    {"mp" + side + "Player1Dummy", "mp" + side + "Player2Dummy"},
                                    blue ? game::Slot::Blue : game::Slot::Red, kSearchLayer, {x, -30});
    for (eng::Object* f : figures) {
      // The figures start hidden, so the windows are empty until a figure is switched on.
      f->setActive(false);
      if (api) api->objects.dummiesForMP.push_back(f->ref());
    }
  }
  kit::label(scene, &card, "vs", TextKey{"rooms.vs"}, {0, 20}, 64, {200, 90});
  pairedLabel(scene, card, "searchingPlayer_mp", {0, -240}, 40, {700, 60}, false);
}

// Builds the result panel, with the same division by side as the search. The figures are known in
// two places: the hub holds them as a list, the client as four separate refs, and both point to
// the same objects.
void buildEndPanel(eng::Scene& scene, eng::Object& ui, MainScript& hub, ApiClass_* api) {
  eng::Object& card = screen(scene, ui, "MultiEndGamePanel", "MultiEndGameCard", {1040, 620}, kEndDepth);
  hub.objects.MultiEndGamePanel = card.parent()->ref();
  eng::Object& bg = scene.create("EndMultiplayerMatchBackground_", &card);
  auto& band = bg.add<eng::Sprite>(kBand);
  band.sliced = true;
  // This band is only 150 high, from y = 150 to 300, and so backs the outcome alone and not the
  // players' names below it.
  band.size = {1000, 150};
  bg.setLocalPosition({0, 225, 0});
  pairedLabel(scene, card, "MpEndStatusText_", {0, 228}, 80, {600, 110}, false);
  eng::Object& stage = scene.create("onlineEndStage");
  stage.setPosition(kEndStage);
  // Collects the figures across both passes of the loop in the order Blue 1, Blue 2, Red 1, Red 2.
  // The indices 0 to 3 used after the loop depend on this order.
  std::vector<eng::Object*> figures;
  for (bool blue : {true, false}) {
    // Names and ranks go by Left and Right here, figures by Blue and Red. Blue is the left side,
    // and the two ways of naming must stay paired like this.
    const std::string side = blue ? "Left" : "Right";
    const float x = blue ? -300.0f : 300.0f;
    pairedLabel(scene, card, "EndMulti" + side + "NickSearchingPlayer_mp", {x, 120}, 38, {400, 56}, true);
    pairedLabel(scene, card, "EndMulti" + side + "Rank_mp", {x, 75}, 30, {400, 44}, false);
    const std::string colour = blue ? "Blue" : "Red";
    const auto pair = figurePair(scene, card, stage, "endDummy" + colour,
                                 {"endDummy" + colour + "1", "endDummy" + colour + "2"},
                                 blue ? game::Slot::Blue : game::Slot::Red, kEndLayer, {x, -75});
    for (eng::Object* f : pair) {
      f->setActive(false);
      figures.push_back(f);
      // The hub's list is filled with or without a client.
      hub.objects.dummiesForMPEnd.push_back(f->ref());
    }
    // The score starts as 0 on each side, at -70 and 70, with the dash between them at 0.
    kit::label(scene, &card, blue ? "LeftLastStatusEndMatch" : "RightLastStatusEndMatch", "0",
               {blue ? -70.0f : 70.0f, 0}, 84, {120, 110})
        .colour = pal::player(blue ? game::Slot::Blue : game::Slot::Red).light;
  }
  kit::label(scene, &card, "dash", "-", {0, 0}, 70, {40, 100});
  if (api) {
    api->objects.endDummyBlue1 = figures[0]->ref();
    api->objects.endDummyBlue2 = figures[1]->ref();
    api->objects.endDummyRed1 = figures[2]->ref();
    api->objects.endDummyRed2 = figures[3]->ref();
  }
  bind(kit::button(scene, &card, "MultiEnds_OutFunction", TextKey{"rooms.back"}, {-320, -250}, {280, 88},
                   theme::Face::Secondary, theme::Icon::Back),
       hub, "MultiEnds_OutFunction", [](MainScript& h) { h.MultiEnds_OutFunction(); });
  eng::Button& rematch = kit::button(scene, &card, "RematchRequestButton", TextKey{"rooms.rematch"},
                                     {0, -250}, {280, 88}, theme::Face::Primary);
  bind(rematch, hub, "RematchRequestMenuIn", [](MainScript& h) { h.RematchRequestMenuIn(); });
  // The button calls the hub in any case; only the ref goes to the client, and only when there is
  // one.
  if (api) api->objects.RematchRequestButton = rematch.object().ref();
  bind(kit::button(scene, &card, "MultiGoNextMatch", TextKey{"rooms.nextMatch"}, {320, -250}, {280, 88},
                   theme::Face::Go, theme::Icon::Play),
       hub, "MultiGoNextMatch", [](MainScript& h) { h.MultiGoNextMatch(); });
}

// One panel for two stages: the request with its countdown, then the answer with its OK button.
// All the labels are made at once and the answer's pair starts hidden.
void buildRematchPanel(eng::Scene& scene, eng::Object& ui, MainScript& hub, ApiClass_* api) {
  eng::Object& card =
      screen(scene, ui, "RematchRequestPanel", "RematchRequestCard", {640, 360}, kQuestionDepth);
  hub.objects.MultiRematchRequestPanel = card.parent()->ref();
  eng::Label& pending = kit::label(scene, &card, "RematchRequestLabel", "", {0, 95}, 32, {560, 90});
  pending.wrap = true;
  eng::Label& counter = kit::label(scene, &card, "RematchRequestCounter", "", {0, -5}, 80, {200, 100});
  // The answer covers y from -20 to 100 and so runs into both the request's text and the counter.
  // The two stages must not be shown together.
  eng::Label& result = kit::label(scene, &card, "RematchResultLabel", "", {0, 40}, 32, {560, 120});
  result.wrap = true;
  eng::Button& ok = kit::button(scene, &card, "RematchRequestBackButton", TextKey{"rooms.ok"}, {0, -120},
                                {220, 88}, theme::Face::Go);
  result.object().setActive(false);
  ok.object().setActive(false);
  // The panel is complete and known to the hub by now, so it can be opened without a client. What
  // follows needs one: the call of the OK button and the refs to the labels.
  if (!api) return;
  bind(ok, hub, "RematchRequestCanceledButton", [](MainScript& h) {
    if (ApiClass_* client = ApiClass_::of(h.scene())) online::RematchRequestCanceledButton(*client);
  });
  api->objects.RematchRequestLabel = pending.object().ref();
  api->objects.RematchRequestCounter = counter.object().ref();
  api->objects.RematchResultLabel = result.object().ref();
  api->objects.RematchRequestBackButton = ok.object().ref();
}

// Built like the rematch panel, with a text and a countdown first and a result with a button after
// them. Its depth is the greatest of these screens, so it covers whatever is open when the
// connection falters.
void buildNetProblemPanel(eng::Scene& scene, eng::Object& ui, MainScript& hub, ApiClass_* api) {
  eng::Object& card = screen(scene, ui, "netProblemDetected", "netProblemCard", {680, 340}, kNetProblemDepth);
  hub.objects.netProblemDetectedPanel = card.parent()->ref();
  eng::Label& problem = kit::label(scene, &card, "netProblemDetectedLabel", "", {0, 80}, 32, {600, 100});
  problem.wrap = true;
  eng::Label& counter = kit::label(scene, &card, "netProblemDetectedCounter", "", {0, -45}, 80, {200, 100});
  eng::Label& result = kit::label(scene, &card, "netProblemResultLabel", "", {0, 40}, 32, {600, 120});
  result.wrap = true;
  eng::Button& back = kit::button(scene, &card, "netProblemDetectedBackButton", TextKey{"rooms.menu"},
                                  {0, -125}, {240, 88}, theme::Face::Secondary, theme::Icon::Back);
  // Back to the menu, which also brings the game's speed back.
  bind(back, hub, "netProblemMenuOut", [](MainScript& h) {
    // The order is kept from the problem to the menu: netProblemMenuOut runs first, while the
    // match is still there, and then the hub returns to the menu.
    h.netProblemMenuOut();
    h.returnMenuinGame();
  });
  // The result's box overlaps the text and the counter, so it starts hidden, together with the
  // button that belongs to it.
  result.object().setActive(false);
  back.object().setActive(false);
  // The button is bound above this test, so the way back to the menu does not depend on a client.
  // Only the handing over of the refs does.
  if (!api) return;
  api->objects.netProblemDetectedLabel = problem.object().ref();
  api->objects.netProblemDetectedCounter = counter.object().ref();
  api->objects.netProblemResultLabel = result.object().ref();
  api->objects.netProblemDetectedBackButton = back.object().ref();
}

// Asks before an online match is left. The hub gets the panel, and both answers call the hub
// directly, so this question needs no client.
void buildLeaveQuestion(eng::Scene& scene, eng::Object& ui, MainScript& hub) {
  eng::Object& card = messageCard(scene, ui, "areyousureexit", "rooms.leave.title", "rooms.leave.note",
                                  {620, 360}, kQuestionDepth);
  hub.objects.areyousureexitPanelObj = card.parent()->ref();
  bind(kit::button(scene, &card, "quitInMultiplayerGame", TextKey{"rooms.yes"}, {-140, -115}, {220, 88},
                   theme::Face::Danger),
       hub, "quitInMultiplayerGame", [](MainScript& h) { h.quitInMultiplayerGame(); });
  bind(kit::button(scene, &card, "areyousureexitButtonOut", TextKey{"rooms.no"}, {140, -115}, {220, 88},
                   theme::Face::Go),
       hub, "areyousureexitButtonOut", [](MainScript& h) { h.areyousureexitButtonOut(); });
}

// Builds the messages from a table, one row each. A further message of this form, with a text and
// one button, takes only another row.
void buildMessages(eng::Scene& scene, eng::Object& ui, MainScript& hub) {
  struct Message {
    const char* root;
    const char* title;
    const char* text;
    // A pointer to a member of the nested Objects, not of the script itself, so it has to be
    // applied to hub.objects.
    eng::Ref<eng::Object> MainScript::Objects::*panel;
    const char* call;
    // The method the OK button runs. The name in call goes to bind with it, so the two belong
    // together.
    void (MainScript::*close)();
  };
  // The list is a temporary that lives until the loop ends and no longer.
  for (const Message& m : {
           Message{"networkErrorPanel", "rooms.netError.title", "rooms.netError.text",
                   &MainScript::Objects::networkErrorPanelObj, "connectionErrorFirstOut",
                   &MainScript::connectionErrorFirstOut},
           Message{"clickGoldPanel", "rooms.gold.title", "soccer.notEnoughGold",
                   &MainScript::Objects::clickGoldPanel, "inGoldPanelClose", &MainScript::inGoldPanelClose},
       }) {
    eng::Object& card = messageCard(scene, ui, m.root, m.title, m.text, {620, 340}, kMessageDepth);
    hub.objects.*m.panel = card.parent()->ref();
    // Copied out of the row because the rows are gone when the button is pressed. Capturing m by
    // reference would leave the handler reading a dead object.
    const auto close = m.close;
    bind(kit::button(scene, &card, std::string(m.root) + "Ok", TextKey{"rooms.ok"}, {0, -105}, {220, 88},
                     theme::Face::Go),
         hub, m.call, [close](MainScript& h) { (h.*close)(); });
  }
}

}  // namespace

// Builds the online screens in one go. The band is registered before the panels that draw it, and
// the hub must already hold its online menu panel, since the room list searches it for the button
// to bind.
void buildOnlineMatchScreens(eng::Scene& scene, eng::Object& ui, MainScript& hub) {
  // The objects go to the client built with this scene: a client kept from an earlier one takes
  // them over from it. The buttons ask for the client of the run when pressed.
  ApiClass_* api = nullptr;
  // With several clients the last in the list is taken. With none the pointer stays null, which
  // the builders below accept: they make the panels and leave out the client's part.
  for (ApiClass_* client : scene.allComponents<ApiClass_>()) api = client;
  if (eng::Ui* widgets = scene.services().ui) registerBand(*widgets);
  // The candidates' jerseys: any of the list, for all 24 a search can show.
  if (auto* jerseys = hub.object().get<game::customization::Customization>()) {
    // At least 1, as the count is a divisor below: an empty list of jerseys would otherwise mean a
    // remainder by zero. With 1 each index comes out as 0.
    const int count = std::max(1, int(jerseys->formalar[0].size()));
    for (int i = 0; i < online::kMostCandidates; ++i) {
      // Fixed steps spread the picks over the list without chance, and the remainder keeps them
      // between 0 and count - 1. With ten jerseys the first list starts 2, 9, 6 and the second 5,
      // 8, 1, so the two sets differ from candidate to candidate.
      jerseys->oppFoundedForms1.push_back((i * 7 + 2) % count);
      jerseys->oppFoundedForms2.push_back((i * 13 + 5) % count);
    }
  }
  buildRoomList(scene, ui, hub, api);
  buildSearchPanel(scene, ui, hub, api);
  buildEndPanel(scene, ui, hub, api);
  buildRematchPanel(scene, ui, hub, api);
  buildNetProblemPanel(scene, ui, hub, api);
  buildLeaveQuestion(scene, ui, hub);
  buildMessages(scene, ui, hub);
}

}  // namespace scenes::soccer2v2
