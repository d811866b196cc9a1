// Saves killed midway: a child process saves two profiles in turn as fast as it
// can and is killed at a random moment, many times over; the file must then
// always hold one of the two profiles, whole.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/platform/AtomicFile.h"
#include "services/save/FormatError.h"
#include "services/save/ProfileCodec.h"
#include "tests/save/ReferenceSerializer.h"

namespace {

save::Profile makeProfile(int seed, int items) {
  save::Profile p;
  p.puntos = seed;
  p.nomUsuario = "player_" + std::to_string(seed);
  for (int i = 0; i < items; ++i) {
    p.lMyItems.push_back(std::to_string(seed * 100000 + i) + "_" + std::to_string(i % 11));
  }
  p.challengeCodes.assign(64, seed);
  return p;
}

TEST(CrashSave, KilledSavesLeaveTheOldOrTheNewProfileWhole) {
  pqtest::savecodec::TempDir dir;
  const auto file = dir.path() / "player21.qdb";
  // Sizes differ, so a mix of the two files could not pass for either.
  const save::Profile a = makeProfile(1, 4000);
  const save::Profile b = makeProfile(2, 2500);
  const std::string bytesA = save::encodeProfile(a);
  const std::string bytesB = save::encodeProfile(b);
  engine::writeFileAtomically(file, bytesA);

  std::mt19937 random(12345);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(4);
  int rounds = 0, killedMidSave = 0;
  for (; rounds < 200 && std::chrono::steady_clock::now() < deadline; ++rounds) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (unsigned i = 0;; ++i) {
        try {
          engine::writeFileAtomically(file, i % 2 ? bytesA : bytesB);
        } catch (...) {
          ::_exit(3);
        }
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended by itself";
    std::error_code ec;
    if (std::filesystem::exists(file.string() + ".tmp", ec)) ++killedMidSave;

    save::Decoded read;
    try {
      read = save::decodeProfile(engine::readWholeFile(file));
    } catch (const std::exception& e) {
      FAIL() << "round " << rounds << ": " << e.what();
    }
    ASSERT_TRUE(read.profile == a || read.profile == b) << "round " << rounds;
  }
  RecordProperty("rounds", rounds);
  RecordProperty("killedMidSave", killedMidSave);
  std::printf("%d rounds, %d killed with a save under way\n", rounds, killedMidSave);
  EXPECT_GE(rounds, 20);
}

}  // namespace
