// The soccer menu's cups: the menu's cups button, the chooser of the three cups (each card is its
// cup's button, in the cup's colour, with its fee and its prize), the flag picker of the sixteen
// countries, the fixture with its bracket, prizes and buttons, the buttons that show with it after
// a cup match, and the messages of an entry and of a cup match. All wait hidden until the hub or
// the menu opens them.
#include <array>
#include <string>

#include <fmt/format.h>

#include "common/tournament.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui.h"
#include "scenes/kit/bracket.h"
#include "scenes/kit/flags.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/soccer/soccer_scene.h"
#include "soccer/main_script.h"
#include "soccer/menu/main_menu_script.h"

namespace scenes::soccer2v2 {
namespace {

namespace tk = game::tournament;
using game::MainMenuScript;
using game::MainScript;
using kit::TextKey;

/// Over the menu card (55) and, for the fixture after a match, over the pitch; the messages over
/// the pause panel (60), since a cup match is left from there.
constexpr int kScreenDepth = 58, kMessageDepth = 64;
// Three cards of 290 at steps of 315 leave 25 between them and take 920 of the chooser's 1000, so
// 40 is left at each side.
constexpr glm::vec2 kChooserCard{1000, 540}, kCupCard{290, 380};
constexpr float kCupStep = 315;
constexpr glm::vec2 kPickerCard{760, 620}, kFlag{108, 72};
constexpr int kFlagColumns = 4;
constexpr glm::vec2 kFlagStep{170, 118};
constexpr glm::vec2 kFixtureCard{1100, 660};
constexpr kit::BracketShape kBracket{.championY = 100, .lift = 50};
// The fixture card reaches down to -330; a button 88 high centred at -284 ends at -328, just
// inside it.
constexpr float kButtonRow = -284;
constexpr glm::vec2 kWideButton{300, 88};
// Entry k - 1 belongs to cup k. These numbers are only printed on the cards: the tournament calls
// are given no amount, so a change here alone alters the words and not what the hub takes or pays.
// An entry left out would read as 0.
constexpr std::array<int, tk::kTournaments> kFees{100, 300, 800}, kWinnerPrizes{250, 600, 1500};
const glm::vec4 kCreamText{1, 0.95f, 0.75f, 1};

// Puts the icon's centre 44 in from the top right corner, which leaves 4 around its 80. On the
// chooser that is (456, 226). The caller binds the click.
eng::Button& closeIcon(eng::Scene& scene, eng::Object& card, glm::vec2 cardSize) {
  return kit::iconButton(scene, &card, "Close", theme::Icon::Close, cardSize * 0.5f - glm::vec2(44), 80);
}

/// A label of the given text beside its icon, the pair centred at `at`.
eng::Label& iconAmount(eng::Scene& scene, eng::Object& parent, const std::string& name, theme::Icon icon,
                       const std::string& text, glm::vec2 at, float size) {
  // All offsets follow from the size: at 44 the icon's centre is 44 to the left, the text's is
  // 26.4 to the right, and the letters are 35.2 high.
  kit::icon(scene, &parent, name + "Icon", icon, at - glm::vec2(size, 0), size);
  eng::Label& amount = kit::label(scene, &parent, name, text, at + glm::vec2(size * 0.6f, 0), size * 0.8f,
                                  {size * 2.6f, size});
  return amount;
}

void buildChooser(eng::Scene& scene, eng::Object& ui, MainScript& hub, MainMenuScript& menu) {
  eng::Object& card = screen(scene, ui, "chooseTournamentPanel", "cupsCard", kChooserCard, kScreenDepth);
  menu.tournamentPanel = card.parent()->ref();
  kit::label(scene, &card, "Title", TextKey{"soccer.cups.title"}, {0, 222}, 46, {700, 64});
  // This table and the next run in step: entry i is the call and the hub field of cup i + 1.
  const std::array<void (MainScript::*)(), tk::kTournaments> entries{
      &MainScript::tournament_1, &MainScript::tournament_2, &MainScript::tournament_3};
  const std::array<eng::Ref<eng::Object>*, tk::kTournaments> fields{&hub.cups.cup1, &hub.cups.cup2,
                                                                    &hub.cups.cup3};
  // One place more than there are cups: 0 to 2 are the ribbons on the cards, and the last is the
  // ribbon on the menu's cups button, which buildCupScreens fills afterwards.
  hub.objects.inProgressTournament.resize(tk::kTournaments + 1);
  for (int k = 1; k <= tk::kTournaments; ++k) {
    // Names and text keys count the cups from 1, the arrays from 0.
    const auto i = std::size_t(k - 1);
    // The card is the cup's button: the hub tints it and fades it as a whole.
    eng::Object& cup = scene.create(fmt::format("cup{}", k), &card);
    // Gives x = -315, 0 and 315. The 2 is the middle cup's number, so the row is centred only
    // while there are three.
    cup.setLocalPosition({(float(k) - 2) * kCupStep, -40, 0});
    auto& look = cup.add<eng::Sprite>(theme::kPanelCream);
    look.sliced = true;
    look.size = kCupCard;
    auto& button = cup.add<eng::Button>();
    // The touch area is the same as the picture, so the whole card can be pressed.
    button.size = kCupCard;
    button.pressScale = 0.96f;
    // The member pointer is copied into the click, since the table it comes from is gone when this
    // function returns.
    const auto entry = entries[i];
    bind(button, hub, fmt::format("tournament_{}", k).c_str(), [entry](MainScript& h) { (h.*entry)(); });
    kit::icon(scene, &cup, "Cup", theme::Icon::Trophy, {0, 95}, 130);
    kit::label(scene, &cup, "Name", TextKey{fmt::format("soccer.cups.cup{}", k)}, {0, -8}, 34,
               {kCupCard.x - 30, 48});
    iconAmount(scene, cup, "Fee", theme::Icon::Coin, std::to_string(kFees[i]), {-10, -80}, 44);
    iconAmount(scene, cup, "Prize", theme::Icon::Cup, std::to_string(kWinnerPrizes[i]), {-10, -140}, 44);
    *fields[i] = cup.ref();
    // The ribbon's centre is 4 below the card's top edge (186 of 190), so it lies across the edge.
    // Being the cup's child, it goes with the card.
    hub.objects.inProgressTournament[i] =
        kit::progressRibbon(scene, cup, {0, kCupCard.y * 0.5f - 4}, 200).ref();
  }
  bind(closeIcon(scene, card, kChooserCard), menu, "closeTournamentModeScreen",
       [](MainMenuScript& m) { m.closeTournamentModeScreen(); });
}

// Lays out one flag for each entry of the hub's countriesIOC, so that list has to be filled first;
// an empty one gives a card with a title and no flags.
void buildCountryPicker(eng::Scene& scene, eng::Object& ui, MainScript& hub) {
  eng::Object& card = screen(scene, ui, "countrypickPanel", "pickerCard", kPickerCard, kScreenDepth);
  hub.cups.countrypickPanel = card.parent()->ref();
  kit::label(scene, &card, "Title", TextKey{"tournament.pickCountry"}, {0, 255}, 44, {600, 60});
  // Centres the columns about x = 0: three steps of 170, halved, start the row at -255, and the
  // others follow at -85, 85 and 255.
  const float left = -(kFlagColumns - 1) * kFlagStep.x / 2;
  for (std::size_t i = 0; i < hub.countriesIOC.size(); ++i) {
    const std::string& code = hub.countriesIOC[i];
    // The remainder picks the column and the whole division the row. Flag 5 is in column 1 of row
    // 1, at (-85, 32); sixteen flags fill four rows, the last at y = -204.
    const glm::vec2 at{left + float(i % kFlagColumns) * kFlagStep.x,
                       150 - float(i / kFlagColumns) * kFlagStep.y};
    // The flag's name is its country: the pick reads it.
    eng::Object& flag = scene.create(code, &card);
    flag.setLocalPosition({at, 0});
    flag.add<eng::Sprite>(tk::flagSprite(code)).size = kFlag;
    auto& button = flag.add<eng::Button>();
    // The touch area is 10 larger on each side, 128 by 92, which still leaves gaps between
    // neighbours at steps of 170 by 118.
    button.size = kFlag + glm::vec2(20);
    button.pressScale = 0.9f;
    // The click gets the flag's own object, because the country is read from its name. Hub and
    // flag are both held as refs and tested at the press, so nothing happens if either is gone.
    button.addClick(
        "pickCountry",
        [h = hub.object().getRef<MainScript>(), f = flag.ref()] {
          if (h && f) h->pickCountry(f.get());
        },
        code);
    kit::label(scene, &flag, "Code", code, {0, -52}, 22, {100, 28}).colour = kCreamText;
  }
  bind(closeIcon(scene, card, kPickerCard), hub, "chooseCountryClose",
       [](MainScript& h) { h.chooseCountryClose(); });
}

/// A fixture button at `x` on the bottom row, hidden until the fixture shows it.
eng::Button& fixtureButton(eng::Scene& scene, eng::Object& card, const std::string& name,
                           const std::string& key, float x, theme::Face face, theme::Icon icon) {
  eng::Button& b = kit::button(scene, &card, name, TextKey{key}, {x, kButtonRow}, kWideButton, face, icon);
  // Several of these buttons share a place: the semi-final, the final and a claim at x = 0, and
  // the way on and three claims at x = 380. The hub must show no more than one at each place.
  b.object().setActive(false);
  return b;
}

/// A claim: its word and, at its right end, the amount that it pays, which is its label's.
eng::Label& claimButton(eng::Scene& scene, eng::Object& card, const std::string& name, float x) {
  // Returns the amount's label and not the button; callers reach the button as the label's parent,
  // so the amount has to stay its direct child.
  eng::Button& b =
      fixtureButton(scene, card, name, "tournament.claim", x, theme::Face::Primary, theme::Icon::Coin);
  // Relies on kit::button giving its object a child named "Label" that holds the word; neither
  // lookup is checked.
  eng::Label& word = *b.object().findChild("Label")->get<eng::Label>();
  // Makes room for the amount: the word now spans -85 to 45 and the amount 45 to 145, side by side
  // within the button's half width of 150.
  word.object().setLocalPosition({-20, word.object().localPosition().y, 0});
  word.size.x = 130;
  return kit::label(scene, &b.object(), "Amount", "0", {95, 4}, 34, {100, 44});
}

// Builds every button that the fixture can need, for before and after a match, and stores each in
// the hub. All but the back button start hidden, and the hub chooses which to show.
void buildFixture(eng::Scene& scene, eng::Object& ui, MainScript& hub) {
  eng::Object& card = screen(scene, ui, "fixturPanel", "fixtureCard", kFixtureCard, kScreenDepth);
  auto& c = hub.cups;
  c.fixturPanel = card.parent()->ref();
  kit::label(scene, &card, "Title", TextKey{"tournament.fixture"}, {0, 300}, 40, {600, 52});
  eng::Button& back = kit::iconButton(scene, &card, "fiksturbackButton", theme::Icon::Back,
                                      {-kFixtureCard.x / 2 + 56, kFixtureCard.y / 2 - 50}, 80);
  bind(back, hub, "fixturBack", [](MainScript& h) { h.fixturBack(); });
  c.fiksturbackButton = back.object().ref();
  // One pass for each prize: the flag picks the name, the side (champion left, runner-up right),
  // the title and the hub field. The amounts are empty until the hub writes them.
  for (bool champion : {true, false}) {
    eng::Object& prize = scene.create(champion ? "ChampionPrize" : "RunnerUpPrize", &card);
    prize.setLocalPosition({champion ? -380.0f : 380.0f, 215, 0});
    kit::label(scene, &prize, "Title", TextKey{champion ? "tournament.winner" : "tournament.runnerUp"},
               {0, 34}, 28, {260, 40})
        .colour = kCreamText;
    eng::Label& amount = iconAmount(scene, prize, champion ? "champLabel" : "runnerupLabel",
                                    theme::Icon::Coin, "", {0, -14}, 46);
    (champion ? c.champLabel : c.runnerupLabel) = amount.object().getRef<eng::Label>();
  }
  const kit::Bracket bracket = kit::buildBracket(scene, card, kBracket);
  // The hub's rows take the flags in the order in which buildBracket lists them, so a change of
  // that order changes which place in the bracket an index means.
  hub.objects.cflag_rows.assign(bracket.flags.begin(), bracket.flags.end());
  c.fixCupSprite = bracket.trophy->ref();

  // The fixture's own buttons in the middle of the bottom row.
  eng::Button& semi = fixtureButton(scene, card, "fiksturStartbuttonMatch1", "tournament.semiFinal", 0,
                                    theme::Face::Go, theme::Icon::Play);
  bind(semi, hub, "fiksturstartmatch1", [](MainScript& h) { h.fiksturstartmatch1(); });
  c.fiksturStartbuttonMatch1 = semi.object().ref();
  // The name is an ordinary variable here: C++ gives the word a meaning of its own only in class
  // and virtual function declarations.
  eng::Button& final = fixtureButton(scene, card, "fiksturStartbuttonMatch2", "tournament.final", 0,
                                     theme::Face::Go, theme::Icon::Play);
  bind(final, hub, "fiksturstartmatch2", [](MainScript& h) { h.fiksturstartmatch2(); });
  c.fiksturStartbuttonMatch2 = final.object().ref();
  eng::Label& claim = claimButton(scene, card, "getRewardButton", 0);
  // The amount's parent is the claim button itself, which is what has to be bound and shown.
  eng::Object& claimObject = *claim.object().parent();
  bind(*claimObject.get<eng::Button>(), hub, "getRewardClaimTournament",
       [](MainScript& h) { h.getRewardClaimTournament(); });
  c.getRewardButton = claimObject.ref();
  c.getRewardText = claim.object().getRef<eng::Label>();
  // What the fixture writes for each end besides its claim's amount: kept, not shown.
  eng::Object& results = scene.create("resultAmounts", &card);
  // The labels are real objects under an inactive parent, so the hub's refs to them point at
  // something it can write to while nothing appears on the card.
  results.setActive(false);
  // Each pair holds a label's name and the address of the hub field that gets its ref. The names
  // decay to plain pointers, which gives the three pairs one type, as the braced list needs.
  for (auto [name, field] :
       {std::pair{"getRewardText_afterEndTournament", &c.getRewardText_afterEndTournament},
        std::pair{"getRewardText_afterEndTournamentSecLoss", &c.getRewardText_afterEndTournamentSecLoss},
        std::pair{"getRewardText_afterEndTournamentFirstLoss", &c.getRewardText_afterEndTournamentFirstLoss}})
    *field = kit::label(scene, &results, name, "", {0, 0}).object().getRef<eng::Label>();

  // After a cup match: back to the menu on the left, on to the final or the claim on the right.
  eng::Button& menuBack = fixtureButton(scene, card, "backMenuButtonAfterWin", "soccer.menu", -380,
                                        theme::Face::Secondary, theme::Icon::Back);
  bind(menuBack, hub, "backMenuafterWinGameButtonFunc",
       [](MainScript& h) { h.backMenuafterWinGameButtonFunc(); });
  c.backMenuButtonAfterWin = menuBack.object().ref();
  eng::Button& onward = fixtureButton(scene, card, "startSecondMatchAfterFirstWininTournament",
                                      "tournament.final", 380, theme::Face::Go, theme::Icon::Play);
  bind(onward, hub, "startSecondMatchAfterFirstWin",
       [](MainScript& h) { h.startSecondMatchAfterFirstWin(); });
  c.startSecondMatchAfterFirstWininTournament = onward.object().ref();
  // One row for each claim after a match: the button's name, the name and member function of its
  // click, and the addresses of the two hub fields that receive the button and its amount.
  struct AfterClaim {
    const char* name;
    const char* call;
    void (MainScript::*op)();
    eng::Ref<eng::Object>* button;
    eng::Ref<eng::Label>* amount;
  };
  // The counts do not follow wins and losses in turn: 1 is the loss of the first match, 2 the win
  // of the second and 3 its loss. A count paired with the wrong button would have the hub write
  // one claim's amount on another.
  for (const AfterClaim& a : {AfterClaim{"getRewardAfterFirstLoseinTournament", "getRewardAfterFirstLose",
                                         &MainScript::getRewardAfterFirstLose,
                                         &c.getRewardAfterFirstLoseinTournament, &c.afterrewCount1},
                              AfterClaim{"getRewardAfterSecondWininTournament", "getRewardAfterSecondWin",
                                         &MainScript::getRewardAfterSecondWin,
                                         &c.getRewardAfterSecondWininTournament, &c.afterrewCount2},
                              AfterClaim{"getRewardAfterSecondLoseinTournament", "getRewardAfterSecondLose",
                                         &MainScript::getRewardAfterSecondLose,
                                         &c.getRewardAfterSecondLoseinTournament, &c.afterrewCount3}}) {
    eng::Label& amount = claimButton(scene, card, a.name, 380);
    eng::Object& b = *amount.object().parent();
    // Copied out of the row, which exists only during the loop, while the click runs long after
    // it.
    const auto op = a.op;
    bind(*b.get<eng::Button>(), hub, a.call, [op](MainScript& h) { (h.*op)(); });
    *a.button = b.ref();
    *a.amount = amount.object().getRef<eng::Label>();
  }
}

// The four plain notices differ only in text, icon and closing call, so message() builds them. The
// question about leaving has two answers and is laid out by hand on the same depth.
void buildMessages(eng::Scene& scene, eng::Object& ui, MainScript& hub) {
  auto& c = hub.cups;
  c.insuffPanel = message(scene, ui, "insuffPanel", "soccer.notEnoughGold", theme::Icon::Coin, hub,
                          "insuffGoldClose", &MainScript::insuffGoldClose)
                      .ref();
  c.needAmateurPanel = message(scene, ui, "needAmateurPanel", "soccer.cups.needAmateur", theme::Icon::Lock,
                               hub, "amateurNeedClose", &MainScript::amateurNeedClose)
                           .ref();
  c.needSeniorPanel = message(scene, ui, "needSeniorPanel", "soccer.cups.needSenior", theme::Icon::Lock, hub,
                              "seniorNeedClose", &MainScript::seniorNeedClose)
                          .ref();
  c.youcantrestartPanel =
      message(scene, ui, "youcantrestartPanel", "soccer.cups.noRestart", theme::Icon::Trophy, hub,
              "youCantRestartClose", &MainScript::youCantRestartClose)
          .ref();
  // The question before a cup match is left: stay, or leave and lose the match.
  eng::Object& card = screen(scene, ui, "tournamentSurePanel", "sureCard", {640, 340}, kMessageDepth);
  // As with the other screens, the hub gets the card's parent, so that showing or hiding it covers
  // the whole question.
  c.tournamentSurePanel = card.parent()->ref();
  kit::label(scene, &card, "Title", TextKey{"soccer.cups.leaveTitle"}, {0, 95}, 40, {580, 60});
  kit::label(scene, &card, "Note", TextKey{"soccer.cups.leaveNote"}, {0, 25}, 30, {580, 50}).colour =
      kCreamText;
  // The two answers go to different hub calls: Stay only to the one that closes the question,
  // Leave to the one that gives up the match.
  bind(
      kit::button(scene, &card, "Stay", TextKey{"soccer.cups.stay"}, {-150, -95}, {240, 88}, theme::Face::Go),
      hub, "tournamentSureQuitClose", [](MainScript& h) { h.tournamentSureQuitClose(); });
  bind(kit::button(scene, &card, "Leave", TextKey{"soccer.cups.leave"}, {150, -95}, {240, 88},
                   theme::Face::Danger),
       hub, "tournamentSureQuitCloseLEAVEGAME", [](MainScript& h) { h.tournamentSureQuitCloseLEAVEGAME(); });
}

}  // namespace

// Builds a notice with one button and returns the whole screen, ready to be stored by the caller.
// It stands outside the unnamed namespace, so other soccer files can use it too. The closing call
// has to be a MainScript member without arguments.
eng::Object& message(eng::Scene& scene, eng::Object& ui, const std::string& name, const char* key,
                     theme::Icon icon, MainScript& hub, const char* call, void (MainScript::*close)()) {
  eng::Object& card = screen(scene, ui, name, "messageCard", {600, 330}, kMessageDepth);
  kit::icon(scene, &card, "Icon", icon, {0, 85}, 84);
  kit::label(scene, &card, "Text", TextKey{key}, {0, -5}, 36, {540, 60});
  // The click keeps its own copy of the member pointer, so one lambda serves whichever closing
  // call was passed.
  bind(kit::button(scene, &card, "Ok", TextKey{"soccer.ok"}, {0, -105}, {220, 88}, theme::Face::Go), hub,
       call, [close](MainScript& h) { (h.*close)(); });
  return *card.parent();
}

// The order matters: flags are registered before sprites use them, the countries are listed before
// the picker reads them, and the chooser sizes the ribbon list before its last place is filled at
// the end.
void buildCupScreens(eng::Scene& scene, eng::Object& ui, MainScript& hub, MainMenuScript& menu,
                     eng::Object& menuPanel) {
  // Without a UI service the registration is skipped, and the screens are built all the same.
  if (eng::Ui* widgets = scene.services().ui) kit::registerFlags(*widgets);
  // The party menu's sixteen countries, in its order: a cup drawn in either game shows the same.
  const auto countries = tk::countries();
  // Replaces whatever the hub held, so building again does not double the countries.
  hub.countriesIOC.assign(countries.begin(), countries.end());
  buildChooser(scene, ui, hub, menu);
  buildCountryPicker(scene, ui, hub);
  buildFixture(scene, ui, hub);
  buildMessages(scene, ui, hub);
  // The menu's way to the cups, left of the menu's card, with its ribbon while a cup runs.
  eng::Button& cups = kit::button(scene, &menuPanel, "cupsButton", TextKey{"soccer.cups.button"}, {-430, 0},
                                  {260, 96}, theme::Face::Primary, theme::Icon::Trophy);
  bind(cups, menu, "playerTournamentMode", [](MainMenuScript& m) { m.playerTournamentMode(); });
  // Index 3, the extra place that buildChooser made; writing it before that call would be past the
  // end of the list. The ribbon's centre is 10 above the button's top edge (58 against 48).
  hub.objects.inProgressTournament[tk::kTournaments] =
      kit::progressRibbon(scene, cups.object(), {0, 58}, 180).ref();
}

}  // namespace scenes::soccer2v2
