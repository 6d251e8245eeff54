// The tournament's fixture: a bracket of four flags under a cup, the winner's and the runner-up's
// prizes, the start buttons of the two matches, the claim with its prize and the notes that say
// how the cup went, and a little runner along the foot of the card.
#include <array>
#include <string>

#include <fmt/format.h>

#include "app/menu_controller.h"
#include "common/slots.h"
#include "common/tournament.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui.h"
#include "match/tournament_mode.h"
#include "scenes/kit/bracket.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/menu/menu_scene.h"

namespace scenes::menu {
namespace {

// Children of the card are placed from its centre, so the usable area runs to 560 left and right
// and 330 up and down. The offsets below are all measured against those edges, so a change of size
// means checking them again.
constexpr glm::vec2 kCard{1120, 660};
// The bracket's flags fly within their parents up to the controller's heights (1 at the start,
// 36 the semi-final, 60 the final, 80 the cup).
constexpr kit::BracketShape kBracket{.championY = 80, .lift = 24};  // room for the buttons below
// All three action buttons share this one spot, so no two of them should be active together. With
// a height of 92 the lower edge lies at -268 - 46 = -314, still 16 above the card's foot.
constexpr glm::vec2 kButton{330, 92}, kButtonAt{0, -268};
// The notes share one place too. At 520 wide a note reaches 260 either side of the centre, while
// the prize plaques, 250 wide at 400, begin at 275: 15 units of clearance at the same height.
constexpr glm::vec2 kNoteAt{0, 196}, kNote{520, 50};
constexpr float kRunnerTrackX = 0, kRunnerTrackY = -286;
constexpr float kRunnerStartX = -430.4f;
constexpr float kStride = 0.12f;  // real seconds per running frame
const glm::vec4 kCreamText{1, 0.95f, 0.75f, 1};

// This name ties the registered pictures to the sprites that show them. Only frames 0 and 1 are
// registered.
std::string runnerFrame(int frame) { return fmt::format("fixture_runner_{}", frame); }

/// A little person in the first player's jersey, running: frame 0 with the legs apart, 1 together.
void paintRunner(eng::Canvas2D& c, int frame) {
  const glm::vec4 jersey = glm::vec4(game::screenColour(game::Slot::Blue), 1);
  const glm::vec4 skin = palette::kSkinTones[0];
  // Each limb is the same line stroked twice, 9 wide and then 5 wide on top, which leaves a rim of
  // 2 units on either side. The dark stroke has to come first or it would cover the colour.
  auto limb = [&](glm::vec2 a, glm::vec2 b, glm::vec4 colour) {
    c.moveTo(a);
    c.lineTo(b);
    c.stroke(palette::kOutline, 9);
    c.moveTo(a);
    c.lineTo(b);
    c.stroke(colour, 5);
  };
  const bool apart = frame == 0;
  // The order of painting is the depth: legs and arms first, then the body over their inner ends,
  // then the head over the body's top edge.
  limb({24, 40}, apart ? glm::vec2{12, 58} : glm::vec2{22, 60}, palette::kOutline);
  limb({24, 40}, apart ? glm::vec2{38, 56} : glm::vec2{28, 60}, palette::kOutline);
  limb({26, 24}, apart ? glm::vec2{40, 32} : glm::vec2{34, 36}, skin);
  limb({24, 24}, apart ? glm::vec2{10, 30} : glm::vec2{18, 36}, skin);
  c.roundedRect({15, 18, 20, 26}, 8);
  c.fill(jersey);
  c.stroke(palette::kOutline, 2.5f);
  c.circle({27, 11}, 9);
  c.fill(skin);
  c.stroke(palette::kOutline, 2.5f);
}

/// Swaps the runner's two frames while it shows.
class RunnerStride : public eng::Cloneable<RunnerStride> {
 public:
  void update() override {
    // Unscaled time keeps the legs moving even when the game's clock is slowed or stopped.
    clock_ += scene().clock().unscaledDeltaTime();
    if (clock_ < kStride) return;
    // The overshoot is dropped, not carried over, so a long frame causes one swap at most. With
    // frames of 0.05 s the swap comes at 0.15 s, not at 0.12 s.
    clock_ = 0;
    frame_ = 1 - frame_;
    if (auto* sprite = object().get<eng::Sprite>()) sprite->spriteName = runnerFrame(frame_);
  }

