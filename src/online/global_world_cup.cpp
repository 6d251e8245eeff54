/*
 * Runs the menu's league panel: a country is chosen, the league joined or left, and the table, the
 * country buttons and the current match are filled from the server. start() restores the look from
 * the settings store; ask() then sends each GET and hands the parsed JSON to a reply method, which
 * checks its shape before it replaces a list or a label. The store links the rest: the country
 * goes into requests, and the session id that getAllData() fetches goes out with sendScore().
 * Without a league server or HTTP service, start() dims the controls and sends nothing.
 */
#include "online/global_world_cup.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/platform/http.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/texts.h"
#include "match/widget_tweens.h"
#include "online/league_countries.h"
#include "soccer/main_script.h"

namespace online {
namespace {

using nlohmann::json;

constexpr float kControlFade = 0.25f, kDimmed = 0.2f;
constexpr float kPanelFade = 0.15f, kChoiceFade = 0.2f, kWidgetFade = 0.3f;
constexpr float kMatchWidgetIn = 0.5f, kMatchWidgetOut = 0.25f;

// The league's settings-store keys.
constexpr const char* kInTheCup = "isInTheCup";
constexpr const char* kCountry = "currentCountryIOC";
constexpr const char* kSession = "sessionID";
constexpr const char* kTodayMatch = "isTodayMatchAvailable";
constexpr const char* kFirstTimeChoose = "firstTimeChoose";

/// A member read as text: a JSON string as it is, a number as written; nothing for any other kind.
std::optional<std::string> asText(const json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number()) return value.dump();
  return std::nullopt;
}

/// Entry `k` of a reply as `columns` texts; nothing when it is missing, not an array or short.
std::optional<std::vector<std::string>> row(const json& body, std::size_t k, std::size_t columns) {
  // The body must be an array, which rows() checks and currentMatchReply() arranges. The index is
  // compared with the size first because reading past the end of a const JSON array is undefined.
  if (k >= body.size() || !body[k].is_array() || body[k].size() < columns) return std::nullopt;
  std::vector<std::string> texts;
  for (std::size_t c = 0; c < columns; ++c) {
    std::optional<std::string> text = asText(body[k][c]);
    if (!text) return std::nullopt;
    texts.push_back(std::move(*text));
  }
  return texts;
}

/// The rows of a reply up to `most`, stopping at the first that is missing or of another kind.
std::vector<std::vector<std::string>> rows(const json& body, std::size_t most, std::size_t columns) {
  std::vector<std::vector<std::string>> out;
  if (!body.is_array()) return out;
  // row() also returns nothing past the end, so a short reply ends the loop too. If the third of
  // five entries is broken, the first two are kept and the last three dropped, which leaves no gap
  // in the ranks.
  for (std::size_t k = 0; k < most; ++k) {
    std::optional<std::vector<std::string>> r = row(body, k, columns);
    if (!r) break;
    out.push_back(std::move(*r));
  }
  return out;
}

/// A base address without the slash that would double the path's.
std::string trimmed(std::string base) {
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base;
}

}  // namespace

globalWorldCup* globalWorldCup::of(const eng::Scene& scene) {
  eng::Object* o = scene.find(kObjectName);
  return o ? o->get<globalWorldCup>() : nullptr;
}

void globalWorldCup::start() {
  eng::Store& store = *scene().services().store;
  const std::string chosen = store.getString(kCountry);
  if (isLeagueCode(chosen)) {
    if (eng::Object* button = yourCountryButton.get()) {
      if (eng::Object* flag = button->findChild("Sprite")) setSprite(flag->ref(), leagueFlagSprite(chosen));
      if (eng::Object* name = button->findChild("CountryName")) setText(name->ref(), chosen);
    }
  }
  showCountryButtons();
  startSequence("widgetSwitcher", widgetSwitcher());
  if (leagueOff()) {
    // Nothing is sent; the panel says why it stays empty.
    setText(yourStatusBar, text("league.off"));
    for (const auto* control : {&joinToCupButton, &leaveToCupButton, &refreshButton, &yourCountryButton})
      dim(*control);
    fade(currentMatchMenuWidget, 0, kMatchWidgetOut);
    return;
  }
  // The country list and the table are asked for whether or not the person is in the league; the
  // member's branch below adds the match data.
  ask(leagueServer, "/export.php?countries", &globalWorldCup::countriesReply);
  ask(leagueServer, "/export.php?league", &globalWorldCup::leagueReply);
  if (store.getInt(kInTheCup) == 1) {
    dim(joinToCupButton);
    fade(currentMatchMenuWidget, 1, kMatchWidgetIn);
    getAllData();
    spdlog::debug("welcome again bro");
    lockEndless();
    // A member can't change country here: the button stays dimmed until leaveToCup() lights it.
    dim(yourCountryButton);
  } else {
    dim(leaveToCupButton);
    dim(refreshButton);
    fade(currentMatchMenuWidget, 0, kMatchWidgetOut);
    unlockEndless();
  }
}

