// The small reactions over the match: name tags and taunts that float above the players, the
// per-colour fail markers, the start markers of a round, the camera shakes and the bot-game click.
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "common/keys.h"
#include "engine/audio/audio.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/floating_text.h"
#include "engine/ui/sprite.h"
#include "engine/ui/texts.h"
#include "games/carry/steal_controller.h"
#include "match/game_controller.h"
#include "match/hud_tables.h"
#include "match/widget_tweens.h"

namespace game {
namespace {

constexpr float kNameTagStay = 10000;  // the whole match
constexpr float kTauntStay = 1;
constexpr float kFloatingTextWidth = 420;  // canvas units: a tag of twenty letters, a taunt
constexpr float kFailFade = 0.75f, kFailRestore = 0.05f;
constexpr float kClickGap = 0.1f, kClickVolume = 0.4f;

struct Shake {
  float duration, strength;
  int vibrato;
};
constexpr Shake kDeathShake{1.35f, 1, 12};
constexpr Shake kShortShake{0.2f, 0.5f, 6};

/// The anchor of a slot's floating texts: "HudText" under the slot's Steal object, wherever that
/// rides (the push race's is on the car), else under the rig's root bone.
eng::Object* hudAnchor(const RokavController* player, const StealController* steal, Slot slot) {
  if (steal)
    if (eng::Object* anchor = steal->object().findChild("HudText")) return anchor;
  if (!player) return nullptr;
  const std::string path = fmt::format("Onesie/Armature/Rokav_Root/Steal_{}/HudText", index(slot) + 1);
  return player->object().findChild(path);
}

/// The marker's widget of one kind (a sprite or a label) shown or hidden, faded toward `alpha`.
template <class W>
void setMarker(eng::Scene& scene, const eng::Ref<eng::Object>& marker, bool shown, float alpha, float time) {
  eng::Object* o = marker.get();
  W* widget = o ? o->get<W>() : nullptr;
  if (!widget) return;
  widget->setEnabled(shown);
  fadeWidget(scene, *widget, alpha, time);
}

}  // namespace

void GameController::createHudTexts(const std::string& name_1, const std::string& name_2,
                                    const std::string& name_3, const std::string& name_4) {
  spdlog::debug("Trying create hud texts {} - {} - {} - {}", name_1, name_2, name_3, name_4);
  const std::array<const std::string*, 4> names{&name_1, &name_2, &name_3, &name_4};
  const int tagged =
      match::nameTaggedSlots(scene().services().store->get(keys::gameType), handOver.playerCount);
  for (int i = 0; i < tagged; ++i) {
    const Slot slot = kSlots[i];
    const glm::vec3 colour = glm::mix(screenColour(slot), glm::vec3(1), hudLook.nameLift);
    addFloatingText(slot, *names[i], glm::vec4(colour, 1), kNameTagStay, 0);
  }
}

void GameController::createHudTextsHumiliate(std::string_view Winner, const std::string& humiliateText) {
  const std::optional<Slot> slot = slotOf(Winner);
  const int shown = match::tauntSlots(scene().services().store->get(keys::gameType), handOver.playerCount);
  if (!slot || index(*slot) >= shown) return;
  addFloatingText(*slot, humiliateText, glm::vec4(1), kTauntStay, hudLook.tauntRise);
}

void GameController::createHudTextsHumiliateStunned(std::string_view Winner,
                                                    const std::string& humiliateText) {
  if (const std::optional<Slot> slot = slotOf(Winner))
    addFloatingText(*slot, humiliateText, hudLook.grey, kTauntStay, hudLook.tauntRise);
}

void GameController::addFloatingText(Slot slot, const std::string& text, glm::vec4 colour, float stay,
                                     float rise) {
  eng::Object* anchor = hudAnchor(players[index(slot)].get(), steal.Steal_C[index(slot)].get(), slot);
  if (!anchor) return;
  // Below the canvas's own widgets; among the texts Blue's (always a person's) on top, then the
  // colour order, and a taunt over every name tag.
  const int depth = rise > 0 ? 0 : -1 - index(slot);
  // A second text over the same player (a taunt over a name tag) stands above the first.
  const glm::vec3 offset = hudLook.aboveAnchor + glm::vec3(0, rise > 0 ? 0.6f : 0, 0);
  floatText(fmt::format("HudText_{}", colourWord(slot)), *anchor, text, colour, stay, rise, offset).depth =
      depth;
}

eng::FloatingText& GameController::floatText(std::string name, eng::Object& anchor, const std::string& text,
                                             glm::vec4 colour, float stay, float rise, glm::vec3 offset) {
  eng::Scene& sc = scene();
  eng::Object& o = sc.create(std::move(name), hud.canvas.get());
  auto& label = o.add<eng::FloatingText>();
  label.markup = false;  // people type their names
  label.setText(text);
  label.fontSize = hudLook.fontSize;
  label.size = {kFloatingTextWidth, 0};  // a long typed name is cut, never wider than this
  label.colour = colour;
  label.follow = anchor.ref();
  // The texts keep clear of one another and of the HUD's bands, however the players crowd.
  label.clearGroup = 1;
  label.clearBands = hudLook.clearBands;
  label.worldOffset = offset;
  if (rise > 0)
    if (eng::Tweens* tweens = sc.services().tweens) {
      eng::Ref<eng::FloatingText> ref = o.getRef<eng::FloatingText>();
      const float from = label.worldOffset.y;
      tweens->run(o.ref(), stay + hudLook.fadeTime, [ref, from, rise](float t) {
        if (ref) ref->worldOffset.y = from + rise * t;
      });
    }
  startSequence(floatingTextLife(o.ref(), stay));
  return label;
}

/// A floating text stays, then fades and goes, all in game time like its stay.
eng::Sequence GameController::floatingTextLife(eng::Ref<eng::Object> text, float stay) {
  co_await eng::seconds(stay);
  eng::Object* o = text.get();
  if (!o) co_return;
  if (auto* label = o->get<eng::FloatingText>())
    fadeWidget(scene(), *label, 0, hudLook.fadeTime, eng::TimeBase::Game);
  scene().destroy(*o, hudLook.fadeTime);
}

void GameController::stunnedHudInfo() {
  hud.stunnedText = "Stunned";
  const eng::Texts* texts = scene().services().texts;
  if (const match::MarkerWords* w = match::markerWords(texts ? texts->language() : ""))
    hud.stunnedText = std::string(w->stunned);
  for (int i = 4; i < 8; ++i)
    if (eng::Object* o = hud.failIndicators[i].get())
      if (auto* label = o->get<eng::Label>()) label->setText(hud.stunnedText);
}

void GameController::deadHudInfo() {
  hud.deadText = "Dead";
  const eng::Texts* texts = scene().services().texts;
  if (const match::MarkerWords* w = match::markerWords(texts ? texts->language() : ""))
    hud.deadText = std::string(w->dead);
  for (int i = 4; i < 8; ++i)
    if (eng::Object* o = hud.failIndicators[i].get())
      if (auto* label = o->get<eng::Label>()) label->setText(hud.deadText);
}

void GameController::failIndicatorPlayer(std::string_view playerColor) {
  const std::optional<Slot> slot = slotOf(playerColor);
  if (!slot) return;
  const int i = index(*slot);
  setMarker<eng::Sprite>(scene(), hud.failIndicators[i], true, 0, kFailFade);
  setMarker<eng::Label>(scene(), hud.failIndicators[i + 4], true, 0, kFailFade);
}

void GameController::resetFailIndicatorPlayer(std::string_view playerColor) {
  const std::optional<Slot> slot = slotOf(playerColor);
  if (!slot) return;
  const int i = index(*slot);
  setMarker<eng::Sprite>(scene(), hud.failIndicators[i], false, 1, kFailRestore);
  setMarker<eng::Label>(scene(), hud.failIndicators[i + 4], false, 1, kFailRestore);
}

void GameController::startIndicatorPlayer() {
  const int people = handOver.playerCount;
  const int used = people == 2 ? 2 : people == 3 ? 3 : people == 1 || people == 4 ? 4 : 0;
  eng::Scene& sc = scene();
  for (int i = 0; i < used; ++i) {
    const eng::Object* pattern = hud.startIndicators[i].get();
    if (!pattern) continue;
    sc.instantiate(*pattern, pattern->position(), pattern->rotation()).setActive(true);
  }
}

void GameController::shakeMainCam(float duration, float strength, int vibrato) {
  eng::Object* cam = hud.MainCam.get();
  if (eng::Tweens* tweens = scene().services().tweens; cam && tweens)
    tweens->shake(*cam, strength, duration, vibrato);
}

void GameController::ShakeCam() {
  shakeMainCam(kDeathShake.duration, kDeathShake.strength, kDeathShake.vibrato);
}

void GameController::ShakeCamDirek() {
  shakeMainCam(kShortShake.duration, kShortShake.strength, kShortShake.vibrato);
}

void GameController::playGameClick() {
  eng::Scene& sc = scene();
  const double now = sc.clock().gameTime;
  if (sc.services().store->get(keys::effectToggleStatus) != 0 || now - hud.lastPlayerClick < kClickGap ||
      !flags.isAI)
    return;
  if (eng::Audio* audio = sc.services().audio)
    if (eng::ClipPtr c = audio->clip(hud.gameClickSound)) audio->playOneShot(c, kClickVolume);
  hud.lastPlayerClick = static_cast<float>(now);
}

void GameController::playGameClick2(std::string_view) {}

}  // namespace game
