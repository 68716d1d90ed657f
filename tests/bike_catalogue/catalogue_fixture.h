#pragma once
// Shared set-up of the catalogue tests: a fresh store per test, and a way to
// run a "previous session" of the game in a child process over the same store
// file. Each session, and each test, starts its catalogue from nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "bike/catalogue/game_context_rk.h"
#include "platform/prefs/store.h"

namespace catalogue_test {

class MemoryStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Prefs::OpenMemory();
    bike::GameContextRk::Reset();
  }
  void TearDown() override { platform::Prefs::Close(); }
};

// A store file of its own for each test, removed afterwards.
class FileStoreTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Runs `session` in a forked child that opens the store file, and quits it
  // the way the game quits (the store saved). Fails the test if the child's
  // expectations failed or it did not exit cleanly.
  void RunEarlierSession(const std::function<void()>& session);
  // Opens the store file in this process: the session after the restart.
  void OpenStore();

  std::filesystem::path dir;
  std::string storePath;
};

}  // namespace catalogue_test