bool globalWorldCup::leagueOff() { return leagueServer.empty() || !scene().services().http; }

void globalWorldCup::ask(const std::string& base, std::string_view path, Handler handler) {
  eng::Http* http = scene().services().http;
  if (base.empty() || !http) return;
  const std::string url = trimmed(base) + std::string(path);
  // The reply may come after this panel is gone (a scene load): then it is dropped.
  const eng::Ref<eng::Component> self = ref();
  // The reference turns empty when the component is gone, so it is tested before any member is
  // touched. The path is copied into the callback because the view may point into a temporary
  // string, as it does for the team requests of getAllData().
  http->get(url, kRequestTimeout,
            [this, self, handler, path = std::string(path)](const eng::HttpReply& reply) {
              if (!self) return;
              if (!reply.ok()) {
                spdlog::debug("league request {} failed: {}", path,
                              reply.error.empty() ? fmt::format("status {}", reply.status) : reply.error);
                return;
              }
              // With exceptions turned off, a malformed body gives a discarded value instead of
              // throwing out of the callback.
              const json body = json::parse(reply.body, nullptr, false);
              if (body.is_discarded()) {
                spdlog::debug("league request {}: the reply is not JSON", path);
                return;
              }
              (this->*handler)(body);
            });
}

// Sends four independent requests, whose replies may land in any order. The first brings the
// session id that sendScore() posts. The fixtures come from gameServer, so an empty address there
// makes ask() skip that request alone. The country is percent-encoded because it goes into a
// query.
void globalWorldCup::getAllData() {
  const std::string team = eng::percentEncode(scene().services().store->getString(kCountry));
  ask(leagueServer, "/export.php?start_match", &globalWorldCup::startMatchReply);
  ask(leagueServer, "/export.php?now_playing&team=" + team, &globalWorldCup::currentMatchReply);
  ask(gameServer, "/export.php?my_matches&team=" + team, &globalWorldCup::ownFixtureReply);
  ask(leagueServer, "/export.php?league", &globalWorldCup::leagueReply);
}

// Sets the country and fetches its data but leaves isInTheCup alone; joinToCup() is what makes a
// member.
void globalWorldCup::joinLeague(const std::string& code) {
  if (!isLeagueCode(code)) {
    spdlog::warn("refused to join the league as {:?}: not a league country", code);
    return;
  }
  scene().services().store->setString(kCountry, code);
  getAllData();
}

// A press without a country only opens the choice. chooseCountry() stores the country but doesn't
// join, so the join button has to be pressed again afterwards.
void globalWorldCup::joinToCup() {
  eng::Store& store = *scene().services().store;
  if (store.getInt(kInTheCup) != 0 || leagueOff()) return;
  // A league member plays for a country: without one chosen, the choice comes first.
  if (!isLeagueCode(store.getString(kCountry))) {
    chooseCountryPanelOpen();
    return;
  }
  spdlog::debug("u r in bro");
  getAllData();
  store.setInt(kInTheCup, 1);
  dim(joinToCupButton);
  light(leaveToCupButton);
  light(refreshButton);
  dim(yourCountryButton);
  fade(currentMatchMenuWidget, 1, kMatchWidgetIn);
  lockEndless();
}

// Purely local: no request is sent, and the country stays stored, so a later join can go ahead
// without a new choice.
void globalWorldCup::leaveToCup() {
  scene().services().store->setInt(kInTheCup, 0);
  setText(yourStatusBar, text("league.chooseTeam"));
  dim(leaveToCupButton);
  light(joinToCupButton);
  light(yourCountryButton);
  fade(currentMatchMenuWidget, 0, kMatchWidgetOut);
  unlockEndless();
}

