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
#include "scenes/kit/palette.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/menu/menu_scene.h"

namespace scenes::menu {
namespace {

constexpr glm::vec2 kCard{1120, 660};
// The bracket is laid out in small units, three canvas units each: the flags' parents sit at these
// x and at kSlotY, and each flag flies within its parent (the controller's heights: 1 at the
// start, 36 the semi-final, 60 the final, 80 the cup).
constexpr float kBracketScale = 3;
constexpr float kBracketLift = 24;  // canvas units: room for the buttons below
constexpr std::array<float, 4> kSlotX{-127, -70, 70, 128};
constexpr float kSlotY = -70;
constexpr float kStartY = 1, kSemiY = 36, kFinalY = 60, kCupY = 80;
constexpr float kLeftFinalist = -99, kRightFinalist = 99;
constexpr glm::vec2 kFlag{40, 26.7f};
constexpr float kLine = 1.4f;
constexpr glm::vec2 kButton{330, 92}, kButtonAt{0, -268};
constexpr glm::vec2 kNoteAt{0, 196}, kNote{520, 50};
constexpr float kRunnerTrackX = 0, kRunnerTrackY = -286;
constexpr float kRunnerStartX = -430.4f;
constexpr float kStride = 0.12f;  // real seconds per running frame
const glm::vec4 kCreamText{1, 0.95f, 0.75f, 1};
const glm::vec4 kBracketLine{1, 1, 1, 0.55f};

std::string runnerFrame(int frame) { return fmt::format("fixture_runner_{}", frame); }

/// A little person in the first player's jersey, running: frame 0 with the legs apart, 1 together.
void paintRunner(eng::Canvas2D& c, int frame) {
  const glm::vec4 jersey = glm::vec4(game::screenColour(game::Slot::Blue), 1);
  const glm::vec4 skin = palette::kSkinTones[0];
  auto limb = [&](glm::vec2 a, glm::vec2 b, glm::vec4 colour) {
    c.moveTo(a);
    c.lineTo(b);
    c.stroke(palette::kOutline, 9);
    c.moveTo(a);
    c.lineTo(b);
    c.stroke(colour, 5);
  };
  const bool apart = frame == 0;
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
    clock_ += scene().clock().unscaledDeltaTime();
    if (clock_ < kStride) return;
    clock_ = 0;
    frame_ = 1 - frame_;
    if (auto* sprite = object().get<eng::Sprite>()) sprite->spriteName = runnerFrame(frame_);
  }

