#include <gtest/gtest.h>

#include <span>

#include "engine/audio/audio.h"
#include "engine/audio/signal_measures.h"
#include "engine/scene/scene_fixture.h"

namespace eng {
namespace {

using testing::amplitudeAt;
using testing::loadedScene;
using testing::peak;
using testing::runFrame;
using testing::runFrames;

constexpr int kRate = 44100;

/// An Audio with a half-second tone, a scene that can reach it, and one object with a source.
struct SourceScene {
  Audio audio;
  std::unique_ptr<Scene> scene;
  Object* object = nullptr;
  AudioSource* source = nullptr;

  explicit SourceScene(AudioBackend backend) : audio(backend) {
    const Layer tone{.wave = Wave::Sine,
                     .startHz = 200,
                     .endHz = 200,
                     .length = 0.5f,
                     .envelope = {.attack = 0.005f, .decay = 0, .sustain = 1, .release = 0.02f}};
    audio.setRecipes({{"half", {.layers = {tone}, .volume = 0.3f}}});
    scene = loadedScene(
        [this](Scene& s) {
          object = &s.create("speaker");
          source = &object->add<AudioSource>();
          source->clip = audio.clip("half");
        },
        Services{.audio = &audio});
  }
  std::vector<float> render(float seconds) { return audio.renderLoopback(int(seconds * kRate)); }
};

// Playing lasts the clip's length divided by the pitch, in real time: a stopped game clock does
// not hold it. With a device and without, game logic sees the same answer on the same frame.
TEST(AudioSource, PlaysForTheClipsLengthInRealTime) {
  for (AudioBackend backend : {AudioBackend::Silent, AudioBackend::Loopback}) {
    SCOPED_TRACE(backend == AudioBackend::Silent ? "silent" : "loopback");
    SourceScene s(backend);
    s.scene->clock().timeScale = 0;
    s.source->play();
    EXPECT_TRUE(s.source->isPlaying());
    runFrames(*s.scene, 29);  // 0.483 s
    EXPECT_TRUE(s.source->isPlaying());
    runFrames(*s.scene, 2);
    EXPECT_FALSE(s.source->isPlaying());

    s.source->pitch = 2;
    s.source->play();
    runFrames(*s.scene, 14);  // 0.233 s
    EXPECT_TRUE(s.source->isPlaying());
    runFrames(*s.scene, 2);
    EXPECT_FALSE(s.source->isPlaying());

    s.source->loop = true;
    s.source->play();
    runFrames(*s.scene, 120);
    EXPECT_TRUE(s.source->isPlaying());
    s.source->stop();
    EXPECT_FALSE(s.source->isPlaying());
    EXPECT_EQ(s.audio.takePlayed(), (std::vector<std::string>{"half", "half", "half"}));
  }
}

// Halving the pitch part way through a play stretches what is left of it to twice as long. The
// change is taken up by the next update, after that frame's clock has moved.
TEST(AudioSource, APitchChangeCountsFromWhenItIsTakenUp) {
  SourceScene s(AudioBackend::Silent);
  s.source->play();
  runFrames(*s.scene, 15);
  s.source->pitch = 0.5f;
  runFrame(*s.scene);       // 16 frames at pitch 1: 0.233 s of the clip left, 0.467 s at pitch 0.5
  runFrames(*s.scene, 27);  // 0.45 s
  EXPECT_TRUE(s.source->isPlaying());
  runFrames(*s.scene, 2);
  EXPECT_FALSE(s.source->isPlaying());
}

// A disabled source (or one on an inactive object) is silent: it neither starts nor goes on.
TEST(AudioSource, ADisabledSourceDoesNotPlay) {
  SourceScene s(AudioBackend::Loopback);
  ASSERT_TRUE(s.audio.hasDevice());
  s.source->setEnabled(false);
  s.source->play();
  s.source->playOneShot("half");
  EXPECT_FALSE(s.source->isPlaying());
  EXPECT_TRUE(s.audio.takePlayed().empty());
  EXPECT_EQ(peak(s.render(0.2f)), 0.0f);

  // Enabled with play-on-enable it starts; disabled, it stops at once.
  s.source->loop = true;
  s.source->playOnEnable = true;
  s.source->setEnabled(true);
  EXPECT_TRUE(s.source->isPlaying());
  EXPECT_GT(peak(s.render(0.2f)), 0.05f);
  s.source->setEnabled(false);
  EXPECT_FALSE(s.source->isPlaying());
  s.render(0.01f);  // the device may take a moment to fall quiet
  EXPECT_EQ(peak(s.render(0.2f)), 0.0f);

  s.source->setEnabled(true);
  s.object->setActive(false);
  EXPECT_FALSE(s.source->isPlaying());
  s.render(0.01f);
  EXPECT_EQ(peak(s.render(0.2f)), 0.0f);
}

TEST(AudioSource, LiveVolumeAndPitchReachTheMix) {
  SourceScene s(AudioBackend::Loopback);
  s.source->loop = true;
  s.source->play();
  const auto steady = [&] {
    s.render(0.05f);  // past the change
    return s.render(0.3f);
  };
  const float full = amplitudeAt(steady(), 200);
  ASSERT_GT(full, 0.05f);
  s.source->volume = 0.5f;
  runFrame(*s.scene);
  EXPECT_NEAR(amplitudeAt(steady(), 200) / full, 0.5f, 0.03f);
  s.source->pitch = 2;
  runFrame(*s.scene);
  const std::vector<float> octave = steady();
  EXPECT_LT(amplitudeAt(octave, 200), full / 50);
  EXPECT_NEAR(amplitudeAt(octave, 400) / full, 0.5f, 0.03f);
}

// A one-shot belongs to the mix, not to the source: it plays on after the object is gone, and
// a copy of a playing source keeps the settings but is not playing.
TEST(AudioSource, OneShotsOutliveTheirSource) {
  SourceScene s(AudioBackend::Loopback);
  s.source->play();
  Object& copy = s.scene->instantiate(*s.object);
  EXPECT_FALSE(copy.get<AudioSource>()->isPlaying());
  EXPECT_EQ(copy.get<AudioSource>()->clip, s.source->clip);
  s.source->stop();
  s.render(0.05f);

  s.source->playOneShot("half", 2);
  s.source->playOneShot("noSuchSound");
  s.scene->destroy(*s.object);
  runFrame(*s.scene);
  ASSERT_EQ(s.scene->find("speaker"), nullptr);
  EXPECT_GT(amplitudeAt(s.render(0.3f), 200), 0.05f);
  EXPECT_EQ(s.audio.takePlayed(), (std::vector<std::string>{"half", "half"}));
}

// Teardown in either order is safe: a source whose sound went first stops quietly.
TEST(AudioSource, TheSoundMayGoBeforeItsSources) {
  auto audio = std::make_unique<Audio>(AudioBackend::Loopback);
  audio->setRecipes({{"tone", {.layers = {{.length = 1}}}}});
  AudioSource* source = nullptr;
  auto scene = loadedScene([&](Scene& s) { source = &s.create("speaker").add<AudioSource>(); },
                           Services{.audio = audio.get()});
  source->clip = audio->clip("tone");
  source->play();
  audio.reset();
  source->stop();
  scene.reset();
}

}  // namespace
}  // namespace eng