void globalWorldCup::refreshAllLists() {
  if (!refreshClick) return;
  dim(refreshButton);
  refreshClick = false;
  startSequence("refreshFlagChanger", refreshFlagChanger());
}

eng::Sequence globalWorldCup::refreshFlagChanger() {
  co_await eng::seconds(kRefreshPause);
  light(refreshButton);
  refreshClick = true;
}

// Endless: the two widgets take turns of kWidgetTurn seconds. The first switch hides
// featuresWidget, so that is the one expected to be visible at the start.
eng::Sequence globalWorldCup::widgetSwitcher() {
  for (;;) {
    co_await eng::seconds(kWidgetTurn);
    fade(featuresWidget, 0, kWidgetFade);
    fade(fullFixtureWidget, 1, kWidgetFade);
    co_await eng::seconds(kWidgetTurn);
    fade(featuresWidget, 1, kWidgetFade);
    fade(fullFixtureWidget, 0, kWidgetFade);
  }
}

void globalWorldCup::chooseCountryAt(int k) {
  if (k >= 0 && std::size_t(k) < countriesIOC.size()) chooseCountry(countriesIOC[std::size_t(k)]);
}

// The code goes into a sprite name and into requests, so one outside the league is refused before
// it is stored, and the panel stays open.
void globalWorldCup::chooseCountry(const std::string& code) {
  if (!isLeagueCode(code)) {
    spdlog::warn("refused the country {:?}: not a league country", code);
    return;
  }
  scene().services().store->setString(kCountry, code);
  spdlog::debug("{}", code);
  if (eng::Object* button = yourCountryButton.get()) {
    if (eng::Object* flag = button->findChild("Sprite")) setSprite(flag->ref(), leagueFlagSprite(code));
    if (eng::Object* name = button->findChild("CountryName")) setText(name->ref(), code);
  }
  chooseCountryPanelClose();
}

void globalWorldCup::openWorldCupPanel() {
  fade(worldCupMainPanel, 1, kPanelFade);
  if (game::MainScript* hub = game::MainScript::of(scene())) hub->panels.worldCupOpenFlag = true;
  eng::Store& store = *scene().services().store;
  // The first opening offers the choice, once there are countries to choose from.
  if (store.getInt(kFirstTimeChoose) == 0 && !countriesIOC.empty()) {
    // If the country reply has not arrived, this is skipped and the mark stays 0, so the next
    // opening can still offer the choice.
    chooseCountryPanelOpen();
    store.setInt(kFirstTimeChoose, 1);
  }
}

void globalWorldCup::closeWorldCupPanel() {
  fade(worldCupMainPanel, 0, kPanelFade);
  if (game::MainScript* hub = game::MainScript::of(scene())) hub->panels.worldCupOpenFlag = false;
}

void globalWorldCup::chooseCountryPanelOpen() {
  fade(chooseCountryPanel, 1, kChoiceFade);
  if (game::MainScript* hub = game::MainScript::of(scene())) hub->panels.chooseTeamOpenFlag = true;
}

void globalWorldCup::chooseCountryPanelClose() {
  fade(chooseCountryPanel, 0, kChoiceFade);
  if (game::MainScript* hub = game::MainScript::of(scene())) hub->panels.chooseTeamOpenFlag = false;
}

// The score puts the computer first: sendScore(2, 3) posts "2-3" for a match the player won. The
// session id is the one startMatchReply() stored. A failed post is dropped without a retry, and
// the answer is only logged.
void globalWorldCup::sendScore(int computerGoals, int playerGoals) {
  eng::Http* http = scene().services().http;
  if (leagueServer.empty() || !http) return;
  const eng::Store& store = *scene().services().store;
  const std::map<std::string, std::string> form{{"team", store.getString(kCountry)},
                                                {"score", fmt::format("{}-{}", computerGoals, playerGoals)},
                                                {"sess_id", store.getString(kSession)}};
  const eng::Ref<eng::Component> self = ref();
  http->postForm(trimmed(leagueServer) + "/import.php?send_score", form, kRequestTimeout,
                 [self](const eng::HttpReply& reply) {
                   if (!self || !reply.ok()) return;
                   const json body = json::parse(reply.body, nullptr, false);
                   if (body.is_array() && !body.empty()) spdlog::debug("{}", body[0].dump());
                 });
}

