#include "engine/audio/audio.h"

#include <spdlog/spdlog.h>

#include "engine/audio/audio_impl.h"

namespace eng {

void Audio::Impl::recordPlayed(const std::string& name) {
  played.push_back(name);
  if (played.size() > kMaxPlayed) played.pop_front();
}

void Audio::Impl::applyMaster(float masterVolume) {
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
  impl_->backend = backend;
  impl_->applyMaster(masterVolume);
}

Audio::~Audio() = default;

void Audio::setRecipes(std::vector<std::pair<std::string, Recipe>> recipes) {
  impl_->recipes.clear();
  std::erase_if(impl_->clips, [&](const auto& entry) { return !impl_->songs.contains(entry.first); });
  for (auto& [name, recipe] : recipes) impl_->recipes.insert_or_assign(std::move(name), std::move(recipe));
}

void Audio::setSong(std::string name, Song song) {
  impl_->clips.erase(name);
  impl_->songs.insert_or_assign(std::move(name), std::move(song));
}

ClipPtr Audio::clip(const std::string& name) {
  if (auto found = impl_->clips.find(name); found != impl_->clips.end()) return found->second;
  auto clip = std::make_shared<Clip>();
  clip->name = name;
  if (auto song = impl_->songs.find(name); song != impl_->songs.end()) {
    clip->samples = synthesise(song->second, clip->sampleRate);
  } else if (auto recipe = impl_->recipes.find(name); recipe != impl_->recipes.end()) {
    clip->samples = synthesise(recipe->second, clip->sampleRate);
  } else {
    if (impl_->warnedMissing.insert(name).second) spdlog::warn("Sound: no clip named '{}'", name);
    return nullptr;
  }
  return impl_->clips[name] = std::move(clip);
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
  impl_->played.clear();
  return names;
}

std::vector<float> Audio::renderLoopback(int frames) {
  if (!impl_->mixer) return std::vector<float>(std::size_t(std::max(frames, 0)), 0.0f);
  impl_->applyMaster(masterVolume);
  return impl_->mixer->render(frames);
}

}  // namespace eng
