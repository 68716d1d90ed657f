// Web requests on libcurl's multi interface: one multi handle for the process,
// one easy handle a transfer, advanced by a non-blocking perform once a frame.
// No thread of ours; the library's own resolver thread is told not to hold up
// the exit (quick exit), so quitting mid-lookup is instant. Nothing here runs
// until a request is made: no request, no lookup, no socket.

#include "platform/net/web_request.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/app/application.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"

namespace platform {

class NetService {
 public:
  static NetService& Get() {
    static NetService service;
    return service;
  }
  ~NetService() {
    // At the process's end nobody is left to hear of it: the callbacks'
    // owners may be gone already.
    for (const auto& r : active_) r->onDone_.clear();
    AbortAll();
    if (multi_) curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  void Start(const std::shared_ptr<WebRequest>& request);
  void Poll();
  void AbortAll();
  void Abort(WebRequest& request);
  int active() const { return static_cast<int>(active_.size()); }

 private:
  NetService() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
  }
  void Release(WebRequest& request);
  // libcurl treats a return other than the byte count as a failure, so returning 0 for a refused
  // chunk ends the transfer.
  static std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    const std::size_t bytes = size * count;
    return static_cast<WebRequest*>(user)->AppendBody(data, bytes) ? bytes : 0;
  }
  void Complete(CURL* easy, CURLcode result);

  CURLM* multi_ = nullptr;
  std::vector<std::shared_ptr<WebRequest>> active_;
  std::vector<char> errorText_;
};

namespace {

// Polls at the start of the frame, so routines resumed later in the same frame
// see what arrived; a quit cancels what is left.
class NetModule : public EngineModule {
 public:
  void OnFrameBegin() override { NetService::Get().Poll(); }
  void OnFrameEnd() override {
    if (Application::quitRequested() && NetService::Get().active() > 0) Net::Shutdown();
  }
};
NetModule gModule;

void EnsureModule() {
  // The engine may have been made anew (tests); adding is idempotent.
  Engine::Get().AddModule(&gModule);
}

long Millis(double seconds) {
  // At least 1 ms, because libcurl reads 0 as "no limit" or "use the default". So 2.5 seconds
  // gives 2500, and 0 gives 1.
  return static_cast<long>(std::max(1.0, seconds * 1000.0));
}

// Scheme, host and port of an address, lower case, the port made explicit;
// empty when the address does not parse.
std::string Origin(const std::string& url) {
  std::unique_ptr<CURLU, void (*)(CURLU*)> u(curl_url(), curl_url_cleanup);
  if (!u || curl_url_set(u.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return "";
  std::string out;
  for (CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
    char* text = nullptr;
    if (curl_url_get(u.get(), part, &text, part == CURLUPART_PORT ? CURLU_DEFAULT_PORT : 0) !=
        CURLUE_OK)
      return "";
    std::string piece(text);
    curl_free(text);
    for (char& c : piece) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    out += piece + "|";
  }
  return out;
}

}  // namespace

// --- WebRequest ------------------------------------------------------------------

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url,
                                            const WebRequestLimits& limits) {
  // The constructor is private, so std::make_shared cannot be used here.
  std::shared_ptr<WebRequest> r(new WebRequest());
  r->url_ = url;
  r->limits_ = limits;
  // A failed start still returns a request, already done and with its error set, so callers need
  // no null check.
  NetService::Get().Start(r);
  return r;
}

std::shared_ptr<WebRequest> WebRequest::Post(const std::string& url, std::string body,
                                             const std::string& contentType,
                                             const WebRequestLimits& limits) {
  std::shared_ptr<WebRequest> r(new WebRequest());
  r->url_ = url;
  r->method_ = Method::Post;
  r->postBody_ = std::move(body);
  r->contentType_ = contentType;
  r->limits_ = limits;
  NetService::Get().Start(r);
  return r;
}

WebRequest::~WebRequest() = default;

bool WebRequest::AppendBody(const char* data, std::size_t bytes) {
  // A chunk is kept whole or not at all. With a cap of 10 and 8 bytes held, a chunk of 4 is
  // refused and the 8 remain.
  if (body_.size() + bytes > limits_.maxBodyBytes) {
    // Remembered so that Complete can name the cap as the cause instead of libcurl's general write
    // error.
    overCap_ = true;
    return false;
  }
  body_.insert(body_.end(), data, data + bytes);
  return true;
}

void WebRequest::Finish(std::string error) {
  error_ = std::move(error);
  done_ = true;
  // Taken out first: a callback may add another, or drop the last owner.
  auto callbacks = std::move(onDone_);
  onDone_.clear();
  auto keep = shared_from_this();
  for (auto& c : callbacks) c(*this);
}

void WebRequest::OnDone(std::function<void(const WebRequest&)> done) {
  if (!done) return;
  if (done_)
    done(*this);
  else
    onDone_.push_back(std::move(done));
}

void WebRequest::Abort() {
  if (!done_) NetService::Get().Abort(*this);
}

// The condition holds a shared reference, so the request lives as long as the wait does, even if
// the caller keeps no other.
ConditionWait WebRequest::Wait() {
  return WaitUntil([self = shared_from_this()] { return self->isDone(); });
}

// --- NetService ------------------------------------------------------------------

void NetService::Start(const std::shared_ptr<WebRequest>& request) {
  EnsureModule();
  WebRequest& r = *request;
  CURL* easy = multi_ ? curl_easy_init() : nullptr;
  if (!easy) {
    r.Finish("cannot start a web request");
    return;
  }
  r.errorBuffer_.assign(CURL_ERROR_SIZE, '\0');
  const WebRequestLimits& l = r.limits_;
  curl_easy_setopt(easy, CURLOPT_URL, r.url_.c_str());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, r.errorBuffer_.data());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are followed here, not by the library, so that each is checked
  // to stay on the scheme, host and port it came from (Complete).
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                   r.url_.rfind("https://", 0) == 0 ? "https" : "http");
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Millis(l.connectTimeoutSeconds));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Millis(l.totalTimeoutSeconds));
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, l.lowSpeedBytes);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, l.lowSpeedSeconds);
  // Told up front so a declared oversized body stops before it starts; an
  // undeclared one is cut in the write callback.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(l.maxBodyBytes));
  // A handful of requests a run: a fresh connection each keeps servers (and
  // test servers) from waiting on idle ones.
  curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
  if (r.method_ == WebRequest::Method::Post) {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(r.postBody_.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.postBody_.data());
    // No "Expect: 100-continue" round trip for bodies over a kilobyte.
    curl_slist* headers = curl_slist_append(nullptr, "Expect:");
    if (!r.contentType_.empty())
      headers = curl_slist_append(headers, ("Content-Type: " + r.contentType_).c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    r.headers_ = headers;
  }
  if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
    if (r.headers_) curl_slist_free_all(static_cast<curl_slist*>(r.headers_));
    r.headers_ = nullptr;
    curl_easy_cleanup(easy);
    r.Finish("cannot start a web request");
    return;
  }
  r.easy_ = easy;
  active_.push_back(request);
}

