// The board, the player's own record, the season, the rooms' counts and the users a room offers.
#include <algorithm>
#include <cstdlib>

#include "game_server/service_parts.h"

namespace game_server {

namespace {

constexpr std::int64_t kPageSize = 10;
constexpr std::int64_t kPenalty = 25;
constexpr std::size_t kMostOffered = 50;
/// A room's search takes up to 24 candidates: the list is topped up to that many from the
/// computer's users when too few others are near the asker's score.
constexpr std::size_t kFewestOffered = 24;

/// A user's place in the board's order: score down, then the older user first.
std::int64_t positionOf(Db& db, std::int64_t userId) {
  return 1 + *db.integer(
                 "SELECT count(*) FROM users AS other, users AS me WHERE me.id = ?1 AND "
                 "(other.score > me.score OR (other.score = me.score AND other.id < me.id))",
                 {userId});
}

struct Candidate {
  std::int64_t id;
  std::string name;
  std::int64_t score;
  bool computer;
};

std::vector<Candidate> everyoneBut(Db& db, std::int64_t userId) {
  std::vector<Candidate> out;
  for (Query users(db, "SELECT id, name, score, computer FROM users WHERE id != ?1 ORDER BY id", {userId});
       users.next();) {
    out.push_back({users.integer(0), users.text(1), users.integer(2), users.integer(3) != 0});
  }
  return out;
}

Json offered(Context& context, std::vector<Candidate> users) {
  context.random.shuffle(users);
  Json list = Json::array();
  for (const Candidate& user : users)
    list.push_back({std::to_string(user.id), user.name, std::to_string(user.score)});
  return {{"status", 1}, {"users", std::move(list)}};
}

/// The rooms' counts for this hour: room 1 is the busiest; never below 1.
std::int64_t onlineCount(const Settings& settings, std::int64_t room, Time now) {
  struct Span {
    std::int64_t fewest, most;
  };
  constexpr Span kRooms[] = {{12, 40}, {6, 24}, {1, 12}};
  const Span span = kRooms[room - 1];
  const auto hour = std::chrono::floor<std::chrono::hours>(now).time_since_epoch().count();
  const std::uint64_t draw = mixed(settings.seed ^ mixed(std::uint64_t(hour) * 4 + std::uint64_t(room)));
  return span.fewest + std::int64_t(draw % std::uint64_t(span.most - span.fewest + 1));
}

}  // namespace

Json getBoard(Context& context, const Params& params) {
  const Asker asker = registeredAsker(context, params, kUserId);
  const std::int64_t page = requiredNumber(params, "page");
  if (page < 1) throw Refusal{"bad page"};
  const std::int64_t users = *context.db.integer("SELECT count(*) FROM users");
  const std::int64_t pages = std::max<std::int64_t>(1, (users + kPageSize - 1) / kPageSize);
  Json rows = Json::array();
  Query query(context.db,
              "SELECT id, name, score, win, loss FROM users ORDER BY score DESC, id ASC LIMIT ?1 OFFSET ?2",
              {kPageSize, (page - 1) * kPageSize});
  while (query.next()) {
    rows.push_back({{"username", query.text(1)},
                    {"score", std::to_string(query.integer(2))},
                    {"win", std::to_string(query.integer(3))},
                    {"loss", std::to_string(query.integer(4))},
                    {"is_me", query.integer(0) == asker.userId ? 1 : 0}});
  }
  return {{"status", 1}, {"users", std::move(rows)}, {"page_count", std::to_string(pages)}};
}

Json getMyInfo(Context& context, const Params& params) {
  const Asker asker = registeredAsker(context, params, kUserId | kPhoneId);
  Query me(context.db, "SELECT score, win, loss FROM users WHERE id = ?1", {asker.userId});
  me.next();
  return {{"status", 1},
          {"user_status", openMatchOf(context.db, asker.userId) ? 1 : 0},
          {"win", std::to_string(me.integer(1))},
          {"loss", std::to_string(me.integer(2))},
          {"score", std::to_string(me.integer(0))},
          {"position", std::to_string(positionOf(context.db, asker.userId))}};
}

/// A player who left a match without a result pays once, and the match is closed. Asked again
/// after that (a retry after a lost reply) it is served without taking anything more.
Json penalty(Context& context, const Params& params) {
  const Asker asker = registeredAsker(context, params, kUserId | kPhoneId);
  if (const auto open = openMatchOf(context.db, asker.userId)) {
    Transaction transaction(context.db);
    context.db.exec("UPDATE users SET score = max(0, score - ?1) WHERE id = ?2", {kPenalty, asker.userId});
    context.db.exec("UPDATE matches SET outcome = 'penalty' WHERE id = ?1", {open->id});
    transaction.commit();
    return {{"status", 1}};
  }
  const auto last = context.db.text("SELECT outcome FROM matches WHERE user_id = ?1 ORDER BY id DESC LIMIT 1",
                                    {asker.userId});
  if (last == "penalty") return {{"status", 1}};
  throw Refusal{"no penalty owed"};
}

/// Seasons follow one another every `seasonDays` days from the store's first day; scores carry
/// over.
Json getSeasonInfo(Context& context, const Params& params) {
  registeredAsker(context, params, kUserId | kPhoneId);
  const std::int64_t length = std::max(1, context.settings.seasonDays);
  std::int64_t season = *context.db.integer("SELECT CAST(value AS INTEGER) FROM meta WHERE key = 'season'");
  std::int64_t start =
      *context.db.integer("SELECT CAST(value AS INTEGER) FROM meta WHERE key = 'season_start_day'");
  const std::int64_t today = dayNumber(context.now);
  if (today >= start + length) {
    const std::int64_t passed = (today - start) / length;
    season += passed;
    start += passed * length;
    Transaction transaction(context.db);
    context.db.exec("UPDATE meta SET value = ?1 WHERE key = 'season'", {std::to_string(season)});
    context.db.exec("UPDATE meta SET value = ?1 WHERE key = 'season_start_day'", {std::to_string(start)});
    transaction.commit();
  }
  const std::int64_t daysLeft = std::max<std::int64_t>(0, start + length - 1 - today);
  return {{"status", 1}, {"season", std::to_string(season)}, {"days_left", daysLeft}};
}

Json getOnlineCount(Context& context, const Params& params) {
  // Any device the server knows may ask, registered or not.
  const std::string_view hash = required(params, "hash");
  const std::string_view phoneId = required(params, "phone_id");
  const bool known = context.db
                         .integer(
                             "SELECT 1 FROM devices WHERE phone_id = ?1 AND "
                             "(user_hash = ?2 OR (user_id IS NULL AND phone_hash = ?2))",
                             {phoneId, hash})
                         .has_value();
  if (!known) throw Refusal{"bad hash"};
  const std::int64_t room = requiredNumber(params, "room_id");
  if (room < 1 || room > 3) throw Refusal{"unknown room"};
  return {{"status", 1}, {"online_count", std::to_string(onlineCount(context.settings, room, context.now))}};
}

Json getUsers(Context& context, const Params& params) {
  const Asker asker = registeredAsker(context, params, kNone);
  std::vector<Candidate> users = everyoneBut(context.db, asker.userId);
  if (users.size() > kMostOffered) users.resize(kMostOffered);
  return offered(context, std::move(users));
}

/// Others within the score limit of the asker, nearest first, at most 50; topped up from the
/// computer's users, nearest first, when fewer than a room's search takes; then shuffled.
Json getUsers2(Context& context, const Params& params) {
  const Asker asker = registeredAsker(context, params, kUserId);
  const std::int64_t limit = requiredNumber(params, "score_limit");
  const std::int64_t score = *context.db.integer("SELECT score FROM users WHERE id = ?1", {asker.userId});
  std::vector<Candidate> users = everyoneBut(context.db, asker.userId);
  std::stable_sort(users.begin(), users.end(), [score](const Candidate& a, const Candidate& b) {
    return std::abs(a.score - score) < std::abs(b.score - score);
  });
  std::vector<Candidate> near, further;
  for (Candidate& user : users)
    (std::abs(user.score - score) <= limit ? near : further).push_back(std::move(user));
  if (near.size() > kMostOffered) near.resize(kMostOffered);
  for (Candidate& user : further) {
    if (near.size() >= kFewestOffered) break;
    if (user.computer) near.push_back(std::move(user));
  }
  return offered(context, std::move(near));
}

}  // namespace game_server
