/*
 * Builds the engine's subsystems, connects them, and gives the game access to them through Engine.
 * Impl loads the settings and store first, then opens a window with its renderer or, when
 * headless, only sets a screen size. It then gathers pointers to the subsystems in Services, from
 * which the scene is made. A headless engine creates an offscreen context and renderer at the
 * first screenshot and drops them when the screen size changes. Shutdown tells the scene about the
 * quit before it flushes the store.
 */
#include "engine/engine.h"

#include <algorithm>

#include <fmt/ranges.h>
#include <spdlog/spdlog.h>

#include "engine/engine_impl.h"
#include "engine/platform/paths.h"
#include "engine/platform/window_impl.h"

namespace eng {
namespace {

// Rethrows as EngineError, so that whoever constructs the engine has one error type to handle for
// both the settings and the store.
ConfigFile loadSettings(const std::optional<std::filesystem::path>& file) {
  try {
    return ConfigFile::load(file);
  } catch (const ConfigError& e) {
    // The message names the file and says what to do with it.
    throw EngineError(e.what());
  }
}

// Without a path the store is made with no file behind it. A failure becomes an EngineError, and a
// full stop is added where needed so that the advice reads as a second sentence.
std::unique_ptr<Store> openStore(const std::optional<std::filesystem::path>& file) {
  if (!file) return std::make_unique<Store>();
  try {
    return std::make_unique<Store>(*file);
  } catch (const StoreError& e) {
    std::string why = e.what();
    if (!why.empty() && why.back() != '.') why += '.';
    throw EngineError(fmt::format("{} Pass --store with another file to play without it.", why));
  }
}

// An explicit choice wins even when headless; otherwise a headless run is silent.
AudioBackend audioBackend(const EngineConfig& config) {
  if (config.audio) return *config.audio;
  return config.headless ? AudioBackend::Silent : AudioBackend::Device;
}

// Matches exactly, so an empty or unknown word, or "High", gives no value and makeRenderer decides
// by the GPU.
std::optional<Quality> parseQuality(const std::string& word) {
  if (word == "low") return Quality::Low;
  if (word == "high") return Quality::High;
  return std::nullopt;
}

/// The non-consumables bought with the stand-in store, kept in the settings store between runs.
constexpr std::string_view kOwnedProductsKey = "ownedProducts";

// Empty pieces are dropped, so "a,,b," gives a and b. For the last piece find returns npos, which
// min cuts to the list's size; start then lands one past the size and ends the loop.
std::vector<std::string> splitIds(const std::string& list) {
  std::vector<std::string> ids;
  std::size_t start = 0;
  while (start < list.size()) {
    const std::size_t end = std::min(list.find(',', start), list.size());
    if (end > start) ids.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return ids;
}

}  // namespace

// The later initialisers read the member config, since the parameter has been moved from; config
// must therefore stay declared ahead of them in the class.
Engine::Impl::Impl(EngineConfig engineConfig)
    : config(std::move(engineConfig)),
      settings(loadSettings(config.configFile)),
      store(openStore(config.storeFile)),
      audio(audioBackend(config)),
      texts((assetFolder() / "lang").string()),
      purchases(config.products) {
  input.devKeys = config.devKeys;

  // The first that is not empty wins: the configuration, then the settings file, then the system's
  // language. Device and texts are given the same answer.
  std::string language = config.language;
  if (language.empty()) language = settings.get("language");
  if (language.empty()) language = systemLanguage();
  device.setLanguage(language);
  texts.setLanguage(language);

  // This has to come before services is filled in, because services copies the renderer's raw
  // pointer and would otherwise hold null in a windowed run.
  if (!config.headless) {
    openWindow();
  } else {
    ui.setScreen(config.size);
  }

  purchases.owned = [this] { return splitIds(store->getString(kOwnedProductsKey)); };
  // Recording an id twice changes nothing. With "a,b" stored, adding c writes "a,b,c"; an id must
  // not contain a comma, or it would be read back as two.
  purchases.recordOwned = [this](const std::string& id) {
    std::vector<std::string> ids = splitIds(store->getString(kOwnedProductsKey));
    if (std::ranges::find(ids, id) != ids.end()) return;
    ids.push_back(id);
    store->setString(kOwnedProductsKey, fmt::format("{}", fmt::join(ids, ",")));
  };

  services = Services{.store = store.get(),
                      .audio = &audio,
                      .input = &input,
                      .device = &device,
                      .texts = &texts,
                      .ads = &ads,
                      .purchases = &purchases,
                      .http = &http,
                      .physics = &physics,
                      .tweens = &tweens,
                      .ui = &ui,
                      // Headless, the game never sees a renderer, so that taking shots changes nothing.
                      .renderer = config.headless ? nullptr : renderer.get(),
                      .config = &settings};
  scene = std::make_unique<Scene>(services, config.scenes, config.seed);
  // The renderer is looked up at each unload, because a headless run may have none yet or may have
  // dropped it since.
  scene->setOnUnload([this] {
    if (renderer) renderer->forgetScene();
  });

  if (config.headless) {
    // The wall clock moves with simulated time, from the given start.
    const auto start = config.clockStart.value_or(std::chrono::system_clock::now());
    // The start is fixed once and captured by value, so after 90 simulated seconds the device
    // reads start plus 90 seconds, however long the run really took.
    device.setClock([this, start] {
      return start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                         std::chrono::duration<double>(scene->clock().realTime));
    });
  }
}

Engine::Impl::~Impl() = default;

void Engine::Impl::openWindow() {
  detail::WindowOptions options{.title = config.title,
                                .size = config.size,
                                .fullscreen = config.fullscreen,
                                .devKeys = config.devKeys,
                                .icon = assetFolder() / "icon" / "ormalune.png"};
  window = std::make_unique<detail::Window>(options);
  // Uses the size the window reports, which may differ from the one requested.
  ui.setScreen(window->size());
  makeRenderer(*window);
  device.rumble = [this](float seconds) { window->rumble(seconds); };
  // Links open in the desktop's browser; Device has already refused anything but http and https.
  device.linkOpener = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
}

// A quality set in the configuration wins over the one in the settings file, and only when neither
// gives one does the GPU decide. The context must be current before the renderer is constructed,
// as it makes its GL calls there.
void Engine::Impl::makeRenderer(GlContext& context) {
  context.makeCurrent();
  std::optional<Quality> quality = config.quality;
  if (!quality) quality = parseQuality(settings.get("quality"));
  // Made once at Low to ask what the GPU is; a software rasteriser then stays at Low.
  renderer = std::make_unique<Renderer>(context, quality.value_or(Quality::Low));
  if (!quality) renderer->setQuality(renderer->software() ? Quality::Low : Quality::High);
  spdlog::info("drawing with {}, {} quality", renderer->description(),
               renderer->quality() == Quality::Low ? "low" : "high");
}

void Engine::Impl::commit() { store->commit(); }

// The set-up callback runs when impl_ is complete, so it can use the accessors, and before scene 0
// loads, so that scene finds its work done. With an empty scene table nothing is loaded.
Engine::Engine(EngineConfig config) : impl_(std::make_unique<Impl>(std::move(config))) {
  if (impl_->config.setUp) impl_->config.setUp(*this);
  if (!impl_->scene->table().empty()) impl_->scene->load(0);
}

Engine::~Engine() {
  if (impl_ && !impl_->saved) saveNow();
}

// The scene hears of the quit first, so that values it writes to the store then are still included
// in the flush. The saved flag keeps the destructor from repeating this; calling it directly again
// does notify and flush again. A failed flush is logged, not thrown.
void Engine::saveNow() {
  impl_->saved = true;
  impl_->scene->notifyAppQuit();
  if (!impl_->store->flush()) spdlog::error("the settings could not be saved: {}", impl_->store->lastError());
}

bool Engine::stopSignalled() const { return impl_->stopSignalled || impl_->quitSignal.raised(); }

Scene& Engine::scene() { return *impl_->scene; }
Services& Engine::services() { return impl_->services; }
Store& Engine::store() { return *impl_->store; }
Audio& Engine::audio() { return impl_->audio; }
Input& Engine::input() { return impl_->input; }
Device& Engine::device() { return impl_->device; }
Texts& Engine::texts() { return impl_->texts; }
LocalAds& Engine::ads() { return impl_->ads; }
LocalPurchases& Engine::purchases() { return impl_->purchases; }
Http& Engine::http() { return impl_->http; }
PhysicsWorld& Engine::physics() { return impl_->physics; }
Tweens& Engine::tweens() { return impl_->tweens; }
Ui& Engine::ui() { return impl_->ui; }
const ConfigFile& Engine::settings() const { return impl_->settings; }
// Null in a headless run until the first screenshot. There a change of screen size destroys the
// renderer, so do not keep the pointer across setScreenSize.
Renderer* Engine::renderer() { return impl_->renderer.get(); }

glm::ivec2 Engine::screenSize() const { return impl_->ui.screen(); }

// With a window, the interface takes the size the window really has afterwards. Without one, the
// renderer is released before the offscreen context it was built on.
void Engine::setScreenSize(glm::ivec2 size) {
  if (impl_->window) {
    impl_->window->setSize(size);
    impl_->ui.setScreen(impl_->window->size());
    return;
  }
  impl_->ui.setScreen(size);
  // The offscreen picture is made again at the new size at the next shot.
  impl_->renderer.reset();
  impl_->offscreen.reset();
}

void Engine::setFullscreen(bool on) {
  if (impl_->window) impl_->window->setFullscreen(on);
}

// Draws the current scene without advancing it. Without a window, the context and renderer are
// made on first use and kept for later shots.
Image Engine::screenshot() {
  Impl& e = *impl_;
  if (!e.window && !e.renderer) {
    e.offscreen = GlContext::createOffscreen(e.ui.screen());
    e.makeRenderer(*e.offscreen);
  }
  GlContext& context = e.window ? static_cast<GlContext&>(*e.window) : *e.offscreen;
  context.makeCurrent();
  // Body poses must be brought to the clock's present fraction between physics steps before
  // drawing, or the picture would show them where they were last updated.
  e.physics.updateDrawPoses(e.scene->clock().physicsAlpha);
  // Switched on for this one render only, so that ordinary frames keep their usual setting.
  e.renderer->setWholePictures(true);
  e.renderer->render(*e.scene, e.ui);
  e.renderer->setWholePictures(false);
  return e.renderer->capture();
}

}  // namespace eng
