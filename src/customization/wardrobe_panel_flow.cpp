// Opening, tabs, the type buttons, the purchase and the closes of a customization panel.
#include <spdlog/spdlog.h>

#include "common/keys.h"
#include "common/menu_host.h"
#include "customization/wardrobe_panel.h"
#include "engine/platform/store.h"
#include "engine/scene/scene.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"

namespace game::customization {
namespace {

// kCloseFade is both the length of the fade and the wait before the panel is switched off, so
// changing it keeps the two in step.
constexpr float kCloseFade = 0.2f, kAfterClose = 0.1f, kSlideTime = 0.35f, kDeactivateDelay = 0.3f;
constexpr glm::vec4 kTypeGrey{72 / 255.f, 72 / 255.f, 72 / 255.f, 1};
constexpr glm::vec4 kTypeGreen{47 / 255.f, 231 / 255.f, 0, 1};
// Indexed by the stored customizationType, 0 to 3, and used to build object names, so both the
// order and the spelling matter.
constexpr std::array<const char*, 4> kTypeWords{"Forms", "Hats", "Shoes", "Gloves"};

// An empty reference is skipped, so a panel that lacks a part can share this code.
void setShown(const eng::Ref<eng::Object>& ref, bool on) {
  if (eng::Object* o = ref.get()) o->setActive(on);
}

void setScale(const eng::Ref<eng::Object>& ref, float s) {
  if (eng::Object* o = ref.get()) o->setLocalScale(glm::vec3(s));
}

/// Fades the widget on `target` on the real clock, as every canvas fade does.
void fadeTo(eng::Scene& scene, eng::Object* target, float alpha, float duration) {
  eng::Tweens* tweens = scene.services().tweens;
  eng::Widget* w = target ? target->get<eng::Widget>() : nullptr;
  if (!w || !tweens) return;
  // The tween can outlive the widget, so the callbacks hold a reference and test it on each call
  // instead of keeping the raw pointer.
  const eng::Ref<eng::Widget> ref = target->getRef<eng::Widget>();
  tweens->value(
      target->ref(), [ref] { return ref ? ref->alpha : 0.0f; },
      [ref](float a) {
        if (ref) ref->alpha = a;
      },
      alpha, duration, {.time = eng::TimeBase::Real, .kind = "alpha"});
}

}  // namespace

// Repaints the type buttons, picks the start caption, raises the open flag, then restores the last
// tab and the figures. In multiplayer it stops after the flag, leaving tabs and figures as they
// were.
void WardrobePanel::openCustomize() {
  // A close still under way would hide the panel again and open what follows it.
  stopSequence("closeCustomizenum");
  stopSequence("successCloseCustomizenum");
  MenuHost* m = hub();
  eng::Store& s = store();
  if (m && traits_.checksBots) m->checkBotModeStatus_2();
  checkCustTypeButtons();
  if (traits_.wear == Wear::Jersey) spdlog::debug("Cs Open Cust Status : {}", s.get(keys::championshipMode));

  const int inputMode = s.get(keys::customizeInputMode);
  const bool tournament = traits_.tournamentBranch && s.get(keys::tournamentMode) == 1;
  const int championship = s.get(keys::championshipMode);
  // Shows one caption and hides the other three. Input mode 1 wins over everything, and a
  // tournament wins over a championship: input mode 0, tournament on and championship 2 gives the
  // tournament label. A combination that matches no branch leaves the labels untouched.
  auto captions = [&](bool normal, bool champ, bool done, bool tour) {
    setShown(startNormalLabel, normal);
    setShown(startChampionshipLabel, champ);
    setShown(custLabel_DoneCust, done);
    setShown(startTournamentLabel, tour);
  };
  if (inputMode == 1)
    captions(false, false, true, false);
  else if (inputMode == 0 && tournament)
    captions(false, false, false, true);
  else if (inputMode == 0 && championship == 0)
    captions(true, false, false, false);
  else if (inputMode == 0 && (championship == 1 || championship == 2))
    captions(false, true, false, false);

  // closeCustomizenum reads this flag after its waits to learn whether the panel was opened again.
  if (m) m->blueCostimizeEnable = true;
  if (s.get(keys::isMultiplayer_) != 0) return;

  const int page = s.get(keys::sira_customizePanel);
  if (page >= 0 && page < 4) {
    // fadeOutWorn hid the tab buttons along with the groups. tab() brings back only the chosen
    // group, so the buttons are switched on separately.
    tab(kSlots[page]);
    for (const SlotParts& p : slots) setShown(p.tab, true);
    if (page == 0) setShown(BackgroundBlue, true);
  }
  const int n = m ? m->playerCount : s.get(keys::playerCount);
  if (n >= 1 && n <= 4) {
    // With allPreviewsWithBots a lone player sees four figures, the other three being bots.
    // Otherwise three players see figures 0 to 2 and figure 3 is hidden. A count outside 1 to 4
    // changes nothing.
    const int shown = traits_.allPreviewsWithBots && n == 1 ? 4 : n;
    for (std::size_t j = 0; j < playerLocalCustObjs.size(); ++j)
      setShown(playerLocalCustObjs[j], static_cast<int>(j) < shown);
  }
}

// Makes one slot current. Everything is first put in its unchosen state, then the chosen slot is
// picked out, so the result does not depend on which tab was open before.
void WardrobePanel::tab(Slot slot) {
  formakontrol();
  const int s = index(slot);
  for (Slot other : kSlots) {
    const bool mine = other == slot;
    const SlotParts& p = slots[index(other)];
    setShown(p.group, mine);
    setShown(p.arrows, mine);
    if (eng::Label* c = p.counter.get()) c->object().setActive(mine);
  }
  for (std::size_t j = 0; j < playerLocalCustObjs.size(); ++j) {
    setScale(playerLocalCustObjs[j], 3);
    if (j < playerNamesInputObj.size()) setShown(playerNamesInputObj[j], false);
  }
  for (const auto& bot : playerBotNamesInputObj) setShown(bot, false);
  if (static_cast<std::size_t>(s) < playerLocalCustObjs.size())
    setScale(playerLocalCustObjs[s], traits_.chosenTabScale);
  if (eng::Object* bg = BackgroundBlue.get())
    if (auto* sprite = bg->get<eng::Sprite>()) sprite->colour = custBgColors[s];
  MenuHost* m = hub();
  const int people = m ? m->playerCount : store().get(keys::playerCount);
  // Slot 0 uses the first player's name field. For a lone player the later slots are bots, whose
  // list starts at slot 1: slot 2 shows playerBotNamesInputObj[1]. With more players, slot 2 shows
  // playerNamesInputObj[2].
  if (s == 0) {
    if (!playerNamesInputObj.empty()) setShown(playerNamesInputObj[0], true);
  } else if (people == 1) {
    if (static_cast<std::size_t>(s - 1) < playerBotNamesInputObj.size())
      setShown(playerBotNamesInputObj[s - 1], true);
  } else if (static_cast<std::size_t>(s) < playerNamesInputObj.size()) {
    setShown(playerNamesInputObj[s], true);
  }
}

// Buttons are looked up by name on each call, and one that is absent from the scene is skipped. A
// stored type outside 0 to 3 leaves them all grey and unturned.
void WardrobePanel::checkCustTypeButtons() {
  const int type = store().get(keys::customizationType);
  for (int i = 0; i < 4; ++i) {
    eng::Object* button =
        scene().find(fmt::format("customizationTypebutton_{}{}", kTypeWords[i], traits_.typeButtonSuffix));
    if (!button) continue;
    const bool chosen = i == type;
    button->setLocalScale(glm::vec3(chosen ? traits_.chosenTypeScale : traits_.typeScale));
    if (eng::Object* sprite = button->findChild("Sprite")) {
      if (auto* look = sprite->get<eng::Sprite>()) look->colour = chosen ? kTypeGreen : kTypeGrey;
      if (eng::Tweens* tweens = scene().services().tweens) {
        // The old turn is ended first, or each repaint would add another one to the chosen sprite.
        tweens->killAll(*sprite, "turn");
        if (chosen)
          tweens->rotateLocal(
              *sprite, glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 0, 1)), 1.5f,
              {.ease = eng::Ease::Linear, .time = eng::TimeBase::Real, .loops = -1, .kind = "turn"});
        // Puts the sprite upright, so a button that has just lost the choice does not stay at the
        // angle its turn had reached.
        sprite->setLocalRotation(glm::quat(1, 0, 0, 0));
      }
    }
  }
}