void NetService::Release(WebRequest& r) {
  if (!r.easy_) return;
  CURL* easy = static_cast<CURL*>(r.easy_);
  // The status must be read while the handle still exists. It stays 0 if no response came.
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &r.responseCode_);
  // A handle has to leave the multi handle before it is cleaned up, and the header list is freed
  // after both.
  curl_multi_remove_handle(multi_, easy);
  curl_easy_cleanup(easy);
  if (r.headers_) curl_slist_free_all(static_cast<curl_slist*>(r.headers_));
  r.easy_ = nullptr;
  r.headers_ = nullptr;
}

void NetService::Complete(CURL* easy, CURLcode result) {
  WebRequest* raw = nullptr;
  curl_easy_getinfo(easy, CURLINFO_PRIVATE, reinterpret_cast<char**>(&raw));
  auto it = std::find_if(active_.begin(), active_.end(),
                         [raw](const std::shared_ptr<WebRequest>& r) { return r.get() == raw; });
  if (it == active_.end()) return;
  std::shared_ptr<WebRequest> request = *it;
  active_.erase(it);
  WebRequest& r = *request;
  char* location = nullptr;
  std::string next;
  if (result == CURLE_OK && curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location) == CURLE_OK &&
      location)
    next = location;
  Release(r);
  std::string error;
  if (!next.empty() && r.responseCode_ >= 300 && r.responseCode_ < 400) {
    if (r.redirects_ >= r.limits_.maxRedirects) {
      error = "too many redirects (more than " + std::to_string(r.limits_.maxRedirects) + ")";
    } else if (Origin(next).empty() || Origin(next) != Origin(r.url_)) {
      error = "redirect to " + next + " refused: another protocol, host or port than " + r.url_;
    } else {
      // Followed as browsers do: 301, 302 and 303 turn a POST into a GET.
      ++r.redirects_;
      r.url_ = next;
      r.body_.clear();
      if (r.method_ == WebRequest::Method::Post && r.responseCode_ <= 303) {
        r.method_ = WebRequest::Method::Get;
        r.postBody_.clear();
      }
      Start(request);
      return;
    }
  } else if (r.overCap_ || result == CURLE_FILESIZE_EXCEEDED) {
    error = "response body larger than " + std::to_string(r.limits_.maxBodyBytes) + " bytes";
  } else if (result != CURLE_OK) {
    error = r.errorBuffer_.empty() || !r.errorBuffer_[0] ? curl_easy_strerror(result)
                                                         : r.errorBuffer_.data();
  } else if (r.responseCode_ >= 400) {
    error = "HTTP " + std::to_string(r.responseCode_);
  }
  r.Finish(std::move(error));
}

void NetService::Poll() {
  if (!multi_ || active_.empty()) return;
  int running = 0;
  curl_multi_perform(multi_, &running);
  // Read out first: completing a transfer runs callbacks that may start
  // others (a redirect, the next download), which must not meet the loop.
  std::vector<std::pair<CURL*, CURLcode>> ended;
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi_, &left))
    if (msg->msg == CURLMSG_DONE) ended.emplace_back(msg->easy_handle, msg->data.result);
  for (const auto& [easy, result] : ended) Complete(easy, result);
}

void NetService::Abort(WebRequest& r) {
  auto it = std::find_if(active_.begin(), active_.end(),
                         [&r](const std::shared_ptr<WebRequest>& a) { return a.get() == &r; });
  if (it == active_.end()) return;
  // Keeps the request alive through Release and Finish after its entry is erased.
  std::shared_ptr<WebRequest> keep = *it;
  active_.erase(it);
  Release(r);
  r.Finish("aborted");
}

void NetService::AbortAll() {
  // An abort's callback may start another request (the next download in a
  // queue): those go as well, until none is left.
  while (!active_.empty()) {
    const auto all = active_;
    for (const auto& r : all) Abort(*r);
  }
}

// --- Net --------------------------------------------------------------------------

void Net::Poll() {
  NetService::Get().Poll();
}
void Net::Shutdown() {
  NetService::Get().AbortAll();
}
int Net::activeRequests() {
  return NetService::Get().active();
}

}  // namespace platform
