#pragma once
// A headless world with the bike race content registered.

#include <gtest/gtest.h>

#include <string>

namespace platform {
class GameObject;
}

namespace race_content_test {

class ContentTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Loads a race scene (build index 2 + map id) and runs its first frame.
  void LoadRace(int mapId);
};

// Every mesh renderer under the object (inactive ones too) has a mesh that is
// valid and not empty; the failure names the first that is not.
::testing::AssertionResult MeshesAreDrawable(const platform::GameObject& root);

}  // namespace race_content_test
