// The online match's result and forfeit, the rematch request's countdown and refusal, and the
// network watchdog with its problem panel's countdown.
#include "online/api_match_end.h"

#include <optional>

#include <spdlog/spdlog.h>

#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "online/api_class.h"
#include "soccer/main_script.h"

namespace online {
namespace {

constexpr float kWatchStep = 0.05f;
constexpr int kCountFrom = 10, kReconnectChecks = 11;
constexpr float kRestoreAfter = 0.2f;
constexpr int kRematchLeast = 3, kRematchMost = 9;
constexpr float kGreyed = 0.5f;

eng::Store& store(ApiClass_& api) { return *api.scene().services().store; }

bool netVerified(ApiClass_& api) { return store(api).getString("netStatus_") == "NetVerified"; }

void show(const eng::Ref<eng::Object>& o, bool shown) {
  if (o) o->setActive(shown);
}

eng::Label* labelOf(const eng::Ref<eng::Object>& o) { return o ? o->get<eng::Label>() : nullptr; }

void setCount(const eng::Ref<eng::Object>& o, int count) {
  if (eng::Label* l = labelOf(o)) l->setText(std::to_string(count) + ".");
}

void setKey(const eng::Ref<eng::Object>& o, const char* key) {
  if (eng::Label* l = labelOf(o)) l->setKey(key);
}

/// A panel that counts down under its message and then gives its answer with a way on: the
/// network-problem panel and the rematch panel.
struct Countdown {
  const eng::Ref<eng::Object>& label;
  const eng::Ref<eng::Object>& counter;
  const eng::Ref<eng::Object>& result;
  const eng::Ref<eng::Object>& back;

