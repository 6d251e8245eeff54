#pragma once
// globalWorldCup: the world-cup league's panel on the soccer menu. The player picks one of the 48
// countries, joins the league with it, and the panel shows the league's table, the country's
// current or next match and the two countries' flags. Its requests go straight to the league
// server (and one to the game server) through the engine's HTTP client: no hash, one try each,
// every reply a JSON array. A reply that fails or cannot be read changes nothing; of a short one
// the entries present are used. Codes from the server are taken only when they are league codes,
// and kept in the lists, never in an object's name.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {
class Label;
}

namespace online {

class globalWorldCup : public eng::Cloneable<globalWorldCup> {
 public:
  static constexpr int kButtonLists = 6, kButtonsPerList = 8;
  /// The league table's rows on the top-ten label and on the full table.
  static constexpr int kTopRows = 10, kTableRows = 11;
  static constexpr int kFixtureEntries = 7;
  static constexpr float kRequestTimeout = 30;  // seconds of a request's one try
  static constexpr float kWidgetTurn = 5, kRefreshPause = 10;

  /// The league server's base address and the game server's (scheme and host), from the settings;
  /// an empty league address switches the league off, and nothing is sent.
  std::string leagueServer, gameServer;

  bool refreshClick = true;  // the refresh control may be used
  eng::Ref<eng::Object> joinToCupButton, leaveToCupButton, refreshButton;
  eng::Ref<eng::Object> top10List, yourStatusBar;  // labels
  eng::Ref<eng::Object> worldCupMainPanel, chooseCountryPanel;
  eng::Ref<eng::Object> yourCountryButton;                        // opens the country choice
  eng::Ref<eng::Object> currentMatchMenuWidget;                   // the current match, on the soccer menu
  eng::Ref<eng::Object> currentCountryFlag, opponentCountryFlag;  // sprites
  eng::Ref<eng::Object> currentCountryName, opponentCountryName, currentMatchTimeonMenu;  // labels
  eng::Ref<eng::Object> menuEndessToggleButton;  // the soccer menu's endless switch
  /// Shown in turn; the second has the labels "Table" and "Points".
  eng::Ref<eng::Object> featuresWidget, fullFixtureWidget;
  /// `countryButtons1` to `countryButtons6`, eight each; each button has the children
  /// "CountryName" (label) and "Sprite" (flag).
  std::array<std::vector<eng::Ref<eng::Object>>, kButtonLists> countryButtons;

  /// The 48 countries' names and codes, in the server's order; country k is on button k.
  std::vector<std::string> countries, countriesIOC;
  /// The league table, in table order.
  std::vector<std::string> scoreBoardCountryNames, scoreBoardCountryScores;
  /// The chosen country's coming matches; nothing shows them.
  std::vector<std::string> todayFixtureMyTeam, todayFixtureMyOpponents, todayFixtureMyMatchTimes;
  /// [opponent, own country, time] of the current match, or the texts shown when none is left today.
  std::vector<std::string> currentMatchInfo;

  void start() override;

  /// Asks for the session, the current match, the own fixture and the league, in that order.
  void getAllData();
  /// Joins with a country's code; a text that is not a league code is refused. Nothing calls it.
  void joinLeague(const std::string& code);
  void joinToCup();
  void leaveToCup();
  void refreshAllLists();
  /// Country `k`'s button (0 to 47): chooses the code that the countries reply put there.
  void chooseCountryAt(int k);
  void chooseCountry(const std::string& code);
  void openWorldCupPanel();
  void closeWorldCupPanel();
  void chooseCountryPanelOpen();
  void chooseCountryPanelClose();
  /// Reports a result to the league as a form; nothing calls it.
  void sendScore(int computerGoals, int playerGoals);
  std::string getOpponentTeam() const { return infoAt(0); }
  std::string getCurrentTeam() const { return infoAt(1); }
  std::string getCurrentMatchTime() const { return infoAt(2); }

  // The replies, each with the parsed body (any JSON value; a wrong one changes nothing).
  void countriesReply(const nlohmann::json& body);
  void leagueReply(const nlohmann::json& body);
  void currentMatchReply(const nlohmann::json& body);
  void ownFixtureReply(const nlohmann::json& body);
  void startMatchReply(const nlohmann::json& body);

  /// The league's panel of a scene, or nullptr.
  static globalWorldCup* of(const eng::Scene& scene);
  static constexpr std::string_view kObjectName = "globalWorldCup";

 private:
  using Handler = void (globalWorldCup::*)(const nlohmann::json&);
  /// One try of a GET; the handler runs on a reply that parses, while this component lives.
  void ask(const std::string& base, std::string_view path, Handler handler);
  eng::Sequence widgetSwitcher();
  eng::Sequence refreshFlagChanger();
  std::string infoAt(std::size_t k) const { return k < currentMatchInfo.size() ? currentMatchInfo[k] : ""; }
  /// Dims (alpha 0.2, its button off) or lights (alpha 1, its button on) a control in 0.25 s.
  void dim(const eng::Ref<eng::Object>& control);
  void light(const eng::Ref<eng::Object>& control);
  void fade(const eng::Ref<eng::Object>& target, float alpha, float seconds);
  /// The endless switch off and locked while the player is in the league, free again after.
  void lockEndless();
  void unlockEndless();
  void setText(const eng::Ref<eng::Object>& label, std::string text);
  void setSprite(const eng::Ref<eng::Object>& sprite, const std::string& name);
  std::string text(std::string_view key) const;
  void showCountryButtons();
  void raisePanelFlags();
  bool leagueOff();
};

}  // namespace online
