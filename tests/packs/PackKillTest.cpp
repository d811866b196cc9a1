// Games killed in the middle of pack openings and sales, at random moments, many
// times over, each run going on from the file the last one left: the file must
// always hold a whole purchase or none of it. With one refund value for every
// card of the fixture (20 coins), the file alone says whether that holds: the
// copies stored plus the copies sold are the cards of the packs counted, and the
// coins are the start less every pack's price plus every sold copy's refund.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>

#include "game/data/SaveSystem.h"
#include "game/packs/PackRules.h"
#include "tests/harness/KilledRun.h"
#include "tests/packs/PackRig.h"

using namespace game;

namespace {

constexpr int kPack = 3;  // a paid pack of gold cards
constexpr int kStartCoins = 50'000'000;
constexpr int kRefund = 20;  // every card of gold(12): code 3, rated 76 to 84

int copiesStored(const Player& p) {
  int copies = 0;
  for (const std::string& entry : p.lMyItems) copies += 1 + packs::parseEntry(entry).stars;
  return copies;
}

// Opens packs and sells this opening's copies every other time, as fast as the
// saves allow, until killed.
[[noreturn]] void playUntilKilled(packrig::Rig& r, int readyPipe) {
  r.player().LoadPlayer();  // on from what the last run left
  [[maybe_unused]] const ssize_t written = ::write(readyPipe, "r", 1);
  for (unsigned i = 0;; ++i) {
    r.m->AsignarValoresSobre(kPack);
    r.m->AbrirPack();
    if (i % 2 == 0 && r.m->puntosPorDuplicadas > 0) r.m->QuitarDuplicados(true);
    r.m->PackElegido(false);
    r.h.frames(1);
  }
}

TEST(PackKill, AKilledOpeningOrSaleLeavesTheChargeAndTheCardsTogether) {
  packrig::Rig r;
  r.build(packrig::gold(12), kStartCoins);
  SaveSystem::SavePlayer(r.player());
  const packs::PackInfo& pack = packs::pack(kPack);
  const std::string file = SaveSystem::SaveFilePath();

  std::mt19937 random(4242);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(6);
  int rounds = 0, killedMidSave = 0;
  for (; rounds < 150 && std::chrono::steady_clock::now() < deadline; ++rounds) {
    ASSERT_NO_FATAL_FAILURE(pqtest::runUntilKilled([&](int fd) { playUntilKilled(r, fd); },
                                                   std::chrono::microseconds(random() % 40000)));
    std::error_code ec;
    if (std::filesystem::exists(file + ".tmp", ec)) ++killedMidSave;

    const std::optional<Player> stored = SaveSystem::LoadPlayer();
    ASSERT_TRUE(stored) << "round " << rounds << ": the file holds a profile";
    const int opened = stored->numPackAbiertos;
    const int sold = pack.cards * opened - copiesStored(*stored);
    ASSERT_GE(sold, 0) << "round " << rounds << ": cards stored without their pack's charge (" << opened
                       << " packs, " << copiesStored(*stored) << " copies)";
    ASSERT_EQ(stored->puntos, kStartCoins - pack.price * opened + kRefund * sold)
        << "round " << rounds << ": coins charged <=> cards stored (" << opened << " packs, " << sold << " sold)";
  }
  const std::optional<Player> last = SaveSystem::LoadPlayer();
  ASSERT_TRUE(last);
  std::printf("%d runs killed, %d with a save under way, %d packs opened in all\n", rounds, killedMidSave,
              last->numPackAbiertos);
  EXPECT_GE(rounds, 20);
  // Not a rate: a slow machine opens fewer packs a run, but every run still checks the file.
  EXPECT_GE(last->numPackAbiertos, 10) << "the runs opened packs before they were killed";
}

}  // namespace
