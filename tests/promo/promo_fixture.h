/*
 * Runs the promotion feed against a local HTTP server whose reply and pictures the test chooses,
 * with the data folder, clock, log and link opener all redirected. A test sets the answer,
 * pictures or cache file first, then calls StartDisplay, which runs frames until requests and
 * worker jobs are done, and afterwards looks at what was requested, logged or opened. The server's
 * handlers take `lock` around the answer, requests and pictures, and log lines have a lock of
 * their own. SetUp resets the feed's static state, and TearDown stops all activity before the
 * scratch folder goes.
 */
#pragma once
// The promotion feed against a service on 127.0.0.1, with a scratch data
// folder inside a scratch parent, so a test can see that nothing was written
// beside the data folder.

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "ads/ads_wl.h"
#include "ads/rk_ads.h"
#include "app/gateway/game_rk.h"
#include "net/local_server.h"
#include "platform/app/application.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/net/web_request.h"
#include "platform/time/time.h"
#include "platform/work/worker.h"

namespace promo_test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Every byte is 200, alpha included. The encoder hands its output to the callback before it
// returns, so pointing it at the local string is fine.
inline std::string Png(int w, int h) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4, 200);
  std::string out;
  stbi_write_png_to_func(
      [](void* ctx, void* data, int size) {
        static_cast<std::string*>(ctx)->append(static_cast<const char*>(data), size);
      },
      &out, w, h, 4, pixels.data(), w * 4);
  return out;
}

// A PNG header that claims 5000 x 5000 pixels (100 MB decoded), then nothing to decode.
inline std::string PngBomb() {
  std::string p = Png(1, 1);
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[at + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xff);
  };
  // Width and height sit at offsets 16 and 20, after the 8-byte signature and the header chunk's
  // length and type. The header chunk ends at 33 (8 + 4 + 4 + 13 + 4), where the real image data
  // is cut away.
  put32(16, 5000);
  put32(20, 5000);
  return p.substr(0, 33) + std::string(64, '\0');
}

// The XML travels as a JSON string, and dump() escapes its quotes. `rc` is sent as a string too,
// not a number.
inline std::string Envelope(const std::string& xml, const std::string& rc = "0") {
  return platform::Json{{"rc", rc}, {"msg", "ok"}, {"data", xml}}.dump();
}