// Tries to buy the item being browsed in a slot. The level is tested before the price, so an item
// that fails both opens only the level panel, and a refusal leaves gold and equipment unchanged.
void WardrobePanel::buy(Slot slot) {
  eng::Store& s = store();
  MenuHost* m = hub();
  const int b = browsed(slot);
  // Reaching the level exactly is enough: an item of level 5 is refused at 4 and passes at 5.
  if (traits_.levelGate && s.get(keys::sonLevelDegeri) < levelOf(b)) {
    if (m) {
      m->inInsuffLevelPanelOpen();
      for (eng::Label* l : {m->LevelLevelAmounth.get(), m->LevelLevelAmounthShad.get()})
        if (l) l->setText(levelText(levelOf(b)));
    }
    return;
  }
  // An item without a price is never for sale.
  const bool priced = static_cast<std::size_t>(b) < formaFiyatListesiGoldint.size();
  const int price = priced ? formaFiyatListesiGoldint[b] : 0;
  // Gold equal to the price is enough and leaves a balance of 0.
  if (!priced || s.get(keys::currentGold_) < price) {
    spdlog::debug("no money");
    if (m) m->inInsuffGoldPanelOpen();
    return;
  }
  spdlog::debug("buy with gold");
  setShown(levelLockObj, false);
  s.add(keys::customizeUniformBoughtCount, 1);
  if (m) m->CoinSpendingPlay();
  s.set(keys::currentGold_, s.get(keys::currentGold_) - price);
  // The stored choice and the copy in memory change together, since fadeOutWorn draws the figures
  // from equipped.
  s.setInt(equippedKey(traits_.wear, slot), b);
  equipped[index(slot)] = b;
  unlockForAll(s, traits_.wear, b, traits_.items, locks);
  showOpenView();
}

