// A match against a user whom the room offered: started, then reported once with its result.
#include <charconv>

#include <fmt/format.h>

#include "game_server/service_parts.h"

namespace game_server {

namespace {

constexpr std::int64_t kPointsAtStake = 25;  // what the end panel shows each side winning or losing
constexpr int kMostGoals = 100000;

struct Pair {
  std::int64_t first = 0, second = 0;
};

/// "a,b" with two whole numbers, as `user_ids` and `baskets` come.
std::optional<Pair> numberPair(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  Pair pair;
  const auto read = [](std::string_view digits, std::int64_t& out) {
    if (digits.empty() || digits.size() > 18 || digits.front() == '-' || digits.front() == '+') return false;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
    return error == std::errc() && end == digits.data() + digits.size();
  };
  if (!read(text.substr(0, comma), pair.first) || !read(text.substr(comma + 1), pair.second))
    return std::nullopt;
  return pair;
}

struct LastMatch {
  std::int64_t otherUser = 0;
  std::string outcome;
};

std::optional<LastMatch> lastClosedMatch(Db& db, std::int64_t userId) {
  Query query(db, "SELECT other_user, outcome FROM matches WHERE user_id = ?1 ORDER BY id DESC LIMIT 1",
              {userId});
  if (!query.next() || query.isNull(1)) return std::nullopt;
  return LastMatch{query.integer(0), query.text(1)};
}

void score(Db& db, std::int64_t winner, std::int64_t loser) {
  db.exec("UPDATE users SET score = score + ?1, win = win + 1 WHERE id = ?2", {kPointsAtStake, winner});
  db.exec("UPDATE users SET score = max(0, score - ?1), loss = loss + 1 WHERE id = ?2",
          {kPointsAtStake, loser});
}

}  // namespace

std::optional<OpenMatch> openMatchOf(Db& db, std::int64_t userId) {
  Query query(
      db,
      "SELECT id, other_user FROM matches WHERE user_id = ?1 AND outcome IS NULL ORDER BY id DESC LIMIT 1",
      {userId});
  if (!query.next()) return std::nullopt;
  return OpenMatch{query.integer(0), query.integer(1)};
}

/// Opens a match against `other_user`. The same start again while that match is open is a retry
/// after a lost reply and opens nothing more; another opponent meanwhile is refused.
Json startGame(Context& context, const Params& params) {
  const Asker asker = registeredAsker(context, params, kUserId | kPhoneId);
  const std::int64_t other = requiredNumber(params, "other_user");
  if (!userExists(context.db, other)) throw Refusal{"unknown opponent"};
  if (other == asker.userId) throw Refusal{"own opponent"};
  if (const auto open = openMatchOf(context.db, asker.userId)) {
    if (open->otherUser == other) return {{"status", 1}};
    throw Refusal{"match already open"};
  }
  context.db.exec("INSERT INTO matches(user_id, other_user, started_day) VALUES(?1, ?2, ?3)",
                  {asker.userId, other, dayNumber(context.now)});
  return {{"status", 1}};
}

/// The open match's result, own goals first: the winner gains 25 and the loser gives 25 ("0,5" is
/// a forfeit, so a loss). The same report again after the match closed is a retry and counts once.
Json gameData(Context& context, const Params& params) {
  const Asker asker = registeredAsker(context, params, kPhoneId);
  const auto users = numberPair(required(params, "user_ids"));
  if (!users) throw Refusal{"bad user_ids"};
  if (!userExists(context.db, users->first)) throw Refusal{"unknown user"};
  if (users->first != asker.userId) throw Refusal{"bad hash"};
  const std::string_view baskets = required(params, "baskets");
  const auto goals = numberPair(baskets);
  if (!goals || goals->first == goals->second || goals->first > kMostGoals || goals->second > kMostGoals) {
    throw Refusal{"bad baskets"};
  }
  const std::string outcome = fmt::format("{},{}", goals->first, goals->second);
  const auto open = openMatchOf(context.db, asker.userId);
  if (!open || open->otherUser != users->second) {
    const auto last = lastClosedMatch(context.db, asker.userId);
    if (!open && last && last->otherUser == users->second && last->outcome == outcome) return {{"status", 1}};
    throw Refusal{"no open match"};
  }
  Transaction transaction(context.db);
  context.db.exec("UPDATE matches SET outcome = ?1 WHERE id = ?2", {outcome, open->id});
  if (goals->first > goals->second) {
    score(context.db, asker.userId, open->otherUser);
  } else {
    score(context.db, open->otherUser, asker.userId);
  }
  transaction.commit();
  return {{"status", 1}};
}

}  // namespace game_server
