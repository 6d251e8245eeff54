// The cups' screen: the first start, dressing the models by their state, the pages, a touch that
// enlarges a cup, putting it back, and the claim.
#include "match/progress/achievements.h"

#include <fmt/format.h>

#include "common/menu_host.h"
#include "engine/physics/collider.h"
#include "engine/physics/pick.h"
#include "engine/platform/input.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/figure_view.h"
#include "engine/ui/label.h"
#include "engine/ui/texts.h"
#include "engine/ui/ui.h"
#include "match/progress/cup_motion.h"

namespace game {
namespace {

using cups::kCupCount;
using cups::kPageCount;
using cups::kPerPage;
namespace ck = cups::keys;

constexpr int kWelcomeCup = 2;  // given at the first start
// Index 30, the extra last entry of `textures`, which has one more element than there are cups.
constexpr int kNotEarnedTexture = kCupCount;
constexpr float kEnlargeTime = 0.5f, kInformationFade = 0.3f;
constexpr float kHalfTurn = 180;
constexpr float kCupsAnimation = 1.25f;
constexpr const char* kCongratulations = "Congratulations! \n ";

// An unset reference is skipped, so a scene that lacks one of the optional parts still works.
void setActive(const eng::Ref<eng::Object>& o, bool on) {
  if (eng::Object* object = o.get()) object->setActive(on);
}

void setText(const eng::Ref<eng::Object>& o, const std::string& text) {
  if (eng::Label* label = o ? o->get<eng::Label>() : nullptr) label->setText(text);
}

template <class T>
T* below(const eng::Ref<eng::Object>& model) {
  return model ? model->getInChildren<T>(true) : nullptr;
}

void motion(const eng::Ref<eng::Object>& model, bool spin, bool pulse) {
  if (auto* s = below<CupSpin>(model)) s->setEnabled(spin);
  if (auto* p = below<CupPulse>(model)) p->setEnabled(pulse);
}

// Leaves the spin as it is, unlike motion, which sets both.
void pulse(const eng::Ref<eng::Object>& model, bool on) {
  if (auto* p = below<CupPulse>(model)) p->setEnabled(on);
}

// Takes a cup number from 1; cupsOneGel and cupsGeriGit take an index from 0 and test their own
// range.
bool validCup(int n) { return n >= 1 && n <= kCupCount; }

}  // namespace

// The position decides the cup: update turns a match at index i into cup i + 1, so "Cup_1SB" at
// index 3 is cup 4. Reordering the list would make a touch open another cup's panel.
const Achievements::PerCup<const char*> Achievements::kTouchNames{
    "Cup_1BB", "Cup_2BB", "Cup_3BB", "Cup_1SB",   "Cup_2SB",   "Cup_3SB",   "Cup_1GB", "Cup_2GB",
    "Cup_3GB", "Cup_1BS", "Cup_2BS", "Cup_3BS",   "Cup_1SS",   "Cup_2SS",   "Cup_3SS", "Cup_1GS",
    "Cup_2GS", "Cup_3GS", "Cup_1BG", "Cup_2BG",   "Cup_3BG",   "Cup_1SG",   "Cup_2SG", "Cup_3SG",
    "Cup_1GG", "Cup_2GG", "Cup_3GG", "Cup_1BigB", "Cup_2BigS", "Cup_3BigG",
};

MenuHost* Achievements::host() const {
  const eng::Object* hub = menuController.get();
  return hub ? menuHostOn(*hub) : nullptr;
}

eng::Store& Achievements::store() const { return *scene().services().store; }

std::string Achievements::text(const std::string& key) const {
  const eng::Texts* texts = scene().services().texts;
  return texts ? texts->get(key) : key;
}

void Achievements::start() {
  eng::Store& s = store();
  s.set(ck::currentCupsPage, 1);
  // The welcome cup must come after both loops, which would otherwise wipe it, and the flag is
  // written last, so a first start that was cut short runs again in full.
  if (s.get(ck::cupsIcinBirKezCalisanPref) == 0) {
    for (int n = 1; n <= kCupCount; ++n) s.setInt(cups::completedKey(n), 0);
    for (int n = 1; n <= kCupCount; ++n) s.setInt(cups::reclaimedKey(n), 0);
    cupSucceed(kWelcomeCup);
    s.set(ck::cupsIcinBirKezCalisanPref, 1);
  }
  cupsScreenUpdate();
  // The watchers start only now because they are chosen by the completed keys, which the first
  // start has just written.
  Cups1Baslat();
  Cups2Baslat();
  Cups3Baslat();
  // These poses are what cupsGeriGit returns a cup to, so they must be read before any touch has
  // enlarged one.
  for (int i = 0; i < kCupCount; ++i)
    if (const eng::Object* cup = kupalarDizisi[i].get()) {
      cupsStartPositions[i] = cup->localPosition();
      cupsStartRotations[i] = cup->localEuler();
      cupsScale[i] = cup->localScale();
    }
}

void Achievements::cupSucceed(int n) {
  startSequence("cupsAnimation", cupsAnimation());
  if (!validCup(n)) return;
  eng::Store& s = store();
  s.setInt(cups::completedKey(n), 1);
  // A reward once claimed stays claimed: a second report must not pay the cup again.
  if (s.getInt(cups::reclaimedKey(n)) != cups::kClaimed)
    s.setInt(cups::reclaimedKey(n), cups::kRewardWaiting);
  cupsScreenUpdate();
}

eng::Sequence Achievements::cupsAnimation() { co_await eng::seconds(kCupsAnimation); }

// Dresses all thirty models, not just the three on show, so turning a page needs no further state.
// An earned cup spins in its own texture, an unearned one pulses in the shared one, and a state
// other than 0 or 1 leaves the model as it was.
void Achievements::cupsScreenUpdate() {
  for (int i = 0; i < kCupCount; ++i) {
    const eng::Ref<eng::Object>& model = kupalarDizisi[i];
    const int state = store().getInt(cups::completedKey(i + 1));
    if (state != 0 && state != 1) continue;
    if (auto* look = below<eng::MeshRenderer>(model))
      look->material.texture = textures[state == 1 ? i : kNotEarnedTexture];
    motion(model, state == 1, state == 0);
  }
  sayfayaGoreAktifPasif();
}

void Achievements::sayfayaGoreAktifPasif() {
  const int page = store().get(ck::currentCupsPage);
  // Tested before anything is hidden, so a page out of range leaves the present view standing.
  if (page < 1 || page > kPageCount) return;
  for (const auto& model : kupalarDizisi) setActive(model, false);
  // Page 4 shows indexes 9 to 11, which are cups 10 to 12.
  for (int k = 0; k < kPerPage; ++k) setActive(kupalarDizisi[kPerPage * (page - 1) + k], true);
  for (int k = 0; k < kPerPage; ++k) {
    // Both an unearned cup and one whose reward waits show the locked marker; only state 2 swaps
    // it.
    const bool claimed = store().getInt(cups::reclaimedKey(kPerPage * (page - 1) + k + 1)) == cups::kClaimed;
    setActive(unlocked[k], claimed);
    setActive(locked[k], !claimed);
  }
}

// Only the first view that shows uicam is tested. The outputs are measured from the view's top
// left corner in pixels, and they stay unwritten when there is no Ui or no such view, so read them
// only after a true result.
bool Achievements::inView(glm::vec2 pixel, glm::vec2& local, glm::vec2& size) const {
  eng::Scene& sc = scene();
  const eng::Ui* ui = sc.services().ui;
  if (!ui) return false;
  for (const eng::FigureView* view : sc.findComponents<eng::FigureView>()) {
    if (view->camera.get() != uicam.get()) continue;
    const glm::vec4 r = view->canvasRect();
    const glm::vec2 topLeft = ui->toPixel({r.x, r.w}), bottomRight = ui->toPixel({r.z, r.y});
    size = bottomRight - topLeft;
    local = pixel - topLeft;
    return size.x > 0 && size.y > 0 && local.x >= 0 && local.y >= 0 && local.x <= size.x && local.y <= size.y;
  }
  return false;
}

void Achievements::update() {
  // Without a host, or while its screen is shut, a touch picks nothing.
  const MenuHost* h = host();
  const eng::Input* input = scene().services().input;
  const eng::Camera* camera = uicam.get();
  if (!h || !h->cupsScreenOpen() || !input || !camera) return;
  // One touch a frame is enough: a second finger that lands in the same frame is ignored.
  const eng::TouchEvent* down = nullptr;
  for (const eng::TouchEvent& touch : input->touches())
    if (touch.phase == eng::TouchPhase::Down) {
      down = &touch;
      break;
    }
  glm::vec2 local, size;
  if (!down || !inView(down->pixel, local, size)) return;
  const auto hit = eng::pickAt(scene(), *camera, local, size);
  if (!hit || !hit->collider) return;
  const std::string& name = hit->collider->object().name();
  for (int i = 0; i < kCupCount; ++i)
    if (name == kTouchNames[i]) {
      touched(i + 1);
      return;
    }
}

void Achievements::touched(int cup) {
  eng::Store& s = store();
  // claimRewardClick pays the cup stored here, so this must be written before the claim button can
  // be pressed.
  s.set(ck::cupsId, cup);
  const int claim = s.getInt(cups::reclaimedKey(cup));
  // A waiting reward shows the button, a claimed one its replacement, and an unearned cup neither.
  setActive(claimReward, claim == cups::kRewardWaiting);
  setActive(claimReward2, claim == cups::kClaimed);
  const int i = cup - 1;
  if (eng::Label* title = cupsExplanationHeaderText ? cupsExplanationHeaderText->get<eng::Label>() : nullptr)
    title->setKey(cupsExplanationHeader[i]);
  // Resolved to text here, unlike the title, which is set by key, because the congratulation may
  // have to go in front of it.
  const std::string explanation = text(cupsExplanation[i]);
  setText(cupsExplanationText,
          s.getInt(cups::completedKey(cup)) == 1 ? kCongratulations + explanation : explanation);
  setActive(cupsInformationUpdated, true);
  // The panel itself fades in: the soccer menu's goes by another name than the party menu's.
  eng::Tweens* tweens = scene().services().tweens;
  if (eng::Object* panel = cupsInformationUpdated.get(); panel && tweens)
    if (panel->get<eng::Widget>()) {
      // The tween outlives this call, so it holds a reference that it tests at each step instead
      // of a raw pointer.
      auto widget = panel->getRef<eng::Widget>();
      tweens->value(
          panel->ref(), [widget] { return widget ? widget->alpha : 0.0f; },
          [widget](float a) {
            if (widget) widget->alpha = a;
          },
          1, kInformationFade, {.time = eng::TimeBase::Real, .kind = "alpha"});
    }
  cupsOneGel(i);
}

// Clears the podium, the arrows and the other cups, then moves the chosen one to its enlarged
// pose. cupsGeriGit undoes this except for the arrows, which updateArrows brings back.
void Achievements::cupsOneGel(int i) {
  if (i < 0 || i >= kCupCount) return;
  setActive(nextbutton, false);
  setActive(prevbutton, false);
  MenuHost* h = host();
  if (h) h->raiseCupsExplanation();
  for (const auto& model : kupalarDizisi) setActive(model, false);
  setActive(Podium_Big, false);
  setActive(kupalarDizisi[i], true);
  if (eng::Object* cup = kupalarDizisi[i].get()) {
    if (eng::Tweens* tweens = scene().services().tweens) {
      tweens->scale(*cup, cupsEndScale[i], kEnlargeTime, {.kind = "cupScale"});
      // The half turn is added to the cup's present angle, whereas the way back goes to the
      // recorded start angle.
      tweens->rotateLocal(*cup, eng::eulerToQuat(cup->localEuler() + glm::vec3(0, 0, kHalfTurn)),
                          kEnlargeTime, {.kind = "cupTurn"});
      tweens->moveLocal(*cup, cupsEndPositions[i], kEnlargeTime, {.kind = "cupMove"});
    }
    pulse(kupalarDizisi[i], false);
  }
  setActive(cupsGoldd, true);
  setText(cupsGoldText, fmt::format("+{}", cupsGold[i]));
  setActive(cupsXpp, true);
  setText(cupsXpText, fmt::format("+{}", cupsXp[i]));
  // An index, while cupsId holds the number: touching cup 5 stores 4 here and 5 there.
  store().set(ck::lastClickedCupId, i);
  if (h) h->ButtonClickPlay();
  const int n = i + 1;
  eng::Widget* backdrop = openClosedBgObj ? openClosedBgObj->get<eng::Widget>() : nullptr;
  switch (store().getInt(cups::completedKey(n))) {
    case 1:
      if (backdrop) backdrop->colour = openBGColor;
      // Nothing is left to pay, so the gold and XP groups shown above are hidden again.
      if (store().getInt(cups::reclaimedKey(n)) == cups::kClaimed) {
        setActive(cupsXpp, false);
        setActive(cupsGoldd, false);
      }
      break;
    case 0:
      if (backdrop) backdrop->colour = closedBGColor;
      break;
    default:
      break;
  }
}

void Achievements::cupsGeriGit(int i) {
  if (i < 0 || i >= kCupCount) return;
  if (eng::Object* cup = kupalarDizisi[i].get())
    if (eng::Tweens* tweens = scene().services().tweens) {
      tweens->scale(*cup, cupsScale[i], kEnlargeTime, {.kind = "cupScale"});
      tweens->rotateLocal(*cup, eng::eulerToQuat(cupsStartRotations[i]), kEnlargeTime, {.kind = "cupTurn"});
      tweens->moveLocal(*cup, cupsStartPositions[i], kEnlargeTime, {.kind = "cupMove"});
    }
  // Brings back the page's other two cups, which the enlargement had hidden, and their markers.
  sayfayaGoreAktifPasif();
  setActive(Podium_Big, true);
  setActive(cupsGoldd, false);
  setActive(cupsXpp, false);
  // An unearned cup gets back the pulse that cupsOneGel stopped.
  switch (store().getInt(cups::completedKey(i + 1))) {
    case 0:
      pulse(kupalarDizisi[i], true);
      break;
    case 1:
      pulse(kupalarDizisi[i], false);
      break;
    default:
      break;
  }
}

// Sets both arrows from the stored page alone: page 1 has only next, page 10 only previous, and
// the pages between have both.
void Achievements::updateArrows() {
  const int page = store().get(ck::currentCupsPage);
  setActive(nextbutton, page != kPageCount);
  setActive(prevbutton, page != 1);
}

void Achievements::nextPageMode() {
  // The arrows are hidden at the ends, so no bound is tested here.
  store().add(ck::currentCupsPage, 1);
  const int page = store().get(ck::currentCupsPage);
  setText(cupsConter, fmt::format("{} / {}", page, cupRange));
  // Reads the page from the store, so the new number must be written first.
  cupsScreenUpdate();
  // Only the pages next to an end need a change: arriving at 2 from 1 brings the previous arrow
  // back, and arriving at 10 removes the next one.
  if (page == 2) setActive(prevbutton, true);
  if (page == kPageCount) setActive(nextbutton, false);
}

void Achievements::prevPageMode() {
  store().add(ck::currentCupsPage, -1);
  const int page = store().get(ck::currentCupsPage);
  setText(cupsConter, fmt::format("{} / {}", page, cupRange));
  cupsScreenUpdate();
  if (page == 1) setActive(prevbutton, false);
  if (page == kPageCount - 1) setActive(nextbutton, true);
}

void Achievements::claimRewardClick() {
  setActive(claimReward, false);
  eng::Store& s = store();
  const int n = s.get(ck::cupsId);
  MenuHost* h = host();
  // Only a reward that waits is paid: a second press, or a press by code on a hidden button,
  // pays nothing.
  if (!validCup(n) || !h || s.getInt(cups::reclaimedKey(n)) != cups::kRewardWaiting) return;
  // Marked as claimed before the host is called, so a claim that arrives during the payment finds
  // state 2 and stops.
  s.setInt(cups::reclaimedKey(n), cups::kClaimed);
  h->goldVerExternal(cupsGold[n - 1]);
  // The host takes a fraction of a level, so an entry of 25 is passed as 0.25.
  h->xpVerExternal(static_cast<float>(cupsXp[n - 1]) / 100.0f);
  h->closeCupsExplanationModeScreen();
  h->newCupOpenPlayDelayed();
}

}  // namespace game
