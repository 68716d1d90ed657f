// A profile from a damaged or edited store: balances and counts below zero
// read as their defaults, and no setter stores one.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "app/player_prefs.h"
#include "bike/catalogue/player_rk.h"
#include "catalogue_fixture.h"

using app::PlayerPrefs;
using bike::PlayerRk;

namespace {

using HostileProfileTest = catalogue_test::MemoryStoreTest;

TEST_F(HostileProfileTest, NegativeStoredCountsReadAsTheirDefaults) {
  // The lowest int is spelt -2147483647 - 1 because 2147483648 does not fit an int before the
  // minus is applied.
  const struct {
    const char* key;
    int stored;
    int (PlayerRk::*read)() const;
    int expected;
  } cases[] = {
      {PlayerRk::INT_COINS, -4070, &PlayerRk::Coins, 500},
      {PlayerRk::INT_DIAMOND, -1, &PlayerRk::Diamond, 0},
      {PlayerRk::INT_NOS, -2147483647 - 1, &PlayerRk::Nos, 100},
      {PlayerRk::INT_PLAY_COUNT, -3, &PlayerRk::PlayCount, 0},
  };
  // Written under the raw keys, past the player's setters, and before Init loads them.
  for (const auto& c : cases) PlayerPrefs::SetInt(c.key, c.stored);
  PlayerRk player;
  player.Init();
  for (const auto& c : cases) EXPECT_EQ((player.*c.read)(), c.expected) << c.key;

  // A setter clamps to 0 and does not go back to the default: SetCoins(-5) leaves 0, not 500, in
  // memory and in the store.
  player.SetCoins(-5);
  player.SetNos(-1);
  EXPECT_EQ(player.Coins(), 0);
  EXPECT_EQ(PlayerPrefs::GetInt(PlayerRk::INT_COINS, -1), 0);
  EXPECT_EQ(player.Nos(), 0);
}

TEST_F(HostileProfileTest, ALongBeyondItsRangeReadsAsTheDefault) {
  PlayerPrefs::SetFloat("huge", 1e30f);
  PlayerPrefs::SetFloat("inf", std::numeric_limits<float>::infinity());
  EXPECT_EQ(PlayerPrefs::GetLong("huge", 7), 7);
  EXPECT_EQ(PlayerPrefs::GetLong("inf", 7), 7);
  // Close to the lower end of the 64-bit range, about -9.22e18, but still inside it, so the value
  // converts.
  PlayerPrefs::SetFloat("fits", -9.2e18f);
  EXPECT_EQ(PlayerPrefs::GetLong("fits", 7), static_cast<std::int64_t>(-9.2e18f));
}

}  // namespace
