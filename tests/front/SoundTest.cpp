// The sound mixer: clips added with their volume and clipped, channels freed as
// clips end, and WAV files read as the synthesised clips they hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "front/sdl/audio/ClipMixer.h"
#include "front/sdl/audio/SoundPlayer.h"
#include "front/sdl/audio/SoundSynth.h"

namespace front {
namespace {

// The samples are moved into a shared, constant vector. Shared ownership lets a clip outlive the
// caller's copy while it plays, and const means nobody can change it under the mixer.
ClipMixer::Clip clipOf(std::vector<std::int16_t> samples) {
  return std::make_shared<const std::vector<std::int16_t>>(std::move(samples));
}

// A sample is scaled by volume / 128, so 128 leaves it as it is. At 64, 101 becomes 50.5 and is
// cut to 50, and -101 becomes -50; an arithmetic shift would give -51. In the last case 30000 +
// 30000 is held at 32767 before -1000 brings it to 31767. Summing first and clipping once would
// leave 32767.
TEST(ClipMixerTest, AddsScaledClipsWithClippingAndFreesChannelsWhenTheyEnd) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::vector<std::int16_t>, int>> plays;
    std::vector<std::int16_t> expected;  // the first 3 stereo frames
  };
  const std::vector<Case> cases = {
      {"silence", {}, {0, 0, 0, 0, 0, 0}},
      {"full volume", {{{100, -100, 7, 8}, 128}}, {100, -100, 7, 8, 0, 0}},
      {"half volume truncates toward zero", {{{101, -101}, 64}}, {50, -50, 0, 0, 0, 0}},
      {"two clips add", {{{1000, 1000, 5, 5}, 128}, {{-300, 200}, 128}}, {700, 1200, 5, 5, 0, 0}},
      {"clipped at each addition",
       {{{30000, -30000}, 128}, {{30000, -30000}, 128}, {{-1000, 1000}, 128}},
       {31767, -31768, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClipMixer mixer;
    for (const auto& [samples, volume] : c.plays) EXPECT_TRUE(mixer.play(clipOf(samples), volume));
    // Filled with 99 so that the zeros expected after a clip ends, or with no clip at all, must
    // have been written by mix.
    std::vector<std::int16_t> out(6, 99);
    mixer.mix(out.data(), 3);
    EXPECT_EQ(out, c.expected);
    EXPECT_EQ(mixer.playing(), 0);  // every clip was shorter than the buffer
  }
}

// The six samples are three stereo frames and the buffer holds two, so the second mix must go on
// from where the first stopped, then fill up with silence.
TEST(ClipMixerTest, ALongClipPlaysAcrossBuffersAndAFullMixerDropsPlays) {
  ClipMixer mixer;
  EXPECT_TRUE(mixer.play(clipOf({1, 1, 2, 2, 3, 3}), 128));
  std::vector<std::int16_t> out(4);
  mixer.mix(out.data(), 2);
  EXPECT_EQ(out, (std::vector<std::int16_t>{1, 1, 2, 2}));
  mixer.mix(out.data(), 2);
  EXPECT_EQ(out, (std::vector<std::int16_t>{3, 3, 0, 0}));
  EXPECT_EQ(mixer.playing(), 0);

  for (int i = 0; i < ClipMixer::kChannels; ++i) EXPECT_TRUE(mixer.play(clipOf({1, 1}), 128));
  EXPECT_FALSE(mixer.play(clipOf({1, 1}), 128));
  mixer.mix(out.data(), 2);
  // Each channel adds 1, so the sum equals the number of channels and shows that the refused clip
  // was not mixed in. These clips end within this buffer, which frees the channels for the next
  // play.
  EXPECT_EQ(out[0], ClipMixer::kChannels);
  EXPECT_TRUE(mixer.play(clipOf({1, 1}), 128));
}

TEST(SoundFileTest, AWavFileReadsAsItsSamplesOnBothSidesAndABadOneSaysWhy) {
  // The process id keeps test runs at the same time out of each other's directory.
  const auto dir = std::filesystem::temp_directory_path() / ("pq-sound-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::vector<std::int16_t> click = synthesise("click");
  ASSERT_FALSE(click.empty());
  const std::vector<std::uint8_t> wav = wavFile(click);
  std::ofstream(dir / "click.wav", std::ios::binary)
      .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  // The stream is a temporary, closed at the end of the statement, so the text is on disk before
  // it is read.
  std::ofstream(dir / "bad.wav") << "not a sound";
  std::string error;
  // SDL converts through floats: a sample may come back one step off.
  const std::vector<std::int16_t> read = readWavStereo(dir / "click.wav", error), expected = stereoFromMono(click);
  // The sizes must agree before the loop, which indexes both vectors by the length of one.
  ASSERT_EQ(read.size(), expected.size()) << error;
  for (std::size_t i = 0; i < read.size(); ++i) ASSERT_NEAR(read[i], expected[i], 1) << "sample " << i;
  EXPECT_TRUE(readWavStereo(dir / "bad.wav", error).empty());
  EXPECT_FALSE(error.empty());
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace front
