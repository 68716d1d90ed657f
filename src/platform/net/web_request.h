#pragma once
// Web requests: HTTP GET and POST that run beside the frame and never block it.
//
//   auto request = WebRequest::Get("https://example.org/picture.png");
//   co_await request->Wait();  // inside a routine
//   if (request->error().empty()) Use(request->data());
//
// Transfers advance once a frame (the module polls them at the start of the
// frame, before routines resume), so a routine that waits sees the result in
// the frame it arrives. Every transfer has a connect and a total time-out, a
// low-speed cut-off, a cap on the body, and follows at most a few redirects,
// and only to http and https. Quitting, or Net::Shutdown, cancels them all.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/routine/routine.h"

namespace platform {

struct WebRequestLimits {
  double connectTimeoutSeconds = 10;
  double totalTimeoutSeconds = 30;
  // Less than lowSpeedBytes a second for lowSpeedSeconds ends the transfer.
  long lowSpeedBytes = 16;
  long lowSpeedSeconds = 10;
  // A longer body ends the transfer with an error; nothing past it is kept.
  std::size_t maxBodyBytes = 8u << 20;
  int maxRedirects = 3;
};

class WebRequest : public std::enable_shared_from_this<WebRequest> {
 public:
  enum class Method { Get, Post };

  // Both start at once. A POST body may be text or bytes; an empty content type
  // leaves the library's default.
  static std::shared_ptr<WebRequest> Get(const std::string& url,
                                         const WebRequestLimits& limits = {});
  static std::shared_ptr<WebRequest> Post(const std::string& url, std::string body,
                                          const std::string& contentType = "",
                                          const WebRequestLimits& limits = {});
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  const std::string& url() const { return url_; }
  Method method() const { return method_; }
  bool isDone() const { return done_; }
  // Empty on success. Transport failures, time-outs, a body over the cap, a
  // refused redirect and HTTP status codes of 400 and above all set it.
  const std::string& error() const { return error_; }
  // The HTTP status of the last response (0 when none arrived).
  long responseCode() const { return responseCode_; }
  // The body as received, up to the cap (also on error).
  const std::vector<std::uint8_t>& data() const { return body_; }
  std::string text() const { return std::string(body_.begin(), body_.end()); }

  // Ends the transfer now; done with the error "aborted". No effect once done.
  void Abort();
  // For co_await in a routine: resumes once the request is done.
  ConditionWait Wait();
  // Runs `done` on the main thread when the request ends, however it ends (an
  // answer, an error, a time-out, an abort); at once if it has ended already.
  void OnDone(std::function<void(const WebRequest&)> done);
  // Redirects followed so far.
  int redirects() const { return redirects_; }

 private:
  friend class NetService;
  WebRequest() = default;
  void Finish(std::string error);
  // False once the body would pass the cap (the transfer then stops).
  bool AppendBody(const char* data, std::size_t bytes);

  std::string url_;
  Method method_ = Method::Get;
  std::string postBody_;
  std::string contentType_;
  WebRequestLimits limits_;
  std::vector<std::uint8_t> body_;
  std::string error_;
  long responseCode_ = 0;
  int redirects_ = 0;
  std::vector<std::function<void(const WebRequest&)>> onDone_;
  bool done_ = false;
  bool overCap_ = false;
  void* easy_ = nullptr;     // the library's transfer while it runs
  void* headers_ = nullptr;  // its header list
  std::vector<char> errorBuffer_;
};

class Net {
 public:
  // Advances every transfer once; the engine module calls it each frame, and
  // tests that run no frames may call it themselves.
  static void Poll();
  // Cancels every transfer (each ends with the error "aborted").
  static void Shutdown();
  static int activeRequests();
};

}  // namespace platform
