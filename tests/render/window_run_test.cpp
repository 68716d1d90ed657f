// Whole runs of the program in a window (SDL's offscreen driver), in-process:
// what only a drawn frame shows. Here beside the other GL tests, whose
// program leaves the driver's own allocations unchecked at exit.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/java/simulator/device_simulator.h"
#include "program/run_program.h"

namespace {

using program_test::LastLineJson;
using program_test::RunProgram;

// An empty folder of its own for a run's saved data and files.
std::string TempDir(const std::string& name) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("redline-window-run-" + std::to_string(::getpid())) / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

// A window run on the fixed step draws the same pictures each time, however
// long its frames take: what lets a change be checked to the pixel.
TEST(WindowRun, AFixedStepWindowRunRepeatsItsScreenshotExactly) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::vector<std::string> pictures;
  for (int run = 0; run < 2; ++run) {
    const std::string dir = TempDir("fixed-" + std::to_string(run));
    const std::string png = dir + "/race.png";
    const auto r = RunProgram({"--variant", "bike", "--bot", "--mode", "One", "--seed", "1",
                               "--seconds", "4", "--fixed-step", "--fps", "0", "--screenshot", png,
                               "--report", "--data-dir", dir});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto report = LastLineJson(r.out);
    EXPECT_EQ(report["frames"], 240);
    EXPECT_NEAR(report["gameTime"].get<double>(), 4.0, 1e-6);
    std::ifstream in(png, std::ios::binary);
    pictures.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    ASSERT_GT(pictures.back().size(), 1000u);
  }
  EXPECT_TRUE(pictures[0] == pictures[1]);
}

// A script's "memory" line prints where the memory is at that moment, by
// owner: the title's meshes and textures drawn, so partly in the GL driver.
TEST(WindowRun, AMemoryLineOfAScriptPrintsTheMemoryByOwner) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const std::string dir = TempDir("memory");
  const std::string script = dir + "/memory.txt";
  std::ofstream(script) << "at 1 memory\n";
  const auto r = RunProgram({"--variant", "bike", "--seconds", "1.5", "--fixed-step", "--fps", "0",
                             "--script", script, "--report", "--data-dir", dir});
  ASSERT_EQ(r.code, 0) << r.err;
  // The run takes its device services (and the simulator's overlay) with it.
  EXPECT_EQ(platform::java::Simulator(), nullptr);
  std::istringstream out(r.out);
  nlohmann::json memory;
  for (std::string line; std::getline(out, line);)
    if (line.rfind("{\"memory\"", 0) == 0) memory = nlohmann::json::parse(line)["memory"];
  ASSERT_TRUE(memory.is_object()) << r.out;
  const double parts = memory["heap"].get<double>() + memory["unnamed"].get<double>() +
                       memory["llvm"].get<double>() + memory["glLibraries"].get<double>() +
                       memory["otherLibraries"].get<double>();
  EXPECT_GT(memory["anonymous"].get<double>(), 5.0);
  EXPECT_NEAR(memory["anonymous"].get<double>(), parts, 0.05);
  EXPECT_GT(memory["meshes"].get<int>(), 0);
  EXPECT_GT(memory["textures"].get<int>(), 0);
  EXPECT_GT(memory["meshesInDriver"].get<double>(), 0.0);
  EXPECT_GT(memory["texturesInDriver"].get<double>(), 0.0);
  // A sanitiser's allocator tells glibc's counters nothing.
  if (memory["mallocInUse"].get<double>() > 0) {
    EXPECT_GT(memory["mallocInUse"].get<double>(), memory["meshesHere"].get<double>());
  }
  EXPECT_EQ(LastLineJson(r.out)["variant"], "bike");  // the report is still the last line
}

}  // namespace
