// Web requests against a server on 127.0.0.1: results, limits, hostile
// answers, and a loop that never waits for the network.

#include "platform/net/web_request.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "app/file_manager.h"
#include "net/local_server.h"
#include "platform/app/application.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace {

using namespace std::chrono_literals;
using platform::Engine;
using platform::Net;
using platform::WebRequest;
using platform::WebRequestLimits;
using testing_net::LocalServer;

// Drives WebRequest and the FileManager download routine against a LocalServer that each test
// starts for itself. The fixture registers the routes before it starts the server, then every test
// begins its requests and runs engine frames until they finish or a wall-clock deadline passes.
// Requests and routines advance inside those frames, so a test that stops calling Frame also stops
// its requests. RoutineHost adds nothing to Component; it gives the coroutines an object to be
// started on.
class RoutineHost : public platform::Component {};

// Frames until the request is done or `limit` of wall time has passed.
void RunUntilDone(const WebRequest& r, std::chrono::milliseconds limit = 5s) {
  // The deadline is measured in wall time because the answer comes over a real socket, whatever
  // the engine's clock shows. When it passes, the function simply returns, so a caller must check
  // isDone() itself to tell an answer from a timeout.
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!r.isDone() && std::chrono::steady_clock::now() < until) {
    Engine::Get().Frame(1.0 / 60.0);
    std::this_thread::sleep_for(1ms);
  }
}

class WebRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Get().UseVirtualClock();
    auto& s = server.server;
    s.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello there", "text/plain");
    });
    s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      // Joining the header and the body with "|" lets one string comparison check both, as in
      // application/json|{"a":1}.
      res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
    });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such page", "text/plain");
    });
    s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      // 64 KiB is 65536 bytes, twice the 32768-byte cap used below. set_content sends the length
      // in a header, so this body is too large by its own declaration.
      res.set_content(std::string(64 * 1024, 'x'), "application/octet-stream");
    });
    // A chunked answer declares no length, so the cap can only be applied by counting what
    // arrives. With 16384-byte chunks, two fill the 32768-byte cap exactly and the third exceeds
    // it. The provider returns false once the server is released or the write fails, which ends
    // the response.
    s.Get("/endless", [this](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider(
          "application/octet-stream", [this](size_t, httplib::DataSink& sink) {
            const std::string chunk(16 * 1024, 'z');
            return !server.released && sink.write(chunk.data(), chunk.size());
          });
    });
    s.Get("/silent", [this](const httplib::Request&, httplib::Response& res) {
      server.Hold();
      res.set_content("late", "text/plain");
    });
    s.Get("/to-ftp", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("ftp://127.0.0.1/file");
    });
    s.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("file:///etc/passwd");
    });
    s.Get("/loop",
          [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    s.Get("/to-hello",
          [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
    // The same server under another name, and under the same name on https.
    s.Get("/to-another-host", [this](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("http://localhost:" + std::to_string(server.port()) + "/hello");
    });
    s.Get("/to-https", [this](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("https://127.0.0.1:" + std::to_string(server.port()) + "/hello");
    });
    server.Start();
  }
  // Requests are shut down first, while the server and the engine they use still exist. The engine
  // goes last.
  void TearDown() override {
    Net::Shutdown();
    server.Stop();
    Engine::Shutdown();
  }
  LocalServer server;
};

TEST_F(WebRequestTest, GetAndPostGiveCodeBodyAndErrorText) {
  auto get = WebRequest::Get(server.Url("/hello"));
  auto post = WebRequest::Post(server.Url("/echo"), "{\"a\":1}", "application/json");
  auto missing = WebRequest::Get(server.Url("/missing"));
  auto redirected = WebRequest::Get(server.Url("/to-hello"));
  EXPECT_FALSE(get->isDone()) << "nothing happens outside the frame";
  // The requests are waited for in turn, but they all share the same frames. One that finished
  // during an earlier wait returns from its own at once. The list holds addresses of the shared
  // pointers, hence the double dereference.
  for (auto* r : {&get, &post, &missing, &redirected}) RunUntilDone(**r);

  EXPECT_EQ(get->error(), "");
  EXPECT_EQ(get->responseCode(), 200);
  EXPECT_EQ(get->text(), "hello there");
  EXPECT_EQ(post->text(), "application/json|{\"a\":1}");
  EXPECT_EQ(redirected->text(), "hello there");
  // An error status is an error, and its body is still there to read.
  EXPECT_EQ(missing->error(), "HTTP 404");
  EXPECT_EQ(missing->responseCode(), 404);
  EXPECT_EQ(missing->text(), "no such page");
  EXPECT_EQ(Net::activeRequests(), 0);
}

TEST_F(WebRequestTest, HostileAnswersEndInAnErrorWithinTheLimits) {
  WebRequestLimits tight;
  tight.maxBodyBytes = 32 * 1024;
  // Both timeouts are well below the 3 s given to RunUntilDone, so a silent server has to be ended
  // by the request's own limit and not by the test's deadline.
  tight.totalTimeoutSeconds = 0.5;
  tight.connectTimeoutSeconds = 0.5;
  struct Case {
    const char* name;
    std::string url;
    // A fragment to look for in the error text. Leaving off the first letter, as in "tocol" or
    // "onnect", makes it match whether or not the word is capitalised.
    const char* errorHas;
  };
  const Case cases[] = {
      {"declared body over the cap", server.Url("/big"), "larger than 32768"},
      {"endless body", server.Url("/endless"), "larger than 32768"},
      {"accepts and never answers", server.Url("/silent"), "timed out"},
      {"redirect to ftp", server.Url("/to-ftp"), "tocol"},
      {"redirect to a file", server.Url("/to-file"), "tocol"},
      {"endless redirects", server.Url("/loop"), "edirect"},
      {"redirect to another host", server.Url("/to-another-host"),
       "refused: another protocol, host"},
      {"redirect to another scheme", server.Url("/to-https"), "refused: another protocol, host"},
      {"nobody listening", "http://127.0.0.1:" + std::to_string(testing_net::ClosedPort()) + "/",
       "onnect"},
      {"not http at all", "file:///etc/hostname", "tocol"},
  };
  for (const Case& c : cases) {
    auto r = WebRequest::Get(c.url, tight);
    RunUntilDone(*r, 3s);
    ASSERT_TRUE(r->isDone()) << c.name;
    EXPECT_NE(r->error().find(c.errorHas), std::string::npos) << c.name << ": " << r->error();
    // The cap also holds for failed requests: whatever part of the body was kept must fit within
    // it.
    EXPECT_LE(r->data().size(), tight.maxBodyBytes) << c.name;
  }
}

TEST_F(WebRequestTest, FramesKeepComingWhileAServerHoldsARequest) {
  // Replaces the virtual clock chosen in SetUp, so Frame() is called without a step and runs on
  // real time.
  Engine::Get().UseSteadyClock();
  auto held = WebRequest::Get(server.Url("/silent"));
  int frames = 0;
  double longest = 0;
  const auto start = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - start < 500ms) {
    const auto before = std::chrono::steady_clock::now();
    Engine::Get().Frame();
    // Only the time inside Frame counts here; the 2 ms sleep comes after the measurement. That
    // sleep limits the loop to about 250 frames in 500 ms, so the check for more than 50 leaves
    // room for a slow machine.
    longest = std::max(
        longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count());
    ++frames;
    std::this_thread::sleep_for(2ms);
  }
  EXPECT_FALSE(held->isDone());
  EXPECT_GT(frames, 50);
  EXPECT_LT(longest, 0.1) << "a frame waited on the network";

  // Quitting cancels what is still running, at the end of that frame.
  const auto quitAt = std::chrono::steady_clock::now();
  platform::Application::Quit();
  Engine::Get().Frame();
  // The quit request has to stay set through the frame above, which does the cancelling. Clearing
  // it afterwards keeps it from reaching later tests.
  platform::Application::ClearQuit();
  EXPECT_LT(std::chrono::steady_clock::now() - quitAt, 100ms);
  EXPECT_TRUE(held->isDone());
  EXPECT_EQ(Net::activeRequests(), 0);
  EXPECT_EQ(held->error(), "aborted");
}

// The request is taken by value so that the coroutine holds its own reference while suspended. The
// out pointer is not owned, so the string must outlive the routine.
platform::Routine Fetch(std::shared_ptr<WebRequest> request, std::string* out) {
  co_await request->Wait();
  *out = request->error().empty() ? request->text() : "error: " + request->error();
}

TEST_F(WebRequestTest, ARoutineResumesInTheFrameTheAnswerArrives) {
  auto* host = platform::GameObject::Create("Host")->AddComponent<RoutineHost>();
  std::string got;
  auto request = WebRequest::Get(server.Url("/hello"));
  host->StartRoutine(Fetch(request, &got));
  // The loop ends right after the frame in which the request became done and no further frame
  // runs, so a filled string proves the routine resumed in that same frame.
  RunUntilDone(*request);
  ASSERT_TRUE(request->isDone());
  EXPECT_EQ(got, "hello there") << "resumed in the same frame as the poll";
}

// --- The download routine ----------------------------------------------------------

platform::Routine Download(std::string url, std::string path, WebRequestLimits limits, int* done,
                           bool* replaced) {
  // The callback counts its calls instead of setting a flag, so the test can require exactly one.
  // The url and path are parameters by value because the caller's temporaries are gone by the time
  // a suspended routine resumes.
  co_await app::FileManager::DownloadFile(
      url, path, [done, replaced](bool r) { ++*done, *replaced = r; }, limits);
}

TEST_F(WebRequestTest, DownloadReplacesTheFileOnlyWhenTheWholeBodyArrived) {
  // The process id in the name keeps test processes running at the same time out of each other's
  // directory.
  const auto dir =
      std::filesystem::temp_directory_path() / ("redline_download_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string target = (dir / "picture.png").string();
  auto* host = platform::GameObject::Create("Host")->AddComponent<RoutineHost>();
  WebRequestLimits limits;
  // The two limits serve different cases: /endless runs into the size cap, while /silent sends
  // nothing and runs into the 0.5 s timeout.
  limits.maxBodyBytes = 32 * 1024;
  limits.totalTimeoutSeconds = 0.5;

  struct Case {
    const char* name;
    const char* path;
    bool replaces;
  };
  const Case cases[] = {
      {"complete", "/hello", true},
      {"error status", "/missing", false},
      {"cut at the cap", "/endless", false},
      {"timed out", "/silent", false},
  };
  for (const Case& c : cases) {
    // Written anew for each case, because the complete download replaces the content and the
    // failing cases must find the old picture to preserve.
    std::ofstream(target, std::ios::trunc) << "old picture";
    int done = 0;
    bool replaced = false;
    host->StartRoutine(Download(server.Url(c.path), target, limits, &done, &replaced));
    const auto until = std::chrono::steady_clock::now() + 3s;
    // The request is created inside the routine and is out of reach here, so the loop waits for
    // the callback's count instead of isDone().
    while (done == 0 && std::chrono::steady_clock::now() < until) {
      Engine::Get().Frame(1.0 / 60.0);
      std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(done, 1) << c.name;
    EXPECT_EQ(replaced, c.replaces) << c.name;
    std::ifstream in(target);
    const std::string content((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(content, c.replaces ? "hello there" : "old picture") << c.name;
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1) << c.name;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