// Values go in unescaped, so a caller must pass text that is already valid XML unless broken
// markup is wanted. `extra` adds further elements inside the ad.
inline std::string Ad(const std::string& package, const std::string& filename,
                      const std::string& img, const std::string& extra = "") {
  return "<ad><adtype>0</adtype><name>" + package + "</name><package>" + package +
         "</package><img>" + img + "</img><filename>" + filename + "</filename>" + extra + "</ad>";
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
inline std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

class PromoTest : public ::testing::Test {
 public:
  void SetUp() override {
    // The process id keeps test programs running side by side out of each other's folders; the
    // removal clears what an earlier run with the same id left.
    root = fs::temp_directory_path() / ("redline_promo_" + std::to_string(::getpid()));
    fs::remove_all(root);
    data = root / "data";
    fs::create_directories(data);
    platform::Application::SetUserDataPath(data.string());
    platform::Application::SetScreenSize(800, 480);
    platform::Application::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    platform::SetLogCapture([this](platform::LogLevel, const std::string& line) {
      std::lock_guard<std::mutex> guard(logLock);
      logLines.push_back(line);
    });
    platform::Engine::Get().UseVirtualClock();
    platform::Input::Reset();
    app::GameRk::packageName = "com.redline.moto";
    app::GameRk::gameState = app::GameStateRk::MENU;

    server.server.Post(
        "/Kavelor/KavelorWL", [this](const httplib::Request& req, httplib::Response& res) {
          std::string reply;
          {
            // The reply is copied so that the lock is free again before a held or endless
            // response, which would otherwise block SetAnswer and the picture route.
            std::lock_guard<std::mutex> guard(lock);
            requests.push_back(req.body);
            reply = answer;
          }
          // "hold", "endless" and "redirect" are commands to this handler; any other answer is
          // sent as the body unchanged.
          if (reply == "hold") {
            server.Hold();
          } else if (reply == "endless") {
            res.set_chunked_content_provider(
                "application/json", [this](size_t, httplib::DataSink& sink) {
                  const std::string chunk = "{\"rc\":0,\"data\":\"" + std::string(16 * 1024, ' ');
                  // Returning false ends the body, so it goes on until the server is released or
                  // the write fails.
                  return !server.released && sink.write(chunk.data(), chunk.size());
                });
          } else if (reply == "redirect") {
            res.set_redirect("ftp://127.0.0.1/Kavelor/KavelorWL");
          } else {
            res.set_content(reply, "application/json");
          }
        });
    server.server.Get(R"(/pic/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> guard(lock);
      const auto it = pictures.find(req.matches[1]);
      if (it == pictures.end()) {
        res.status = 404;
        return;
      }
      res.set_content(it->second, "image/png");
    });
    server.Start();
    // The feed's state lives for the process; each test starts a fresh run.
    ads::RkAds::listRequested = false;
    ads::AdsWL::gameWLManager = {};
    ads::AdsWL::ret = -1;
    ads::AdsWL::bEnabled = true;
    ads::AdsWL::Server = server.Url("/Kavelor/KavelorWL");
    // One second lets a held or endless reply time out well within the four seconds RunUntilQuiet
    // waits.
    ads::AdsWL::requestLimits.totalTimeoutSeconds = 1;
    ads::AdsWL::requestLimits.connectTimeoutSeconds = 1;
    ads::AdsWL::pictureLimits.totalTimeoutSeconds = 1;
  }
  void TearDown() override {
    platform::Net::Shutdown();
    server.Stop();
    // A cache write still on the worker would race the folder's removal.
    platform::Worker::Drain();
    platform::Engine::Shutdown();
    // Both hooks capture `this`, so they must be gone before the fixture is destroyed.
    platform::SetLogCapture(nullptr);
    platform::Application::SetUrlOpener(nullptr);
    fs::remove_all(root);
  }

  std::string Pic(const std::string& name) const { return server.Url("/pic/" + name); }
  void SetAnswer(const std::string& a) {
    std::lock_guard<std::mutex> guard(lock);
    answer = a;
  }
  // The temporary stream closes at the end of the statement, so the file is complete on return.
  // Call it before StartDisplay, which loads the feed.
  void WriteCache(const std::string& xml) {
    std::ofstream(data / "WL.wat", std::ios::binary) << xml;
  }

  // Frames (1/60 s of game time each) until the feed, its downloads and the
  // worker's jobs are done, or `limit` of wall time.
  void RunUntilQuiet(std::chrono::milliseconds limit = 4s) {
    const auto until = std::chrono::steady_clock::now() + limit;
    int quiet = 0;
    while (std::chrono::steady_clock::now() < until && quiet < 5) {
      platform::Engine::Get().Frame(1.0 / 60.0);
      // Five idle frames in a row are needed, because a finished download may start another
      // request or job a frame later; any activity sets the count back to 0. Running out of time
      // is not reported, so the test must check the result itself.
      quiet =
          platform::Net::activeRequests() == 0 && platform::Worker::pending() == 0 ? quiet + 1 : 0;
      // Game time is virtual, so the network and worker threads need this real pause to get on.
      std::this_thread::sleep_for(1ms);
    }
  }
  ads::RkAds* StartDisplay() {
    ads::RkAds* display = ads::RkAds::AddTo();
    RunUntilQuiet();
    return display;
  }
  bool Logged(const std::string& part) {
    std::lock_guard<std::mutex> guard(logLock);
    for (const auto& l : logLines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  // Press and release both arrive before the next frame, so the click has no frame of its own
  // between them.
  void Tap(platform::Vec2 at) {
    platform::Input::InjectMouseMove(at);
    platform::Input::InjectMouseButton(0, true);
    platform::Input::InjectMouseButton(0, false);
    platform::Engine::Get().RunFrames(2);
  }

  fs::path root, data;
  testing_net::LocalServer server;
  std::mutex lock, logLock;
  std::string answer = "{}";
  std::vector<std::string> requests;
  // Keyed by the part of the path after /pic/; a name not in here answers 404.
  std::map<std::string, std::string> pictures;
  std::vector<std::string> logLines;
  std::vector<std::string> opened;
};

}  // namespace promo_test
