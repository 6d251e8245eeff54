#pragma once
// Missions: the soccer game's ladder of one-player challenges, on "PluginDeposu". The missions
// screen shows them three to a page on seventeen pages; only the current one (the first not yet
// done) can be played or skipped for gold. Playing it starts an ordinary one-player match with its
// watchers: each frame they test the match for the mission's success, then its failure. Success
// marks it done, makes the next current and after 3 s shows the success panel and pays the
// mission's gold and XP; failure shows the failure panel, from which it can be played again.
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class MainScript;
class goalScript;
class ballStart;
class powerUps_;

/// What the watchers read of a running match.
struct MissionMatch {
  int blue = 0, red = 0, threshold = 5;
  int ownBlueTeamScore = 0;  // red's goals after a blue touch
  std::string consecutive3GoalsTeam, lastGoalTeamName, lastHit;
  int sektirmeSayac = 0;  // blue touches since red's last
  int sayac = 0;          // blue's headed goals
  bool yereDegdimi = false;
};

/// The success and the fail test of a mission that has watchers (1 to 10), or nullptr.
struct MissionRule {
  bool (*success)(const MissionMatch&);
  bool (*fail)(const MissionMatch&);
};
const MissionRule* missionRule(int mission);

class Missions : public eng::Cloneable<Missions> {
 public:
  static constexpr int missionRange = 17;  // pages
  static constexpr int kPerPage = 3, kMissions = missionRange * kPerPage;
  static constexpr int kWatched = 10;  // missions with watchers

  eng::Ref<MainScript> ms;
  eng::Ref<goalScript> gs;
  eng::Ref<ballStart> bs;
  eng::Ref<powerUps_> u;

  glm::vec4 redColor{1, 0, 0, 1}, blueColor{0, 0, 1, 1}, greenColor{0, 1, 0, 1};
  /// One entry per mission, from mission 1.
  std::vector<std::string> missionDescriptions;
  std::vector<int> missionGold, missionSkipGold;
  std::vector<float> missionXp;

  /// A slot of the page: left, middle, right.
  struct Slot {
    eng::Ref<eng::Object> widget;           // with the pulse of the current mission
    eng::Ref<eng::Object> colour;           // its sprite and button
    eng::Ref<eng::Object> kilit, lockText;  // ("lock")
    eng::Ref<eng::Object> tick;
    eng::Ref<eng::Object> name, name2, explanation, goldText, xpText;
    eng::Ref<eng::Object> playButton, skipButton, complated;  // (sic)
  };
  std::array<Slot, kPerPage> slots;
  eng::Ref<eng::Object> missionsConter, leftArrow, rightArrow;  // (sic)
  eng::Ref<eng::Object> missionSkipPanel, EndMissionPanelSuccessful, EndMissionPanelUnsuccessful;
  /// The skip question's label of the price.
  eng::Ref<eng::Object> missionSkipPrice;
  /// The widgets of the two end panels that the hub slides and fills.
  eng::Ref<eng::Object> endMissionSucMenuButton, endMissionSucMissionButton, goldXpTabSuc, misDescBGSuc;
  eng::Ref<eng::Object> endMissionUnsucMenuButton, endMissionUnsucRematchButton, goldXpTabUnsuc,
      misDescBGUnsuc;
  eng::Ref<eng::Object> missionGoldTextSuc, missionXpTextSuc, missionDescTextSuc;
  eng::Ref<eng::Object> missionGoldTextUnsuc, missionXpTextUnsuc, missionDescTextUnsuc;

  void start() override;
  /// The developer keys A and B slide the success panel in and out.
  void update() override;

  void MissionScreenUpdate();
  void MissionRightArrow();
  void MissionLeftArrow();
  /// Both arrows as the page allows: none before page 1, none after the last.
  void setArrows();
  void kilitGetir();
  /// The current mission's play button.
  void MissionStart();
  void missionStartScreenStart();
  void missionSkip();
  void missionSkipSkip();
  void missionCancel();
  /// Starts the watchers of a mission (1 to 10; any other starts none).
  void GorevBaslat(int gorevId);
  /// ("restart the mission") stops the watchers and starts those of the current mission again.
  void goreviYenidenBaslat();
  /// ("left before the mission ended") stops the watchers.
  void gorevBitmedenCikildi();
  void gorevbasarili();
  void gorevbasarisiz();
  /// Whether the watchers of a mission are running.
  bool watching() const;
  /// The match as the watchers see it now.
  MissionMatch matchNow() const;
  /// The key that marks mission n done: "Mission_" n "isCompleted".
  static std::string completionKey(int n);

 private:
  eng::Sequence GorevNumerator(const MissionRule* rule);
  eng::Sequence missionStartScreenStartNum();
  eng::Sequence gorevBasariliNum();
  eng::Sequence gorevBasarisizNum();
  void showSlot(Slot& slot, int mission);
  void stopWatchers();
  void whistle();
  /// The end panel shown 3 s after the result; `success` pays the reward too.
  void showEndPanel(eng::Object* panel, const char* name);
};

}  // namespace game
