/*
 * Tests the tune list's streaming, where each TModListItem plays through a buffer whose halves a
 * worker thread refills from a module player. FakePlayer and PlayerLog let the test count players
 * and renders and tell each render's samples apart, while FakeAudio's hook is called by hand to
 * play one second of the mix. The worker's writes take the log's mutex and notify, and the test
 * waits on the condition variable for a given render count before pulling again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "audio/nk_sound3d.h"
#include "fake_audio.h"

namespace nk {
namespace {

// What the fake players did, shared with the test (the worker thread writes it).
struct PlayerLog {
  std::mutex mutex;
  std::condition_variable changed;
  int players = 0;
  int renders = 0;
  // SIZE_MAX means the module never runs out; a test sets a byte count to make it end.
  size_t bytesLeft = SIZE_MAX;  // the module's length
  uint32_t options = 0;

  void waitForRenders(int n) {
    std::unique_lock lock(mutex);
    // Fails the test instead of hanging if the worker does not reach n renders within ten seconds.
    ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return renders >= n; }))
        << "no render " << n;
  }
};

// Render number k fills its bytes with samples of value 100 * k, until the module's end.
class FakePlayer final : public ModPlayer {
 public:
  explicit FakePlayer(PlayerLog& log) : log_(log) {}
  bool loadModule(const std::string&) override { return true; }
  void releaseModule() override {}
  void setSampleRate(int) override {}
  size_t render(uint8_t* buffer, size_t bytes) override {
    std::lock_guard lock(log_.mutex);
    // Gives at most what is left, so once bytesLeft is 0 a render returns 0 bytes, which the stop
    // test relies on.
    const size_t n = std::min(bytes, log_.bytesLeft);
    log_.bytesLeft -= n;
    ++log_.renders;
    auto* samples = reinterpret_cast<int16_t*>(buffer);
    // The count is raised before filling, so render k writes 100 * k; n / 2 because each sample
    // takes two bytes.
    for (size_t i = 0; i < n / 2; ++i) samples[i] = static_cast<int16_t>(100 * log_.renders);
    log_.changed.notify_all();
    return n;
  }
  void setOptions(uint32_t options) override {
    std::lock_guard lock(log_.mutex);
    log_.options = options;
  }
  uint32_t options() const override {
    std::lock_guard lock(log_.mutex);
    return log_.options;
  }

 private:
  PlayerLog& log_;
};

class Tunes : public ::testing::Test {
 protected:
  Tunes() {
    tune.Name = "menumusic";
    tune.FileName = "Sounds\\whatever.xm";
    tune.Loop = true;
  }
  // One second of the device pulling the stream; the first sample of each half second.
  std::vector<int16_t> pull() {
    // The mix starts silent, so anything non-zero is what the stream added; front and back are one
    // sample from each half.
    std::vector<int16_t> mix(2 * 22050, 0);
    audio.hook(mix.data(), 22050);
    return {mix.front(), mix.back()};
  }
  test::FakeAudio audio;
  PlayerLog log;
  TNkSound3D sound{audio, [this] {
                     std::lock_guard lock(log.mutex);
                     ++log.players;
                     return std::make_unique<FakePlayer>(log);
                   }};
  // Declared after sound, so it is taken from an already constructed TNkSound3D.
  TModListItem& tune = sound.AddMod();
};

TEST_F(Tunes, TheWorkerRefillsTheHalfThatIsNotPlaying) {
  tune.Play();
  EXPECT_EQ(pull(), (std::vector<int16_t>{0, 0}));  // silence first; crossing into half 2 asks for half 1
  log.waitForRenders(1);
  EXPECT_EQ(pull(), (std::vector<int16_t>{0, 0}));  // half 2 still silent; wrapping asks for half 2
  log.waitForRenders(2);
  // From the third pull on, pull p hears render p - 2, that is 100 * (p - 2).
  EXPECT_EQ(pull(), (std::vector<int16_t>{100, 100}));
  log.waitForRenders(3);
  EXPECT_EQ(pull(), (std::vector<int16_t>{200, 200}));
  log.waitForRenders(4);
  EXPECT_EQ(pull(), (std::vector<int16_t>{300, 300}));
  EXPECT_TRUE(tune.Playing());
  // A looping tune turns the loop option on in the player.
  EXPECT_EQ(log.options & ModPlayer::kLoopOption, ModPlayer::kLoopOption);
}

TEST_F(Tunes, TheEndOfAModuleThatDoesNotLoopStopsTheTune) {
  // One half plus 1000 bytes: the first render fills a whole half, the second gets 1000, the third
  // nothing.
  log.bytesLeft = StreamBuffer::kHalf + 1000;
  tune.Loop = false;
  tune.Play();
  EXPECT_EQ(log.options & ModPlayer::kLoopOption, 0u);
  pull();
  log.waitForRenders(1);
  pull();
  log.waitForRenders(2);  // the last 1000 bytes, then silence
  pull();
  log.waitForRenders(3);  // nothing left: the worker stops the tune
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (tune.Playing() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  EXPECT_FALSE(tune.Playing());
  EXPECT_EQ(pull(), (std::vector<int16_t>{0, 0}));  // a stopped buffer adds nothing
}

TEST_F(Tunes, PlayLoadsOnlyOnceAndStopBeforeLoadingDoesNothing) {
  tune.Stop();
  EXPECT_FALSE(tune.Loaded());
  tune.Play();
  tune.Stop();
  EXPECT_FALSE(tune.Playing());
  tune.Play();
  EXPECT_TRUE(tune.Loaded());
  // Two Play calls but one player made: the second Play after Stop reuses the loaded module.
  EXPECT_EQ(log.players, 1);
  tune.Unload();
  EXPECT_FALSE(tune.Loaded());
  EXPECT_FALSE(tune.Playing());
}

TEST_F(Tunes, TwoTunesSoundTogether) {
  TModListItem& other = sound.AddMod();
  other.Name = "gamemusic";
  tune.Play();
  other.Play();
  EXPECT_TRUE(tune.Playing());
  EXPECT_TRUE(other.Playing());
  EXPECT_EQ(sound.ModList.Find("gamemusic"), &other);
  // Find matches names exactly, case included.
  EXPECT_EQ(sound.ModList.Find("GameMusic"), nullptr);
}

TEST(TunesWithoutPlayer, PlayReportsTheMissingPlayerLibrary) {
  test::FakeAudio audio;
  // A factory returning an empty pointer stands for a player library that cannot be loaded.
  TNkSound3D sound{audio, [] { return std::unique_ptr<ModPlayer>(); }};
  TModListItem& tune = sound.AddMod();
  try {
    tune.Play();
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(
        e.what(),
        "Error initializing ModPlug library, please make sure that mppsdk.dll is somewhere in your path!");
  }
  // The failed Play leaves the tune unloaded.
  EXPECT_FALSE(tune.Loaded());
}

TEST(TunesWithOpenMpt, AMissingFileStopsAtTheFirstRefill) {
  test::FakeAudio audio;
  // Without a factory the sound's default player is used; the missing file only shows when the
  // hook call below makes the worker refill, which stops the tune.
  TNkSound3D sound{audio};
  TModListItem& tune = sound.AddMod();
  tune.FileName = "no such folder\\nothing.xm";
  tune.Play();
  std::vector<int16_t> mix(2 * 22050, 0);
  audio.hook(mix.data(), 22050);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (tune.Playing() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  EXPECT_FALSE(tune.Playing());
}

}  // namespace
}  // namespace nk
