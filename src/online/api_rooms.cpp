// The rooms and the opponent search: the online counts, a room entered, the users reply that pays
// the fee and picks the opponent, the match-start report and the search animation that ends in
// the match.
#include "online/api_rooms.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "customization/jersey_panel.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/texts.h"
#include "online/api_class.h"
#include "online/online_widgets.h"
#include "soccer/effect_controller.h"
#include "soccer/main_script.h"
#include "soccer/menu/main_menu_script.h"
#include "soccer/soccer_names.h"

namespace online {
namespace {

// Seconds. With 24 candidates the flipping takes 0.2 before the first, 23 steps of 0.2 between
// them and 0.25 after the last, so the found text comes after 5.05.
constexpr float kCandidateStep = 0.2f, kLastCandidate = 0.25f;
constexpr float kFoundLeast = 3, kFoundMost = 6;
constexpr float kTextStep = 0.65f;
constexpr glm::vec4 kBlueBackground{52 / 255.0f, 164 / 255.0f, 201 / 255.0f, 1};
constexpr glm::vec4 kRedBackground{227 / 255.0f, 56 / 255.0f, 56 / 255.0f, 1};

constexpr std::array<const char*, 4> kSearchingKeys{"rooms.searching.1", "rooms.searching.2",
                                                    "rooms.searching.3", "rooms.searching.4"};
// The same key four times: textLoop() takes four keys, and this way the found text stands still
// while its loop runs.
constexpr std::array<const char*, 4> kFoundKeys{"rooms.found", "rooms.found", "rooms.found", "rooms.found"};
constexpr std::array<const char*, 4> kStartingKeys{"rooms.starting.1", "rooms.starting.2", "rooms.starting.3",
                                                   "rooms.starting.4"};

eng::Store& store(ApiClass_& api) { return *api.scene().services().store; }

eng::Label* labelNamed(const eng::Scene& scene, const std::string& name) {
  eng::Object* o = scene.find(name);
  return o ? o->get<eng::Label>() : nullptr;
}

/// Both labels of a pair ("…" and "…S") show `text`; names are drawn as they are.
void setPair(const eng::Scene& scene, const std::string& name, const std::string& text, bool literal) {
  for (const std::string& n : {name, name + "S"}) setText(scene.find(n), text, literal);
}

void setStatusKey(const eng::Scene& scene, const char* key) {
  for (const char* name : {"searchingPlayer_mp", "searchingPlayer_mpS"})
    if (eng::Label* l = labelNamed(scene, name)) l->setKey(key);
}

/// The room that `lastJoinedRoomId` names, 1 to 3, or 0.
int lastRoom(ApiClass_& api) {
  const std::string room = store(api).getString("lastJoinedRoomId");
  return room == "1" ? 1 : room == "2" ? 2 : room == "3" ? 3 : 0;
}

// A reference, so the reply handler writes the count through it and the search reads it. Any
// number other than 1 and 2 lands on the third count, so room 0 must be ruled out before the call.
int& onlineCount(ApiClass_& api, int room) {
  return room == 1 ? api.ONLINECOUNT_1int : room == 2 ? api.ONLINECOUNT_2int : api.ONLINECOUNT_3int;
}

eng::TexturePtr jersey(const ApiClass_& api, bool blueList, int item) {
  const game::customization::Customization* c = api.c.get();
  if (!c) return nullptr;
  const auto& list = c->formalar[blueList ? 0 : 1];
  return item >= 0 && std::size_t(item) < list.size() ? list[std::size_t(item)] : nullptr;
}

void dress(eng::Object* figure, const eng::TexturePtr& texture) {
  game::customization::dressFigure(game::customization::jerseyWearer(figure), texture);
}

void dressNamed(ApiClass_& api, const std::string& name, bool blueList, int item) {
  dress(api.scene().find(name), jersey(api, blueList, item));
}

// The opponent's jersey number for one of its two figures. A candidate without a stored form gets
// 0, which jersey() reads as the first entry of the list.
int oppForm(const ApiClass_& api, bool first, int candidate) {
  const game::customization::Customization* c = api.c.get();
  if (!c) return 0;
  const std::vector<int>& forms = first ? c->oppFoundedForms1 : c->oppFoundedForms2;
  return candidate >= 0 && std::size_t(candidate) < forms.size() ? forms[std::size_t(candidate)] : 0;
}

void showSearchFigures(ApiClass_& api, bool shown) {
  for (const eng::Ref<eng::Object>& f : api.objects.dummiesForMP)
    if (f) f->setActive(shown);
}

const char* sideWord(bool blue) { return blue ? "Blue" : "Red"; }

/// The person's name and rank on their side of the search panel and over the pitch.
void showLocalNames(ApiClass_& api, bool blue) {
  const eng::Store& s = store(api);
  const std::string side = sideWord(blue);
  const std::string nick = s.getString("myUserNickName");
  setPair(api.scene(), side + "NickSearchingPlayer_mp", nick, true);
  setText(api.scene().find("playerinfo_" + side), nick, true);
  setPair(api.scene(), side + "Rank_mp", s.getString("myCurrentMultiplayerScore"), false);
}

/// The person's names, and their two figures in their jerseys.
void showLocalSide(ApiClass_& api, bool blue) {
  showLocalNames(api, blue);
  const eng::Store& s = store(api);
  const std::string side = sideWord(blue);
  dressNamed(api, "mp" + side + "Player1Dummy", false, s.getInt("sira_bluepivot"));
  dressNamed(api, "mp" + side + "Player2Dummy", false, s.getInt("sira_blueguard"));
}

void showCandidate(ApiClass_& api, bool opponentBlue, int i, bool ownList) {
  const std::string side = sideWord(opponentBlue);
  const auto at = [i](const std::vector<std::string>& list) {
    return i >= 0 && std::size_t(i) < list.size() ? list[std::size_t(i)] : std::string();
  };
  setPair(api.scene(), side + "NickSearchingPlayer_mp", at(api.opponentName), true);
  setText(api.scene().find("playerinfo_" + side), at(api.opponentName), true);
  setPair(api.scene(), side + "Rank_mp", at(api.opponentScores), false);
  // While the candidates flip by, ownList is false and they wear the first list. The chosen one
  // wears its own side's: a red opponent goes from list 0 to list 1, a blue one stays on 0.
  const bool list = ownList ? opponentBlue : true;
  dressNamed(api, "mp" + side + "Player1Dummy", list, oppForm(api, true, i));
  dressNamed(api, "mp" + side + "Player2Dummy", list, oppForm(api, false, i));
}

game::effectController* effects(ApiClass_& api) {
  return game::soccer::findOnTag<game::effectController>(api.scene(), game::soccer::kEffectSourceTag);
}

// Runs until it is stopped by name; four keys of 0.65 seconds make a round of 2.6. The keys are
// taken by value so that the suspended coroutine owns them.
eng::Sequence textLoop(ApiClass_& api, std::array<const char*, 4> keys) {
  while (true)
    for (const char* key : keys) {
      setStatusKey(api.scene(), key);
      co_await eng::seconds(kTextStep);
    }
}

// The name picks the keys and also names the sequence, so stopSequence() with the same constant
// ends the text. A name other than the searching and found ones gets the starting keys.
void startText(ApiClass_& api, std::string_view name) {
  const auto& keys = name == kSearchingText ? kSearchingKeys
                     : name == kFoundText   ? kFoundKeys
                                            : kStartingKeys;
  api.startSequence(name, textLoop(api, keys));
}

/// A room entry that led nowhere: the room buttons work again.
void roomsFree(ApiClass_& api) {
  // True means that a room may be entered. mpRoom() lowers the flag before it asks for users, so a
  // path that ends an entry without raising it leaves mpRoom() refusing every press.
  if (game::MainScript* hub = api.hub()) hub->panels.mpRoomEnterSpamFlag = true;
}

/// The search ends without a match: the fee back, the online state gone, the panel and its
/// figures away, the rooms free again and the server-error panel.
void searchFailed(ApiClass_& api) {
  game::MainScript* hub = api.hub();
  // A failed request and a refused reply both lead here. These checks let only a search under way
  // through, and isMultiplayer_ is cleared below, so a second call can't return the fee twice.
  if (!hub || !hub->panels.inMultiOppSearching) return;
  eng::Store& s = store(api);
  if (s.getInt("isMultiplayer_") != 1) return;
  // The fee is returned, not the gold needed to enter: in room 2 a person with 350 paid 300, was
  // left with 50 and is back at 350. mpRoom() refuses entries while isMultiplayer_ is set, so the
  // stored room is still the one charged.
  if (const int room = lastRoom(api))
    s.setInt("currentGold_", s.getInt("currentGold_") + kRooms[room - 1].fee);
  s.setInt("isMultiplayer_", 0);
  api.stopSequence(kSearchingText);
  api.stopSequence("startGameApi");
  showSearchFigures(api, false);
  hub->openStartMatchButtonOut();
  hub->panels.mpRoomEnterSpamFlag = true;
  hub->panels.escCanClickable = true;
  hub->serverErrorOccurredFirstIn();
}

/// A users reply is taken only for the room entry still waiting for it, with no match running.
bool entryWaiting(ApiClass_& api) {
  const game::MainScript* hub = api.hub();
  if (!hub || hub->panels.mpRoomEnterSpamFlag) return false;
  const auto& m = hub->mode;
  if (m._1player || m._2players || m._penaltymode || m._cpuvscpumode) return false;
  return store(api).getInt("isMultiplayer_") == 0;
}

// Tells the server which user was picked, so selectedOpponentHomeArrayId and opponentId must be
// set before this sequence starts. The reply goes to startGameApi(); a request that fails goes to
// searchFailed(), which returns the fee.
eng::Sequence multiMatchStarting(ApiClass_& api) {
  const auto s = std::size_t(api.selectedOpponentHomeArrayId);
  const std::string other = s < api.opponentId.size() ? api.opponentId[s] : std::string();
  api.request("startGame",
              {{"user_id", api.storedUserId()},
               {"other_user", other},
               {"phone_id", api.storedPhoneId()},
               {"hash", api.storedHash()}},
              "startGameApi", [&api] { searchFailed(api); });
  co_await eng::endOfFrame();
}

// Works in two stages: the tests that can turn the entry down come first and leave the opponents
// and the gold alone; then the candidates are stored, the fee is taken and the search begins. A
// new check belongs above the line that sets oppCount.
void getOpponentUsers(ApiClass_& api, const ReplyValue& reply) {
  if (!entryWaiting(api)) return;  // late: the player went elsewhere meanwhile
  if (reply["status"].integer() != 1) {
    roomsFree(api);
    return;
  }
  eng::Store& s = store(api);
  game::MainScript* hub = api.hub();
  const ReplyValue users = reply["users"];
  const int room = lastRoom(api);
  int n = api.oppCount;
  if (room != 0) {
    // Up to 20 online, the count is used as it is; above that a number from 20 to 24 is drawn,
    // range() leaving out its upper bound. With 57 online and a draw of 23, a reply of 15 users
    // still gives 15 candidates.
    n = onlineCount(api, room);
    if (n > kFewestDrawn) n = api.scene().random().range(kFewestDrawn, kMostCandidates + 1);
  }
  n = std::min({n, int(users.size()), int(kOpponentEntries)});
  // Every entry is read before anything changes, so that a short or broken one changes nothing.
  std::vector<std::array<std::string, 3>> candidates;
  for (int i = 0; i < n; ++i) {
    const ReplyValue user = users[std::size_t(i)];
    candidates.push_back(
        {user[std::size_t(0)].text(), user[std::size_t(1)].text(), user[std::size_t(2)].text()});
  }
  if (n <= 0) {
    // Nobody to play: no fee, no search.
    roomsFree(api);
    return;
  }
  if (room != 0 && s.getInt("currentGold_") < kRooms[room - 1].needed) {
    // Gold spent while the reply was on its way.
    roomsFree(api);
    hub->insuffGoldOpen();
    return;
  }
  if (s.getString("netStatus_") != "NetVerified") {
    roomsFree(api);
    hub->openRoomsButtonOutMulti();
    hub->connectionErrorFirstIn();
    return;
  }
  api.oppCount = n;
  // Entries are assigned, not appended, so the three lists must already hold their 50 entries.
  // Those from n on keep what they had; oppCount tells how many belong to this search.
  for (int i = 0; i < n; ++i) {
    api.opponentId[std::size_t(i)] = candidates[std::size_t(i)][0];
    api.opponentName[std::size_t(i)] = candidates[std::size_t(i)][1];
    api.opponentScores[std::size_t(i)] = candidates[std::size_t(i)][2];
  }
  // An index from 0 to n - 1, drawn before multiMatchStarting() because that reads it to name the
  // opponent to the server. The animation later settles on the same index.
  api.selectedOpponentHomeArrayId = api.scene().random().range(0, n);
  s.setInt("WhichOppFound_", n);
  api.startSequence("multiMatchStarting", multiMatchStarting(api));
  if (game::effectController* fx = effects(api)) fx->coin_spending();
  hub->openRoomsButtonOutMulti();
  hub->openStartMatchButtonIn();
  // The check above keeps the balance from falling below zero, as no room's fee exceeds the gold
  // it needs: 100 of 100, 300 of 350, 1000 of 1000.
  if (room != 0) s.setInt("currentGold_", s.getInt("currentGold_") - kRooms[room - 1].fee);
  s.setInt("isMultiplayer_", 1);
  s.setInt("whichMultiplayer", 1);
  // 1 is blue and 0 is red, here and in startGameApi() and searchAnimation().
  s.setInt("currentSide", api.scene().random().range(0, 2));
  startText(api, kSearchingText);
  showSearchFigures(api, true);
  const bool blue = s.getInt("currentSide") == 1;
  showLocalSide(api, blue);
  if (eng::Object* bg = api.scene().find("startingMultiplayerMatchBackground_"))
    if (auto* sprite = bg->get<eng::Sprite>()) sprite->colour = blue ? kBlueBackground : kRedBackground;
}

/// The footballers and the end panel's figures in the person's jerseys and the opponent's.
void dressForMatch(ApiClass_& api, bool blue) {
  const eng::Store& s = store(api);
  const int p = s.getInt("sira_bluepivot"), g = s.getInt("sira_blueguard");
  const int sel = api.selectedOpponentHomeArrayId;
  const int f1 = oppForm(api, true, sel), f2 = oppForm(api, false, sel);
  // On the pitch the team decides the list. For a person on blue, BluePlayer1 wears jersey p of
  // list 0 and RedPlayer1 jersey f1 of list 1; on red, p and f1 change places.
  dressNamed(api, "BluePlayer1", true, blue ? p : f1);
  dressNamed(api, "BluePlayer2", true, blue ? g : f2);
  dressNamed(api, "RedPlayer1", false, blue ? f1 : p);
  dressNamed(api, "RedPlayer2", false, blue ? f2 : g);
  // The end panel goes by person instead: on either side the person's figures take list 1, as in
  // showLocalSide(), and the opponent's take list 0. Hence !blue for the blue pair and blue for
  // the red one.
  dress(api.objects.endDummyBlue1.get(), jersey(api, !blue, blue ? p : f1));
  dress(api.objects.endDummyBlue2.get(), jersey(api, !blue, blue ? g : f2));
  dress(api.objects.endDummyRed1.get(), jersey(api, blue, blue ? f1 : p));
  dress(api.objects.endDummyRed2.get(), jersey(api, blue, blue ? f2 : g));
}

bool searching(ApiClass_& api) {
  const game::MainScript* hub = api.hub();
  return hub && hub->panels.inMultiOppSearching;
}

// Flips through the candidates, settles on the chosen one and starts the match. The search can end
// during a wait, so searching() is asked again before anything more is shown or started.
eng::Sequence searchAnimation(ApiClass_& api) {
  eng::Store& s = store(api);
  const bool blue = s.getInt("currentSide") == 1;
  const int n = api.oppCount, sel = api.selectedOpponentHomeArrayId;
  co_await eng::seconds(kCandidateStep);
  for (int i = 0; i < n; ++i) {
    if (!searching(api)) co_return;
    showCandidate(api, !blue, i, false);
    if (game::effectController* fx = effects(api)) fx->playMultiClick();
    if (i + 1 < n) co_await eng::seconds(kCandidateStep);
  }
  co_await eng::seconds(kLastCandidate);
  if (!searching(api)) co_return;

  if (game::effectController* fx = effects(api)) fx->playMultiClick();
  showCandidate(api, !blue, sel, true);
  showLocalNames(api, blue);
  // Both loops write the same two labels, so the searching one has to stop first or they would
  // overwrite each other.
  api.stopSequence(kSearchingText);
  startText(api, kFoundText);
  co_await eng::seconds(api.scene().random().range(kFoundLeast, kFoundMost));
  if (!searching(api)) co_return;

  api.stopSequence(kFoundText);
  setStatusKey(api.scene(), kStartingKeys[0]);
  showSearchFigures(api, false);
  game::MainScript* hub = api.hub();
  hub->openStartMatchButtonOut();
  if (hub->mms) {
    hub->mms->onePlayergo();
    hub->mms->arrowActivatorTrig(blue ? 1 : 0);
  }
  dressForMatch(api, blue);
  co_await eng::endOfFrame();
}

void startGameApi(ApiClass_& api, const ReplyValue& reply) {
  // Late: the search was given up, or a match runs already.
  if (!searching(api) || store(api).getInt("isMultiplayer_") != 1) return;
  if (reply["status"].integer() != 1) {
    spdlog::debug("startGame refused");
    searchFailed(api);
    return;
  }
  api.resetAllData();
  showLocalSide(api, store(api).getInt("currentSide") == 1);
  api.startSequence("startGameApi", searchAnimation(api));
}

void getHourlyOnlineCountNum(ApiClass_& api, int room, const ReplyValue& reply) {
  if (reply["status"].integer() != 1) return;
  const std::string count = reply["online_count"].text();
  // The label shows the count as the server wrote it; the number is kept for getOpponentUsers(),
  // which sizes a search by it, and is stored even when the label is missing.
  const int number = reply["online_count"].parsedInteger();
  const eng::Ref<eng::Object>& label = room == 1   ? api.objects.ONLINECOUNT_1
                                       : room == 2 ? api.objects.ONLINECOUNT_2
                                                   : api.objects.ONLINECOUNT_3;
  const eng::Texts* texts = api.scene().services().texts;
  if (eng::Label* l = label ? label->get<eng::Label>() : nullptr)
    l->setText(count + (texts ? texts->get("rooms.online") : std::string(" Online")));
  onlineCount(api, room) = number;
}

}  // namespace

// Each room has its own reply name, ending in 1, 2 or 3, so the answers may arrive in any order
// and still reach the right count.
void getHourlyOnlineCount(ApiClass_& api) {
  for (int room = 1; room <= 3; ++room)
    api.request(
        "getOnlineCount",
        {{"room_id", std::to_string(room)}, {"phone_id", api.storedPhoneId()}, {"hash", api.storedHash()}},
        "getHourlyOnlineCountNum_" + std::to_string(room));
}

// Only opens the entry: the gold is checked here but taken in getOpponentUsers(), once there is
// someone to play.
void mpRoom(ApiClass_& api, int room) {
  game::MainScript* hub = api.hub();
  eng::Store& s = store(api);
  if (!hub || room < 1 || room > 3) return;
  if (s.getString("netStatus_") != "NetVerified" || !hub->panels.mpRoomEnterSpamFlag ||
      s.getInt("isMultiplayer_") != 0)
    return;
  if (s.getInt("currentGold_") < kRooms[std::size_t(room - 1)].needed) {
    hub->insuffGoldOpen();
    return;
  }
  // The id and the lowered flag must be in place before the request: the reply's handler works out
  // the room from the id and drops the reply if the flag is up. The lowered flag also blocks a
  // second press.
  s.setString("lastJoinedRoomId", std::to_string(room));
  hub->panels.mpRoomEnterSpamFlag = false;
  api.request("getUsers2",
              {{"user_id", api.storedUserId()}, {"score_limit", "200"}, {"hash", api.storedHash()}},
              "getOpponentUsers", [&api] { roomsFree(api); });
}

void sideDestiny(ApiClass_& api) {
  eng::Store& s = store(api);
  s.setInt("currentSide", api.scene().random().range(0, 2));
  startText(api, kSearchingText);
  if (game::MainScript* hub = api.hub()) hub->panels.mpRoomEnterSpamFlag = false;
  api.request("getUsers", {{"hash", api.storedHash()}}, "getOpponentUsers", [&api] { roomsFree(api); });
  showSearchFigures(api, true);
}

// Blanks the texts but keeps the lists' lengths, which getOpponentUsers() relies on when it writes
// by index.
void clearOpponents(ApiClass_& api) {
  for (auto* list : {&api.opponentName, &api.opponentId, &api.opponentScores})
    for (std::size_t i = 0; i < kOpponentEntries && i < list->size(); ++i) (*list)[i].clear();
}

// The names must equal the reply names passed to request(), or a reply finds no handler here. The
// room is captured by value because the handlers outlive the loop.
void registerRoomHandlers(ApiClass_& api) {
  for (int room = 1; room <= 3; ++room)
    api.onReply("getHourlyOnlineCountNum_" + std::to_string(room),
                [room](ApiClass_& a, const ReplyValue& reply) { getHourlyOnlineCountNum(a, room, reply); });
  api.onReply("getOpponentUsers", getOpponentUsers);
  api.onReply("startGameApi", startGameApi);
}

}  // namespace online
