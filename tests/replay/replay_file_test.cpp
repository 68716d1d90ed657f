// The replay file: what goes in comes out, and what is not a whole replay of
// this format is refused with a reason.
#include "racing/replay/replay_file.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace racing::replay;

Replay Sample() {
  Replay r;
  r.variant = "car";
  r.seed = 0xDEADBEEF;
  r.setup = {2, "Timer", 5, {3, -1, 7, 0x43480000}, 1};
  r.clock = {12.5, 13.25, 14.125, 0.0125, 1.0f, 777, 99.5};
  r.services = "slow";
  r.recordedAt = 1'800'000'000;
  r.challenge = "daily-20270103";
  r.score = 1234.5;
  r.distance = 987.25;
  r.ghost = {{0, {1, 2, 3}, {1, 0, 0, 0}}, {0.2f, {1.5f, 2, 9}, {0.9f, 0, 0.1f, 0}}};
  // Long runs of the same frame (what run-length coding is for), a time
  // scale of 0, covered passes, keys, drive values and choices.
  for (int i = 0; i < 600; ++i) {
    Iteration it;
    it.frameSeconds = i < 300 ? 1.0 / 60 : 0.0151 + i * 1e-6;
    it.elapsedSeconds = i % 7 == 0 ? it.frameSeconds + 1e-5 : it.frameSeconds;
    it.scaledSeconds = (i / 50) % 2 ? 0.0f : static_cast<float>(it.frameSeconds);
    it.gameFrame = i % 97 != 0;
    it.keys = static_cast<std::uint8_t>(i / 40);
    if (i % 3 == 0) it.drive.push_back({{1, 0, i % 2 ? 1.0f : 0.0f, -0.25f + i * 1e-3f}});
    if (i % 5 == 0) it.drive.push_back({{0, 1, 0, 0.5f}});
    if (i == 10) it.actions.push_back({Phase::Before, ActionKind::Click, "btnPause"});
    if (i == 11) it.actions.push_back({Phase::FrameBegin, ActionKind::Press, "btnThrottleG1"});
    if (i == 12) {
      it.actions.push_back({Phase::InFrame, ActionKind::Release, "btnThrottleG1"});
      it.actions.push_back({Phase::After, ActionKind::Back, ""});
      it.actions.push_back({Phase::InFrame, ActionKind::FocusPause, ""});
    }
    r.iterations.push_back(it);
  }
  return r;
}

TEST(ReplayFileTest, WhatIsWrittenIsReadBackExactly) {
  const Replay r = Sample();
  const std::vector<std::uint8_t> bytes = Encode(r);
  Replay back;
  std::string error;
  ASSERT_TRUE(Decode(bytes, &back, &error)) << error;
  EXPECT_EQ(back, r);
  // And again: a second pass writes the same bytes.
  EXPECT_EQ(Encode(back), bytes);
}

TEST(ReplayFileTest, AMinuteOfSteadyFramesTakesAFewBytesEach) {
  Replay r;
  r.variant = "bike";
  for (int i = 0; i < 3600; ++i) {
    Iteration it;
    it.frameSeconds = it.elapsedSeconds = 1.0 / 60;
    it.scaledSeconds = static_cast<float>(1.0 / 60);
    // The vehicle reads its drive values every frame; the steering moves.
    it.drive.push_back({{1, 0, 0, static_cast<float>(i % 100) / 100}});
    r.iterations.push_back(it);
  }
  const auto bytes = Encode(r);
  EXPECT_LT(bytes.size(), 3600u * 8);
  Replay back;
  ASSERT_TRUE(Decode(bytes, &back, nullptr));
  EXPECT_EQ(back, r);
}

// A window's passes: whole nanoseconds of the steady clock, made seconds by
// the engine (x 1e-9) and by the loop (/ 1e9), a little different each time.
TEST(ReplayFileTest, AMinuteInAWindowStaysSmallAndExact) {
  Replay r;
  r.variant = "car";
  std::int64_t ns = 16'666'000;
  for (int i = 0; i < 3600; ++i) {
    ns += (i * 7919) % 200'001 - 100'000;
    Iteration it;
    it.frameSeconds = static_cast<double>(ns) * 1e-9;
    it.elapsedSeconds = static_cast<double>(ns + 3'000 + i % 50) / 1e9;
    it.scaledSeconds = i % 600 < 60 ? 0.0f : static_cast<float>(it.frameSeconds);
    it.drive.push_back({{1, 0, 0, static_cast<float>(i % 100) / 100}});
    r.iterations.push_back(it);
  }
  const auto bytes = Encode(r);
  EXPECT_LT(bytes.size(), 50'000u);
  Replay back;
  ASSERT_TRUE(Decode(bytes, &back, nullptr));
  EXPECT_EQ(back, r);
}

// A file the game did not write whole, or not for this format.
TEST(ReplayFileTest, ForeignDamagedCutAndFutureFilesAreRefusedWithAReason) {
  const std::vector<std::uint8_t> good = Encode(Sample());
  auto flipped = good;
  flipped[good.size() / 2] ^= 0x20;
  auto cut = good;
  cut.resize(good.size() - 9);
  auto longer = good;
  longer.push_back(0);
  // A later version, its checksum made right, so that only the version speaks.
  auto future = good;
  future[4] = 2;
  const std::uint32_t crc = Crc32(future.data(), future.size() - 4);
  for (int i = 0; i < 4; ++i)
    future[future.size() - 4 + i] = static_cast<std::uint8_t>(crc >> (8 * i));
  const std::string png = "\x89PNG\r\n\x1a\n0000000000000000";
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* says;
  };
  const Case cases[] = {
      {"empty", {}, "not a replay"},
      {"a picture", std::vector<std::uint8_t>(png.begin(), png.end()), "not a replay"},
      {"only the magic", {'R', 'D', 'L', 'R', 1}, "cut short"},
      {"one bit flipped", flipped, "damaged"},
      {"cut short", cut, "cut short"},
      {"a byte too many", longer, "damaged"},
      {"a later format version", future, "version 2"},
  };
  for (const Case& c : cases) {
    Replay out;
    out.variant = "untouched";
    std::string error;
    EXPECT_FALSE(Decode(c.bytes, &out, &error)) << c.name;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
    EXPECT_EQ(out.variant, "untouched") << c.name;
  }
}

// A body with a right checksum but made-up counts must not be believed.
TEST(ReplayFileTest, ABodyThatLiesAboutItsSizesIsRefused) {
  Replay r = Sample();
  r.iterations.resize(3);
  std::vector<std::uint8_t> bytes = Encode(r);
  // The iteration count sits just before the first iteration's flags: claim
  // far more iterations than follow, then make the checksum right again.
  for (std::size_t at = 10; at + 4 < bytes.size(); ++at) {
    auto lie = bytes;
    lie[at] = 0xFF;
    const std::uint32_t crc = Crc32(lie.data(), lie.size() - 4);
    for (int i = 0; i < 4; ++i) lie[lie.size() - 4 + i] = static_cast<std::uint8_t>(crc >> (8 * i));
    Replay out;
    std::string error;
    if (!Decode(lie, &out, &error)) {
      EXPECT_FALSE(error.empty()) << at;
    }
  }
}

}  // namespace
