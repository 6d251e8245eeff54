// The missions screen, the start, skip, success and failure of a mission, and its watchers.
#include "soccer/menu/missions.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/platform/input.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "games/soccer/goal_script.h"
#include "match/gold_animation.h"
#include "match/progress/cup_motion.h"
#include "match/widget_tweens.h"
#include "soccer/ball_start.h"
#include "soccer/effect_controller.h"
#include "soccer/main_script.h"
#include "soccer/menu/main_menu_script.h"
#include "soccer/menu/power_ups.h"
#include "soccer/soccer_names.h"

namespace game {
namespace {

// The scale of a slot's widget while its mission is not the current one. The current slot is never
// set to it, because its pulse is running.
constexpr float kSmall = 0.75f;
constexpr int kRewardCoins = 40, kRewardXpSprites = 3;

void setText(eng::Object* o, const std::string& text) {
  if (auto* label = o ? o->get<eng::Label>() : nullptr) label->setText(text);
}

void setShown(const eng::Ref<eng::Object>& o, bool on) {
  if (o) o->setActive(on);
}

void setClickable(const eng::Ref<eng::Object>& o, bool on) {
  if (auto* button = o ? o->get<eng::Button>() : nullptr) button->clickArea = on;
}

// Looks up a per-mission table by zero-based index, so callers pass the mission number less one.
// An index below 0 or past the end gives nullptr rather than a read outside the vector, which
// covers an id of 0 and an id that has moved past the last mission. The pointer leads into the
// table itself, so use it before the table changes.
template <class T>
const T* entry(const std::vector<T>& table, int index) {
  return index >= 0 && index < int(table.size()) ? &table[std::size_t(index)] : nullptr;
}

}  // namespace

// Mission 7 gives "Mission_7isCompleted". Progress is saved under these keys, so a change to the
// format would make finished missions read as not done.
std::string Missions::completionKey(int n) { return fmt::format("Mission_{}isCompleted", n); }

// The hub and the ball are looked up once, here. If either is absent its references stay empty,
// which is why the later uses of them are guarded.
void Missions::start() {
  if (eng::Object* hub = scene().find(soccer::kHubObject)) ms = hub->getRef<MainScript>();
  if (eng::Object* ball = scene().find(soccer::kBallObject)) {
    gs = ball->getRef<goalScript>();
    bs = ball->getRef<ballStart>();
    u = ball->getRef<powerUps_>();
  }
  eng::Store& store = *scene().services().store;
  // The flag limits this setup to the first start. Without it each later start would send the
  // player back to mission 1.
  if (store.getInt("firstStartStatusMission") == 0) {
    store.setInt("currentMissionPage", 1);
    store.setInt("currentMissionId", 1);
    store.setInt("firstStartStatusMission", 1);
  }
  MissionScreenUpdate();
}

void Missions::MissionScreenUpdate() {
  eng::Store& store = *scene().services().store;
  // A page outside the ladder (a damaged save) shows the nearest one.
  const int page = std::clamp(store.getInt("currentMissionPage"), 1, missionRange);
  // The clamped page is written back because kilitGetir, setArrows and the arrow handlers read the
  // page from the store and don't clamp it themselves.
  store.setInt("currentMissionPage", page);
  const int current = store.getInt("currentMissionId");
  setText(missionsConter.get(), fmt::format("{} / {}", page, missionRange));
  for (int k = 0; k < kPerPage; ++k) {
    Slot& slot = slots[std::size_t(k)];
    // The mission number of slot k. Page 1 gives 1, 2, 3; page 2 gives 3 * 2 - 2 + k, so 4, 5, 6;
    // page 17 ends at 51.
    const int n = kPerPage * page - (kPerPage - 1) + k;
    const bool isCurrent = n == current;
    // The current mission never counts as done here, even if its key is set, so its play and skip
    // buttons stay visible.
    const bool done = !isCurrent && store.getInt(completionKey(n)) == 1;
    setShown(slot.tick, done);
    setShown(slot.playButton, !done);
    setShown(slot.skipButton, !done);
    setShown(slot.complated, done);
    const glm::vec4 colour = isCurrent ? blueColor : done ? greenColor : redColor;
    if (auto* look = slot.colour ? slot.colour->get<eng::Sprite>() : nullptr) look->colour = colour;
    if (auto* pulse = slot.widget ? slot.widget->get<CupPulse>() : nullptr) pulse->setEnabled(isCurrent);
    // The slot may have been the current one on the page shown before, and its pulse may have left
    // it at another size, so the scale is set again after the pulse is switched off.
    if (!isCurrent && slot.widget) slot.widget->setLocalScale(glm::vec3(kSmall));
    for (const eng::Ref<eng::Object>& b : {slot.playButton, slot.skipButton, slot.widget})
      setClickable(b, isCurrent);
    showSlot(slot, n);
  }
  // A locked mission still shows its play and skip buttons, though they take no clicks; the lock
  // and its text are laid over it last, from the page stored above.
  kilitGetir();
}

// A table too short for mission n leaves the label with the text it had, so all four tables need
// an entry for each mission.
void Missions::showSlot(Slot& slot, int n) {
  const std::string name = "Mission" + std::to_string(n);
  setText(slot.name.get(), name);
  setText(slot.name2.get(), name);
  if (const std::string* d = entry(missionDescriptions, n - 1)) setText(slot.explanation.get(), *d);
  if (const int* g = entry(missionGold, n - 1)) setText(slot.goldText.get(), std::to_string(*g));
  if (const float* x = entry(missionXp, n - 1)) setText(slot.xpText.get(), fmt::format("{}", *x));
}

// Locked means neither current nor done. It stands apart from MissionScreenUpdate because
// missionSkip hides the locks and missionCancel has to bring them back without redrawing the page.
void Missions::kilitGetir() {
  const eng::Store& store = *scene().services().store;
  const int page = store.getInt("currentMissionPage"), current = store.getInt("currentMissionId");
  for (int k = 0; k < kPerPage; ++k) {
    const int n = kPerPage * page - (kPerPage - 1) + k;
    const bool locked = n != current && store.getInt(completionKey(n)) != 1;
    setShown(slots[std::size_t(k)].kilit, locked);
    setShown(slots[std::size_t(k)].lockText, locked);
  }
}

// Works out both arrows from the stored page alone, whatever they showed before, unlike the arrow
// handlers, which change an arrow only on reaching or leaving an end.
void Missions::setArrows() {
  const int page = scene().services().store->getInt("currentMissionPage");
  setShown(leftArrow, page > 1);
  setShown(rightArrow, page < missionRange);
}

void Missions::MissionRightArrow() {
  eng::Store& store = *scene().services().store;
  // The last page has no page after it, whatever presses the arrow.
  const int page = store.getInt("currentMissionPage");
  if (page >= missionRange) return;
  store.setInt("currentMissionPage", page + 1);
  MissionScreenUpdate();
  // Only the steps at the ends change an arrow: going from page 1 to 2 brings the left one back,
  // and going from 16 to 17 hides the right one.
  if (page + 1 == 2) setShown(leftArrow, true);
  if (page + 1 == missionRange) setShown(rightArrow, false);
}

void Missions::MissionLeftArrow() {
  eng::Store& store = *scene().services().store;
  const int page = store.getInt("currentMissionPage");
  if (page <= 1) return;
  store.setInt("currentMissionPage", page - 1);
  MissionScreenUpdate();
  if (page - 1 == 1) setShown(leftArrow, false);
  if (page - 1 == missionRange - 1) setShown(rightArrow, true);
}

// Marks mission mode in the store before the match is started. The watchers are not started on
// this path; that takes a call to GorevBaslat.
void Missions::MissionStart() {
  scene().services().store->setInt("isThisMissionMode", 1);
  missionStartScreenStart();
}

void Missions::missionStartScreenStart() {
  startSequence("missionStartScreenStartNum", missionStartScreenStartNum());
}

// Closes the missions screen, then waits 0.3 s before the one-player match begins. Without a hub
// or a menu it only waits.
eng::Sequence Missions::missionStartScreenStartNum() {
  MainMenuScript* menu = ms ? ms->mms.get() : nullptr;
  if (menu) menu->closeMissionModeScreen();
  co_await eng::seconds(0.3f);
  if (menu) menu->onePlayerStart();
}

// Only asks the question. Nothing is paid or marked until missionSkipSkip.
void Missions::missionSkip() {
  if (ms) ms->panels.missionSkipOpenFlag = true;
  // The question says what the skip costs.
  if (const int* price = entry(missionSkipGold, scene().services().store->getInt("currentMissionId") - 1))
    setText(missionSkipPrice.get(), std::to_string(*price));
  if (eng::Object* panel = missionSkipPanel.get()) {
    if (ms) ms->panelActivate(panel);
    fadeObject(scene(), *panel, 1, 0.5f);
  }
  // The locks are hidden while the question is open; missionCancel shows them again through
  // kilitGetir.
  for (Slot& slot : slots) {
    setShown(slot.kilit, false);
    setShown(slot.lockText, false);
  }
}

void Missions::missionCancel() {
  if (ms) {
    ms->panels.missionSkipOpenFlag = false;
    ms->panelDeaktif(missionSkipPanel.get());
  }
  if (missionSkipPanel) fadeObject(scene(), *missionSkipPanel, 0, 0.3f);
  kilitGetir();
}

// Gold equal to the price is enough: 100 gold at a price of 100 leaves 0. The question is closed
// first in every case, so the insufficient-gold panel doesn't open on top of it.
void Missions::missionSkipSkip() {
  eng::Store& store = *scene().services().store;
  const int current = store.getInt("currentMissionId");
  const int gold = store.getInt("currentGold_");
  const int* price = entry(missionSkipGold, current - 1);
  missionCancel();
  if (!price) return;  // past the ladder: nothing to skip
  if (gold < *price) {
    if (ms) ms->insuffGoldOpen();
    return;
  }
  store.setInt(completionKey(current), 1);
  store.setInt("currentGold_", gold - *price);
  if (ms && ms->ga) ms->ga->GoldTextUpdate();
  store.setInt("currentMissionId", current + 1);
  MissionScreenUpdate();
}

// An id without a rule returns before stopWatchers, so watchers already running are left as they
// are.
void Missions::GorevBaslat(int gorevId) {
  const MissionRule* rule = missionRule(gorevId);
  if (!rule) return;
  stopWatchers();
  startSequence("GorevNumerator", GorevNumerator(rule));
}

void Missions::goreviYenidenBaslat() {
  // GorevBaslat stops the watchers only when the mission has a rule, so for mission 11 and later
  // this call is what ends the old ones.
  stopWatchers();
  GorevBaslat(scene().services().store->getInt("currentMissionId"));
}

void Missions::gorevBitmedenCikildi() { stopWatchers(); }

void Missions::stopWatchers() { stopSequence("GorevNumerator"); }

bool Missions::watching() const { return isRunning("GorevNumerator"); }

// Copies the values into one snapshot, so both tests of a frame judge the same state. A missing
// component leaves the defaults of MissionMatch, such as a threshold of 5.
MissionMatch Missions::matchNow() const {
  MissionMatch m;
  if (ms) {
    m.blue = ms->score.blueTeamScore;
    m.red = ms->score.redTeamScore;
    m.threshold = ms->score.goalThreshold;
    m.ownBlueTeamScore = ms->score.ownBlueTeamScore;
    m.consecutive3GoalsTeam = ms->streaks.consecutive3GoalsTeam();
    m.lastGoalTeamName = ms->streaks.lastGoalTeamName;
  }
  if (u) m.lastHit = u->lastHit;
  if (bs) m.sektirmeSayac = bs->sektirmeSayac;
  if (gs) {
    m.sayac = gs->sayac;
    m.yereDegdimi = gs->yereDegdimi;
  }
  return m;
}

// The rule points into a constant table, so it stays valid across the waits. The first test comes
// a frame after the start.
eng::Sequence Missions::GorevNumerator(const MissionRule* rule) {
  // One frame between tests, the success before the failure: when both hold, the mission is won.
  for (;;) {
    co_await eng::nextFrame();
    const MissionMatch now = matchNow();
    // In mission 5 a header that also brings blue to the threshold meets both tests and ends here.
    if (rule->success(now)) {
      gorevbasarili();
      co_return;
    }
    if (rule->fail(now)) {
      gorevbasarisiz();
      co_return;
    }
  }
}

void Missions::whistle() {
  if (auto* s = soccer::findOn<effectController>(scene(), soccer::kEffectSourceTag)) s->PlaymacSonu();
}

void Missions::gorevbasarili() {
  whistle();
  if (ms) ms->panels.missionSuccessfulOpenFlag = true;
  eng::Store& store = *scene().services().store;
  const int current = store.getInt("currentMissionId");
  store.setInt(completionKey(current), 1);
  stopWatchers();
  // The id moves on before the reward is paid, so gorevBasariliNum steps back by two: after
  // mission 4 the stored id is 5, and index 3 is the entry of mission 4.
  store.setInt("currentMissionId", current + 1);
  MissionScreenUpdate();
  spdlog::debug("mission {} won", current);
  startSequence("gorevBasariliNum", gorevBasariliNum());
}

// Leaves the current id and the completion key alone, so goreviYenidenBaslat starts the same
// mission again.
void Missions::gorevbasarisiz() {
  whistle();
  if (ms) ms->panels.missionUnsuccessfulOpenFlag = true;
  startSequence("gorevBasarisizNum", gorevBasarisizNum());
  stopWatchers();
  spdlog::debug("mission {} lost", scene().services().store->getInt("currentMissionId"));
}

void Missions::showEndPanel(eng::Object* panel, const char* name) {
  if (!ms || !panel) return;
  ms->panelActivate(panel);
  if (eng::Object* o = scene().find(name)) fadeObject(scene(), *o, 1, 0.7f);
}

eng::Sequence Missions::gorevBasariliNum() {
  co_await eng::seconds(3);
  if (!ms) co_return;
  showEndPanel(EndMissionPanelSuccessful.get(), "EndMissionPanelSuccessful");
  ms->endmissionSucPanelDownMove();
  // The reward of the mission just won: the id has already moved on.
  const int index = scene().services().store->getInt("currentMissionId") - 2;
  // The third end point of a list, or the origin if the list is shorter than three or that
  // reference is empty.
  auto at = [](const std::vector<eng::Ref<eng::Object>>& ends) {
    return ends.size() > 2 && ends[2] ? ends[2]->position() : glm::vec3(0);
  };
  if (const int* gold = entry(missionGold, index))
    ms->GoldVer(*gold, at(ms->objects.goldBarAnimsBaslangic), at(ms->objects.goldBarAnimsBitis),
                kRewardCoins);
  eng::Object* bar = scene().find("levelPanel2");
  if (const float* xp = entry(missionXp, index))
    ms->XpVer(*xp, bar ? bar->position() : glm::vec3(0), kRewardXpSprites);
  if (bar) fadeObject(scene(), *bar, 1, 0.55f);
}

// The counterpart of gorevBasariliNum after a loss: the same 3 s wait and level bar, but no gold
// or XP.
eng::Sequence Missions::gorevBasarisizNum() {
  co_await eng::seconds(3);
  if (!ms) co_return;
  showEndPanel(EndMissionPanelUnsuccessful.get(), "EndMissionPanelUnsuccessful");
  ms->endmissionUnsucPanelDownMove();
  if (eng::Object* bar = scene().find("levelPanel2")) fadeObject(scene(), *bar, 1, 0.55f);
}

void Missions::update() {
  const eng::Input* input = scene().services().input;
  if (!input || !ms) return;
  // Shows the success panel only. No mission is marked done and no reward is paid.
  if (input->keyDown("A")) {
    showEndPanel(EndMissionPanelSuccessful.get(), "EndMissionPanelSuccessful");
    ms->slideMissionPanel(true, true, {0, 175, 0});
  }
  if (input->keyDown("B")) {
    ms->slideMissionPanel(true, false, {0, 667, 0});
    if (eng::Object* o = scene().find("EndMissionPanelSuccessful")) fadeObject(scene(), *o, 0, 0.7f);
  }
}

}  // namespace game
