// The feed's address is a setting with no default: a run without one asks
// nothing of the network, an address without a scheme is https, and plain
// http goes only to this machine.

#include <cstdlib>

#include "program/run_program.h"
#include "promo_fixture.h"

namespace promo_test {
namespace {

using ads::AdsWL;

TEST(FeedAddress, SchemesHostsAndPaths) {
  struct Case {
    const char* name;
    const char* setting;
    const char* address;  // empty: refused
  };
  const Case cases[] = {
      {"a bare host is https with the service's path", "promo.example.com",
       "https://promo.example.com/Kavelor/KavelorWL"},
      {"a port is kept", "promo.example.com:8443",
       "https://promo.example.com:8443/Kavelor/KavelorWL"},
      {"a path is the caller's", "https://promo.example.com/feed/v2",
       "https://promo.example.com/feed/v2"},
      {"a lone slash gets the service's path", "https://promo.example.com/",
       "https://promo.example.com/Kavelor/KavelorWL"},
      {"the scheme in capitals", "HTTPS://promo.example.com/x", "https://promo.example.com/x"},
      {"plain http to the loopback address", "http://127.0.0.1:8080/x", "http://127.0.0.1:8080/x"},
      {"plain http to localhost", "http://localhost:8080",
       "http://localhost:8080/Kavelor/KavelorWL"},
      {"plain http to ::1", "http://[::1]:8080/x", "http://[::1]:8080/x"},
      {"plain http elsewhere", "http://promo.example.com/x", ""},
      {"plain http to a name that starts like localhost", "http://localhost.example.com/x", ""},
      {"another scheme", "ftp://promo.example.com/x", ""},
      {"a file", "file:///etc/passwd", ""},
      {"credentials in the address", "https://user:secret@promo.example.com/x", ""},
      {"a space inside", "https://promo.example.com/a b", ""},
      {"no host", "https:///x", ""},
      {"blank", "   ", ""},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(AdsWL::ServiceAddress(c.setting, &why), c.address) << c.name;
    if (!*c.address) {
      EXPECT_FALSE(why.empty()) << c.name << ": a refusal says why";
    }
  }
}

// The whole program, headless, at the bike title (which carries the
// promotion display).
class FeedSettingTest : public PromoTest {
 protected:
  program_test::Run Run(std::vector<std::string> extra) {
    std::vector<std::string> args = {"--headless", "--variant",  "bike",       "--seconds",
                                     "1",          "--data-dir", data.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return program_test::RunProgram(args);
  }
  // Whether the run asked an address; a headless second of virtual time
  // ends before a local answer comes, so the log tells what was asked.
  int Asked(const std::string& address) {
    std::lock_guard<std::mutex> guard(logLock);
    int n = 0;
    for (const auto& l : logLines) n += l.find("asking " + address) != std::string::npos;
    return n;
  }
};

TEST_F(FeedSettingTest, NoAddressNoRequestAndTheSettingTurnsItOn) {
  ::unsetenv("REDLINE_FEED_URL");
  SetAnswer(R"({"rc":1,"msg":"no change"})");
  const std::string address = server.Url("/Kavelor/KavelorWL");

  auto r = Run({});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(AdsWL::Server.empty()) << "no built-in address";
  EXPECT_FALSE(AdsWL::bEnabled);
  EXPECT_EQ(Asked(""), 0);
  EXPECT_TRUE(Logged("Promotion feed off"));

  r = Run({"--feed-url", address});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(Asked(address), 1) << "the command line's address is asked";

  ::setenv("REDLINE_FEED_URL", address.c_str(), 1);
  r = Run({});
  ::unsetenv("REDLINE_FEED_URL");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(Asked(address), 2) << "the environment's address is asked";

  r = Run({"--feed-url", "http://promo.example.com/x"});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("plain http is allowed only to this machine"), std::string::npos) << r.err;
  EXPECT_EQ(Asked(""), 2);
}

}  // namespace
}  // namespace promo_test