// Replies.

void globalWorldCup::countriesReply(const json& body) {
  // Both lists are built aside and replaced together, so a name and its code share an index, and a
  // reply with no valid code leaves the old lists standing. A refused code drops its name too.
  std::vector<std::string> names, codes;
  for (std::vector<std::string>& country : rows(body, kButtonLists * kButtonsPerList, 2)) {
    // The code names a flag sprite: only a league country's is taken.
    if (!isLeagueCode(country[1])) {
      spdlog::warn("the league sent a country code that is not one: {:?}", country[1]);
      continue;
    }
    names.push_back(std::move(country[0]));
    codes.push_back(std::move(country[1]));
  }
  if (codes.empty()) return;
  countries = std::move(names);
  countriesIOC = std::move(codes);
  showCountryButtons();
}

void globalWorldCup::showCountryButtons() {
  // k counts through all the lists as one: the quotient picks the list and the remainder the slot.
  // With ten to a list, k = 23 would be slot 3 of list 2. Slots that a shorter list lacks are
  // skipped.
  for (std::size_t k = 0; k < std::size_t(kButtonLists * kButtonsPerList); ++k) {
    const auto& list = countryButtons[k / kButtonsPerList];
    if (k % kButtonsPerList >= list.size()) continue;
    eng::Object* button = list[k % kButtonsPerList].get();
    if (!button) continue;
    // A button with no country yet, or none in a short reply, stays out of the way.
    button->setActive(k < countriesIOC.size());
    if (k >= countriesIOC.size()) continue;
    if (eng::Object* name = button->findChild("CountryName")) setText(name->ref(), countriesIOC[k]);
    if (eng::Object* flag = button->findChild("Sprite"))
      setSprite(flag->ref(), leagueFlagSprite(countriesIOC[k]));
    // The chooseCountry binding gets the code of the country now shown, so the button's look and
    // its argument change together; other bindings keep theirs.
    if (auto* b = button->get<eng::Button>())
      for (eng::Binding& binding : b->onClick)
        if (binding.name == "chooseCountry") binding.argument = countriesIOC[k];
  }
}

void globalWorldCup::leagueReply(const json& body) {
  const std::vector<std::vector<std::string>> table = rows(body, kButtonLists * kButtonsPerList, 2);
  if (table.empty()) return;
  scoreBoardCountryNames.clear();
  scoreBoardCountryScores.clear();
  for (const std::vector<std::string>& r : table) {
    scoreBoardCountryNames.push_back(r[0]);
    scoreBoardCountryScores.push_back(r[1]);
  }
  // The rank is the row's place in the reply; nothing is sorted here. Rows A and B give "1. A\n2.
  // B\n", with a break after each row.
  std::string top;
  for (std::size_t i = 0; i < std::min<std::size_t>(kTopRows, table.size()); ++i)
    top += fmt::format("{}. {}\n", i + 1, table[i][0]);
  setText(top10List, std::move(top));
  std::string names, points;
  for (std::size_t i = 0; i < std::min<std::size_t>(kTableRows, table.size()); ++i) {
    // Here the break goes between rows, and both texts use it, so the points stay level with their
    // country: "1. A\n2. B" beside "9\n7".
    const char* gap = i == 0 ? "" : "\n";
    names += fmt::format("{}{}. {}", gap, i + 1, table[i][0]);
    points += gap + table[i][1];
  }
  if (eng::Object* fixture = fullFixtureWidget.get()) {
    if (eng::Object* t = fixture->findChild("Table")) setText(t->ref(), std::move(names));
    if (eng::Object* p = fixture->findChild("Points")) setText(p->ref(), std::move(points));
  }
}

