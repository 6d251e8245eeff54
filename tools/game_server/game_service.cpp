/*
 * Routes a request by its path to the function that answers it and wraps the JSON as an Outgoing.
 * GameService::answer takes the lock, builds a Context over the shared State, and sends
 * game-server actions through gameRequest and its table, while the banner, the root, the league
 * and the promotion are matched directly. A refused action or a failed store becomes a body with
 * status 0, its reason kept for the log.
 */
#include "game_server/game_service.h"

#include <unordered_map>

#include "game_server/service_parts.h"

namespace game_server {

namespace {

constexpr std::string_view kGamePrefix = "/games/Ormalune/import/";
constexpr std::string_view kPromotionPath = "/games/Ormalune/export/oyun_reklam";
constexpr std::string_view kJson = "application/json";

using Action = Json (*)(Context&, const Params&);

/// The game server's actions, matched by their exact word.
const std::unordered_map<std::string_view, Action>& actions() {
  // The keys are views of string literals, which live as long as the program.
  static const std::unordered_map<std::string_view, Action> table = {
      {"openGame", openGame},
      {"saveName", saveName},
      {"getBoard", getBoard},
      {"getMyInfo", getMyInfo},
      {"penalty", penalty},
      {"getSeasonInfo", getSeasonInfo},
      {"getOnlineCount", getOnlineCount},
      {"getUsers", getUsers},
      {"getUsers2", getUsers2},
      {"startGame", startGame},
      {"gameData", gameData},
  };
  return table;
}

Json refused(std::string_view code) { return {{"status", 0}, {"code", code}}; }

/// A reply's body; bytes that are not UTF-8 (none should reach a reply) would not stop it.
Outgoing json(const Json& reply, std::string why = {}) {
  return {std::string(kJson), reply.dump(-1, ' ', false, Json::error_handler_t::replace), std::move(why)};
}

/// A game-server address: the action word, then "&key=value" pieces.
Outgoing gameRequest(Context& context, std::string_view rest) {
  // "getBoard&a=1" gives the word "getBoard" and the parameters "a=1"; without an "&" the whole
  // rest is the word and the parameters are empty, which is no error.
  const std::size_t amp = rest.find('&');
  const std::string_view word = rest.substr(0, amp);
  const auto params = splitPieces(amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1));
  const auto action = actions().find(word);
  std::string why;
  Json reply;
  if (action == actions().end()) {
    why = "unknown action";
  } else if (!params) {
    why = "bad percent-encoding";
  } else {
    try {
      // An action refuses by throwing Refusal, whose code goes into both the reply and the log; a
      // StoreError is not caught here and passes up to GameService::answer.
      reply = action->second(context, *params);
    } catch (Refusal& refusal) {
      why = std::move(refusal.code);
    }
  }
  if (!why.empty()) reply = refused(why);
  return json(reply, why);
}

}  // namespace

// Members are built in the order they are declared, so settings must stay ahead of db and random,
// which are made from it.
struct GameService::State {
  explicit State(Settings s) : settings(std::move(s)), db(settings.storePath), random(settings.seed) {}
  Settings settings;
  Db db;
  Random random;
};

GameService::GameService(Settings settings) {
  // Set before the settings move into the State, because the clock is called below and for each
  // request without another check.
  if (!settings.clock) settings.clock = [] { return std::chrono::system_clock::now(); };
  state_ = std::make_unique<State>(std::move(settings));
  prepareStore(state_->db, state_->settings, state_->settings.clock());
  bannerPicture();  // drawn before the first request waits for it
}

GameService::~GameService() = default;

Outgoing GameService::answer(const Incoming& request) {
  // Held for the whole answer, since the store and the random generator are shared by all
  // requests.
  std::lock_guard lock(mutex_);
  // The clock is read once here, so all the steps that use the Context's time agree, even across
  // midnight.
  Context context{state_->db, state_->settings, state_->random, state_->settings.clock(), request.host};
  const std::string_view target = request.target;
  try {
    // Tested before the cut at "?", because these addresses put their parameters after the word
    // with "&".
    if (target.starts_with(kGamePrefix)) return gameRequest(context, target.substr(kGamePrefix.size()));
    const std::size_t mark = target.find('?');
    const std::string_view path = target.substr(0, mark);
    // Compared without the query and before it is decoded, so a badly encoded query does not keep
    // the picture back.
    if (path == kBannerPath) return {"image/png", bannerPicture(), {}};
    // The game's reachability probe asks the root every few seconds: the server is up.
    if (target == "/") return json(Json{{"status", 1}});
    const auto query =
        splitPieces(mark == std::string_view::npos ? std::string_view() : target.substr(mark + 1));
    if (!query) return json(refused("bad percent-encoding"), "bad percent-encoding");
    if (path == "/export.php") return json(leagueExport(context, *query));
    if (path == "/import.php") return json(leagueImport(context, *query, request));
    if (path == kPromotionPath) return json(promotion(context, *query));
    return json(refused("unknown address"), "unknown address");
  } catch (const StoreError& error) {
    // Not the request's fault: the client may try again.
    return json(refused("store failed"), error.what());
  }
}

}  // namespace game_server
