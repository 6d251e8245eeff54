// The end panel: a dimmed screen with the outcome's banner and the winner's name, the way back to
// the menu, the rematch and the gold won; confetti over the view; the HUD texts that the end hides.
// Everything that the end slides in is parked out of sight until then.
#include <array>
#include <optional>

#include <fmt/format.h>

#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "match/ad_manager_rewarded_video.h"
#include "match/ad_manager_video.h"
#include "match/game_controller.h"
#include "ragdoll/rokav_controller.h"
#include "ragdoll/rokav_rig.h"
#include "scenes/kit/brief_note.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/match/match_kit.h"

namespace scenes::match {
namespace {

// Parked places: above the top, below the bottom.
constexpr float kParkedHigh = 600, kParkedLow = -600;

constexpr glm::vec2 kBannerSize{820, 200};
constexpr float kNameFont = 66, kWordFont = 40, kDrawFont = 80;
// On the ribbon's band, which stands a little above the banner's middle.
constexpr glm::vec2 kWordAt{0, -36}, kDrawAt{0, 12};
constexpr glm::vec2 kButtonSize{360, 92};
constexpr glm::vec2 kGoldOffset{-60, 0};      // the gold row sits left of its place, clear of the x3 offer
constexpr glm::vec2 kNoVideoNoteAt{0, -310};  // under the end panel's gold and the offers' cards

/// Keeps a label on one of the controller's end words, read when the match starts (after the
/// controller has chosen them by the device language).
class EndWordLabel : public eng::Cloneable<EndWordLabel> {
 public:
  bool draw = false;  // the draw word, else the win word
  void start() override {
    game::GameController* match = game::gameControllerOf(scene());
    auto* label = object().get<eng::Label>();
    if (match && label) label->setText(draw ? match->end._Draw : match->end._Wins);
  }
};

/// Keeps a player's camera reference over its pelvis at standing height, so that the end's camera
/// turn lands on the winner wherever the winner stands.
class FollowPlayer : public eng::Cloneable<FollowPlayer> {
 public:
  eng::Ref<eng::Object> pelvis;
  float height = 0;
  void update() override {
    if (const eng::Object* p = pelvis.get()) object().setPosition({p->position().x, height, p->position().z});
  }
};

/// The name in white over a soft dark copy of itself; both labels are written at the end.
void nameLabels(eng::Scene& scene, eng::Object& banner, game::Slot slot) {
  const std::string colour(game::colourWord(slot));
  eng::Label& shadow =
      kit::label(scene, &banner, colour + "WinsTextShad_", "", {5, 12}, kNameFont, {600, 90});
  shadow.markup = false;
  shadow.outline = false;
  shadow.colour = palette::rgb(10, 8, 30, 0.45f);
  shadow.depth = 1;
  eng::Label& name = kit::label(scene, &banner, colour + "WinsText_", "", {0, 18}, kNameFont, {600, 90});
  name.markup = false;  // people type their names
  name.depth = 2;
}

void wordLabel(eng::Scene& scene, eng::Object& banner, bool draw, glm::vec2 at, float size) {
  eng::Label& word = kit::label(scene, &banner, "EndWord", "", at, size, {560, size * 1.4f});
  word.depth = 2;
  word.object().add<EndWordLabel>().draw = draw;
}

void buildBanner(eng::Scene& scene, eng::Object& panel, std::optional<game::Slot> winner) {
  const std::string name = winner ? fmt::format("{}Wins", game::colourWord(*winner)) : "DrawWins";
  eng::Object& banner = scene.create(name, &panel);
  banner.setLocalPosition({0, kParkedHigh, 0});
  auto& ribbon = banner.add<eng::Sprite>(theme::bannerSprite(winner));
  ribbon.size = kBannerSize;
  ribbon.sliced = true;
  for (float side : {-1.0f, 1.0f})
    kit::icon(scene, &banner, "Star", theme::Icon::Star, {side * 300, 12}, 84).depth = 2;
  if (winner) {
    nameLabels(scene, banner, *winner);
    wordLabel(scene, banner, false, kWordAt, kWordFont);
  } else {
    wordLabel(scene, banner, true, kDrawAt, kDrawFont);
  }
}

eng::Button& endButton(eng::Scene& scene, eng::Object& panel, const std::string& name, const std::string& key,
                       theme::Face face, theme::Icon icon) {
  return kit::button(scene, &panel, name, kit::TextKey{key}, {0, kParkedLow}, kButtonSize, face, icon);
}

/// The gold paid: a coin and "+25" on a dark pill, with the triple-gold offer beside them; the row
/// slides in on the plain road only, where gold is paid.
void buildGold(eng::Scene& scene, eng::Object& panel, game::GameController& match) {
  eng::Object& gold = scene.create("goldEndGame", &panel);
  gold.setLocalPosition({60, kParkedLow, 0});
  eng::Object& back = scene.create("GoldBack", &gold);
  back.setLocalPosition({kGoldOffset, 0});
  auto& pill = back.add<eng::Sprite>("pill");
  pill.size = {230, 80};
  pill.colour = palette::rgb(20, 16, 50, 0.55f);
  kit::icon(scene, &gold, "goldEndGame2", theme::Icon::Coin, kGoldOffset + glm::vec2(-62, 0), 64);
  eng::Label& amount =
      kit::label(scene, &gold, "golTextEndGame", "+25", kGoldOffset + glm::vec2(30, 0), 52, {130, 70});
  amount.colour = palette::kGold;
  eng::Button& triple = kit::button(scene, &gold, "_3xButton", "x3", {200, 0}, {150, 80}, theme::Face::Go,
                                    theme::Icon::VideoCamera);
  const eng::Ref<game::GameController> controller = match.object().getRef<game::GameController>();
  triple.addClick("areYouSureWatchVideoOpen_3x", [controller] {
    if (game::GameController* m = controller.get()) m->areYouSureWatchVideoOpen_3x();
  });
  if (auto* ads = match.object().get<game::AdManager_RewardedVideo>()) ads->_3xButton = triple.object().ref();
}

/// Confetti cannons just inside the view's lower corners and along its top, one colour each, lit
/// one after another by the end.
void buildSparkles(eng::Scene& scene, MatchParts& parts) {
  if (!parts.camera) return;
  struct Cannon {
    glm::vec3 at;
    float roll;  // degrees: which way it shoots
    glm::vec4 colour;
  };
  const std::array<Cannon, 6> kCannons{{
      {{-7.5f, -4, 13}, -28, palette::player(game::Slot::Blue).light},
      {{7.5f, -4, 13}, 28, palette::player(game::Slot::Red).light},
      {{-3.5f, -4.5f, 13}, -12, palette::kGold},
      {{3.5f, -4.5f, 13}, 12, palette::player(game::Slot::Green).light},
      {{-6, 0, 13}, -40, palette::player(game::Slot::Yellow).base},
      {{6, 0, 13}, 40, palette::kFlowerPink},
  }};
  for (std::size_t i = 0; i < kCannons.size(); ++i) {
    const Cannon& c = kCannons[i];
    eng::Object& cannon = scene.create(fmt::format("EndSparkle_{}", i + 1), parts.camera);
    cannon.setLocalPosition(c.at);
    cannon.setLocalEuler({0, 0, c.roll});
    auto& confetti = cannon.add<eng::ParticleEmitter>();
    confetti.startColour = c.colour;
    confetti.endColour = glm::vec4(glm::vec3(c.colour), 0);
    confetti.startSize = 0.28f;
    confetti.endSize = 0.16f;
    confetti.speed = {7, 13};
    confetti.lifetime = {1.6f, 2.6f};
    confetti.spread = 22;
    confetti.gravity = 0.28f;
    confetti.burst = 45;
    confetti.rate = 70;
    confetti.duration = 0.5f;
    cannon.setActive(false);
    parts.match->end.thisMap_EndSparkles.push_back(cannon.ref());
  }
}

/// The end turns the camera to a winner's reference: Blue's is the camera's own anchor, and the
/// others follow their players.
void followPlayersWithTheirReferences(eng::Scene& scene, MatchParts& parts) {
  for (game::Slot slot : {game::Slot::Red, game::Slot::Green, game::Slot::Yellow}) {
    eng::Object* ref = scene.find(fmt::format("{}Player_Pos_Ref", game::lowerWord(slot)));
    game::RokavController* player = parts.players[game::index(slot)];
    if (!ref || !player) continue;
    auto& follow = ref->add<FollowPlayer>();
    follow.pelvis = player->Rokav_Parts[game::Root];
    follow.height = ref->position().y;
  }
}

}  // namespace

void buildEndPanel(eng::Scene& scene, MatchParts& parts) {
  game::GameController& match = *parts.match;
  eng::Object& ui = *parts.ui;
  // The interstitial that the end may show.
  match.object().add<game::AdManager_Video>();
  // The videos that pay: more rematches, and the triple gold of this panel.
  auto& videos = match.object().add<game::AdManager_RewardedVideo>();
  const eng::Ref<kit::BriefNote> note =
      kit::briefNote(scene, ui, "noVideoNote", "rewards.noVideo", kNoVideoNoteAt)
          .object()
          .getRef<kit::BriefNote>();
  videos.nothingToShow = [note] {
    if (kit::BriefNote* n = note.get()) n->flash();
  };

  // The name tags and taunts live under "HUDText", drawn beneath every panel; the end hides them.
  eng::Object& hudText = scene.create("HUDText", &ui);
  hudText.setSiblingIndex(0);
  match.hud.canvas = hudText.ref();

  // Active from the start but see-through, so that it takes no touches until the end fades it in.
  eng::Object& panelObject = scene.create("EndGamePanel", &ui);
  auto& panel = panelObject.add<eng::Panel>();
  panel.size = {4000, 4000};
  panel.alpha = 0;
  match.end.endgamePanel = panelObject.ref();
  eng::Object& dim = scene.create("Dim", &panelObject);
  auto& shade = dim.add<eng::Sprite>("white");
  shade.size = {4000, 4000};
  shade.colour = palette::rgb(14, 10, 40, 0.42f);
  shade.depth = -10;

  for (game::Slot slot : game::kSlots) buildBanner(scene, panelObject, slot);
  buildBanner(scene, panelObject, std::nullopt);

  const eng::Ref<game::GameController> controller = match.object().getRef<game::GameController>();
  endButton(scene, panelObject, "menuButtonEndGame", "end.menu", theme::Face::Secondary, theme::Icon::Back)
      .addClick("ReturnMenuFunction", [controller] {
        if (game::GameController* m = controller.get()) m->ReturnMenuFunction();
      });
  endButton(scene, panelObject, "rematchButtonEndGame", "end.rematch", theme::Face::Go, theme::Icon::Play)
      .addClick("RestartRound", [controller] {
        if (game::GameController* m = controller.get()) m->RestartRound();
      });
  buildGold(scene, panelObject, match);

  // The championship's series table and podium; its road places it.
  buildSeriesTable(scene, parts, panelObject);

  buildSparkles(scene, parts);
  followPlayersWithTheirReferences(scene, parts);
}

}  // namespace scenes::match
