// The soccer menu's missions: its button on the menu, the missions screen (three missions a page,
// the page arrows and counter, each mission's play and skip), the skip question, the success and
// failure panels that slide in over a mission match, the pause panel's mission tab, the
// leave-the-mission question and the not-enough-gold message of a skip; and the tables of the
// fifty-one missions.
#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/texts.h"
#include "match/progress/cup_motion.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/soccer/soccer_scene.h"
#include "soccer/main_script.h"
#include "soccer/menu/main_menu_script.h"
#include "soccer/menu/mission_ball_watch.h"
#include "soccer/menu/missions.h"

namespace scenes::soccer2v2 {
namespace {

namespace pal = palette;
using game::MainMenuScript;
using game::MainScript;
using game::Missions;
using kit::TextKey;

/// Over the pitch and under the menu's screens (58); the questions over the pause panel (60).
constexpr int kEndPanelDepth = 57, kQuestionDepth = 63, kMessageDepth = 64;
// Distance between the centres of neighbouring mission cards. A card's plate is 310 wide, so 340
// leaves a gap of 30, and the three together take 2 * 340 + 310 = 990 of the 1160 wide panel.
constexpr float kSlot = 340;

// Looks a key up at once and returns plain text, for tables that hold strings and not keys. With
// no text service, or a key it does not know, the key itself comes back, so the card shows the key
// and not a blank.
std::string text(eng::Scene& scene, const std::string& key) {
  const eng::Texts* texts = scene.services().texts;
  return texts && texts->has(key) ? texts->get(key) : key;
}

/// The tables of the ladder: ten missions with watchers, then the rest, which only a skip passes.
void fillTables(eng::Scene& scene, Missions& m) {
  // Missions count from 1 while the tables count from 0: the four push_back calls of a pass put
  // mission n at index n - 1 in each table. A pass must add to all four, or the tables drift
  // apart.
  for (int n = 1; n <= Missions::kMissions; ++n) {
    const bool watched = n <= Missions::kWatched;
    // Up to kWatched a mission has a text of its own, found by its number; those after it share
    // one text.
    m.missionDescriptions.push_back(
        text(scene, watched ? fmt::format("soccer.mission.{}", n) : "soccer.mission.more"));
    // The reward grows by 25 with each page of three, through the integer division: missions 1 to
    // 3 give 50, 4 to 6 give 75, and mission 51 gives 50 + 25 * 16 = 450.
    m.missionGold.push_back(50 + 25 * ((n - 1) / 3));
    m.missionXp.push_back(n <= 3 ? 0.25f : n <= 10 ? 0.5f : 0.75f);
    // The price of a skip climbs in the same steps of three, by 50: 150 for missions 1 to 3, 200
    // for 4 to 6, 950 for mission 51. It stays above the gold the same mission pays, so a skip
    // costs more than a win brings.
    m.missionSkipGold.push_back(150 + 50 * ((n - 1) / 3));
  }
  // The card colours are the base colours of the player slots, so a change of the palette reaches
  // the missions too.
  m.blueColor = pal::player(game::Slot::Blue).base;
  m.greenColor = pal::player(game::Slot::Green).base;
  m.redColor = pal::player(game::Slot::Red).base;
}

// Makes an empty object under a parent at a flat position, with z at 0. It is the holder for
// sprites and labels that have to move or hide together.
eng::Object& named(eng::Scene& scene, eng::Object* parent, const std::string& name, glm::vec2 at) {
  eng::Object& o = scene.create(name, parent);
  o.setLocalPosition({at, 0});
  return o;
}

// Builds one mission card, k from 0 to 2, and stores refs to its changing parts in m.slots[k].
// Names, description, gold and XP stay empty here, and nothing is hidden: play, skip, done, trophy
// and lock all exist at once, and which of them show is decided later through the refs.
void buildSlot(eng::Scene& scene, eng::Object& card, Missions& m, int k) {
  static constexpr std::array<const char*, 3> kSide{"Left", "Middle", "Right"};
  const std::string side = kSide[std::size_t(k)];
  Missions::Slot& slot = m.slots[std::size_t(k)];
  // Centres the row on the middle card: k = 0 stands at -340, k = 1 at 0 and k = 2 at 340.
  eng::Object& widget = named(scene, &card, "mission" + side, {kSlot * float(k - 1), 10});
  widget.add<game::CupPulse>().amount = 0.04f;
  slot.widget = widget.ref();
  eng::Object& colour = named(scene, &widget, "mission" + side + "Color", {0, 0});
  // The coloured plate is 310 by 400 and the face made after it 290 by 380, so the colour shows as
  // a rim 10 wide around the card. The plate has its own object and ref so that it can be tinted
  // without touching the face.
  auto& plate = colour.add<eng::Sprite>(theme::kPanelCream);
  plate.sliced = true;
  plate.size = {310, 400};
  slot.colour = colour.ref();
  eng::Object& face = named(scene, &widget, "face", {0, 0});
  auto& inner = face.add<eng::Sprite>(theme::kPanel);
  inner.sliced = true;
  inner.size = {290, 380};
  slot.name =
      kit::label(scene, &widget, "mission" + side + "Name", "", {0, 158}, 40, {210, 56}).object().ref();
  // A translucent black twin of the name, with the same place, size and box. Both refs are kept
  // because a new name has to be written to both labels.
  eng::Label& shadow = kit::label(scene, &widget, "mission" + side + "Name2", "", {0, 158}, 40, {210, 56});
  shadow.behindParent = true;
  shadow.colour = {0, 0, 0, 0.35f};
  slot.name2 = shadow.object().ref();
  eng::Label& about =
      kit::label(scene, &widget, "mission" + side + "Explanation", "", {0, 45}, 26, {260, 110});
  about.wrap = true;
  slot.explanation = about.object().ref();
  kit::icon(scene, &widget, "coin", theme::Icon::Coin, {-95, -45}, 40);
  slot.goldText =
      kit::label(scene, &widget, "mission" + side + "GoldText", "", {-40, -45}, 30, {80, 44}).object().ref();
  kit::icon(scene, &widget, "xp", theme::Icon::Star, {35, -45}, 40);
  slot.xpText =
      kit::label(scene, &widget, "mission" + side + "XpText", "", {90, -45}, 30, {80, 44}).object().ref();
  eng::Button& play = kit::button(scene, &widget, "mission" + side + "PlayButton", TextKey{"soccer.play"},
                                  {0, -115}, {230, 72}, theme::Face::Go, theme::Icon::Play);
  // The three cards bind the same two methods and k is not passed along, so the handler has to
  // work out by other means which card was pressed.
  bind(play, m, "MissionStart", &Missions::MissionStart);
  slot.playButton = play.object().ref();
  eng::Button& skip =
      kit::button(scene, &widget, "mission" + side + "SkipButton", TextKey{"soccer.mission.skip"}, {0, -180},
                  {200, 64}, theme::Face::Secondary);
  bind(skip, m, "missionSkip", &Missions::missionSkip);
  slot.skipButton = skip.object().ref();
  // The done label spans y from -170 to -110, which overlaps both the play and the skip button. It
  // is therefore an alternative to them and not an addition.
  eng::Object& done = named(scene, &widget, "mission" + side + "Complated", {0, -140});
  kit::label(scene, &done, "Label", TextKey{"soccer.mission.done"}, {0, 0}, 40, {240, 60}).colour =
      pal::lighter(pal::player(game::Slot::Green).base, 0.4f);
  slot.complated = done.ref();
  // The trophies are numbered from 1 (tick1 to tick3), unlike the other parts of the card, which
  // carry the side in their names.
  slot.tick = kit::icon(scene, &widget, "tick" + std::to_string(k + 1), theme::Icon::Trophy, {128, 192}, 56)
                  .object()
                  .ref();
  // The lock takes exactly the trophy's place and size in the corner, so only one of the two can
  // be shown on a card at a time.
  slot.kilit = kit::icon(scene, &widget, "kilit" + side, theme::Icon::Lock, {128, 192}, 56).object().ref();
  // These names start with a small letter (leftLockText), so the capitalised side from above
  // cannot be used for them.
  eng::Label& lockText = kit::label(scene, &widget,
                                    std::string(k == 0   ? "left"
                                                : k == 1 ? "middle"
                                                         : "right") +
                                        "LockText",
                                    TextKey{"soccer.mission.locked"}, {0, 118}, 26, {240, 36});
  lockText.colour = pal::lighter(pal::player(game::Slot::Red).base, 0.45f);
  slot.lockText = lockText.object().ref();
}

// Builds the missions panel with its three cards and page controls, then the skip question, which
// gets a greater depth so that it lies over the panel it is asked from.
void buildMissionsScreen(eng::Scene& scene, eng::Object& ui, MainMenuScript& menu, Missions& m) {
  eng::Object& card = screen(scene, ui, "missionPanel", "missionPanelCard", {1160, 620}, 58);
  // screen() hands back the card, and its parent is the whole panel with the dimming. The parent's
  // ref is the one to keep, since hiding the card alone would leave the rest of the panel
  // standing.
  menu.missionsPanel = card.parent()->ref();
  kit::label(scene, &card, "Title", TextKey{"soccer.missions"}, {0, 265}, 52, {600, 70});
  // kPerPage may not go above three without more names in buildSlot, whose table of sides has
  // three entries.
  for (int k = 0; k < Missions::kPerPage; ++k) buildSlot(scene, card, m, k);
  // The first text of the counter: 51 missions at three a page make 17 pages. It is a fixed
  // string, so another number of missions needs another text here.
  m.missionsConter =
      kit::label(scene, &card, "missionsConter", "1 / 17", {0, -255}, 36, {200, 50}).object().ref();
  eng::Button& left = kit::button(scene, &card, "leftArrow", "<", {-150, -255}, {100, 76});
  bind(left, m, "MissionLeftArrow", &Missions::MissionLeftArrow);
  m.leftArrow = left.object().ref();
  eng::Button& right = kit::button(scene, &card, "rightArrow", ">", {150, -255}, {100, 76});
  bind(right, m, "MissionRightArrow", &Missions::MissionRightArrow);
  m.rightArrow = right.object().ref();
  // Closing goes to the menu script and not to Missions, because the menu holds the ref to this
  // panel.
  bind(kit::iconButton(scene, &card, "missionsClose", theme::Icon::Close, {540, 270}, 80), menu,
       "closeMissionModeScreen", &MainMenuScript::closeMissionModeScreen);

  eng::Object& ask = screen(scene, ui, "missionSkipPanel", "missionSkipCard", {560, 340}, kQuestionDepth);
  m.missionSkipPanel = ask.parent()->ref();
  kit::label(scene, &ask, "Title", TextKey{"soccer.mission.skipTitle"}, {0, 110}, 40, {500, 60});
  kit::label(scene, &ask, "Text", TextKey{"soccer.mission.skipText"}, {0, 50}, 28, {500, 44});
  kit::icon(scene, &ask, "coin", theme::Icon::Coin, {-50, -10}, 50);
  // The price is left empty because it depends on the mission the question is about.
  m.missionSkipPrice =
      kit::label(scene, &ask, "missionSkipPrice", "", {30, -10}, 40, {120, 56}).object().ref();
  bind(kit::button(scene, &ask, "missionSkipSkip", TextKey{"soccer.mission.skip"}, {-120, -105}, {220, 84},
                   theme::Face::Go, theme::Icon::Coin),
       m, "missionSkipSkip", &Missions::missionSkipSkip);
  bind(kit::button(scene, &ask, "missionCancel", TextKey{"soccer.mission.cancel"}, {120, -105}, {220, 84},
                   theme::Face::Secondary),
       m, "missionCancel", &Missions::missionCancel);
}

/// A mission end panel: the dimmed pitch, its header and the widgets the hub slides in.
eng::Object& buildEndPanel(eng::Scene& scene, eng::Object& ui, MainScript& hub, Missions& m, bool success) {
  // The card is made only because screen() comes with one. It is tiny and switched off just below,
  // and what is wanted is its parent, the root, to which the widgets are attached directly.
  eng::Object& card = screen(scene, ui, success ? "EndMissionPanelSuccessful" : "EndMissionPanelUnsuccessful",
                             "missionEndCard", {10, 10}, kEndPanelDepth);
  eng::Object& root = *card.parent();
  card.setActive(false);  // the widgets stand on their own over the dimmed pitch
  // Lets touches through the dimmed area. The line relies on screen() having put a Panel on the
  // root, as the result of get is used without a test.
  root.get<eng::Panel>()->blocksTouches = false;
  // This header and the widgets below are placed high up, with y from 564 to 764. These are their
  // waiting places, from which the hub slides them in, so they are not the places seen during
  // play.
  eng::Object& header = named(scene, &root, success ? "missionSucHeader" : "missionUnsucHeader", {0, 667});
  eng::Object& headerGroup = named(scene, &header, success ? "successful" : "unsuccessful", {0, 0});
  auto& ribbon = headerGroup.add<eng::Sprite>(
      theme::bannerSprite(success ? std::optional(game::Slot::Blue) : std::optional(game::Slot::Red)));
  ribbon.sliced = true;
  ribbon.size = {680, 130};
  kit::label(scene, &headerGroup, "Label", TextKey{success ? "soccer.mission.won" : "soccer.mission.lost"},
             {0, 6}, 54, {620, 90});
  eng::Button& toMenu =
      kit::button(scene, &root, success ? "endMissionSucMenuButton" : "endMissionUnsucMenuButton",
                  TextKey{"soccer.menu"}, {-210, 764}, {300, 84}, theme::Face::Secondary, theme::Icon::Back);
  // The second button: back to the missions screen after a success, the rematch after a failure.
  struct Leads {
    // The first pair serves the menu button: the call's name and the hub method it stands for.
    // bind takes both, so they have to be changed together.
    const char* menuCall;
    void (MainScript::*menu)();
    const char* name;
    const char* key;
    theme::Icon icon;
    const char* call;
    void (MainScript::*op)();
    // Pointers to members of Missions: they say which field receives the ref of the menu button
    // and which that of the second button, so one piece of code can fill either panel's fields.
    eng::Ref<eng::Object> Missions::*menuField;
    eng::Ref<eng::Object> Missions::*field;
  };
  // The values follow the order of the fields in Leads. Neighbours of one type, such as name and
  // key or the two field pointers, would still compile when swapped, so the order needs care.
  const Leads leads = success ? Leads{"missionSuccessfullReturnMenuPanel",
                                      &MainScript::missionSuccessfullReturnMenuPanel,
                                      "endMissionSucMissionButton",
                                      "soccer.missions",
                                      theme::Icon::Trophy,
                                      "EndMissionPanelSuccessfulMissionMode",
                                      &MainScript::EndMissionPanelSuccessfulMissionMode,
                                      &Missions::endMissionSucMenuButton,
                                      &Missions::endMissionSucMissionButton}
                              : Leads{"missionUnsuccessfullReturnMenuPanel",
                                      &MainScript::missionUnsuccessfullReturnMenuPanel,
                                      "endMissionUnsucRematchButton",
                                      "soccer.rematch",
                                      theme::Icon::Play,
                                      "missionUnsuccesfulRematchButtonFunction_EndGame",
                                      &MainScript::missionUnsuccesfulRematchButtonFunction_EndGame,
                                      &Missions::endMissionUnsucMenuButton,
                                      &Missions::endMissionUnsucRematchButton};
  bind(toMenu, hub, leads.menuCall, leads.menu);
  // The dot binds tighter than the member pointer operator, so this reads as m.*(leads.menuField).
  m.*leads.menuField = toMenu.object().ref();
  eng::Button& second = kit::button(scene, &root, leads.name, TextKey{leads.key}, {-210, 664}, {300, 84},
                                    theme::Face::Go, leads.icon);
  bind(second, hub, leads.call, leads.op);
  m.*leads.field = second.object().ref();
  // Only the success panel has a share button. Its ref is not stored in Missions, unlike those of
  // the other two buttons.
  if (success)
    bind(kit::button(scene, &root, "endMissionSucShareButton", TextKey{"soccer.mission.share"}, {-211, 703},
                     {300, 84}, theme::Face::Primary),
         hub, "missionShare", &MainScript::missionShare);
  eng::Object& tab = named(scene, &root, success ? "goldXpTabSuc" : "goldXpTabUnsuc", {-267, 564});
  auto& tabPlate = tab.add<eng::Sprite>(theme::kPanel);
  tabPlate.sliced = true;
  tabPlate.size = {330, 76};
  kit::icon(scene, &tab, "coin", theme::Icon::Coin, {-120, 0}, 48);
  // The gold, XP and description labels bear the same names in both panels, so a search by name
  // could find the wrong one. The refs stored below tell them apart.
  eng::Object& gold = kit::label(scene, &tab, "missionGoldText", "", {-50, 0}, 34, {100, 50}).object();
  kit::icon(scene, &tab, "xp", theme::Icon::Star, {35, 0}, 48);
  eng::Object& xp = kit::label(scene, &tab, "missionXpText", "", {105, 0}, 34, {100, 50}).object();
  eng::Object& about = named(scene, &root, success ? "misDescBGSuc" : "misDescBGUnsuc", {176, 662});
  auto& aboutPlate = about.add<eng::Sprite>(theme::kPanel);
  aboutPlate.sliced = true;
  aboutPlate.size = {440, 230};
  eng::Label& description = kit::label(scene, &about, "missionDescText", "", {0, 0}, 30, {400, 200});
  description.wrap = true;
  using Field = eng::Ref<eng::Object> Missions::*;
  // The fields run in step with the array made below: tab, description plate, gold, XP,
  // description, root. All are of one type, so a change of order in one list must be repeated in
  // the other two.
  const std::array<Field, 6> fields =
      success ? std::array<Field, 6>{&Missions::goldXpTabSuc,       &Missions::misDescBGSuc,
                                     &Missions::missionGoldTextSuc, &Missions::missionXpTextSuc,
                                     &Missions::missionDescTextSuc, &Missions::EndMissionPanelSuccessful}
              : std::array<Field, 6>{&Missions::goldXpTabUnsuc,       &Missions::misDescBGUnsuc,
                                     &Missions::missionGoldTextUnsuc, &Missions::missionXpTextUnsuc,
                                     &Missions::missionDescTextUnsuc, &Missions::EndMissionPanelUnsuccessful};
  const std::array<eng::Object*, 6> made{&tab, &about, &gold, &xp, &description.object(), &root};
  for (std::size_t k = 0; k < fields.size(); ++k) m.*fields[k] = made[k]->ref();
  return root;
}

/// The mission's tab on the pause panel, waiting above the screen, and the leave question.
void buildMatchQuestions(eng::Scene& scene, eng::Object& ui, MainScript& hub) {
  // Without a pause panel only the tab is left out, and the hub's two refs to it stay as they
  // were. The leave question is built in either case.
  if (eng::Object* pause = hub.objects.ingamePanel.get()) {
    // The tab hangs from the top of the screen, over the pause panel's title.
    eng::Object& tab = named(scene, pause, "missionEx", {0, 250});
    eng::Object& hanger = named(scene, &tab, "missionExPlate", {0, 25});
    auto& plate = hanger.add<eng::Sprite>(theme::kPanelCream);
    plate.sliced = true;
    plate.size = {660, 84};
    plate.anchor = eng::Anchor::Top;
    // The pivot in the middle of the upper edge makes the plate hang down from its point. It is 84
    // high, so the label sits at -42 to be in its centre.
    plate.pivot = {0.5f, 1};
    eng::Label& label = kit::label(scene, &hanger, "missionExLabel", "", {0, -42}, 28, {620, 72});
    label.wrap = true;
    hub.objects.missionEx = tab.ref();
    hub.objects.missionExLabel = label.object().ref();
  }
  eng::Object& sure = screen(scene, ui, "missionSurePanel", "missionSureCard", {560, 300}, kQuestionDepth);
  hub.objects.missionSurePanel = sure.parent()->ref();
  kit::label(scene, &sure, "Title", TextKey{"soccer.mission.sureTitle"}, {0, 70}, 40, {500, 60});
  bind(kit::button(scene, &sure, "missionSureLeave", TextKey{"soccer.mission.leave"}, {-120, -60}, {220, 84},
                   theme::Face::Danger, theme::Icon::Back),
       hub, "missionSureQuitCloseLEAVEGAME", &MainScript::missionSureQuitCloseLEAVEGAME);
  bind(kit::button(scene, &sure, "missionSureStay", TextKey{"soccer.quit.stay"}, {120, -60}, {220, 84},
                   theme::Face::Go, theme::Icon::Play),
       hub, "missionSureQuitClose", &MainScript::missionSureQuitClose);
}

}  // namespace

// Sets up the Missions component first and the screens after it, since they write refs into it and
// bind buttons to it. Without the plugin object nothing is built, not even the menu's button. The
// hub must already hold its pause panel and menu buttons panel, or the mission tab and the way in
// are silently left out.
void buildMissionScreens(eng::Scene& scene, eng::Object& ui, MainScript& hub, MainMenuScript& menu) {
  eng::Object* plugins = scene.find(game::soccer::kPluginObject);
  if (!plugins) return;
  auto& missions = plugins->add<Missions>();
  fillTables(scene, missions);
  if (eng::Object* ball = scene.find(game::soccer::kBallObject)) ball->add<game::MissionBallWatch>();
  // The flying coins of a mission's reward set off from the third of these, as the match's from
  // the first; the flight itself follows its fixed paths.
  while (hub.objects.goldBarAnimsBaslangic.size() < 3) hub.objects.goldBarAnimsBaslangic.push_back(ui.ref());
  while (hub.objects.goldBarAnimsBitis.size() < 3) hub.objects.goldBarAnimsBitis.push_back(ui.ref());

  buildMissionsScreen(scene, ui, menu, missions);
  // The hub keeps the same root that buildEndPanel has stored in Missions, so both scripts act on
  // one panel.
  hub.objects.missionSuccessfullReturnMenu = buildEndPanel(scene, ui, hub, missions, true).ref();
  hub.objects.missionUnsuccessfullReturnMenu = buildEndPanel(scene, ui, hub, missions, false).ref();
  buildMatchQuestions(scene, ui, hub);

  // The menu's way in, to the left of its card.
  if (eng::Object* panel = hub.objects.MainMenuButtonsPanel_.get())
    bind(kit::button(scene, panel, "playerMissionMode", TextKey{"soccer.missions"}, {-430, 100}, {250, 92},
                     theme::Face::Primary, theme::Icon::Trophy),
         menu, "playerMissionMode", &MainMenuScript::playerMissionMode);
}

}  // namespace scenes::soccer2v2
