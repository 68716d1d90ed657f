// What the feed writes and reads in the data folder when the folder or the
// server is hostile: links planted at the names it writes, a picture that is
// not a picture, a header that asks for more pixels than any cap, and an
// answer that comes after the scene that asked has gone.

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "platform/render/texture.h"
#include "promo_fixture.h"

namespace promo_test {
namespace {

using ads::AdsWL;

class HostileFilesTest : public PromoTest {
 protected:
  std::string OneGame(const std::string& filename = "cars.png", int id = 7) {
    return "<game><id>" + std::to_string(id) + "</id><ads>" +
           Ad("com.redline.cars", filename, Pic(filename)) + "</ads></game>";
  }
  // A file outside the data folder that a planted link points at.
  fs::path Victim(const std::string& name = "victim") {
    const fs::path v = root / name;
    std::ofstream(v, std::ios::binary) << "precious";
    return v;
  }
};

TEST_F(HostileFilesTest, ALinkAtTheCacheNameIsReplacedAndItsTargetLeftAlone) {
  const fs::path victim = Victim();
  fs::create_symlink(victim, data / "WL.wat");
  const std::string xml = OneGame();
  SetAnswer(Envelope(xml));
  StartDisplay();
  EXPECT_EQ(ReadAll(victim), "precious") << "written through the link";
  EXPECT_FALSE(fs::is_symlink(data / "WL.wat"));
  EXPECT_EQ(ReadAll(data / "WL.wat"), xml) << "the cache is a file of its own now";
}

// What sits at the cache's name is read only when it is a file of ours: a
// link is not followed, and a pipe (whose open would wait for a writer, with
// the game frozen) or a folder is not opened for reading.
TEST_F(HostileFilesTest, ACacheThatIsNotAPlainFileIsNotRead) {
  const fs::path elsewhere = root / "list.xml";
  std::ofstream(elsewhere) << OneGame();
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> plant;
    const char* logged;
  };
  const Case cases[] = {
      {"a link to a good list", [&](const fs::path& p) { fs::create_symlink(elsewhere, p); },
       "is a link"},
      {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       "not a regular file"},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(data / "WL.wat");
    c.plant(data / "WL.wat");
    AdsWL::gameWLManager = {};
    EXPECT_FALSE(AdsWL::LoadCache());
    EXPECT_TRUE(Logged(c.logged)) << "the refusal says why";
    EXPECT_TRUE(AdsWL::gameWLManager.gameWLS.empty());
  }
}

TEST_F(HostileFilesTest, LinksAtThePictureAndItsTemporaryNamesAreNotFollowed) {
  const fs::path victim = Victim();
  pictures["cars.png"] = Png(40, 40);
  fs::create_symlink(victim, data / "cars.png");
  // Links at the names a temporary file might take beside the picture.
  for (int i = 0; i < 20; ++i)
    fs::create_symlink(victim, data / ("cars.png.download" + std::to_string(i)));
  SetAnswer(Envelope(OneGame()));
  StartDisplay();
  EXPECT_EQ(ReadAll(victim), "precious");
  EXPECT_FALSE(fs::is_symlink(data / "cars.png"));
  EXPECT_EQ(ReadAll(data / "cars.png"), pictures["cars.png"]);
}

TEST_F(HostileFilesTest, AWebPageServedAsAPictureIsNotStored) {
  pictures["cars.png"] = "<!DOCTYPE html><html><body>Sign in to the hotel network</body></html>";
  SetAnswer(Envelope(OneGame()));
  StartDisplay();
  EXPECT_FALSE(fs::exists(data / "cars.png"));
  EXPECT_TRUE(Logged("not a PNG or JPEG")) << "the refusal says why";
}

TEST_F(HostileFilesTest, AHeaderOverTheCapIsRefusedForItsSize) {
  // A valid PNG header claiming 100000 x 100000 pixels.
  std::string p = Png(1, 1);
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[at + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xff);
  };
  put32(16, 100000);
  put32(20, 100000);
  std::string error;
  const auto bytes = std::vector<std::uint8_t>(p.begin(), p.end());
  EXPECT_FALSE(platform::Texture::FromImageBytes(bytes, &error));
  EXPECT_NE(error.find("100000x100000"), std::string::npos) << error;
  EXPECT_NE(error.find("over the size limit"), std::string::npos) << error;
}

