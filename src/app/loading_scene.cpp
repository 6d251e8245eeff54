#include "app/loading_scene.h"

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/ui/label.h"

namespace game {
namespace {

constexpr int kLoadedSceneIndex = 1;
constexpr float kProgressWait = 0.02f;
/// What a held background load reports once it is ready.
constexpr float kReady = 0.9f;

}  // namespace

void loadingScene::start() {
  startSequence("sahneyukle", sahneyukle());
  startSequence("aww", aww());
}

void loadingScene::yukle() { startSequence("sahneyukle", sahneyukle()); }

void loadingScene::yuklendimi() {
  if (async && async->progress == kReady) async->allowActivation = true;
}

eng::Sequence loadingScene::sahneyukle() {
  async = scene().loadInBackground(kLoadedSceneIndex);
  if (async) async->allowActivation = false;
  while (async && !async->done) co_await eng::nextFrame();
}

eng::Sequence loadingScene::aww() {
  // Started again by its name until the load is ready.
  co_await eng::seconds(kProgressWait);
  const float progress = async ? async->progress : 0;
  if (eng::Object* text = loadingText.get())
    if (auto* label = text->get<eng::Label>()) label->setText(fmt::format("% {}", progress));
  if (progress == kReady)
    yuklendimi();
  else
    startSequence("aww", aww());
}

}  // namespace game
