// The boards, the player's own record and the season: the short board of seven rows on the online
// menu, the full board of ten a page with the player's row in green, the record, the penalty of a
// player who left a match, and the season's name and days. Names from the server are shown as
// they are, never read as colour markup.
#include <algorithm>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "online/api_class.h"
#include "online/online_widgets.h"

namespace online {

namespace {

// Each request here carries the name of the handler for its reply, and registerBoardHandlers ties
// those names to the methods that fill the labels. The replies also leave state for later calls:
// the short board sets lastPage, which bounds paging, and the record sets myCurrentlyRank, which
// picks the full board's opening page. A record reply may branch into a penalty request, whose
// success starts a second round of record and board requests under the "_2" names.
constexpr std::size_t kShortRows = 7;
constexpr int kPageRows = 10;
const glm::vec4 kOwnRow{0, 1, 0, 1}, kOtherRow{1, 1, 1, 1};

// An index past the wired labels gives null instead of reading outside the vector, so a scene may
// hold fewer labels than the board has rows.
eng::Object* row(const std::vector<eng::Ref<eng::Object>>& labels, std::size_t i) {
  return i < labels.size() ? labels[i].get() : nullptr;
}

}  // namespace

// Both boards use the same action; only the handler name decides which of them the reply fills.
// Pages count from 1.
void ApiClass_::askBoard(int page, std::string handler) {
  request("getBoard", {{"user_id", storedUserId()}, {"page", std::to_string(page)}, {"hash", storedHash()}},
          std::move(handler));
}

void ApiClass_::askMyInfo(std::string handler) { askAboutMe("getMyInfo", std::move(handler)); }

void ApiClass_::askAboutMe(std::string_view action, std::string handler) {
  request(action, {{"user_id", storedUserId()}, {"phone_id", storedPhoneId()}, {"hash", storedHash()}},
          std::move(handler));
}

// The two requests are independent, and neither handler needs the other's reply to have come
// first.
void ApiClass_::updateLastInfoStatus() {
  askBoard(1, "leaderBoard");
  askMyInfo("getMyInfo");
}

// A refused reply changes nothing: the old rows and the old lastPage stay. The flag affects only
// the debug lines.
void ApiClass_::shortBoard(const ReplyValue& reply, bool logged) {
  if (reply["status"].integer() != 1) {
    if (logged) spdlog::debug("leaderboard gelirken fail oldu.");
    return;
  }
  if (logged) spdlog::debug("leaderboard geldi");
  // A board of fewer than seven blanks the rows it lacks.
  const ReplyValue users = reply["users"];
  for (std::size_t i = 0; i < kShortRows; ++i) {
    const bool shown = i < users.size();
    if (eng::Object* name = row(objects.nick_, i)) name->setActive(shown);
    // The test on shown comes before users[i] is read, so a short reply is never indexed past its
    // end.
    setText(row(objects.nick_, i), shown ? users[i]["username"].text() : std::string(), true);
    setText(row(objects.puan_, i), shown ? users[i]["score"].text() : std::string(), true);
  }
  // Only this reply updates the page count; fullBoard leaves it alone, so LeaderBoardFullStartNext
  // relies on a short board having come.
  lastPage = reply["page_count"].parsedInteger();
}

void ApiClass_::fullBoard(const ReplyValue& reply) {
  if (reply["status"].integer() != 1) {
    spdlog::debug("fullboard gelirken fail oldu.");
    return;
  }
  spdlog::debug("Full Leaderboard geldi");
  setText(objects.LPage, fmt::format("{} [FBC000FF]{}.[-]", say(scene(), "online.page"), currentPage));
  const ReplyValue users = reply["users"];
  // A longer reply is cut to ten rows; a shorter one leaves the remaining labels switched off
  // below.
  const std::size_t shown = std::min(users.size(), std::size_t(kPageRows));
  // The order matters: the rank labels come first and the other four match members below, which is
  // why that loop reads columns[k + 1].
  const std::array<const std::vector<eng::Ref<eng::Object>>*, 5> columns{
      &objects.Lobjs, &objects.LNobjs, &objects.LSobjs, &objects.LWobjs, &objects.LLobjs};
  for (std::size_t j = 0; j < std::size_t(kPageRows); ++j)
    for (const auto* column : columns)
      if (eng::Object* label = row(*column, j)) label->setActive(j < shown);
  for (std::size_t j = 0; j < shown; ++j) {
    const ReplyValue user = users[j];
    const bool mine = user["is_me"].integer() == 1;
    // Ranks run on from page to page: row 0 of page 1 gives 10 + 0 - 9 = 1, and row 4 of page 3
    // gives 30 + 4 - 9 = 25.
    const int rank = currentPage * kPageRows + int(j) - (kPageRows - 1);
    setText(row(objects.Lobjs, j), fmt::format("[{}]{}.[-]", mine ? "00ff00" : "ffffff", rank));
    const std::array<const char*, 4> members{"username", "score", "win", "loss"};
    for (std::size_t k = 0; k < members.size(); ++k) {
      eng::Object* label = row(*columns[k + 1], j);
      setText(label, user[members[k]].text(), true);
      // The labels are reused from page to page, so other players' rows must be set back to white
      // too, or a green row would stay green.
      setColour(label, mine ? kOwnRow : kOtherRow);
    }
  }
}

void ApiClass_::LeaderBoardFullStart() {
  // The page that holds the player's rank; before any record has come, the first.
  currentPage = std::max(1, (myCurrentlyRank + kPageRows - 1) / kPageRows);
  askBoard(currentPage, "FullleaderBoard");
}

void ApiClass_::LeaderBoardFullStartNext() {
  if (currentPage >= lastPage) return;
  // The page moves before the request because fullBoard takes its heading and ranks from
  // currentPage.
  ++currentPage;
  askBoard(currentPage, "FullleaderBoard");
}

void ApiClass_::LeaderBoardFullStartPrev() {
  if (currentPage <= 1) return;
  --currentPage;
  askBoard(currentPage, "FullleaderBoard");
}

// A user_status of 0 fills the record and 1 asks for the penalty; any other value ends here,
// without the season request.
void ApiClass_::getMyInfo(const ReplyValue& reply) {
  if (reply["status"].integer() != 1) return;
  spdlog::debug("getMyInfo geldi");
  const int userStatus = reply["user_status"].integer();
  if (userStatus == 0) {
    spdlog::debug("sorun yok. Success login");
    fillRecord(reply);
  } else if (userStatus == 1) {
    spdlog::debug("daha once macdan kacmis. -25 penalty");
    // The record is not filled on this path; afterPenalty asks for it again once the penalty is
    // accepted.
    askAboutMe("penalty", "givePenaltyForLeavers");
  } else {
    return;
  }
  askAboutMe("getSeasonInfo", "getSeasonInfo");
}

// Both callers have checked the reply's status first. Besides the labels, this stores the score
// and sets the rank that LeaderBoardFullStart turns into a page.
void ApiClass_::fillRecord(const ReplyValue& reply) {
  eng::Store& store = *scene().services().store;
  setText(objects.myNick, store.getString("myUserNickName"), true);
  const auto line = [&](std::string_view key, const ReplyValue& value) {
    return fmt::format("{} [ffcc00]{}[-]", say(scene(), key), value.text());
  };
  setText(objects.myWinCount, line("online.wins", reply["win"]));
  setText(objects.myLossCount, line("online.losses", reply["loss"]));
  setText(objects.myinfoPoint, line("online.points", reply["score"]));
  store.setString("myCurrentMultiplayerScore", reply["score"].text());
  myCurrentlyScore = reply["score"].parsedInteger();
  setText(objects.myinfoRanking, line("online.rank", reply["position"]));
  myCurrentlyRank = reply["position"].parsedInteger();
}

void ApiClass_::givePenaltyForLeavers(const ReplyValue& reply) {
  if (reply["status"].integer() != 1) {
    spdlog::debug("ceza verilirken sorun oluştu.");
    return;
  }
  spdlog::debug("ceza başarıyla verildi.");
  startSequence("givePenaltyForLeavers", afterPenalty());
}

eng::Sequence ApiClass_::afterPenalty() {
  co_await eng::endOfFrame();
  // The "_2" handler fills the record without looking at user_status, so this second round cannot
  // lead to another penalty.
  askMyInfo("getMyInfo_2");
  askBoard(1, "leaderBoard_2");
}

void ApiClass_::getSeasonInfo(const ReplyValue& reply) {
  if (reply["status"].integer() != 1) return;
  const std::string season = reply["season"].text();
  const int daysLeft = reply["days_left"].integer();
  setText(objects.whichSeason, fmt::format("{} [ffcc00]{}[-]", say(scene(), "online.season"), season));
  // The count shown is one above the server's: 0 is shown as 1, and 6 as 7.
  setText(objects.howManyDaysLeft, fmt::format("[ffcc00]{}[-]", daysLeft + 1));
}

// These names must match the strings given to the ask methods exactly, since dispatch finds a
// handler by name alone.
void registerBoardHandlers(ApiClass_& api) {
  api.onReply("leaderBoard", [](ApiClass_& a, const ReplyValue& r) { a.shortBoard(r, true); });
  api.onReply("leaderBoard_2", [](ApiClass_& a, const ReplyValue& r) { a.shortBoard(r, false); });
  api.onReply("FullleaderBoard", [](ApiClass_& a, const ReplyValue& r) { a.fullBoard(r); });
  api.onReply("getMyInfo", [](ApiClass_& a, const ReplyValue& r) { a.getMyInfo(r); });
  api.onReply("getMyInfo_2", [](ApiClass_& a, const ReplyValue& r) {
    if (r["status"].integer() == 1) a.fillRecord(r);
  });
  api.onReply("givePenaltyForLeavers", [](ApiClass_& a, const ReplyValue& r) { a.givePenaltyForLeavers(r); });
  api.onReply("getSeasonInfo", [](ApiClass_& a, const ReplyValue& r) { a.getSeasonInfo(r); });
}

}  // namespace online
