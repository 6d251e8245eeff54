/*
 * Turns named songs and recipes into clips, caches them and hands one-shots to the mixer. A name
 * is looked up among the finished clips, then among those being made by prepare(), and is rendered
 * on the spot only if neither has it. Worker threads read the tables and the job list without a
 * lock, so whatever changes those calls finishPreparing() first. Without a mixer, clips are still
 * made and played names still recorded.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include <spdlog/spdlog.h>

#include "engine/audio/audio_impl.h"

namespace eng {

// Scaling by 32767 on both sides keeps the range symmetric: 0.5 becomes 16384, 1 and 1.7 both
// become 32767, and -1 becomes -32767.
void Clip::setSamples(const std::vector<float>& rendered) {
  samples.resize(rendered.size());
  std::transform(rendered.begin(), rendered.end(), samples.begin(),
                 [](float x) { return std::int16_t(std::lround(std::clamp(x, -1.0f, 1.0f) * kFullScale)); });
}

std::vector<float> Clip::floats() const {
  std::vector<float> out(samples.size());
  std::transform(samples.begin(), samples.end(), out.begin(),
                 [](std::int16_t x) { return float(x) / kFullScale; });
  return out;
}

void Audio::Impl::recordPlayed(const std::string& name) {
  played.push_back(name);
  // Drops the oldest name, so the list holds the latest 256 when nobody collects it.
  if (played.size() > kMaxPlayed) played.pop_front();
}

void Audio::Impl::applyMaster(float masterVolume) {
  // appliedMaster starts at -1, so the first call gets through even for a volume of 0. After that
  // only a change reaches the mixer: 0.5 sets a gain of 0.35.
  if (!mixer || masterVolume == appliedMaster) return;
  appliedMaster = masterVolume;
  mixer->setMasterGain(masterVolume * kHeadroom);
}

Audio::Audio(AudioBackend backend) : impl_(std::make_unique<Impl>()) {
  if (backend == AudioBackend::Silent) return;
  std::string why;
  const auto kind =
      backend == AudioBackend::Loopback ? detail::Mixer::Kind::Loopback : detail::Mixer::Kind::Device;
  impl_->mixer = detail::Mixer::open(kind, why);
  if (!impl_->mixer) {
    spdlog::info("Sound: {}; playing silently", why);
    return;
  }
  // Set only once the mixer is open, so after a failure the backend still reads Silent.
  impl_->backend = backend;
  impl_->applyMaster(masterVolume);
}

Audio::~Audio() = default;

void Audio::setRecipes(std::vector<std::pair<std::string, Recipe>> recipes) {
  impl_->finishPreparing();
  impl_->recipes.clear();
  // Clips made from songs stay valid. The others came from the old recipes and are rendered again
  // when next needed.
  std::erase_if(impl_->clips, [&](const auto& entry) { return !impl_->songs.contains(entry.first); });
  for (auto& entry : recipes)
    impl_->recipes.insert_or_assign(std::move(entry.first), std::move(entry.second));
}

void Audio::setSong(std::string name, Song song) {
  impl_->finishPreparing();
  // Without this, clip() would go on returning the old rendering. Anyone still holding that clip
  // keeps it alive through the shared pointer.
  impl_->clips.erase(name);
  impl_->songs.insert_or_assign(std::move(name), std::move(song));
}

ClipPtr Audio::Impl::make(const std::string& name) const {
  auto clip = std::make_shared<Clip>();
  clip->name = name;
  // A song hides a recipe of the same name, which is why prepare() queues such a name only once.
  if (auto song = songs.find(name); song != songs.end()) {
    clip->setSamples(synthesise(song->second, clip->sampleRate));
  } else if (auto recipe = recipes.find(name); recipe != recipes.end()) {
    clip->setSamples(synthesise(recipe->second, clip->sampleRate));
  } else {
    return nullptr;
  }
  return clip;
}

void Audio::Impl::finishPreparing() {
  // Joined without a stop request, since a stopped worker would leave jobs unrun and the get()
  // below would wait forever.
  for (std::jthread& worker : workers) worker.join();  // every job done: none is dropped
  workers.clear();
  for (auto& [name, made] : pending) clips[name] = made.get();
  pending.clear();
  jobs.clear();
}

void Audio::finishPreparing() { impl_->finishPreparing(); }

ClipPtr Audio::clip(const std::string& name) {
  if (auto found = impl_->clips.find(name); found != impl_->clips.end()) return found->second;
  if (auto coming = impl_->pending.find(name); coming != impl_->pending.end()) {
    // Blocks until a worker has made this clip. The entry then moves from pending to clips, so
    // finishPreparing() does not handle it again.
    ClipPtr made = coming->second.get();
    impl_->pending.erase(coming);
    return impl_->clips[name] = std::move(made);
  }
  ClipPtr made = impl_->make(name);
  if (!made) {
    // insert reports whether the name is new, so a missing clip asked for every frame is logged
    // once.
    if (impl_->warnedMissing.insert(name).second) spdlog::warn("Sound: no clip named '{}'", name);
    return nullptr;
  }
  return impl_->clips[name] = std::move(made);
}

void Audio::prepare() {
  impl_->finishPreparing();
  // Songs first: they take longest, so the threads finish together, and the menu's tune is
  // among the first ready.
  std::vector<std::string> names;
  for (const auto& [name, song] : impl_->songs)
    if (!impl_->clips.contains(name)) names.push_back(name);
  for (const auto& [name, recipe] : impl_->recipes)
    if (!impl_->clips.contains(name) && !impl_->songs.contains(name)) names.push_back(name);
  if (names.empty()) return;

  Impl& e = *impl_;
  for (const std::string& name : names) {
    e.jobs.emplace_back([&e, name] { return e.make(name); });
    e.pending.emplace(name, e.jobs.back().get_future().share());
  }
  // The jobs are all in place before any thread starts, and are not touched again until the
  // threads are joined; each thread takes the next job by the shared counter.
  auto next = std::make_shared<std::atomic<std::size_t>>(0);
  // hardware_concurrency may return 0 when unknown, hence the lower bound of 1. Sixteen cores
  // still give 4 threads.
  const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, Impl::kPrepareThreads);
  for (unsigned k = 0; k < count; ++k)
    e.workers.emplace_back([&e, next](const std::stop_token& stop) {
      // The counter hands each index to one thread only. A stop request is noticed between jobs,
      // so a clip already begun is finished.
      for (std::size_t i = 0; !stop.stop_requested() && (i = (*next)++) < e.jobs.size();) e.jobs[i]();
    });
}

void Audio::playOneShot(const ClipPtr& clip, float volume, float pitch) {
  if (!clip) return;
  impl_->recordPlayed(clip->name);  // before any device work: tools read it when silent too
  if (!impl_->mixer) return;
  impl_->applyMaster(masterVolume);
  impl_->mixer->playOneShot(clip, volume, pitch);
}

bool Audio::hasDevice() const { return impl_->mixer != nullptr; }

void Audio::update() { impl_->applyMaster(masterVolume); }

std::vector<std::string> Audio::takePlayed() {
  std::vector<std::string> names(std::make_move_iterator(impl_->played.begin()),
                                 std::make_move_iterator(impl_->played.end()));
  // The strings were moved out, so the emptied entries must go before new names are recorded.
  impl_->played.clear();
  return names;
}

std::vector<float> Audio::renderLoopback(int frames) {
  // A negative count gives an empty result instead of wrapping to a huge size.
  if (!impl_->mixer) return std::vector<float>(std::size_t(std::max(frames, 0)), 0.0f);
  impl_->applyMaster(masterVolume);
  return impl_->mixer->render(frames);
}

}  // namespace eng