  void begin(const char* key, int count) const {
    show(label, true);
    show(counter, true);
    show(back, false);
    show(result, false);
    setKey(label, key);
    setCount(counter, count);
  }
  void answer(const char* key) const {
    show(label, false);
    show(counter, false);
    setKey(result, key);
    show(result, true);
    show(back, true);
  }
};

/// The end panel's rematch button, pressable and opaque or not and greyed.
void rematchButton(ApiClass_& api, bool pressable) {
  eng::Object* button = api.objects.RematchRequestButton.get();
  if (!button) return;
  if (auto* b = button->get<eng::Button>()) b->clickArea = pressable;
  if (auto* sprite = button->get<eng::Sprite>()) sprite->colour.w = pressable ? 1.0f : kGreyed;
}

eng::Sequence networkControl(ApiClass_& api) {
  std::optional<int> match;
  while (true) {
    co_await eng::seconds(kWatchStep);
    const game::MainScript* hub = api.hub();
    if (!hub) co_return;
    // Its match is the one under way at its first look (it is started just before the match
    // itself); once that one is left, a later match has a watchdog of its own.
    if (!match) match = hub->flow.matchNumber;
    if (hub->flow.matchNumber != *match) co_return;
    if (netVerified(api)) continue;
    netproblemDetected(api, api.scene().clock().timeScale, true);
    co_return;
  }
}

eng::Sequence problemSequence(ApiClass_& api, float lastTimeScale) {
  game::MainScript* hub = api.hub();
  if (!hub || store(api).getInt("isMultiplayer_") != 1) co_return;
  // A scale of 0 saved here would leave the match frozen after the network came back.
  if (lastTimeScale <= 0) lastTimeScale = hub->_timeScale;
  hub->netProblemMenuIn();
  api.scene().clock().timeScale = 0;
  int counter = kCountFrom;
  const auto& o = api.objects;
  const Countdown panel{o.netProblemDetectedLabel, o.netProblemDetectedCounter, o.netProblemResultLabel,
                        o.netProblemDetectedBackButton};
  panel.begin("rooms.net.problem", counter);
  for (int check = 0; check < kReconnectChecks; ++check) {
    co_await eng::realSeconds(1);
    if (counter > 0) --counter;
    setCount(o.netProblemDetectedCounter, counter);
    if (!netVerified(api)) continue;
    if (game::MainScript* h = api.hub()) h->netProblemMenuOut();
    co_await eng::realSeconds(kRestoreAfter);
    api.scene().clock().timeScale = lastTimeScale;
    // Watched again: a second drop in the same match is seen too.
    startnetworkControl(api);
    co_return;
  }
  panel.answer("rooms.net.lost");
}

eng::Sequence rematchCountdown(ApiClass_& api) {
  const int wait = api.scene().random().range(kRematchLeast, kRematchMost + 1);
  int counter = kCountFrom;
  const auto& o = api.objects;
  const Countdown panel{o.RematchRequestLabel, o.RematchRequestCounter, o.RematchResultLabel,
                        o.RematchRequestBackButton};
  panel.begin("rooms.rematch.pending", counter);
  rematchButton(api, true);
  for (int second = 0; second < wait; ++second) {
    co_await eng::seconds(1);
    setCount(o.RematchRequestCounter, --counter);
  }
  // Always a refusal: no request about a rematch goes to the server.
  panel.answer("rooms.rematch.declined");
  rematchButton(api, false);
  co_await eng::endOfFrame();
}

void endGameApi(ApiClass_& api, const ReplyValue& reply) {
  if (reply["status"].integer() != 1) {
    spdlog::debug("gameData refused");
    return;
  }
  // Only the watchdog of the match that ended: the next one may have begun meanwhile.
  const game::MainScript* hub = api.hub();
  if (hub && hub->flow.reportedMatch == hub->flow.matchNumber) stopnetworkControl(api);
}

}  // namespace

void endGameFunction(ApiClass_& api, int isnormal) {
  game::MainScript* hub = api.hub();
  const eng::Store& s = store(api);
  const int side = s.getInt("currentSide");
  if (!hub || (side != 0 && side != 1)) return;
  std::vector<std::string> baskets{"0", "5"};
  if (isnormal == 0) {
    const int blue = hub->score.blueTeamScore, red = hub->score.redTeamScore;
    baskets = {std::to_string(side == 1 ? blue : red), std::to_string(side == 1 ? red : blue)};
  }
  const auto sel = std::size_t(api.selectedOpponentHomeArrayId);
  const std::string other = sel < api.opponentId.size() ? api.opponentId[sel] : std::string();
  hub->flow.reportedMatch = hub->flow.matchNumber;
  api.request("gameData",
              {{"user_ids", std::vector<std::string>{api.storedUserId(), other}},
               {"baskets", baskets},
               {"phone_id", api.storedPhoneId()},
               {"hash", api.storedHash()}},
              "endGameApi");
}

void MultiRematchRequestIncoming(ApiClass_& api) {
  api.startSequence(kRematchCountdown, rematchCountdown(api));
}

void RematchRequestCanceledButton(ApiClass_& api) {
  game::MainScript* hub = api.hub();
  if (hub) hub->RematchRequestMenuOut();
  rematchButton(api, false);
  if (hub)
    for (const eng::Ref<eng::Object>& figure : hub->objects.dummiesForMPEnd)
      if (figure) figure->setActive(true);
}

void startnetworkControl(ApiClass_& api) {
  const game::MainScript* hub = api.hub();
  api.stopSequence(kWatchdog);
  if (hub) api.startSequence(kWatchdog, networkControl(api));
}

void stopnetworkControl(ApiClass_& api) { api.stopSequence(kWatchdog); }

void netproblemDetected(ApiClass_& api, float lastTimeScale, bool isMine) {
  if (store(api).getInt("isMultiplayer_") == 1 && isMine) netProblemDetectedNumMine(api, lastTimeScale);
}

void netProblemDetectedNumMine(ApiClass_& api, float lastTimeScale) {
  // One at a time: a second would save the first one's frozen speed.
  const game::MainScript* hub = api.hub();
  if (hub && hub->panels.netProblemDetectFlag) return;
  api.startSequence(kNetProblem, problemSequence(api, lastTimeScale));
}

void registerMatchEndHandlers(ApiClass_& api) { api.onReply("endGameApi", endGameApi); }

}  // namespace online
