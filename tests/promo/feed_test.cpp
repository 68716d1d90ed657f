// The promotion feed: the request, the envelope, the list, the cache, and the
// answers a hostile or broken service can give.

#include <algorithm>

#include "ads/promotion_safety.h"
#include "promo_fixture.h"

namespace promo_test {
namespace {

using ads::AdsWL;

// Takes the fixture because the picture addresses hold the port of its running server. The list
// mixes a store package with a web address, and the blanks in the position test the trimming.
std::string TwoGames(const PromoTest& t) {
  return "<game><id>12</id><MenuShowPos> 40 , 60 </MenuShowPos><ads>" +
         Ad("com.redline.cars", "cars.png", t.Pic("cars.png")) +
         Ad("https://redline-games.example/drift", "drift.png", t.Pic("drift.png")) +
         "</ads></game>";
}

TEST_F(PromoTest, FirstStartWithNoCacheAndNoNetworkDrawsNothing) {
  // Nobody listens on this port, so the connection fails; it replaces the address that SetUp put
  // in.
  AdsWL::Server =
      "http://127.0.0.1:" + std::to_string(testing_net::ClosedPort()) + "/Kavelor/KavelorWL";
  // The request a first start sends.
  const platform::Json request = platform::ParseJson(AdsWL::BuildRequest());
  // The version sent is the id of the list in hand, and -1 stands for none.
  EXPECT_EQ(request["AdsWLVersion"], "-1");
  EXPECT_EQ(request["PackageName"], "com.redline.moto");
  EXPECT_EQ(request["Test"], "False");
  EXPECT_EQ(request["Platform"], "Android");
  EXPECT_EQ(request["orientation"], "landscape");
  EXPECT_TRUE(request["Language"].is_number_integer());

  ads::RkAds* display = StartDisplay();
  EXPECT_TRUE(Logged("no promotion cache"));
  EXPECT_TRUE(Logged("AdsWL: ")) << "the network error is logged";
  EXPECT_EQ(AdsWL::ret, -1);
  EXPECT_TRUE(display->drawn().empty());
  EXPECT_FALSE(fs::exists(data / "WL.wat"));
}

TEST_F(PromoTest, AFreshListIsCachedItsPicturesFetchedAndShown) {
  pictures["cars.png"] = Png(100, 50);
  pictures["drift.png"] = Png(80, 80);
  // Kept in a variable because the cache file must later equal this very text: the list alone,
  // without the envelope around it.
  const std::string xml = TwoGames(*this);
  SetAnswer(Envelope(xml));  // "rc" as the string "0"
  ads::RkAds* display = StartDisplay();

  // One start sends one list request; the picture downloads go to another route and are not
  // counted here.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(platform::ParseJson(requests[0])["ServerVersion"], "1");
  EXPECT_EQ(AdsWL::ret, 0);
  EXPECT_EQ(AdsWL::gameWLManager.id, 12);
  EXPECT_EQ(ReadAll(data / "WL.wat"), xml);
  EXPECT_EQ(ReadAll(data / "cars.png"), pictures["cars.png"]);
  ASSERT_EQ(display->drawn().size(), 2u);
  EXPECT_FALSE(display->drawn()[0].placeholder);
  // The position comes from the text " 40 , 60 " and the size from the picture itself, at scale 1.
  // The second button then starts at 40 + 100 + 5 = 145.
  EXPECT_EQ(display->drawn()[0].rect, (platform::GuiRect{40, 60, 100, 50}));
  EXPECT_EQ(display->drawn()[1].rect.x, 40 + 100 + 5) << "row spacing";

  // The next start reads the cache and sends its version back.
  EXPECT_EQ(platform::ParseJson(AdsWL::BuildRequest())["AdsWLVersion"], "12");
  // The list in memory is emptied so that the two entries below can only have come from the file.
  AdsWL::gameWLManager = {};
  ASSERT_TRUE(AdsWL::LoadCache());
  EXPECT_EQ(AdsWL::gameWLManager.gameWLS.size(), 2u);
}

TEST_F(PromoTest, EnvelopeResultCodes) {
  struct Case {
    const char* name;
    std::string text;
    int rc;
  };
  // The code may be a number or a text with blanks around it. Whatever cannot be read as a whole
  // number becomes -1: 0.5 must not be cut to 0, because 0 means success.
  const Case cases[] = {
      {"number", R"({"rc":0,"msg":"ok","data":"<game/>"})", 0},
      {"string", R"({"rc":"0","msg":"ok","data":"<game/>"})", 0},
      {"blanks", R"({"rc":" 3 ","msg":"x"})", 3},
      {"not a number", R"({"rc":"zero","msg":"ok"})", -1},
      {"fraction", R"({"rc":0.5,"msg":"ok"})", -1},
      {"missing", R"({"msg":"ok"})", -1},
      {"not an object", R"([0])", -1},
      {"not JSON", "<html>502</html>", -1},
  };
  // getRMD returns a result even for text that is not JSON, so the code can be read in every case.
  for (const Case& c : cases) EXPECT_EQ(AdsWL::getRMD(c.text)->rc, c.rc) << c.name;
  // A code that is not 0 parses nothing.
  AdsWL::getAdsRet(R"({"rc":"2","msg":"busy","data":"<game><id>5</id></game>"})");
  EXPECT_EQ(AdsWL::ret, 2);
  // Still the value from SetUp, not the 5 that the refused data carries.
  EXPECT_EQ(AdsWL::gameWLManager.id, -1);
}

TEST_F(PromoTest, ListParsing) {
  ASSERT_TRUE(AdsWL::ParseWeaponsXml(
      "<game><id>3</id><MenuShowPos> 40 , 60 </MenuShowPos><PlayShowPos>70</PlayShowPos>"
      "<StoreShowPos>x,9</StoreShowPos><unknown>1</unknown><ads>"
      "<ad><package>com.a.one</package><name>first</name></ad>"
      "<ad><package>com.b.two</package><MenuShow> FALSE </MenuShow><showcount>x</showcount>"
      "<adtype>1</adtype><showinterval> 30 </showinterval></ad>"
      "<ad><package>com.a.one</package><name>second</name></ad>"
      "<other/></ads></game>"));
  const auto& m = AdsWL::gameWLManager;
  EXPECT_EQ(m.id, 3);
  EXPECT_EQ(m.menuShowPos, platform::Vec2(40, 60));
  // A single number sets x and leaves y at its default of 410.
  EXPECT_EQ(m.playShowPos, platform::Vec2(70, 410)) << "x only";
  // The 9 after the comma is good but is not taken, because the x before it failed; both parts
  // keep their defaults.
  EXPECT_EQ(m.storeShowPos, platform::Vec2(0, 410)) << "a bad x leaves both";
  ASSERT_EQ(m.gameWLS.size(), 2u) << "the duplicate package keeps only the later entry";
  // The first com.a.one is dropped when the second arrives, which moves com.b.two up to index 0
  // and puts the later entry at index 1.
  EXPECT_EQ(m.gameWLS[0].package, "com.b.two");
  EXPECT_FALSE(m.gameWLS[0].bMenuShow);
  EXPECT_EQ(m.gameWLS[0].showcount, 2) << "a bad number keeps the default";
  EXPECT_EQ(m.gameWLS[0].showinterval, 30);
  EXPECT_EQ(m.gameWLS[0].adtype, 1);
  EXPECT_EQ(m.gameWLS[1].name, "second");

  // All or nothing: a bad id changes nothing, not even the entries before it.
  EXPECT_FALSE(AdsWL::ParseWeaponsXml(
      "<game><ads><ad><package>com.c.three</package></ad></ads><id>four</id></game>"));
  // com.c.three stands before the bad id. Had entries been stored as they were read, there would
  // now be three.
  EXPECT_EQ(AdsWL::gameWLManager.gameWLS.size(), 2u);
  EXPECT_EQ(AdsWL::gameWLManager.id, 3);
}

// A list at the cap is taken whole; one entry more and the entries past the
// cap are skipped, with a warning.
TEST_F(PromoTest, AListAtTheEntryCapIsTakenWholeAndOnePastItIsCut) {
  auto list = [](std::size_t entries) {
    std::string xml = "<game><id>7</id><ads>";
    for (std::size_t i = 0; i < entries; ++i)
      xml += "<ad><package>com.cap.g" + std::to_string(i) + "</package></ad>";
    return xml + "</ads></game>";
  };
  const std::size_t cap = ads::promotion::kMaxEntries;
  for (std::size_t entries : {cap - 1, cap, cap + 1}) {
    SCOPED_TRACE(std::to_string(entries) + " entries");
    ASSERT_TRUE(AdsWL::ParseWeaponsXml(list(entries)));
    const auto& kept = AdsWL::gameWLManager.gameWLS;
    ASSERT_EQ(kept.size(), std::min(entries, cap));
    EXPECT_EQ(kept.back().package, "com.cap.g" + std::to_string(kept.size() - 1));
  }
}

// Each hostile answer arrives after a good list was cached and its picture
// fetched: nothing crashes, nothing is written outside the data folder, the
// last good cache and list stay, and the loop keeps running.
TEST_F(PromoTest, HostileAnswersKeepTheLastGoodList) {
  pictures["cars.png"] = Png(100, 50);
  pictures["bomb.png"] = PngBomb();
  const std::string good = TwoGames(*this);
  // This is also where "../evil.png" leads from the data folder, so one check covers both path
  // cases.
  const std::string outside = (root / "evil.png").string();
  // Opens n levels and closes all of them, so with n = 3 the brackets give [[[]]]. The text is
  // balanced, which leaves the depth as the reason to refuse it.
  auto deep = [](const char* open, const char* close, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += open;
    for (int i = 0; i < n; ++i) s += close;
    return s;
  };
  struct Case {
    const char* name;
    std::string answer;
    bool listChanges;  // a well-formed answer whose bad parts are skipped
  };
  // The huge body is a sound list behind 600 KiB of blanks, so only its size counts against it.
  // The words "endless", "redirect" and "hold" are not bodies but orders to the fixture's server.
  const Case cases[] = {
      {"path traversal",
       Envelope("<game><id>20</id><ads>" + Ad("com.x.a", "../evil.png", Pic("cars.png")) +
                "</ads></game>"),
       true},
      {"absolute name",
       Envelope("<game><id>21</id><ads>" + Ad("com.x.b", outside, Pic("cars.png")) +
                "</ads></game>"),
       true},
      {"picture bomb",
       Envelope("<game><id>22</id><ads>" + Ad("com.x.c", "bomb.png", Pic("bomb.png")) +
                "</ads></game>"),
       true},
      {"huge body", Envelope(std::string(600 * 1024, ' ') + "<game><id>23</id></game>"), false},
      {"bad JSON", "{\"rc\":0,\"data\":\"<game>", false},
      {"bad XML", Envelope("<game><id>24</id><ads><ad></game>"), false},
      {"deep JSON",
       "{\"rc\":0,\"msg\":\"\",\"data\":\"<game/>\",\"x\":" + deep("[", "]", 100000) + "}", false},
      {"deep XML", Envelope("<game><id>25</id>" + deep("<a>", "</a>", 20000) + "</game>"), false},
      {"not the list", Envelope("<html><id>26</id></html>"), false},
      {"data not a text", R"({"rc":0,"msg":"","data":{"game":1}})", false},
      {"endless body", "endless", false},
      {"redirect to another scheme", "redirect", false},
      {"never answers", "hold", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs once per test, not per case, so the feed's state and the folder are put back
    // here. With the list empty, the id 12 expected below can only come from the cache.
    AdsWL::gameWLManager = {};
    ads::RkAds::listRequested = false;
    fs::remove_all(data);
    fs::create_directories(data);
    WriteCache(good);
    std::ofstream(data / "cars.png", std::ios::binary) << pictures["cars.png"];
    SetAnswer(c.answer);
    // The endless reply ends as soon as this flag is true, so each case starts with it false.
    server.released = false;
    ads::RkAds* display = ads::RkAds::AddTo();
    const auto before = platform::Time::frameCount();
    // Three seconds leave room for the request's own limit of one second to run out first.
    RunUntilQuiet(3s);
    if (c.answer == "hold") {
      EXPECT_GT(platform::Time::frameCount() - before, 30) << "the loop kept running";
    }

    if (c.listChanges) {
      // The list itself was sound: it is taken, only the bad picture is not.
      EXPECT_NE(ReadAll(data / "WL.wat"), good);
      // A new list is joined to the cached one: two entries from the cache plus the new one, which
      // lands at index 2.
      ASSERT_EQ(AdsWL::gameWLManager.gameWLS.size(), 3u);
      // In the two path cases the address serves a good picture, so it is the file name alone that
      // keeps it out.
      EXPECT_FALSE(AdsWL::gameWLManager.gameWLS[2].texture);
    } else {
      EXPECT_EQ(ReadAll(data / "WL.wat"), good);
      EXPECT_EQ(AdsWL::gameWLManager.id, 12);
      EXPECT_EQ(AdsWL::gameWLManager.gameWLS.size(), 2u);
    }
    // The scratch parent may hold the data folder and nothing else.
    for (const auto& e : fs::directory_iterator(root))
      EXPECT_EQ(e.path(), data) << "written beside the data folder";
    EXPECT_FALSE(fs::exists(outside));
    for (const auto& e : fs::directory_iterator(data))
      EXPECT_EQ(e.path().string().find("download"), std::string::npos) << "left " << e.path();
    for (const auto& g : AdsWL::gameWLManager.gameWLS)
      if (g.filename == "bomb.png") {
        EXPECT_FALSE(g.texture) << "the bomb is not decoded";
      }
    platform::Destroy(display->gameObject());
    // Ends this case's requests so that none of them can still write into the folder the next case
    // sets up. The network starts again with the next request.
    platform::Net::Shutdown();
    platform::Engine::Get().RunFrames(1);
  }
}

}  // namespace
}  // namespace promo_test
