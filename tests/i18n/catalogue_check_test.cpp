// The catalogue check (scripts/extract_strings.py --check) on a small tree of
// its own: it passes a tree in step, and names each kind of drift a later
// change could bring: a text missing from the .pot, a text passed as a
// variable, a fuzzy or obsolete entry, a translation that loses its %d.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

namespace i18n_test {
namespace {

namespace fs = std::filesystem;

// Runs the string extraction script as a child process on a throwaway source tree and judges it by
// its exit status and its printed text. The fixture writes one source file and one German
// catalogue, then runs the script without --check to bring the tree in step. Each test then edits
// files and runs the script again with --check. An edit made after the last extraction shows up as
// drift, so whether a test extracts again decides what the check sees.
struct ScriptRun {
  int status;
  std::string output;
};

// The paths are wrapped in single quotes for the shell, so neither may contain one. Standard error
// is folded into the pipe, so a complaint is found in the output whichever stream it was printed
// to.
ScriptRun Script(const fs::path& root, bool check) {
  std::string command = std::string("python3 '") + REDLINE_SOURCE_DIR +
                        "/scripts/extract_strings.py'" + (check ? " --check" : "") + " --root '" +
                        root.string() + "' 2>&1";
  ScriptRun run{-1, ""};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
  int status = pclose(pipe);
  // pclose gives a wait status, not an exit code: an exit with 1 arrives as 256 on Linux. The
  // status -1 is kept for a command that could not be started or that a signal ended.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

void Write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // script is started.
  std::ofstream(path) << text;
}

std::string Read(const fs::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Replace(const fs::path& path, const std::string& from, const std::string& to) {
  std::string text = Read(path);
  auto at = text.find(from);
  // Stops an edit whose text is not found, which would otherwise leave the tree unchanged and test
  // nothing. The assertion leaves only this helper; the calling test goes on. Only the first
  // occurrence is replaced.
  ASSERT_NE(at, std::string::npos) << from << " in " << path;
  Write(path, text.replace(at, from.size(), to));
}

constexpr const char* kCode =
    "#include \"platform/i18n/translate.h\"\n"
    "std::string A() { return platform::Tr(\"PLAY\"); }\n"
    "std::string B(int n) { return platform::TrN(\"%d lap\", \"%d laps\", n); }\n";

constexpr const char* kGerman =
    "msgid \"\"\n"
    "msgstr \"\"\n"
    "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
    "\"Language: de\\n\"\n"
    "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n"
    "\n"
    "#, c-format\n"
    "msgid \"%d lap\"\n"
    "msgid_plural \"%d laps\"\n"
    "msgstr[0] \"%d Runde\"\n"
    "msgstr[1] \"%d Runden\"\n"
    "\n"
    "msgid \"PLAY\"\n"
    "msgstr \"SPIELEN\"\n";

class CatalogueCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running side by side out of each other's trees.
    root_ = fs::temp_directory_path() / ("redline-po-check-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    Write(root_ / "src/racing/words.cpp", kCode);
    Write(root_ / "po/de.po", kGerman);
    ScriptRun made = Script(root_, false);
    ASSERT_EQ(made.status, 0) << made.output;
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

TEST_F(CatalogueCheck, PassesATreeInStepAndCountsWhatIsUntranslated) {
  ScriptRun checked = Script(root_, true);
  EXPECT_EQ(checked.status, 0) << checked.output;
  EXPECT_NE(checked.output.find("de.po: 2 entries, 0 untranslated"), std::string::npos)
      << checked.output;
  // A new text, once extracted, is allowed to wait for its translation.
  Replace(root_ / "src/racing/words.cpp", "\"PLAY\"", "\"PLAY\"); platform::Tr(\"QUIT\"");
  // Without this second extraction the check would fail because the .pot lacks QUIT, as the first
  // drift case below expects.
  ASSERT_EQ(Script(root_, false).status, 0);
  checked = Script(root_, true);
  EXPECT_EQ(checked.status, 0) << checked.output;
  EXPECT_NE(checked.output.find("1 untranslated"), std::string::npos) << checked.output;
}

TEST_F(CatalogueCheck, NamesEachKindOfDrift) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> change;
    const char* complaint;
  };
  const Case cases[] = {
      {"a text not extracted",
       [](const fs::path& r) {
         // The replacement closes the first Tr call itself, and the parenthesis left over from the
         // old call closes the second, so the line still reads as two whole calls.
         Replace(r / "src/racing/words.cpp", "\"PLAY\"", "\"PLAY\"); platform::Tr(\"QUIT\"");
       },
       "redline.pot lacks 'QUIT'"},
      {"a text given as a variable",
       [](const fs::path& r) {
         Write(r / "src/racing/more.cpp",
               "std::string C(std::string s) { return platform::Tr(s); }\n");
       },
       "src/racing/more.cpp:1: Tr() is given something other than a string literal"},
      {"a fuzzy translation",
       [](const fs::path& r) {
         Replace(r / "po/de.po", "msgid \"PLAY\"", "#, fuzzy\nmsgid \"PLAY\"");
       },
       "de.po: 'PLAY' is fuzzy"},
      {"a text the code dropped",
       [](const fs::path& r) {
         Replace(r / "src/racing/words.cpp", "\"PLAY\"", "\"QUIT\"");
         Script(r, false);  // msgmerge keeps the old entry as obsolete
       },
       "de.po: 'PLAY' is obsolete"},
      {"a translation that loses its %d",
       [](const fs::path& r) { Replace(r / "po/de.po", "\"%d Runden\"", "\"viele Runden\""); },
       "de.po fails msgfmt --check"},
      {"a plural with a form too few",
       [](const fs::path& r) { Replace(r / "po/de.po", "msgstr[1] \"%d Runden\"\n", ""); },
       "de.po: '%d lap' has 1 plural forms, the language 2"},
  };
  for (const Case& c : cases) {
    // Each case needs a fresh tree, or the drift of the one before would still be reported. SetUp
    // removes the old folder first, so calling it again is enough.
    SetUp();
    c.change(root_);
    ScriptRun checked = Script(root_, true);
    EXPECT_EQ(checked.status, 1) << c.name << "\n" << checked.output;
    EXPECT_NE(checked.output.find(c.complaint), std::string::npos) << c.name << "\n"
                                                                   << checked.output;
  }
}

}  // namespace
}  // namespace i18n_test
