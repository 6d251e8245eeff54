#pragma once
// Achievements: the thirty cups and their screen. The cups stand on a podium three to a page over
// ten pages; a touch on a cup enlarges it beside what it asks for and what it pays, and an earned
// cup's reward is claimed once, in gold and XP, through the host. Thirty watchers (cup_watchers.cpp)
// decide when a cup is earned; everything that outlives the screen is in the store (cup_keys.h).
//
// Cups are numbered 1 to 30; every array is indexed by number - 1. Page p holds cups 3p-2 to 3p.
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/components.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "match/progress/cup_keys.h"

namespace game {

class MenuHost;

class Achievements : public eng::Cloneable<Achievements> {
 public:
  template <class T>
  using PerCup = std::array<T, cups::kCupCount>;
  using Slots = std::array<eng::Ref<eng::Object>, cups::kPerPage>;

  /// The touch names of the cups: the names of the objects that a touch ray hits.
  static const PerCup<const char*> kTouchNames;

  /// The object of the hub that opens the screen and pays (a MenuHost among its components).
  eng::Ref<eng::Object> menuController;
  /// Shows the cups, inside a FigureView; touches are cast as rays from it.
  eng::Ref<eng::Camera> uicam;

  /// The cup models in cup order. Each carries its touch name and a collider; below it, the
  /// drawn model with its renderer, its spin (on while earned) and its pulse (on while not).
  PerCup<eng::Ref<eng::Object>> kupalarDizisi{};  // "the array of cups"
  /// Entry n-1 dresses cup n once earned; the last dresses every cup not earned yet.
  std::array<eng::TexturePtr, cups::kCupCount + 1> textures{};
  /// Text keys of each cup's title and explanation.
  PerCup<std::string> cupsExplanationHeader{}, cupsExplanation{};
  PerCup<int> cupsGold{};
  PerCup<int> cupsXp{};  // hundredths of a level
  /// A cup's local pose when enlarged.
  PerCup<glm::vec3> cupsEndPositions{}, cupsEndScale{};
  /// A cup's local pose on the podium, taken from the models at start.
  PerCup<glm::vec3> cupsStartPositions{}, cupsStartRotations{}, cupsScale{};
  eng::Ref<eng::Object> Podium_Big;

  // The explanation panel and its parts.
  eng::Ref<eng::Object> cupsInformationUpdated, cupsExplanationHeaderText, cupsExplanationText;
  eng::Ref<eng::Object> cupsGoldd, cupsXpp, cupsGoldText, cupsXpText;
  eng::Ref<eng::Object> claimReward;   // the claim button
  eng::Ref<eng::Object> claimReward2;  // shown in its place once claimed
  /// Per slot of the page: the marker of a reward not claimed, and of one claimed.
  Slots locked{}, unlocked{};
  eng::Ref<eng::Object> openClosedBgObj;  // behind the enlarged cup
  glm::vec4 openBGColor{187.0f / 255, 1, 0, 1};
  glm::vec4 closedBGColor{1, 52.0f / 255, 0, 1};

  // The pages.
  eng::Ref<eng::Object> nextbutton, prevbutton, cupsConter;  // "cupsConter": the page counter
  int cupRange = cups::kPageCount;                           // the page total the counter shows

  /// Read by the watchers of cups 12, 18, 24 and 30.
  bool cupsWork = true;

  void start() override;
  void update() override;

  /// Cup n is earned, its reward waiting; called by the watchers and the first start.
  void cupSucceed(int n);
  /// Dresses the thirty models by their state, then shows the current page.
  void cupsScreenUpdate();
  /// Shows the page's three cups and their claim markers.
  void sayfayaGoreAktifPasif();
  /// Enlarges cup `index` (0 to 29) and fills the panel's reward groups.
  void cupsOneGel(int index);
  /// Puts an enlarged cup back on the podium.
  void cupsGeriGit(int index);
  void updateArrows();
  void nextPageMode();
  void prevPageMode();
  /// Pays cup `cupsId`'s reward, once.
  void claimRewardClick();

  // The watchers (cup_watchers.cpp). `Cups<p>Baslat` starts the watchers of page p's cups not yet
  // earned; only pages 1 to 3 are started, by the start.
  void Cups1Baslat();
  void Cups2Baslat();
  void Cups3Baslat();
  void Cups4Baslat();
  void Cups5Baslat();
  void Cups6Baslat();
  void Cups7Baslat();
  void Cups8Baslat();
  void Cups9Baslat();
  void Cups10Baslat();

  /// The host, or null: without one, touches are ignored and nothing is paid.
  MenuHost* host() const;

 private:
  eng::Store& store() const;
  void startPage(int page);
  void startWatcher(int cup);
  /// What cup `cup`'s watcher tests, read afresh.
  bool earned(int cup) const;
  void touched(int cup);
  /// The text of a key in the current language.
  std::string text(const std::string& key) const;
  /// The pixel of the touch inside the cups' view, and the view's size, when it is on the view.
  bool inView(glm::vec2 pixel, glm::vec2& local, glm::vec2& size) const;

  eng::Sequence cupsAnimation();
  eng::Sequence watchEveryFrame(int cup);
  eng::Sequence watchQuarterSecond(int cup);
  eng::Sequence watchOnce(int cup);
  eng::Sequence watchWelcome();
};

}  // namespace game