// Shared by both closes. It only starts the fade, and the main panel stays active, so the caller
// must wait kCloseFade before switching it off. Groups and tab buttons vanish at once.
void WardrobePanel::fadeOutWorn() {
  // What each slot wears is what its figures show once the panel is gone.
  for (Slot slot : kSlots)
    if (!leftAlone(slot)) {
      showEquipped(slot, equipped[index(slot)]);
      showCounter(slot, equipped[index(slot)]);
    }
  fadeTo(scene(), customizeMainPanelObj.get(), 0, kCloseFade);
  for (const SlotParts& p : slots) {
    setShown(p.group, false);
    setShown(p.tab, false);
  }
}

// The flag drops before the sequence starts, so finding it raised later can only mean a new
// opening.
void WardrobePanel::closeCustomize() {
  formakontrol();
  if (MenuHost* m = hub()) m->blueCostimizeEnable = false;
  startSequence("closeCustomizenum", closeCustomizenum());
}

// The close that keeps nothing merely browsed: it stores no choice and goes back to what is
// equipped, then may lead on to the next menu panel.
eng::Sequence WardrobePanel::closeCustomizenum() {
  for (const SlotParts& p : slots) setShown(p.buyOffer, false);
  // Must come before fadeOutWorn, which shows whatever equipped holds.
  readEquipped();
  fadeOutWorn();
  co_await eng::seconds(kCloseFade);
  setShown(BackgroundBlue, true);
  setShown(customizeMainPanelObj, false);
  co_await eng::seconds(kAfterClose);
  eng::Store& s = store();
  MenuHost* m = hub();
  // A panel opened again since this close began keeps the screen: nothing follows it.
  if (!m || m->blueCostimizeEnable || s.get(keys::customizeInputMode) != 0) co_return;
  // A running tournament goes on to the fixture. Otherwise the player count panel follows only for
  // this panel's own type, and a panel with a tournament branch also needs _234PlayersGameMode to
  // be 1.
  if (traits_.tournamentBranch && s.get(keys::tournamentMode) == 1)
    m->fixtureAfterCustomize();
  else if (s.get(keys::customizationType) == traits_.countPanelType &&
           (!traits_.tournamentBranch || s.get(keys::_234PlayersGameMode) == 1))
    m->PlayerCountPanelOpen();
}

void WardrobePanel::successcloseCustomize() {
  if (MenuHost* m = hub()) m->blueCostimizeEnable = false;
  startSequence("successCloseCustomizenum", successCloseCustomizenum());
}

// The close that keeps the browsed items: they are stored before the fade so that the figures
// already show them. No other menu panel is opened from here.
eng::Sequence WardrobePanel::successCloseCustomizenum() {
  closeCustomizeStartGame();
  fadeOutWorn();
  co_await eng::seconds(kCloseFade);
  for (const SlotParts& p : slots) setShown(p.buyOffer, false);
  setShown(customizeMainPanelObj, false);
}

// Slots that leftAlone reports keep their stored item. The reload afterwards brings equipped into
// line with the store.
void WardrobePanel::closeCustomizeStartGame() {
  for (Slot slot : kSlots) {
    if (leftAlone(slot)) continue;
    store().setInt(equippedKey(traits_.wear, slot), browsed(slot));
  }
  readEquipped();
}

void WardrobePanel::BlueCustomPanelIn() {
  eng::Object* slide = scene().find("BlueCustomizePanel");
  setShown(BackgroundBlue, true);
  if (MenuHost* m = hub()) m->blueCostimizeEnable = true;
  // Comes before the early return, so a pending hide is cancelled even when the sliding object is
  // not found.
  stopSequence("panelDeaktif");
  if (!slide) return;
  fadeTo(scene(), slide, 1, kSlideTime);
  if (eng::Tweens* tweens = scene().services().tweens) tweens->moveLocal(*slide, {0, 10, 0}, kSlideTime);
}

void WardrobePanel::BlueCustomPanelOut() {
  eng::Object* slide = scene().find("BlueCustomizePanel");
  if (MenuHost* m = hub()) m->blueCostimizeEnable = false;
  if (slide) {
    fadeTo(scene(), slide, 0, kSlideTime);
    if (eng::Tweens* tweens = scene().services().tweens) tweens->moveLocal(*slide, {0, 1200, 0}, kSlideTime);
  }
  // Started even without a sliding object, so the background still goes away.
  startSequence("panelDeaktif", panelDeaktif(BackgroundBlue));
}

// The reference is taken by value because the coroutine keeps its own copy across the wait.
eng::Sequence WardrobePanel::panelDeaktif(eng::Ref<eng::Object> target) {
  co_await eng::seconds(kDeactivateDelay);
  setShown(target, false);
}

}  // namespace game::customization
