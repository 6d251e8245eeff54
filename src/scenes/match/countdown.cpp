// The countdown's pictures, the timer and the fail markers along the top.
#include <array>
#include <utility>

#include <fmt/format.h>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "match/game_controller.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/match/match_kit.h"

namespace scenes::match {
namespace {

constexpr float kDigitFont = 220;
constexpr float kBadgeSize = 320;  // the disc under a digit, a little wider than the digit is tall
constexpr float kFailMarkerLeft = -420, kFailMarkerStep = 280, kFailMarkerY = 250;

}  // namespace

/// The countdown's pictures, the shadow behind them and the timer, on the canvas.
void buildCountdown(eng::Scene& scene, MatchParts& parts) {
  game::GameController& match = *parts.match;
  eng::Object& ui = *parts.ui;

  eng::Object& shadow = scene.create("StarterShadow", &ui);
  auto& dim = shadow.add<eng::Sprite>("white");
  dim.size = {4000, 4000};
  dim.colour = {0.05f, 0.04f, 0.1f, 0.35f};
  shadow.setActive(false);
  match.countdown.StarterShadow = shadow.ref();

  const std::array<std::pair<const char*, const char*>, 4> kPictures{
      {{"StarterTimer", "3"}, {"StarterTimer_", "2"}, {"StarterTimer__", "1"}, {"StarterTimerGO", "GO!"}}};
  std::array<eng::Ref<eng::Object>, 4> refs;
  for (std::size_t i = 0; i < kPictures.size(); ++i) {
    eng::Label& digit =
        kit::label(scene, &ui, kPictures[i].first, kPictures[i].second, {0, 40}, kDigitFont, {700, 260});
    if (i == 3) digit.setKey("match.go");  // the digits are the same in every language
    digit.alpha = 0;
    digit.colour = i == 3 ? glm::vec4(1, 0.85f, 0.2f, 1) : glm::vec4(1);
    digit.object().setLocalScale(glm::vec3(0));
    if (i < 3) {
      // Each digit sits on a disc of its own, so that it reads the same over grass, snow or night.
      eng::Object& disc = scene.create("Badge", &digit.object());
      auto& look = disc.add<eng::Sprite>(theme::kRoundButton);
      look.size = glm::vec2(kBadgeSize);
      look.behindParent = true;
    }
    refs[i] = digit.object().ref();
  }
  match.countdown.StarterTimer = refs[0];
  match.countdown.StarterTimer_ = refs[1];
  match.countdown.StarterTimer__ = refs[2];
  match.countdown.StarterTimerGO = refs[3];

  eng::Label& timer = kit::label(scene, &ui, "gameTimer", "", {0, 0}, 44, {180, 64});
  timer.anchor = eng::Anchor::Top;
  timer.object().setLocalPosition({0, -50, 0});
  eng::Object& back = scene.create("Sprite", &timer.object());
  auto& pill = back.add<eng::Sprite>("pill");
  pill.size = {190, 70};
  pill.colour = {0.1f, 0.08f, 0.18f, 0.35f};
  pill.depth = -1;
  pill.behindParent = true;  // under the digits
  pill.setEnabled(false);    // shown at GO
}

/// A pill per colour along the top, in the colour, that reads the dead word when its player is out.
/// Both parts start disabled at alpha 1, as the controller expects.
void buildFailMarkers(eng::Scene& scene, MatchParts& parts) {
  game::GameController& match = *parts.match;
  for (game::Slot slot : game::kSlots) {
    const int i = game::index(slot);
    const glm::vec2 at{kFailMarkerLeft + kFailMarkerStep * float(i), kFailMarkerY};
    eng::Object& pill = scene.create(fmt::format("FailMarker_{}", game::colourWord(slot)), parts.ui);
    pill.setLocalPosition({at, 0});
    auto& look = pill.add<eng::Sprite>("pill");
    look.size = {150, 46};
    look.colour = glm::vec4(game::screenColour(slot), 0.9f);
    look.setEnabled(false);
    eng::Label& word = kit::label(scene, parts.ui, fmt::format("FailLabel_{}", game::colourWord(slot)), "",
                                  at, 28, {140, 40});
    word.setEnabled(false);
    match.hud.failIndicators[i] = pill.ref();
    match.hud.failIndicators[i + 4] = word.object().ref();
  }
}

}  // namespace scenes::match
