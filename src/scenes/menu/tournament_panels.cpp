// The tournament's way in: its button on the game list with the hint and the cancel control of
// the game choice, the panel of the three cups with their levels, fees and prizes, and the flag
// picker of the sixteen countries.
#include <array>
#include <string>

#include <fmt/format.h>

#include "app/menu_controller.h"
#include "common/tournament.h"
#include "engine/platform/store.h"
#include "engine/ui/controls.h"
#include "match/tournament_mode.h"
#include "scenes/kit/bracket.h"
#include "scenes/kit/flags.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/menu/menu_scene.h"

namespace scenes::menu {
namespace {

namespace tk = game::tournament;

constexpr glm::vec2 kHint{620, 48};
constexpr float kHintX = -70;  // left of the gold counter
// Three cards of 290 at steps of 310 leave gaps of 20 and take up 910 of the panel's 1000.
constexpr glm::vec2 kCupsCard{1000, 560}, kCupCard{290, 390};
constexpr float kCupStep = 310;
constexpr glm::vec2 kPickerCard{1120, 470}, kFlagButton{112, 75};
// Eight flags of 112 at this step span 7 * 132 + 112 = 1036, inside the picker's 1120.
constexpr float kFlagStep = 132;
constexpr int kFlagColumns = 8;
constexpr glm::vec2 kCloseOffset{44, 44};  // in from the card's top right corner
const glm::vec4 kCreamText{1, 0.95f, 0.75f, 1};
// Bronze, silver and gold.
const std::array<glm::vec4, tk::kTournaments> kCupMetal{palette::rgb(214, 138, 84), palette::kSilver,
                                                        palette::kGold};

// Places the button from the card's centre: for the cups' card that is (500 - 44, 280 - 44) =
// (456, 236). It comes without a click action, which each caller adds.
eng::Button& closeButton(eng::Scene& scene, eng::Object& card, glm::vec2 cardSize) {
  return kit::iconButton(scene, &card, "Close", theme::Icon::Close, cardSize * 0.5f - kCloseOffset, 80);
}

/// Keeps each cup's fee and prize in step with the stored prices while the panel shows.
class CupPrices : public eng::Cloneable<CupPrices> {
 public:
  // Filled in by `buildCupCard`, with index 0 for the first cup. A ref that is empty or whose
  // label is gone is skipped in `update`.
  std::array<eng::Ref<eng::Label>, tk::kTournaments> fees{}, prizes{};
  void update() override {
    const eng::Store& store = *scene().services().store;
    for (std::size_t k = 0; k < fees.size(); ++k) {
      // The tournament tables hold store keys, not amounts; the amount is read again on each
      // update, so a changed price shows without any call from outside.
      if (eng::Label* fee = fees[k].get()) fee->setText(std::to_string(store.get(tk::tournament_Fee[k])));
      if (eng::Label* prize = prizes[k].get())
        prize->setText(std::to_string(store.get(tk::tournament_WinningAward[k])));
    }
  }
};

void buildModeControls(eng::Scene& scene, game::MenuController& m) {
  // The game list has to exist before this runs. Without it neither button nor hint is made, and
  // their refs in `m` stay as they were.
  eng::Object* list = m.screens._mainMenuUI_Root.get();
  if (!list) return;
  eng::Button& cup = kit::button(scene, list, "tournamentModeButton", kit::TextKey{"tournament.button"}, {},
                                 kModeButtonSize, theme::Face::Primary, theme::Icon::Trophy);
  withClick(cup, m).addClick("startTournament", [&m] { m.startTournament(); });
  placeModeButton(cup.object(), ModeSlot::Tournament);
  m.screens.tournamentModeButton = cup.object().ref();
  // A badge on the button's upper edge, clear of the gold counter below it.
  eng::Object& marker = kit::progressRibbon(scene, cup.object(), {-30, 42}, 170);
  // The cups use the entries 0 to kTournaments - 1 for their own ribbons, so the badge on the list
  // takes the one after them.
  m.tournament.inProgressTournament[tk::kTournaments] = marker.ref();

  eng::Button& cancel =
      kit::button(scene, list, "tournamentMode_CancelButton", kit::TextKey{"tournament.cancel"}, {},
                  kModeButtonSize, theme::Face::Danger, theme::Icon::Close);
  withClick(cancel, m).addClick("cancelTournamentMode", [&m] { m.cancelTournamentMode(); });
  // Cancel shares its slot with the tournament button and starts inactive. Code that shows one has
  // to hide the other, or they lie on top of each other.
  placeModeButton(cancel.object(), ModeSlot::Tournament);
  cancel.object().setActive(false);
  m.tournament.tournamentMode_CancelButton = cancel.object().ref();

  // The hint sits on a pill of its own above the tiles, as the championship's do.
  eng::Object* hints = list->findChild(std::string(kPickHints));
  // Falls back to the list itself when the row for hints is not there.
  eng::Object& pill = scene.create("tournamentMode_SelectAGamesText2", hints ? hints : list);
  pill.setLocalPosition({kHintX, 0, 0});
  auto& look = pill.add<eng::Sprite>(theme::buttonSprite(theme::Face::Secondary));
  look.size = kHint;
  look.sliced = true;
  pill.setActive(false);
  m.tournament.tournamentMode_SelectAGamesText2 = pill.ref();
  // The text is a sibling of the pill, not its child, so hiding the pill does not hide the text.
  // Both start inactive and each has its own ref; they have to be switched together.
  eng::Label& hint =
      kit::label(scene, hints ? hints : list, "tournamentMode_SelectAGamesText",
                 kit::TextKey{"tournament.pickGame"}, {kHintX, 0}, 30, kHint - glm::vec2(40, 8));
  hint.object().setActive(false);
  m.tournament.tournamentMode_SelectAGamesText = hint.object().ref();
}

void buildCupCard(eng::Scene& scene, eng::Object& card, int k, game::MenuController& m,
                  game::TournamentMode& cups, CupPrices& prices) {
  // `k` counts from 1 because it is part of object names and text keys such as "tournament.cup2";
  // the arrays count from 0. The card's place, (k - 2) * 310, gives -310, 0 and 310, which centres
  // the row for three cups.
  const auto i = static_cast<std::size_t>(k - 1);
  eng::Panel& cupCard = kit::panel(scene, &card, fmt::format("Tournament_{}Card", k),
                                   {(float(k) - 2) * kCupStep, -50}, kCupCard, theme::kPanelCream);
  eng::Object& c = cupCard.object();
  kit::icon(scene, &c, "Cup", theme::Icon::Trophy, {0, 118}, 110).colour = kCupMetal[i];
  eng::Label& name = kit::label(scene, &c, "Name", kit::TextKey{fmt::format("tournament.cup{}", k)}, {0, 40},
                                32, {kCupCard.x - 30, 44});
  name.colour = palette::kTextDark;
  name.outline = false;
  eng::Label& level = kit::label(scene, &c, "Level", kit::TextKey{fmt::format("tournament.level{}", k)},
                                 {0, 0}, 24, {kCupCard.x - 30, 34});
  level.colour = palette::kTextDark;
  level.outline = false;
  // The prize and the fee, each by its icon.
  kit::icon(scene, &c, "PrizeIcon", theme::Icon::Trophy, {-60, -46}, 40).colour = palette::kGold;
  eng::Label& prize = kit::label(scene, &c, "Prize", "", {20, -46}, 32, {120, 44});
  prize.colour = palette::kGoldDark;
  prize.outline = false;
  // The label starts empty and gets its number from `CupPrices`, as the fee does.
  prices.prizes[i] = prize.object().getRef<eng::Label>();
  eng::Button& enter =
      kit::button(scene, &c, "Enter", "", {0, -128}, {250, 92}, theme::Face::Go, theme::Icon::Coin);
  // The fee is the button's own caption, looked up by name, so "Label" has to match the child that
  // `kit::button` creates.
  eng::Label& fee = *enter.object().findChild("Label")->get<eng::Label>();
  prices.fees[i] = fee.object().getRef<eng::Label>();
  const std::array<void (game::TournamentMode::*)(), tk::kTournaments> entries{
      &game::TournamentMode::Tournament_1, &game::TournamentMode::Tournament_2,
      &game::TournamentMode::Tournament_3};
  // `entry` is captured by value because the table is local to this function, while `cups` is
  // captured by reference and has to outlive the button.
  withClick(enter, m).addClick(fmt::format("Tournament_{}", k),
                               [&cups, entry = entries[i]] { (cups.*entry)(); });
  m.tournament.inProgressTournament[i] = kit::progressRibbon(scene, c, {0, kCupCard.y * 0.5f - 4}, 200).ref();
}

void buildCupsPanel(eng::Scene& scene, eng::Object& ui, game::MenuController& m, game::TournamentMode& cups) {
  eng::Object& card = hiddenPanel(scene, ui, "tournamentModePanel", kCupsCard);
  // The ref is to the card's parent, since that is the object to switch on and off to show the
  // panel.
  m.tournament.tournamentModePanel = card.parent()->ref();
  auto& prices = card.add<CupPrices>();
  kit::label(scene, &card, "Title", kit::TextKey{"tournament.title"}, {0, 232}, 44, {700, 60});
  // The chosen game's name over its shadow.
  eng::Label& game = kit::label(scene, &card, "tournamentModeCurrentGameName", "", {0, 182}, 32, {700, 44});
  game.colour = kCreamText;
  eng::Label& shadow =
      kit::label(scene, &game.object(), "tournamentheaderLeftPartShad", "", {2, -3}, 32, {700, 44});
  shadow.colour = palette::kShadow;
  shadow.outline = false;
  // A child would normally lie over its parent; these two settings put the shadow behind the text
  // it belongs to.
  shadow.depth = -1;
  shadow.behindParent = true;
  m.tournament.tournamentModeCurrentGameName = game.object().ref();
  for (int k = 1; k <= tk::kTournaments; ++k) buildCupCard(scene, card, k, m, cups, prices);
  withClick(closeButton(scene, card, kCupsCard), m).addClick("tournamentModePanelOut2", [&m] {
    m.tournamentModePanelOut2();
  });
}

void buildCountryPicker(eng::Scene& scene, eng::Object& ui, game::MenuController& m) {
  eng::Object& card = hiddenPanel(scene, ui, "countrypickPanel", kPickerCard);
  m.tournament.countrypickPanel = card.parent()->ref();
  kit::label(scene, &card, "Title", kit::TextKey{"tournament.pickCountry"}, {0, 180}, 44, {800, 60});
  const auto countries = tk::countries();
  for (std::size_t i = 0; i < countries.size(); ++i) {
    const int column = static_cast<int>(i) % kFlagColumns, row = static_cast<int>(i) / kFlagColumns;
    // Each flag is named by its country: the pick reads the name.
    eng::Object& flag = scene.create(std::string(countries[i]), &card);
    // Rows are filled from the left, and half the row's width is taken off to centre it. Flag 0
    // lands at (-462, 60), and flag 9, in column 1 of row 1, at (-330, -90).
    flag.setLocalPosition(
        {(float(column) - (kFlagColumns - 1) * 0.5f) * kFlagStep, 60 - float(row) * 150, 0});
    flag.add<eng::Sprite>(tk::flagSprite(countries[i])).size = kFlagButton;
    auto& button = flag.add<eng::Button>();
    button.size = kFlagButton;
    button.pressScale = 0.92f;
    withClick(button, m).addClick(
        "pickCountry",
        [&m, ref = flag.ref()] {
          // The click keeps a ref instead of the object itself, so a flag that no longer exists is
          // not passed on.
          if (eng::Object* f = ref.get()) m.pickCountry(f);
        },
        std::string(countries[i]));
    kit::label(scene, &flag, "Code", std::string(countries[i]), {0, -60}, 24, {110, 34});
  }
  withClick(closeButton(scene, card, kPickerCard), m).addClick("chooseCountryClose", [&m] {
    m.chooseCountryClose();
  });
}

}  // namespace

// Adds the common click action first and returns the same button, so that callers can chain their
// own action after it. `m` is captured by reference and has to outlive the button.
eng::Button& withClick(eng::Button& button, game::MenuController& m) {
  button.addClick("ButtonClickPlay", [&m] { m.ButtonClickPlay(); });
  return button;
}

void buildTournamentPanels(eng::Scene& scene, eng::Object& ui, game::MenuController& m) {
  // The tournament component is expected on the same object as the menu controller. Without it no
  // part of the tournament's interface is built, not even the button on the game list.
  auto* cups = m.object().get<game::TournamentMode>();
  if (!cups) return;
  buildModeControls(scene, m);
  buildCupsPanel(scene, ui, m, *cups);
  buildCountryPicker(scene, ui, m);
  buildFixturePanel(scene, ui, m, *cups);
}

}  // namespace scenes::menu