// Takes one flat array, not a list of rows, so it is wrapped in an array of one for row() to read
// as entry 0. A flag sent in quotes, as "0", is no integer and the reply is refused.
void globalWorldCup::currentMatchReply(const json& body) {
  if (!body.is_array() || body.size() < 4 || !body[3].is_number_integer()) return;
  // [opponent, own country, time, flag]: the three texts, and the flag a JSON integer.
  const std::optional<std::vector<std::string>> match = row(json::array({body}), 0, 3);
  if (!match) return;
  const std::string& opponent = (*match)[0];
  const std::string& time = (*match)[2];
  const long flag = body[3].get<long>();
  eng::Store& store = *scene().services().store;
  const std::string own = store.getString(kCountry);
  // 0 is a match today, with opponent and time kept as sent. 1 is none left today, and entries 0
  // and 2 become whole sentences. Another flag returns before the labels are touched.
  if (flag == 0) {
    currentMatchInfo = *match;
    store.setInt(kTodayMatch, 1);
    setText(yourStatusBar, own + text("league.versus") + opponent + "\n" + time);
  } else if (flag == 1) {
    currentMatchInfo = {text("league.nextTomorrow") + opponent, (*match)[1],
                        text("league.noMoreToday") + time};
    store.setInt(kTodayMatch, 0);
    setText(yourStatusBar, currentMatchInfo[0]);
  } else {
    return;
  }
  setText(currentCountryName, own);
  // Taken from the reply, since currentMatchInfo[0] holds a sentence when the flag is 1. The time
  // label below wants that sentence and reads currentMatchInfo[2].
  setText(opponentCountryName, opponent);
  setText(currentMatchTimeonMenu, currentMatchInfo[2]);
  setSprite(currentCountryFlag, leagueFlagSprite(own));
  setSprite(opponentCountryFlag, leagueFlagSprite(opponent));
}

void globalWorldCup::ownFixtureReply(const json& body) {
  const std::vector<std::vector<std::string>> fixture = rows(body, kFixtureEntries, 3);
  if (fixture.empty()) return;
  // Three parallel lists, replaced together and only when at least one row could be read, so one
  // index means one match in all of them.
  todayFixtureMyOpponents.clear();
  todayFixtureMyTeam.clear();
  todayFixtureMyMatchTimes.clear();
  for (const std::vector<std::string>& match : fixture) {
    todayFixtureMyOpponents.push_back(match[0]);
    todayFixtureMyTeam.push_back(match[1]);
    todayFixtureMyMatchTimes.push_back(match[2]);
  }
}

// Only the first entry is read; if it is neither text nor a number, the earlier session id stays.
void globalWorldCup::startMatchReply(const json& body) {
  if (!body.is_array() || body.empty()) return;
  // The session id is the league's key to a result: it is kept, and never written to the log.
  if (std::optional<std::string> session = asText(body[0]))
    scene().services().store->setString(kSession, *session);
}

// Looks.

void globalWorldCup::fade(const eng::Ref<eng::Object>& target, float alpha, float seconds) {
  if (eng::Object* o = target.get()) game::fadeObject(scene(), *o, alpha, seconds);
}

// Fades the control to 0.2 and closes its click area; light() undoes both, so the two have to be
// kept in step.
void globalWorldCup::dim(const eng::Ref<eng::Object>& control) {
  fade(control, kDimmed, kControlFade);
  if (eng::Object* o = control.get())
    if (auto* button = o->get<eng::Button>()) button->clickArea = false;
}

void globalWorldCup::light(const eng::Ref<eng::Object>& control) {
  fade(control, 1, kControlFade);
  if (eng::Object* o = control.get())
    if (auto* button = o->get<eng::Button>()) button->clickArea = true;
}

void globalWorldCup::lockEndless() {
  dim(menuEndessToggleButton);
  // The switch is turned off through the hub's own toggle, which flips: only while it is on.
  if (scene().services().store->getInt("endlessToggleStatus") != 0)
    if (game::MainScript* hub = game::MainScript::of(scene())) hub->endlessToggleFunction();
}

// Gives back the control only: a switch that lockEndless() turned off stays off.
void globalWorldCup::unlockEndless() { light(menuEndessToggleButton); }

void globalWorldCup::setText(const eng::Ref<eng::Object>& label, std::string shown) {
  if (eng::Object* o = label.get())
    if (auto* l = o->get<eng::Label>()) {
      // Names and times from the server are shown as they are, never read as colour markup.
      l->markup = false;
      l->setText(std::move(shown));
    }
}

void globalWorldCup::setSprite(const eng::Ref<eng::Object>& sprite, const std::string& name) {
  if (eng::Object* o = sprite.get())
    if (auto* s = o->get<eng::Sprite>()) s->spriteName = name;
}

std::string globalWorldCup::text(std::string_view key) const {
  const eng::Texts* texts = scene().services().texts;
  // Without a texts service the key itself is returned and shown.
  return texts ? texts->get(key) : std::string(key);
}

}  // namespace online
