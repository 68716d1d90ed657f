/*
 * Gives a test its own store directory and plays a previous session in a forked child, whose
 * changes can reach the test only through the store file. SetUp picks the path but opens nothing,
 * so a test runs the earlier session first and calls OpenStore after it.
 */
#include "catalogue_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include "bike/catalogue/game_context_rk.h"

namespace catalogue_test {

namespace fs = std::filesystem;

void FileStoreTest::SetUp() {
  dir =
      fs::temp_directory_path() / ("redline-catalogue-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(dir);
  fs::create_directories(dir);
  storePath = (dir / "prefs.db").string();
  bike::GameContextRk::Reset();
}

void FileStoreTest::TearDown() {
  platform::Prefs::OpenMemory();
  bike::GameContextRk::Reset();
  fs::remove_all(dir);
}

void FileStoreTest::RunEarlierSession(const std::function<void()>& session) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0) << "fork failed";
  if (child == 0) {
    platform::Prefs::OpenFile(storePath);
    bike::GameContextRk::Reset();
    session();
    // Closed by hand, since _exit below runs no destructors or exit handlers that could do it.
    platform::Prefs::Close();
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the earlier session crashed";
  ASSERT_EQ(WEXITSTATUS(status), 0) << "the earlier session's expectations failed (see above)";
}

void FileStoreTest::OpenStore() {
  platform::Prefs::OpenFile(storePath);
  bike::GameContextRk::Reset();
}

}  // namespace catalogue_test