// 95 bytes of PNG (a fuzzer's find) for which the decoder, left to itself,
// asks the allocator for two gigabytes: it is refused for what its chunks
// hold before the decoder sees it.
TEST_F(HostileFilesTest, APictureWhoseDataOverrunsItsChunksIsRefusedBeforeDecoding) {
  static const char kEndless[] =
      "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52"
      "\x00\x00\x00\xf9\x00\x00\x00\x04\x08\x00\x00\x00\x00\x6e\x46\xda"
      "\xdb\x00\x00\x00\x12\x49\x44\x41\x54\x10\x49\x44\x41\x54\x78\x5e"
      "\x63\x78\x5e\x63\x64\x10\x11\x61\xb4\xdb\x00\x00\x00\x12\x49\x44"
      "\x41\x54\x10\x49\x44\x41\x54\x78\x5e\x11\x11\x61\x81\x62\x00\x09"
      "\xf8\x01\x5f\xb3\x35\xd2\xd6\x00\x00\x00\x00\x49\x45\x4e\x44";
  const std::vector<std::uint8_t> bytes(kEndless, kEndless + sizeof kEndless - 1);
  ASSERT_EQ(bytes.size(), 95u);
  std::string error;
  EXPECT_FALSE(platform::Texture::FromImageBytes(bytes, &error));
  EXPECT_NE(error.find("the PNG"), std::string::npos)
      << "refused by the check, not the decoder: " << error;
}

// The answer comes after the player has left the scene that asked for it.
TEST_F(HostileFilesTest, ALateAnswerAfterASceneChangeIsStillCached) {
  const std::string xml = OneGame();
  SetAnswer(Envelope(xml));
  std::atomic<bool> answered{false};
  server.server.set_pre_routing_handler([&](const httplib::Request& req, httplib::Response&) {
    if (req.method == "POST") std::this_thread::sleep_for(400ms);
    answered = true;
    return httplib::Server::HandlerResponse::Unhandled;
  });
  ads::RkAds* display = ads::RkAds::AddTo();
  platform::Engine::Get().RunFrames(3);
  platform::Destroy(display->gameObject());  // the title is left
  platform::Engine::Get().RunFrames(1);
  RunUntilQuiet();
  EXPECT_TRUE(answered);
  EXPECT_EQ(ReadAll(data / "WL.wat"), xml);
  EXPECT_EQ(AdsWL::gameWLManager.id, 7);
}

// Quitting while a long list's pictures are still coming: the running
// downloads and the queued ones all end, none starts after.
TEST_F(HostileFilesTest, QuittingEndsEveryDownloadRunningOrQueued) {
  server.server.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
    if (req.path.rfind("/pic/", 0) == 0) server.Hold();
    return httplib::Server::HandlerResponse::Unhandled;
  });
  std::string list = "<game><id>4</id><ads>";
  for (int i = 0; i < 12; ++i) {
    const std::string name = "slow" + std::to_string(i) + ".png";
    list += Ad("com.redline.slow" + std::to_string(i), name, Pic(name));
  }
  SetAnswer(Envelope(list + "</ads></game>"));
  ads::AdsWL::pictureLimits.totalTimeoutSeconds = 10;
  ads::RkAds::AddTo();
  // Bounds, not timings: a loaded machine may take a while to answer.
  const auto until = std::chrono::steady_clock::now() + 20s;
  while ((AdsWL::gameWLManager.gameWLS.empty() || platform::Net::activeRequests() == 0) &&
         std::chrono::steady_clock::now() < until)
    platform::Engine::Get().Frame(1.0 / 60.0);
  ASSERT_FALSE(AdsWL::gameWLManager.gameWLS.empty()) << "the list arrived";
  ASSERT_GT(platform::Net::activeRequests(), 0) << "downloads are running";
  platform::Application::Quit();
  platform::Engine::Get().Frame(1.0 / 60.0);
  platform::Application::ClearQuit();
  EXPECT_EQ(platform::Net::activeRequests(), 0);
  platform::Engine::Get().RunFrames(5);
  EXPECT_EQ(platform::Net::activeRequests(), 0) << "nothing started after the quit";
}

// A server that never answers: the request ends on its time-out after the
// scene has gone, and the log says so.
TEST_F(HostileFilesTest, ASilentServerIsLoggedWhenItsConnectionEnds) {
  SetAnswer("hold");
  ads::RkAds* display = ads::RkAds::AddTo();
  platform::Engine::Get().RunFrames(3);
  platform::Destroy(display->gameObject());
  RunUntilQuiet(3s);
  EXPECT_EQ(platform::Net::activeRequests(), 0);
  EXPECT_TRUE(Logged("timed out")) << "the end of the request is logged";
}

}  // namespace
}  // namespace promo_test
