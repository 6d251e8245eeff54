// The world-cup league: 48 countries, their points, a round of matches every day, and the scores
// that players report from their sessions. Its replies are JSON arrays.
#include <array>
#include <charconv>

#include <fmt/format.h>

#include "game_server/service_parts.h"
#include "online/league_countries.h"

namespace game_server {

namespace {

/// The league's countries by their three-letter codes, which name their flags in the game: the
/// client's own list.
const auto kCountries = online::leagueCountries();
const int kTeams = int(online::kLeagueCountries);
constexpr int kRounds = kTeams - 1;  // everyone meets everyone once, then it starts again
constexpr int kComingMatches = 7;
constexpr std::array<int, 4> kKickOffHours = {12, 15, 18, 21};  // UTC
constexpr auto kMatchLength = std::chrono::hours(2);
constexpr int kMostFirstPoints = 21;

std::optional<int> teamOf(std::string_view code) {
  for (int i = 0; i < kTeams; ++i) {
    if (kCountries[std::size_t(i)].code == code) return i;
  }
  return std::nullopt;
}

struct Fixture {
  int opponent = 0;
  Time kickOff;
};

/// The team's match on a day of the league: the circle method, team 0 staying put while the
/// others turn one place a day; pair k plays at the k-th kick-off hour, in turn.
Fixture fixtureOf(int team, std::int64_t day) {
  const auto round = int(((day % kRounds) + kRounds) % kRounds);
  const auto seat = [round](int k) { return k == 0 ? 0 : 1 + (k - 1 + round) % kRounds; };
  for (int k = 0; k < kTeams / 2; ++k) {
    const int home = seat(k), away = seat(kTeams - 1 - k);
    if (home != team && away != team) continue;
    const auto hour = std::chrono::hours(kKickOffHours[std::size_t(k) % kKickOffHours.size()]);
    return {home == team ? away : home, Time(std::chrono::days(day)) + hour};
  }
  return {};
}

std::string timeText(Time t) {
  const auto day = std::chrono::floor<std::chrono::days>(t);
  const std::chrono::year_month_day date(day);
  const auto hour = std::chrono::duration_cast<std::chrono::hours>(t - day).count();
  return fmt::format("{:04}-{:02}-{:02} {:02}:00", int(date.year()), unsigned(date.month()),
                     unsigned(date.day()), hour);
}

/// The team's matches from the one still to be played or under way today, in order.
std::vector<Fixture> comingFixtures(int team, Time now, int count) {
  std::vector<Fixture> out;
  for (std::int64_t day = dayNumber(now); int(out.size()) < count; ++day) {
    const Fixture fixture = fixtureOf(team, day);
    if (fixture.kickOff + kMatchLength > now) out.push_back(fixture);
  }
  return out;
}

Json table(Db& db) {
  Json rows = Json::array();
  for (Query teams(db, "SELECT name, points FROM league_teams ORDER BY points DESC, position ASC");
       teams.next();) {
    rows.push_back({teams.text(0), std::to_string(teams.integer(1))});
  }
  return rows;
}

Json nowPlaying(Context& context, int team) {
  const Fixture today = fixtureOf(team, dayNumber(context.now));
  const std::string own(kCountries[std::size_t(team)].code);
  if (today.kickOff + kMatchLength > context.now) {
    return {std::string(kCountries[std::size_t(today.opponent)].code), own, timeText(today.kickOff), 0};
  }
  const Fixture tomorrow = fixtureOf(team, dayNumber(context.now) + 1);
  return {std::string(kCountries[std::size_t(tomorrow.opponent)].code), own, timeText(tomorrow.kickOff), 1};
}

std::string newSession(Context& context) {
  for (;;) {
    const std::string id = fmt::format("{:016x}", context.random.next());
    if (!context.db.integer("SELECT 1 FROM league_sessions WHERE id = ?1", {id})) {
      context.db.exec("INSERT INTO league_sessions(id) VALUES(?1)", {id});
      return id;
    }
  }
}

/// "2-3": the computer's goals, then the player's.
std::optional<std::pair<int, int>> goalsOf(std::string_view score) {
  const std::size_t dash = score.find('-');
  if (dash == std::string_view::npos || dash == 0) return std::nullopt;
  std::pair<int, int> goals;
  const auto read = [](std::string_view digits, int& out) {
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
    return !digits.empty() && error == std::errc() && end == digits.data() + digits.size() && out >= 0 &&
           out < 1000;
  };
  if (!read(score.substr(0, dash), goals.first) || !read(score.substr(dash + 1), goals.second))
    return std::nullopt;
  return goals;
}

}  // namespace

void seedLeague(Db& db, const Settings& settings, Time /*now*/) {
  Random random(mixed(settings.seed ^ 0x4C45414755450000ull));  // its own stream: the offers' order stays put
  for (int i = 0; i < kTeams; ++i) {
    db.exec("INSERT INTO league_teams(position, name, code, points) VALUES(?1, ?2, ?3, ?4)",
            {i, kCountries[std::size_t(i)].name, kCountries[std::size_t(i)].code,
             std::int64_t(random.below(kMostFirstPoints + 1))});
  }
}

Json leagueExport(Context& context, const Params& query) {
  const std::string_view word = query.first();
  if (word == "countries") {
    Json list = Json::array();
    for (const online::LeagueCountry& country : kCountries) list.push_back({country.name, country.code});
    return list;
  }
  if (word == "league") return table(context.db);
  if (word == "start_match") return Json::array({newSession(context)});
  if (word == "now_playing" || word == "my_matches") {
    const auto team = teamOf(query.find("team").value_or(""));
    if (!team) return Json::array();
    if (word == "now_playing") return nowPlaying(context, *team);
    Json list = Json::array();
    for (const Fixture& fixture : comingFixtures(*team, context.now, kComingMatches)) {
      list.push_back({std::string(kCountries[std::size_t(fixture.opponent)].code),
                      std::string(kCountries[std::size_t(*team)].code), timeText(fixture.kickOff)});
    }
    return list;
  }
  return Json::array({"unknown request"});
}

/// The score of a session's match, reported once: a win gives the team 3 points, a draw 1.
Json leagueImport(Context& context, const Params& query, const Incoming& request) {
  if (query.first() != "send_score") return Json::array({"unknown request"});
  if (request.method != "POST") return Json::array({"send_score is a form POST"});
  const auto form = splitPieces(request.body, /*plusIsBlank=*/true);
  if (!form) return Json::array({"bad form"});
  const auto team = teamOf(form->find("team").value_or(""));
  if (!team) return Json::array({"unknown team"});
  const auto goals = goalsOf(form->find("score").value_or(""));
  if (!goals) return Json::array({"bad score"});
  const std::string session(form->find("sess_id").value_or(""));
  const auto reported =
      context.db.integer("SELECT score IS NOT NULL FROM league_sessions WHERE id = ?1", {session});
  if (!reported) return Json::array({"unknown session"});
  if (*reported != 0) return Json::array({"session already reported"});
  const int points = goals->second > goals->first ? 3 : goals->second == goals->first ? 1 : 0;
  Transaction transaction(context.db);
  context.db.exec("UPDATE league_sessions SET team = ?1, score = ?2 WHERE id = ?3",
                  {kCountries[std::size_t(*team)].code, form->find("score").value_or(""), session});
  context.db.exec("UPDATE league_teams SET points = points + ?1 WHERE position = ?2", {points, *team});
  transaction.commit();
  return Json::array({"score saved"});
}

}  // namespace game_server