 private:
  float clock_ = 0;
  int frame_ = 0;
};

/// A straight piece of the bracket, in bracket units.
void bracketLine(eng::Scene& scene, eng::Object& bracket, glm::vec2 from, glm::vec2 to) {
  eng::Object& piece = scene.create("Line", &bracket);
  piece.setLocalPosition({(from + to) * 0.5f, 0});
  auto& look = piece.add<eng::Sprite>(theme::kBackdrop);
  look.size = glm::abs(to - from) + glm::vec2(kLine);
  look.colour = kBracketLine;
  look.depth = -1;
}

void buildBracket(eng::Scene& scene, eng::Object& card, game::MenuController& m) {
  eng::Object& bracket = scene.create("Bracket", &card);
  bracket.setLocalPosition({0, kBracketLift, 0});
  bracket.setLocalScale(glm::vec3(kBracketScale));
  auto height = [](float y) { return kSlotY + y; };
  // The two semi-finals, the final and the way up to the cup.
  for (float x : kSlotX) bracketLine(scene, bracket, {x, height(kStartY)}, {x, height(kSemiY)});
  bracketLine(scene, bracket, {kSlotX[0], height(kSemiY)}, {kSlotX[1], height(kSemiY)});
  bracketLine(scene, bracket, {kSlotX[2], height(kSemiY)}, {kSlotX[3], height(kSemiY)});
  for (float x : {kLeftFinalist, kRightFinalist})
    bracketLine(scene, bracket, {x, height(kSemiY)}, {x, height(kFinalY)});
  bracketLine(scene, bracket, {kLeftFinalist, height(kFinalY)}, {kRightFinalist, height(kFinalY)});
  bracketLine(scene, bracket, {0, height(kFinalY)}, {0, height(kCupY)});

  eng::Object& cup = scene.create("Trophy", &bracket);
  cup.setLocalPosition({0, height(kCupY) + 28, 0});
  kit::icon(scene, &cup, "Icon", theme::Icon::Trophy, {0, 0}, 26).colour = palette::kGold;

  for (std::size_t i = 0; i < kSlotX.size(); ++i) {
    eng::Object& slot = scene.create(fmt::format("FlagSlot{}", i), &bracket);
    slot.setLocalPosition({kSlotX[i], kSlotY, 0});
    // A dim pad marks where each country starts.
    eng::Object& pad = scene.create("Pad", &slot);
    pad.setLocalPosition({0, kStartY, 0});
    auto& padLook = pad.add<eng::Sprite>(theme::kBackdrop);
    padLook.size = kFlag + glm::vec2(4);
    padLook.colour = {0, 0, 0, 0.25f};
    padLook.depth = -1;
    eng::Object& flag = scene.create(fmt::format("cflag_row{}", i), &slot);
    flag.setLocalPosition({0, kStartY, 0});
    flag.add<eng::Sprite>(std::string(game::tournament::kUnknownFlag)).size = kFlag;
    m.tournament.cflag_rows[i] = flag.ref();
  }
  // "You" under the player's own start.
  eng::Label& you = kit::label(scene, &bracket, "You", kit::TextKey{"tournament.you"},
                               {kSlotX[0], kSlotY + kStartY - 22}, 9, {60, 12});
  you.colour = kCreamText;
}

/// A prize plaque: its title over a coin and the amount.
eng::Label& plaque(eng::Scene& scene, eng::Object& card, const std::string& name, const std::string& key,
                   glm::vec2 at) {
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
    word->setLocalPosition(word->localPosition() - glm::vec3(50, 0, 0));
    word->get<eng::Label>()->size.x -= 100;
  }
  eng::Label& prize = kit::label(scene, &claim.object(), "getRewardText", "0", {110, 6}, 34, {100, 44});
  m.tournament.getRewardText = prize.object().getRef<eng::Label>();
  for (eng::Button* b : {&semi, &final, &claim}) b->object().setActive(false);
}

}  // namespace

void registerFixtureSprites(eng::Ui& ui) {
  for (int frame = 0; frame < 2; ++frame)
    if (!ui.sprite(runnerFrame(frame)))
      ui.registerSprite(runnerFrame(frame),
                        {.size = {50, 64}, .paint = [frame](eng::Canvas2D& c) { paintRunner(c, frame); }});
}

void buildFixturePanel(eng::Scene& scene, eng::Object& ui, game::MenuController& m,
                       game::TournamentMode& cups) {
  eng::Object& card = hiddenPanel(scene, ui, "fixturPanel", kCard);
  m.tournament.fixturPanel = card.parent()->ref();
  kit::label(scene, &card, "Title", kit::TextKey{"tournament.fixture"}, {0, 292}, 42, {700, 60});
  eng::Label& game = kit::label(scene, &card, "gameType_TournamentLabel", "", {0, 250}, 28, {600, 42});
  game.colour = kCreamText;
  m.tournament.tounamentChampLabel =
      plaque(scene, card, "ChampionPrize", "tournament.winner", {-400, 200}).object().getRef<eng::Label>();
  m.tournament.tounamentRunnerupLabel =
      plaque(scene, card, "RunnerUpPrize", "tournament.runnerUp", {400, 200}).object().getRef<eng::Label>();
  buildBracket(scene, card, m);

  auto& t = m.tournament;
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
  eng::Object& runner = scene.create("menuRunRunnerObj", &track);
  runner.setLocalPosition({kRunnerStartX, 0, 0});
  runner.setLocalScale({-1, 1, 1});  // it sets off to the left
  runner.add<eng::Sprite>(runnerFrame(0)).size = {40, 52};
  runner.add<RunnerStride>();
  t.menuRunRunnerObj = runner.ref();

  withClick(kit::iconButton(scene, &card, "Close", theme::Icon::Close, kCard * 0.5f - glm::vec2(44), 80), m)
      .addClick("FixturClose", [&m] { m.FixturClose(); });
}

}  // namespace scenes::menu
