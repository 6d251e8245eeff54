// The stand-in's tables, and what a new store starts with: the computer-named users whom every
// room finds, the first season and the league.
#include <array>

#include <fmt/format.h>

#include "game_server/service_parts.h"
#include "online/request_hash.h"

namespace game_server {

namespace {

constexpr int kSchema = 1;

// Run at each start, hence IF NOT EXISTS. prepareStore cuts this text at every semicolon, so none
// may stand inside a literal or a comment here.
constexpr std::string_view kTables = R"(
CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS users(
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL UNIQUE COLLATE NOCASE,
  score INTEGER NOT NULL,
  win INTEGER NOT NULL DEFAULT 0,
  loss INTEGER NOT NULL DEFAULT 0,
  computer INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS devices(
  phone_id TEXT PRIMARY KEY,
  user_id INTEGER UNIQUE REFERENCES users(id),
  phone_hash TEXT NOT NULL,
  user_hash TEXT);
CREATE INDEX IF NOT EXISTS devices_by_phone_hash ON devices(phone_hash);
CREATE INDEX IF NOT EXISTS devices_by_user_hash ON devices(user_hash);
CREATE TABLE IF NOT EXISTS matches(
  id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users(id),
  other_user INTEGER NOT NULL REFERENCES users(id),
  started_day INTEGER NOT NULL,
  outcome TEXT);
CREATE INDEX IF NOT EXISTS matches_by_user ON matches(user_id, id);
CREATE TABLE IF NOT EXISTS league_teams(
  position INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  code TEXT NOT NULL UNIQUE,
  points INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS league_sessions(
  id TEXT PRIMARY KEY,
  team TEXT,
  score TEXT);
)";

/// The computer's users: always there, so that every room finds opponents and the short board has
/// its seven rows.
constexpr std::array<std::string_view, 30> kComputerNames = {
    "Pebble",  "Kestrel",  "MossyBoots", "Tangerine", "Lumen",  "Sprocket", "Quillon", "NimbleNed",
    "Bramble", "Corvina",  "Driftwood",  "Fennec",    "Gusty",  "Halcyon",  "Inkcap",  "Juniper",
    "Kumquat", "Larkspur", "Marzipan",   "Nutmeg",    "Oriole", "Paprika",  "Quokka",  "Rustle",
    "Saffron", "Thistle",  "Umber",      "Vesper",    "Wombat", "Zephyr"};

/// Scores from 640 to 1365 in steps of 25, in a scattered order, round a new player's 1000.
std::int64_t computerScore(std::size_t i) {
  // 19 and 30 share no factor, so the remainder takes each value from 0 to 29 once and no two
  // users tie. The first three scores are 640, 1115 and 840. A list whose length is a multiple of
  // 19 would break this.
  return 640 + std::int64_t((i * 19) % kComputerNames.size()) * 25;
}

// Ids are left to SQLite. Wins fall between 4 and 26 and losses between 3 and 21: the second user
// gets 11 and 14. Names must differ by more than case, or the UNIQUE column refuses the insert.
void seedUsers(Db& db) {
  for (std::size_t i = 0; i < kComputerNames.size(); ++i) {
    db.exec("INSERT INTO users(name, score, win, loss, computer) VALUES(?1, ?2, ?3, ?4, 1)",
            {kComputerNames[i], computerScore(i), std::int64_t(4 + (i * 7) % 23),
             std::int64_t(3 + (i * 11) % 19)});
  }
}

/// The hashes follow the window in force: a store kept across a change of window still knows its
/// devices.
void rehashDevices(Db& db, const Settings& settings) {
  const auto window = db.integer("SELECT CAST(value AS INTEGER) FROM meta WHERE key = 'hash_window'");
  // A new store has no such row; the empty optional equals no number, so the work goes on and the
  // window gets recorded.
  if (window == settings.hashWindowStart) return;
  struct Row {
    std::string phone;
    std::optional<std::int64_t> user;
  };
  // The rows are gathered first, so the SELECT is finished before the updates change the table it
  // reads.
  std::vector<Row> rows;
  for (Query devices(db, "SELECT phone_id, user_id FROM devices"); devices.next();) {
    rows.push_back({devices.text(0), devices.isNull(1) ? std::nullopt : std::optional(devices.integer(1))});
  }
  for (const Row& row : rows) {
    // Both hashes can be made afresh because the phone id itself is stored. A device without a
    // user keeps a NULL user_hash.
    db.exec("UPDATE devices SET phone_hash = ?1, user_hash = ?2 WHERE phone_id = ?3",
            {hashOf(settings, row.phone),
             row.user ? Bound(hashOf(settings, registeredName(*row.user, row.phone))) : Bound(std::nullopt),
             row.phone});
  }
  db.exec("INSERT OR REPLACE INTO meta(key, value) VALUES('hash_window', ?1)",
          {std::to_string(settings.hashWindowStart)});
}

// An empty file passes, and so does one that has a meta table; only tables without meta among them
// mark a foreign file.
bool holdsOtherTables(Db& db) {
  const bool anyTable = db.integer("SELECT count(*) FROM sqlite_schema WHERE type = 'table'").value_or(0) > 0;
  const bool meta =
      db.integer("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'meta'").value_or(0) > 0;
  return anyTable && !meta;
}

}  // namespace

std::string hashOf(const Settings& settings, std::string_view text) {
  return online::requestHash(text, settings.hashWindowStart);
}

std::string registeredName(std::int64_t userId, std::string_view phoneId) {
  return fmt::format("{}_{}", userId, phoneId);
}

// Floor rounds towards the earlier day even before 1970, so one hour before the epoch is day -1,
// not day 0.
std::int64_t dayNumber(Time t) { return std::chrono::floor<std::chrono::days>(t).time_since_epoch().count(); }

void prepareStore(Db& db, const Settings& settings, Time now) {
  // This must come before the tables are made: afterwards meta would exist and the check could no
  // longer tell.
  if (holdsOtherTables(db))
    throw StoreError(fmt::format("the store {} holds something else, not a game server's state", db.path()));
  // Tables, seeds and hashes are kept together or not at all. A throw further down, such as for a
  // wrong schema number, rolls back even the tables just created.
  Transaction transaction(db);
  // SQLite prepares just the first statement of a text, so each one is cut off with its semicolon
  // and run alone. The line breaks after it are dropped, which leaves the view empty after the
  // last statement and ends the loop.
  for (std::string_view sql = kTables; !sql.empty();) {
    const std::size_t end = sql.find(';');
    if (end == std::string_view::npos) break;
    db.exec(sql.substr(0, end + 1));
    sql.remove_prefix(end + 1);
    while (!sql.empty() && (sql.front() == '\n' || sql.front() == ' ')) sql.remove_prefix(1);
  }
  const auto schema = db.integer("SELECT CAST(value AS INTEGER) FROM meta WHERE key = 'schema'");
  // The schema row doubles as the mark of a seeded store: with it present, users, season and
  // league are left as they are.
  if (!schema) {
    db.exec("INSERT INTO meta(key, value) VALUES('schema', ?1)", {std::to_string(kSchema)});
    db.exec("INSERT INTO meta(key, value) VALUES('season', '1')");
    db.exec("INSERT INTO meta(key, value) VALUES('season_start_day', ?1)", {std::to_string(dayNumber(now))});
    seedUsers(db);
    seedLeague(db, settings, now);
  } else if (*schema != kSchema) {
    throw StoreError(fmt::format("the store {} was written by another version of the server (schema {})",
                                 db.path(), *schema));
  }
  // Runs for new and old stores alike, since the window may differ from the one recorded at the
  // last start.
  rehashDevices(db, settings);
  transaction.commit();
}

}  // namespace game_server
