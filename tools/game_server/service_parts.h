#pragma once
// What the stand-in's request handlers share: the state a request sees, the refusal they throw,
// and the handlers of each concern (accounts, standings, matches, league, promotion).
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game_server/address.h"
#include "game_server/game_service.h"
#include "game_server/random.h"
#include "game_server/server_db.h"

namespace game_server {

using Json = nlohmann::json;
using Time = std::chrono::system_clock::time_point;

/// A request the server turns down: the game server answers {"status": 0, "code": code}.
struct Refusal {
  std::string code;
};

struct Context {
  Db& db;
  const Settings& settings;
  Random& random;
  Time now;
  std::string_view host;  // host and port as the request named them, for addresses in replies
};

/// The days since 1970-01-01 in UTC.
std::int64_t dayNumber(Time t);

// Parameters.
std::string_view required(const Params& params, std::string_view key);
/// A whole number of at most 18 digits, with no sign; refused as "bad KEY" otherwise.
std::int64_t requiredNumber(const Params& params, std::string_view key);

// The store: its tables, made and seeded when new (store_schema.cpp).
void prepareStore(Db& db, const Settings& settings, Time now);
/// The request hash under the server's window.
std::string hashOf(const Settings& settings, std::string_view text);
/// "7_123456": the name that a registered device sends and hashes.
std::string registeredName(std::int64_t userId, std::string_view phoneId);

// Accounts (accounts.cpp).
struct Asker {
  std::int64_t userId = 0;
  std::string phoneId;
};
/// The registered user whose hash the request carries. The `user_id` and `phone_id` it names, for
/// each of them that `names` lists, must be that user's and that device's.
enum Names : unsigned { kNone = 0, kUserId = 1, kPhoneId = 2 };
Asker registeredAsker(Context& context, const Params& params, unsigned names);
/// Whether a user of that id exists.
bool userExists(Db& db, std::int64_t userId);
Json openGame(Context& context, const Params& params);
Json saveName(Context& context, const Params& params);

// Standings and rooms (standings.cpp).
Json getBoard(Context& context, const Params& params);
Json getMyInfo(Context& context, const Params& params);
Json penalty(Context& context, const Params& params);
Json getSeasonInfo(Context& context, const Params& params);
Json getOnlineCount(Context& context, const Params& params);
Json getUsers(Context& context, const Params& params);
Json getUsers2(Context& context, const Params& params);

// Matches (matches.cpp).
Json startGame(Context& context, const Params& params);
Json gameData(Context& context, const Params& params);
/// The match of the user that has no result yet, if any: its id and its opponent.
struct OpenMatch {
  std::int64_t id = 0;
  std::int64_t otherUser = 0;
};
std::optional<OpenMatch> openMatchOf(Db& db, std::int64_t userId);

// The league (league.cpp): the reply to a league path's request word, always a JSON array.
Json leagueExport(Context& context, const Params& query);
Json leagueImport(Context& context, const Params& query, const Incoming& request);
void seedLeague(Db& db, const Settings& settings, Time now);

// The promotion (promotion.cpp).
Json promotion(Context& context, const Params& query);
/// The banner's picture, a PNG drawn once.
const std::string& bannerPicture();
inline constexpr std::string_view kBannerPath = "/games/Ormalune/export/promo_banner_land.png";

}  // namespace game_server
