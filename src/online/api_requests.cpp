// The request layer: the address form, the tries of one request with their game-clock time-outs,
// the dispatch of a parsed reply by its handler's name, the hash and the one client of the run.
#include <algorithm>
#include <charconv>

#include <spdlog/spdlog.h>

#include "customization/jersey_panel.h"
#include "engine/platform/config_file.h"
#include "engine/platform/http.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "online/api_class.h"
#include "online/request_hash.h"
#include "soccer/main_script.h"
#include "soccer/soccer_names.h"

namespace online {
namespace {

/// The transfer's own limit: far beyond the game-clock time-out, which decides; it only ends a
/// transfer left behind by a long pause.
constexpr float kTransferLimit = 600;

/// A try's transfer as the HTTP client hands it over. The try lets go of it when it ends, which
/// aborts one still unfinished.
struct Transfer {
  Transfer() = default;
  // A copy would hold the same id, and its destructor could cancel a transfer the other still
  // waits for.
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  // Without an HTTP client done is already true, so nothing is cancelled.
  ~Transfer() {
    if (!done && http) http->cancel(id);
  }
  bool done = false;
  eng::HttpReply reply;
  eng::Http* http = nullptr;
  std::uint64_t id = 0;
};

// The ways a try can fail; a reply that parses leaves getRequest before any of these is acted on.
enum class Outcome { TimeOut, TransferError, Empty, NotJson };

}  // namespace

// Several values under one key are joined by commas: baskets with "0" and "5" becomes
// "&baskets=0,5". Only the values are encoded; the keys go in as written.
std::string requestAddress(std::string_view base, std::string_view action, const std::vector<Param>& params) {
  std::string url = std::string(base) + std::string(kImportPath) + std::string(action);
  for (const Param& p : params) {
    url += '&';
    url += p.key;
    url += '=';
    for (std::size_t i = 0; i < p.values.size(); ++i) {
      if (i > 0) url += ',';
      url += eng::percentEncode(p.values[i]);
    }
  }
  return url;
}

ApiClass_::ApiClass_()
    : opponentName(kOpponentSlots), opponentId(kOpponentSlots), opponentScores(kOpponentSlots) {}

// The customization reference is looked up before the loop because takeSceneObjects copies it to
// the kept client. A newcomer that finds a kept client returns before it sets kept_ or registers
// handlers.
void ApiClass_::awake() {
  if (eng::Object* hubObject = scene().find(game::soccer::kHubObject))
    c = hubObject->getRef<game::customization::Customization>();
  // A client kept from an earlier scene serves on with this scene's objects; this one goes.
  for (ApiClass_* other : scene().allComponents<ApiClass_>()) {
    if (other == this || !other->kept_ || other->removed() || other->object().destroying()) continue;
    other->takeSceneObjects(*this);
    scene().destroy(object());
    return;
  }
  kept_ = true;
  if (!object().parent()) object().setPersistent(true);
  registerHandlers();
}

// Only the scene's references change hands; the handlers and the paging and record state stay as
// the kept client has them.
void ApiClass_::takeSceneObjects(const ApiClass_& newer) {
  objects = newer.objects;
  c = newer.c;
}

// While a newcomer and the kept client both exist, the kept one wins wherever it stands in the
// list. Without a kept one, the first live client is returned, or null if there is none.
ApiClass_* ApiClass_::of(const eng::Scene& scene) {
  ApiClass_* any = nullptr;
  for (ApiClass_* api : scene.allComponents<ApiClass_>()) {
    if (api->removed() || api->object().destroying()) continue;
    if (api->kept_) return api;
    if (!any) any = api;
  }
  return any;
}

void ApiClass_::registerHandlers() {
  registerAccountHandlers(*this);
  registerBoardHandlers(*this);
  registerRoomHandlers(*this);
  registerMatchEndHandlers(*this);
}

// Registering a name again replaces its earlier handler.
void ApiClass_::onReply(std::string name, Handler handler) {
  handlers_[std::move(name)] = std::move(handler);
}

// False means that no handler has this name or that the handler threw BadReply; getRequest then
// calls onFailure. Whatever the handler did before it threw stays done.
bool ApiClass_::dispatch(const std::string& my_func, const ReplyValue& reply) {
  const auto found = handlers_.find(my_func);
  if (found == handlers_.end()) {
    spdlog::debug("No reply handler named {}", my_func);
    return false;
  }
  const Handler handler = found->second;  // a handler may register others
  try {
    handler(*this, reply);
    return true;
  } catch (const BadReply& bad) {
    spdlog::debug("{}: {}", my_func, bad.what());
    return false;
  }
}

std::string ApiClass_::ComputeHash(std::string_view s) { return online::ComputeHash(s); }

std::string ApiClass_::requestHashOf(std::string_view s) const {
  const eng::ConfigFile* config = scene().services().config;
  const std::string setting = config ? config->get(kHashWindowSetting) : std::string();
  int start = 0;
  if (!setting.empty()) {
    const auto [end, error] = std::from_chars(setting.data(), setting.data() + setting.size(), start);
    // The end test refuses text with a tail, such as "12x", which from_chars alone would read as
    // 12. A missing or empty setting skips all this and keeps 0.
    if (error != std::errc() || end != setting.data() + setting.size() || start < 0 ||
        start > kHashWindowLast) {
      scene().warn(fmt::format("config: {} must be a whole number from 0 to {}, not \"{}\"; 0 is used",
                               kHashWindowSetting, kHashWindowLast, setting));
      // Needed because a number that parsed but lies out of range, such as -1, has already been
      // written to start.
      start = 0;
    }
  }
  return requestHash(s, start);
}

// Trailing slashes are dropped, however many there are. An empty result, also given when there is
// no config, tells request that the online part is off.
std::string ApiClass_::serverBase() const {
  const eng::ConfigFile* config = scene().services().config;
  std::string base = config ? config->get(kGameServerSetting) : std::string();
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base;
}

std::string ApiClass_::storedHash() const { return scene().services().store->getString("currentHash"); }
std::string ApiClass_::storedUserId() const { return scene().services().store->getString("myUserID"); }
std::string ApiClass_::storedPhoneId() const { return scene().services().store->getString("phone_id"); }

void ApiClass_::request(std::string_view action, const std::vector<Param>& params, std::string my_func,
                        Failure onFailure) {
  const std::string base = serverBase();
  if (base.empty()) {
    scene().warn(fmt::format("config: no {} is set, so the online part is off", kGameServerSetting));
    // Here the failure callback runs before request returns, not in a later frame.
    if (onFailure) onFailure();
    return;
  }
  send(requestAddress(base, action, params), std::move(my_func), std::move(onFailure));
}

void ApiClass_::send(std::string url, std::string my_func, Failure onFailure) {
  startSequence("getRequest",
                getRequest(std::move(url), 0, false, std::move(my_func), 0, std::move(onFailure)));
}

// One try of a request. The strings and the callback are taken by value because the sequence
// outlives the call that started it. sayac counts the tries that failed before this one; a failed
// try starts the next as a new sequence, until kTries have been made.
eng::Sequence ApiClass_::getRequest(std::string url, float timer, bool failed, std::string my_func, int sayac,
                                    Failure onFailure) {
  auto transfer = std::make_shared<Transfer>();
  if (eng::Http* http = scene().services().http) {
    transfer->http = http;
    // The callback holds only a weak pointer, so it does not keep the transfer alive: once the try
    // lets go, the destructor can cancel, and a late reply finds nothing to write to.
    transfer->id = http->get(url, kTransferLimit,
                             [weak = std::weak_ptr<Transfer>(transfer)](const eng::HttpReply& reply) {
                               if (auto t = weak.lock()) {
                                 t->reply = reply;
                                 t->done = true;
                               }
                             });
  } else {
    transfer->reply.error = "no HTTP client";
    transfer->done = true;
  }
  // The test comes before the addition: the try times out on the first frame that sees more than
  // the time-out, and a game at speed 0 never does.
  while (!transfer->done) {
    if (timer > kTryTimeout) {
      failed = true;
      break;
    }
    timer += scene().clock().deltaTime();
    co_await eng::nextFrame();
  }

  Outcome outcome = Outcome::TimeOut;
  if (!failed) {
    const eng::HttpReply& reply = transfer->reply;
    if (!reply.ok()) {
      outcome = Outcome::TransferError;
    } else if (reply.body.empty()) {
      outcome = Outcome::Empty;
    } else {
      spdlog::debug("Sayfa yüklendi. - {}", my_func);
      if (std::optional<ReplyValue> parsed = ReplyValue::parse(reply.body)) {
        // The local reply refers into the transfer, so it must not be read after this line.
        transfer.reset();
        // A reply that parsed but was not handled is not tried again; it goes straight to
        // onFailure.
        if (!dispatch(my_func, *parsed) && onFailure) onFailure();
        co_await eng::endOfFrame();
        co_return;
      }
      outcome = Outcome::NotJson;
    }
  }

  // With kTries at 3, sayac 0 and 1 are followed by another try and 2 is the last.
  const bool retry = sayac < kTries - 1;
  switch (outcome) {
    case Outcome::TimeOut:
      spdlog::debug("{}{}", retry ? "Timeout. - " : "Timeout 3 times - ", my_func);
      break;
    case Outcome::TransferError: {
      const eng::HttpReply& reply = transfer->reply;
      // A reply without an error text is described by its status instead, for example "HTTP 500".
      const std::string why = reply.error.empty() ? fmt::format("HTTP {}", reply.status) : reply.error;
      if (retry)
        spdlog::debug("Yüklendi ama hata var  - {} = {}", my_func, why);
      else
        spdlog::debug("Yüklendi ama hata var 3 times - {}", my_func);
      break;
    }
    case Outcome::Empty:
      spdlog::debug("Sayfa yüklendi. Hata Yok ama Boş sayfa. {}- {}", retry ? "" : "3 times ", my_func);
      break;
    case Outcome::NotJson:
      if (retry) spdlog::debug("JSON Bozuk - {}", my_func);
      break;
  }
  // Released before the next try starts, so a timed-out transfer is cancelled first. The switch
  // above still reads the reply, so this cannot move up.
  transfer.reset();
  if (retry) {
    // The timer starts again from 0, which gives each try the full time-out. onFailure is passed
    // along and so runs only after the last try.
    startSequence("getRequest", getRequest(url, 0, false, my_func, sayac + 1, onFailure));
  } else if (onFailure) {
    onFailure();
  }
  // Unlike the other failures, a body that is not JSON brings up the error panel on each such try,
  // even when another try follows.
  if (outcome == Outcome::NotJson) {
    serverErrorPanel();
    co_await eng::endOfFrame();
  }
}

game::MainScript* ApiClass_::hub() const { return game::MainScript::of(scene()); }

void ApiClass_::serverErrorPanel() {
  // In a scene without a hub no panel is shown.
  if (game::MainScript* m = hub()) m->serverErrorOccurredFirstIn();
}

}  // namespace online
