#pragma once
// The core that the jersey panel and the three hat panels share: one tab per slot, two arrows that
// step through the items, a counter "k / N", a buy offer with its price while a locked item is
// browsed, a pulsing level sign when the player's level is too low for it, and a commit check that
// equips what is browsed when it is open and puts the equipped item back when it is locked.
// What "showing item k" means (a jersey texture on a figure, a hat object switched on) is the
// panel's own; so are its few differing rules, which come in as Traits.
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "common/menu_host.h"
#include "common/slots.h"
#include "customization/customization_keys.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"

namespace game::customization {

class WardrobePanel : public eng::Component {
 public:
  /// The differences between the panels, fixed by each panel's constructor.
  struct Traits {
    Wear wear = Wear::Jersey;
    int items = kJerseyCount;  // what the lock keys, the counters and the unlock cover
    eng::Key<int> marker = keys::FirstLogin;
    bool levelGate = true;             // the short panels sell at any level
    bool shortPanel = false;           // slots wearing a hat past its range are left alone
    int countPanelType = 0;            // the close opens the player-count panel for this type
    bool tournamentBranch = true;      // the close opens the fixture in a tournament
    bool checksBots = true;            // opening asks the hub to redo its bot-strength marks
    bool allPreviewsWithBots = false;  // with one person every slot gets a preview
    std::string typeButtonSuffix = "_1";
    float typeScale = 3.860473f, chosenTypeScale = 4.3f, chosenTabScale = 3.8f;
  };

  /// Per-slot objects, set with the scene.
  struct SlotParts {
    eng::Ref<eng::Object> tab;       // `bluepivotTab`
    eng::Ref<eng::Object> group;     // `dummybluepivot`: the preview, shown for the current tab
    eng::Ref<eng::Object> arrows;    // `bluepivotChangeArrows`
    eng::Ref<eng::Label> counter;    // `bluepivot_Counterform`
    eng::Ref<eng::Object> buyOffer;  // `BUYCURRENTFORMbluepivot`
    eng::Ref<eng::Label> price;      // `priceBUYCURRENTFORMbluepivot`
  };

  explicit WardrobePanel(Traits traits) : traits_(std::move(traits)) {}

  std::array<SlotParts, 4> slots{};
  eng::Ref<eng::Object> levelLockObj;  // with a label: "LEVEL n"
  std::vector<int> levelLockList;
  std::vector<std::string> formaFiyatListesiGold;  // price texts
  std::vector<int> formaFiyatListesiGoldint;       // prices in gold
  eng::Ref<eng::Object> _1playerStartButton;
  eng::Ref<eng::Object> BackgroundBlue;
  eng::Ref<eng::Object> customizeMainPanelObj;  // the panel's root
  std::vector<eng::Ref<eng::Object>> playerLocalCustObjs, playerNamesInputObj, playerBotNamesInputObj;
  eng::Ref<eng::Object> startNormalLabel, startChampionshipLabel, custLabel_DoneCust, startTournamentLabel;
  std::array<glm::vec4, 4> custBgColors{glm::vec4(1), glm::vec4(1), glm::vec4(1), glm::vec4(1)};
  /// "1" lets the start button come back when an open item is browsed; the menu writes it.
  std::string currentStartStatus;
  float standartLevelLockObjAnimTime = 0.15f;
  glm::vec3 standartLevelLockObjScale{1.292364f};
  /// The four preview figures' home positions, then those of any figures the hub adds.
  std::vector<glm::vec3> startDummyPositions = std::vector<glm::vec3>(4);
  /// Mirrors of the equipped keys (`sira_bluepivot` .. or `sira2_bluepivot` ..).
  std::array<int, 4> equipped{};
  /// In-memory lock flags per slot, true for locked.
  LockFlags locks;

  void awake() override;
  void start() override;

  // Operations that the menu calls.
  void openCustomize();
  void closeCustomize();
  void successcloseCustomize();
  void closeCustomizeStartGame();

  // Buttons; the scene binds them under their per-slot names (`bluepivotRight`, `BuyFormredguard`,
  // the tab `blueguard`).
  void right(Slot slot) { browse(slot, +1); }
  void left(Slot slot) { browse(slot, -1); }
  void buy(Slot slot);
  void tab(Slot slot);
  void BlueCustomPanelIn();
  void BlueCustomPanelOut();
  /// Steps every slot right and back, which redraws the offers, the sign and the counters and
  /// leaves every browsed item where it was.
  void externalLockerControl();

  /// Commits open browsed items and puts locked ones back, for every slot.
  void formakontrol();
  /// Dresses the slot's figures in its `equipped` item and shows or hides the level sign
  /// (`bluepivotStart`, `blueguardStart`, `redpivotStart`, `redguardStart`).
  void refresh(Slot slot);
  void checkCustTypeButtons();

  const Traits& traits() const { return traits_; }
  /// How many items a slot steps through (the length of the panel's item set).
  int customizeRange() const { return range_; }
  bool locked(Slot slot, int item) const;
  int browsed(Slot slot) const;  // the stored browsed item, or 0 when it is out of range
  MenuHost* hub() const;

 protected:
  /// Shows `item` where the slot's browsing is seen (the preview and the menu's figures).
  virtual void showBrowsed(Slot slot, int item) = 0;
  /// Shows `item` everywhere the slot's wear is seen, the figures of the equipped item too.
  virtual void showEquipped(Slot slot, int item) = 0;
  /// The length of the panel's item set, which bounds browsing.
  virtual int itemSetLength() const = 0;

 private:
  void browse(Slot slot, int step);
  void refreshAll();
  void showCounter(Slot slot, int item);
  void showLockedView(Slot slot, int item);
  void showOpenView();
  void showLevelSign(int item);
  void levelLockScaleAnim();
  void readEquipped();
  void fadeOutWorn();  // the start of both closes
  bool leftAlone(Slot slot) const;
  int levelOf(int item) const;
  /// "LEVEL n" in the current language.
  std::string levelText(int level) const;
  eng::Store& store() const;
  eng::Sequence closeCustomizenum();
  eng::Sequence successCloseCustomizenum();
  eng::Sequence panelDeaktif(eng::Ref<eng::Object> target);

  Traits traits_;
  int range_ = 0;
  eng::TweenHandle t1_, t2_;
};

}  // namespace game::customization
