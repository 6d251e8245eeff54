#include "online/net_probe.h"

#include <memory>

#include "engine/platform/http.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "online/api_class.h"

namespace online {

namespace {

void writeStatus(eng::Scene& scene, bool reachable) {
  // Not saved: it holds for this run only.
  scene.services().store->setString("netStatus_", reachable ? NetProbe::kVerified : NetProbe::kUnverified,
                                    /*saved=*/false);
}

}  // namespace

void NetProbe::start() {
  // Only the client of the run probes: one built with a later scene is on its way out.
  const ApiClass_* api = object().get<ApiClass_>();
  if (!api || ApiClass_::of(scene()) != api) return;
  writeStatus(scene(), false);
  startSequence("probe", probe());
}

eng::Sequence NetProbe::probe() {
  for (;;) {
    const ApiClass_* api = object().get<ApiClass_>();
    const std::string base = api ? api->serverBase() : std::string();
    eng::Http* http = scene().services().http;
    bool reachable = false;
    if (!base.empty() && http) {
      auto answer = std::make_shared<std::optional<bool>>();
      // Any HTTP answer, a refusal too, says that the server is there.
      http->get(base + "/", kTimeout, [weak = std::weak_ptr(answer)](const eng::HttpReply& reply) {
        if (auto a = weak.lock()) *a = reply.status != 0;
      });
      while (!answer->has_value()) co_await eng::nextFrame();
      reachable = **answer;
    }
    writeStatus(scene(), reachable);
    co_await eng::realSeconds(kInterval);
  }
}

}  // namespace online