 private:
  float clock_ = 0;
  int frame_ = 0;
};

/// A prize plaque: its title over a coin and the amount.
eng::Label& plaque(eng::Scene& scene, eng::Object& card, const std::string& name, const std::string& key,
                   glm::vec2 at) {
  // The caller gets the amount's label, not the plaque, because the figure is left empty here and
  // is filled in through the reference kept from it.
  eng::Panel& p = kit::panel(scene, &card, name, at, {250, 110}, theme::kPanelCream);
  eng::Label& title = kit::label(scene, &p.object(), "Title", kit::TextKey{key}, {0, 24}, 26, {230, 36});
  title.colour = palette::kTextDark;
  title.outline = false;
  kit::icon(scene, &p.object(), "Coin", theme::Icon::Coin, {-50, -20}, 40);
  eng::Label& amount = kit::label(scene, &p.object(), "Amount", "", {20, -20}, 32, {120, 44});
  amount.colour = palette::kGoldDark;
  amount.outline = false;
  return amount;
}

/// A note on the result, hidden until the fixture shows it; with `amount` it also names the prize.
eng::Object& note(eng::Scene& scene, eng::Object& card, const std::string& name, const std::string& key,
                  eng::Ref<eng::Label>* amount) {
  eng::Object& n = scene.create(name, &card);
  n.setLocalPosition({kNoteAt, 0});
  auto& look = n.add<eng::Sprite>(theme::buttonSprite(theme::Face::Secondary));
  look.size = kNote;
  look.sliced = true;
  // With a prize the text gives up its right side: its width becomes 520 - 40 - 140 = 340, centred
  // on -70, so it ends at 100. The coin spans 122 to 158 and the amount 161 to 251, inside the
  // note's edge at 260. Without one the text is 480 wide and centred.
  const float textShift = amount ? -70 : 0;
  kit::label(scene, &n, "Text", kit::TextKey{key}, {textShift, 3}, 28, {kNote.x - 40 + 2 * textShift, 44});
  if (amount) {
    kit::icon(scene, &n, "Coin", theme::Icon::Coin, {140, 3}, 36);
    eng::Label& value = kit::label(scene, &n, "Amount", "", {206, 3}, 30, {90, 44});
    value.colour = palette::lighter(palette::kGold, 0.3f);
    *amount = value.object().getRef<eng::Label>();
  }
  n.setActive(false);
  return n;
}

// The click handlers hold `m` and `cups` by reference, so both must outlive these buttons. The two
// match buttons call the menu controller, the claim calls the tournament itself.
void buildButtons(eng::Scene& scene, eng::Object& card, game::MenuController& m, game::TournamentMode& cups) {
  eng::Button& semi =
      kit::button(scene, &card, "fiksturStartbuttonMatch1", kit::TextKey{"tournament.semiFinal"}, kButtonAt,
                  kButton, theme::Face::Go, theme::Icon::Play);
  withClick(semi, m).addClick("startTournament2", [&m] { m.startTournament2(); });
  m.tournament.fiksturStartbuttonMatch1 = semi.object().ref();
  eng::Button& final = kit::button(scene, &card, "fiksturStartbuttonMatch2", kit::TextKey{"tournament.final"},
                                   kButtonAt, kButton, theme::Face::Go, theme::Icon::Play);
  withClick(final, m).addClick("startTournament3", [&m] { m.startTournament3(); });
  m.tournament.fiksturStartbuttonMatch2 = final.object().ref();
  // The claim shows the prize it pays, a bare number, beside its word.
  eng::Button& claim = kit::button(scene, &card, "getRewardButton", kit::TextKey{"tournament.claim"},
                                   kButtonAt, kButton, theme::Face::Primary, theme::Icon::Coin);
  claim.addClick("getRewardClaimTournament", [&cups] { cups.getRewardClaimTournament(); });
  m.tournament.getRewardButton = claim.object().ref();
  if (eng::Object* word = claim.object().findChild("Label")) {
    // Moving the centred word 50 left and narrowing it by 100 keeps its left edge in place and
    // frees 100 units on the right, where the prize goes.
    word->setLocalPosition(word->localPosition() - glm::vec3(50, 0, 0));
    word->get<eng::Label>()->size.x -= 100;
  }
  eng::Label& prize = kit::label(scene, &claim.object(), "getRewardText", "0", {110, 6}, 34, {100, 44});
  m.tournament.getRewardText = prize.object().getRef<eng::Label>();
  for (eng::Button* b : {&semi, &final, &claim}) b->object().setActive(false);
}

}  // namespace

void registerFixtureSprites(eng::Ui& ui) {
  // A name that already has a sprite is skipped, so calling this again is harmless. The painter
  // copies `frame`, since the loop variable is gone by the time it may run.
  for (int frame = 0; frame < 2; ++frame)
    if (!ui.sprite(runnerFrame(frame)))
      ui.registerSprite(runnerFrame(frame),
                        {.size = {50, 64}, .paint = [frame](eng::Canvas2D& c) { paintRunner(c, frame); }});
}

void buildFixturePanel(eng::Scene& scene, eng::Object& ui, game::MenuController& m,
                       game::TournamentMode& cups) {
  // The builder returns the card, but its parent is the panel as a whole, so the parent is what
  // the controller keeps.
  eng::Object& card = hiddenPanel(scene, ui, "fixturPanel", kCard);
  m.tournament.fixturPanel = card.parent()->ref();
  kit::label(scene, &card, "Title", kit::TextKey{"tournament.fixture"}, {0, 292}, 42, {700, 60});
  eng::Label& game = kit::label(scene, &card, "gameType_TournamentLabel", "", {0, 250}, 28, {600, 42});
  game.colour = kCreamText;
  m.tournament.tounamentChampLabel =
      plaque(scene, card, "ChampionPrize", "tournament.winner", {-400, 200}).object().getRef<eng::Label>();
  m.tournament.tounamentRunnerupLabel =
      plaque(scene, card, "RunnerUpPrize", "tournament.runnerUp", {400, 200}).object().getRef<eng::Label>();
  m.tournament.cflag_rows = kit::buildBracket(scene, card, kBracket).flags;

  auto& t = m.tournament;
  // A win in the semi-final pays nothing yet, so this note passes no amount; the other three each
  // hand back a label for their prize.
  t.startSecondMatchAfterFirstWininTournament =
      note(scene, card, "startSecondMatchAfterFirstWininTournament", "tournament.wonSemi", nullptr).ref();
  t.getRewardAfterFirstLoseinTournament =
      note(scene, card, "getRewardAfterFirstLoseinTournament", "tournament.lostSemi",
           &t.getRewardText_afterEndTournamentFirstLoss)
          .ref();
  t.getRewardAfterSecondWininTournament = note(scene, card, "getRewardAfterSecondWininTournament",
                                               "tournament.wonFinal", &t.getRewardText_afterEndTournament)
                                              .ref();
  t.getRewardAfterSecondLoseinTournament =
      note(scene, card, "getRewardAfterSecondLoseinTournament", "tournament.lostFinal",
           &t.getRewardText_afterEndTournamentSecLoss)
          .ref();
  buildButtons(scene, card, m, cups);

  eng::Object& track = scene.create("RunnerTrack", &card);
  track.setLocalPosition({kRunnerTrackX, kRunnerTrackY, 0});
  // The position is local to the track, so the runner can be moved along x alone. RunnerStride
  // changes only the picture; whatever moves the runner does so through the reference stored
  // below.
  eng::Object& runner = scene.create("menuRunRunnerObj", &track);
  runner.setLocalPosition({kRunnerStartX, 0, 0});
  runner.setLocalScale({-1, 1, 1});  // it sets off to the left
  // This matches the frame RunnerStride starts from, so its first swap really changes the picture.
  runner.add<eng::Sprite>(runnerFrame(0)).size = {40, 52};
  runner.add<RunnerStride>();
  t.menuRunRunnerObj = runner.ref();

  // The centre lands at (516, 286); with a size of 80 the button stops 4 units short of the card's
  // top and right edges.
  withClick(kit::iconButton(scene, &card, "Close", theme::Icon::Close, kCard * 0.5f - glm::vec2(44), 80), m)
      .addClick("FixturClose", [&m] { m.FixturClose(); });
}

}  // namespace scenes::menu
