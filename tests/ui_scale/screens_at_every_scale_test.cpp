// Every screen of both games at the smallest, the normal and the largest UI
// scales, reached as a player reaches it (named presses, the virtual clock):
// no text may leave its panel or the window, and no button the window. Each
// screen is one row of its game's walk; a new screen is a new row.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/gateway/device_services.h"
#include "bike/catalogue/game_context_rk.h"
#include "bike/catalogue/game_mgr_rk.h"
#include "bike/race/autopilot.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/play_game_manager_rk.h"
#include "bike/race/player_cars_in_play_rk.h"
#include "bike/race/race_program.h"
#include "bike/screens/cars_panel.h"
#include "bike/screens/menu_panels.h"
#include "bike/screens/over_panel.h"
#include "bike_journey/bike_world.h"
#include "car/menu/menu_view.h"
#include "car/race/game_controller.h"
#include "car/race/game_play.h"
#include "car/screens/offers.h"
#include "car/screens/over_view.h"
#include "car_screens/screens_fixture.h"
#include "content/bike/garage_scene.h"
#include "content/bike/race/race_content.h"
#include "content/bike/title_scene.h"
#include "platform/app/application.h"
#include "platform/i18n/language.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_check.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "racing/display_settings.h"
#include "racing/touch_control_size.h"

namespace {

// The scales are tried in this order on each screen. All four values are exact in binary, so the
// == 1.5f test in ExpectEveryScaleFits is reliable.
constexpr float kScales[] = {0.75f, 1.0f, 1.25f, 1.5f};

// With REDLINE_UI_GROWTH set, how far each screen shown grows, and the parts
// of it that grow further on their own.
void PrintGrowth(const std::string& row) {
  // Setting the variable to any value, even an empty one, turns the printing on, because only its
  // presence is tested.
  if (!std::getenv("REDLINE_UI_GROWTH")) return;
  const int w = platform::Application::screenWidth(), h = platform::Application::screenHeight();
  // The direct children of a root canvas are taken as the screens, and inactive ones are skipped.
  for (const platform::Canvas* c : platform::Canvas::ActiveRootCanvases())
    for (const platform::Transform* t : c->transform()->children()) {
      const platform::GameObject& screen = *t->gameObject();
      if (!screen.activeInHierarchy()) continue;
      const platform::UiFrame root = c->RootFrame(w, h);
      std::string parts;
      // Factors are printed as whole percentages, so a part grown by 1.25 is listed as 125.
      for (const auto& [part, scale] : c->GrownParts(root, screen))
        parts += " " + part->name + " " + std::to_string(std::lround(scale * 100));
      std::printf("GROWTH | %s | %s | %.0f %% |%s\n", row.c_str(), screen.name.c_str(),
                  c->ScreenUiScale(root, screen) * 100, parts.c_str());
    }
}

// What leaves its panel or the window on the screens shown now, at each scale.
void ExpectEveryScaleFits(const std::string& screen) {
  // No frame is run between setting a scale and searching for overflow, so the screen keeps the
  // state its row reached while all the scales are tried. A misfit is reported without stopping,
  // so one run lists the faults at every scale.
  for (float scale : kScales) {
    platform::Canvas::SetUiScale(scale);
    // The growth is read while the largest scale is in force, since it depends on the scale
    // currently set.
    if (scale == 1.5f) PrintGrowth(screen);
    std::string found;
    for (const platform::LayoutOverflow& o : platform::FindLayoutOverflow())
      found += "\n  " + platform::Describe(o);
    EXPECT_TRUE(found.empty()) << screen << " at " << scale * 100 << " %:" << found;
  }
  // Back to normal size, so that the presses leading to the next row work on the normal layout.
  platform::Canvas::SetUiScale(1);
}

// The button's object must carry a RectTransform, as the result of the lookup is used directly.
platform::UiRect Rect(const platform::Button* b) {
  return b->gameObject()->GetComponent<platform::RectTransform>()->ScreenRect();
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: with a at x 0
// and width 100 and b at x 100, the test 100 < 0 + 100 is false.
bool Overlap(const platform::UiRect& a, const platform::UiRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The race HUD at every on-screen control size: nothing leaves the window,
// no two buttons a thumb presses run into each other, and a control grows by
// the size chosen about its screen corner.
template <class Game>
void ExpectEveryTouchSizeFits(Game& game, const std::string& screen, const char* probe) {
  // This is a reference to the shared settings, so a size written here stays in force until it is
  // written again.
  racing::DisplaySettings& d = racing::DisplaySettings::Current();
  // The button is looked up by name on each call, which gives its rectangle as it is now. If no
  // button has that name, the result is an empty rectangle, which the width check below turns into
  // a failure.
  auto rectOf = [probe] {
    for (auto* b : platform::FindObjectsOfType<platform::Button>())
      if (b->gameObject()->name == probe) return Rect(b);
    return platform::UiRect{};
  };
  // Taken as the size at 100 %, so the controls must be at that setting on entry. Both the scaled
  // widths and the final comparison rest on it.
  const platform::UiRect normal = rectOf();
  // The one fatal check comes before the setting is changed, so stopping here leaves nothing to
  // restore.
  ASSERT_GT(normal.width, 0) << probe;
  for (int size : racing::DisplaySettings::kTouchControlSizes) {
    d.touchControlsPercent = size;
    // The setting is only a stored number. Frames have to run before the HUD is measured at the
    // new size.
    game.Loop(0.05);
    SCOPED_TRACE(screen + " with controls at " + std::to_string(size) + " %");
    std::string found;
    for (const platform::LayoutOverflow& o : platform::FindLayoutOverflow())
      found += "\n  " + platform::Describe(o);
    EXPECT_TRUE(found.empty()) << found;
    std::vector<platform::Button*> buttons;
    // Buttons that are hidden or disabled are left out, since they may share space with visible
    // ones without a thumb meeting both.
    for (auto* b : platform::FindObjectsOfType<platform::Button>())
      if (b->isActiveAndEnabled()) buttons.push_back(b);
    // Starting j after i compares each pair once and never a button with itself.
    for (std::size_t i = 0; i < buttons.size(); ++i)
      for (std::size_t j = i + 1; j < buttons.size(); ++j)
        EXPECT_FALSE(Overlap(Rect(buttons[i]), Rect(buttons[j])))
            << buttons[i]->gameObject()->name << " and " << buttons[j]->gameObject()->name;
    // A button 200 wide at 100 % must measure 300 at 150 %, with one unit either way allowed for
    // rounding.
    EXPECT_NEAR(rectOf().width, normal.width * size / 100.0f, 1.0f) << probe;
  }
  // Restores the shared setting for the rows that follow, then checks that the probe returns to
  // its first width and x, so that the size changes leave no drift.
  d.touchControlsPercent = 100;
  game.Loop(0.05);
  EXPECT_FLOAT_EQ(rectOf().width, normal.width);
  EXPECT_FLOAT_EQ(rectOf().x, normal.x);
}

// Game is the fixture class, which supplies a static Shown() and the helpers that reach calls.
template <class Game>
struct Row {
  // Only a label for traces and failure messages; nothing is looked up by it.
  const char* screen;
  const char* state;                 // what the game's screens say is on top
  std::function<void(Game&)> reach;  // from the row before
};

template <class Game>
void Walk(Game& game, const std::vector<Row<Game>>& rows,
          const std::function<void(const std::string&)>& check = ExpectEveryScaleFits) {
  for (const Row<Game>& row : rows) {
    SCOPED_TRACE(row.screen);
    row.reach(game);
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(Game::Shown(), row.state);
    check(row.screen);
  }
}

// The window shapes a player's desktop or phone gives, 4:3 to 21:9.
constexpr struct {
  int width, height;
} kWindows[] = {{800, 600}, {1280, 720}, {1920, 1080}, {2560, 1080}, {2560, 1440}};

bool Within(const platform::GameObject* go, const platform::GameObject* root) {
  for (const platform::Transform* t = &go->transform(); t; t = t->parent())
    if (t->gameObject() == root) return true;
  return false;
}

// What a player can see of an element: whatever is on top at its middle is
// the element itself, something inside it or, for a text no pointer takes,
// the panel it sits on. A screen covered by a popup is out of sight.
bool InSight(const platform::GameObject* go, platform::UiRect r) {
  const platform::UiHit hit = platform::EventSystem::Get().HitTest(r.center());
  const platform::Component* top = hit.target ? hit.target : hit.graphic;
  return !top || Within(go, top->gameObject()) || Within(top->gameObject(), go);
}

bool Overlap(const platform::UiRect& a, const platform::UiRect& b, float slack) {
  return a.x + slack < b.x + b.width && b.x + slack < a.x + a.width &&
         a.y + slack < b.y + b.height && b.y + slack < a.y + a.height;
}

// At every window shape and a UI scale of 1: nothing leaves its panel or the
// window, no two buttons in sight run into each other, and no text in sight
// lies on a button it is not part of.
void ExpectEveryWindowFits(const std::string& screen) {
  const int w0 = platform::Application::screenWidth(), h0 = platform::Application::screenHeight();
  for (const auto& win : kWindows) {
    platform::Application::SetScreenSize(win.width, win.height);
    const std::string at =
        screen + " at " + std::to_string(win.width) + "x" + std::to_string(win.height);
    std::string found;
    for (const platform::LayoutOverflow& o : platform::FindLayoutOverflow())
      found += "\n  " + platform::Describe(o);
    EXPECT_TRUE(found.empty()) << at << ":" << found;

    std::vector<std::pair<const platform::GameObject*, platform::UiRect>> buttons;
    for (auto* b : platform::FindObjectsOfType<platform::Button>()) {
      if (!b->isActiveAndEnabled()) continue;
      const platform::UiRect r = Rect(b);
      if (InSight(b->gameObject(), r)) buttons.emplace_back(b->gameObject(), r);
    }
    for (std::size_t i = 0; i < buttons.size(); ++i)
      for (std::size_t j = i + 1; j < buttons.size(); ++j)
        if (!Within(buttons[i].first, buttons[j].first) &&
            !Within(buttons[j].first, buttons[i].first)) {
          EXPECT_FALSE(Overlap(buttons[i].second, buttons[j].second, 1))
              << at << ": " << buttons[i].first->name << " and " << buttons[j].first->name;
        }
    // A panel drawn later over a button in sight hides it (a card over an arrow).
    std::vector<const platform::GameObject*> order;
    for (const platform::Canvas* c : platform::Canvas::ActiveRootCanvases()) {
      std::function<void(const platform::GameObject&)> visit = [&](const platform::GameObject& g) {
        if (!g.activeInHierarchy()) return;
        order.push_back(&g);
        for (const platform::Transform* child : g.transform().children())
          visit(*child->gameObject());
      };
      visit(*c->gameObject());
    }
    const platform::UiRect window{0, 0, static_cast<float>(win.width),
                                  static_cast<float>(win.height)};
    for (const auto& [button, r] : buttons) {
      const auto from = std::find(order.begin(), order.end(), button);
      for (auto it = from == order.end() ? from : from + 1; it != order.end(); ++it) {
        const platform::GameObject* other = *it;
        if (Within(other, button) || Within(button, other)) continue;
        const auto* img = other->GetComponent<platform::Image>();
        const auto* rt = other->GetComponent<platform::RectTransform>();
        if (!img || !rt || !img->isActiveAndEnabled() || img->color.a < 0.3f) continue;
        const platform::UiRect p = rt->ScreenRect();
        if (p.width >= window.width - 1 && p.height >= window.height - 1) continue;
        EXPECT_FALSE(Overlap(p, r, 1)) << at << ": " << other->name << " over " << button->name;
      }
    }
    for (auto* t : platform::FindObjectsOfType<platform::Text>()) {
      if (!t->isActiveAndEnabled() || t->color.a <= 0) continue;
      const auto* rt = t->gameObject()->GetComponent<platform::RectTransform>();
      if (!rt) continue;
      const auto ink = t->GlyphBounds(rt->ScreenFrame());
      if (!ink || !InSight(t->gameObject(), *ink)) continue;
      for (const auto& [button, r] : buttons)
        if (!Within(t->gameObject(), button)) {
          EXPECT_FALSE(Overlap(*ink, r, 1)) << at << ": \"" << t->PlainText() << "\" ("
                                            << t->gameObject()->name << ") on " << button->name;
        }
    }
  }
  platform::Application::SetScreenSize(w0, h0);
}

// --- every language ------------------------------------------------------------------

// The smallest 4:3 window, the usual one and the widest.
constexpr struct {
  int width, height;
} kLanguageWindows[] = {{800, 600}, {1280, 720}, {2560, 1080}};

void SpeakEnglishAgain() {
  platform::SetLanguage("en");
  platform::SetCatalogueFolder("");
}

// With REDLINE_TEXT_FIT set, every text shown that a language shrinks well
// below the size English gives it, or breaks onto more lines: what the fit
// keeps legible but a translator or a wider plate could do better. One line a
// text: "FIT | game/screen | lang WxH | path | size% | lines | text".
struct FitSeen {
  float size;
  int lines;
};
using FitTable = std::map<std::string, FitSeen>;

std::string PathOf(const platform::GameObject& go) {
  std::string path = go.name;
  for (const platform::Transform* t = go.transform().parent(); t; t = t->parent())
    path = t->gameObject()->name + "/" + path;
  return path;
}

void RecordFits(FitTable& english, const std::string& where, const std::string& lang,
                const std::string& at) {
  if (!std::getenv("REDLINE_TEXT_FIT")) return;
  for (auto* t : platform::FindObjectsOfType<platform::Text>()) {
    if (!t->isActiveAndEnabled() || t->color.a <= 0 || t->text.empty() || t->verbatim) continue;
    const auto* rt = t->gameObject()->GetComponent<platform::RectTransform>();
    if (!rt) continue;
    const platform::TextLayout& layout = t->Layout(rt->ScreenFrame().rect);
    const std::string key = at + PathOf(*t->gameObject());
    if (lang == "en") {
      english[key] = {layout.fontSize, layout.lineCount};
      continue;
    }
    const auto it = english.find(key);
    if (it == english.end() || it->second.size <= 0) continue;
    const float share = layout.fontSize / it->second.size;
    if (share < 0.85f || layout.lineCount > it->second.lines)
      std::printf("FIT | %s | %s %s | %s | %.0f %% | %d>%d | %s\n", where.c_str(), lang.c_str(),
                  at.c_str(), PathOf(*t->gameObject()).c_str(), share * 100, it->second.lines,
                  layout.lineCount, t->PlainText().c_str());
  }
}

// The screen shown in every shipped language and the pseudo-language, each
// chosen while the screen is up (it relabels itself), at each window: no text
// leaves its plate or the window, and in the pseudo-language every text with
// words is the catalogue's or shown as written on purpose.
template <class Game>
void ExpectEveryLanguageFits(Game& game, const std::string& gameName, const std::string& screen) {
  platform::SetCatalogueFolder(REDLINE_LOCALE_BUILD_DIR);
  const int w0 = platform::Application::screenWidth(), h0 = platform::Application::screenHeight();
  std::string overflow, overlap;
  std::set<std::string> untranslated;
  FitTable english;
  for (const platform::LanguageInfo& lang : platform::Languages()) {
    ASSERT_EQ(platform::SetLanguage(lang.code), lang.code) << "the build has its catalogue";
    for (const auto& win : kLanguageWindows) {
      platform::Application::SetScreenSize(win.width, win.height);
      // A frame: what a screen fills in each frame, and places for its window.
      game.Loop(0.05);
      const std::string at = std::string(lang.code) + " at " + std::to_string(win.width) + "x" +
                             std::to_string(win.height) + ": ";
      for (const platform::LayoutOverflow& o : platform::FindLayoutOverflow())
        overflow += "\n  " + at + platform::Describe(o);
      for (const platform::LayoutOverflow& o : platform::FindTextCollisions())
        overlap += "\n  " + at + platform::Describe(o);
      RecordFits(english, gameName + "/" + screen, lang.code,
                 std::to_string(win.width) + "x" + std::to_string(win.height) + " ");
      if (lang.pseudo)
        for (const platform::UntranslatedText& t : platform::FindUntranslatedTexts())
          untranslated.insert("\n  " + platform::Describe(t));
    }
  }
  platform::Application::SetScreenSize(w0, h0);
  platform::SetLanguage("en");
  game.Loop(1.0 / 60);

  std::string notFromCatalogue;
  for (const std::string& line : untranslated) notFromCatalogue += line;
  for (const auto& [what, lines] :
       {std::pair<std::string, const std::string&>{"overflow", overflow},
        std::pair<std::string, const std::string&>{"overlap", overlap},
        std::pair<std::string, const std::string&>{"untranslated", notFromCatalogue}}) {
    const std::string key = gameName + "/" + screen + "/" + what;
    EXPECT_TRUE(lines.empty()) << key << ":" << lines;
  }
}

}  // namespace

// --- the bike --------------------------------------------------------------------------

namespace bike::testing {
namespace {

using bike_world::kFrame;

class BikeScreensAtEveryScale : public ::testing::Test {
 public:
  void SetUp() override {
    sim = bike_world::Start(20261225);
    ASSERT_NE(sim, nullptr);
    bike_world::RegisterTitleGarageAndRace();
    platform::SceneManager::LoadSceneImmediately(0);
    Loop(0.5);
  }
  void TearDown() override {
    platform::Canvas::SetUiScale(1);
    platform::Input::Reset();
    SpeakEnglishAgain();
    bike_world::Stop();
  }

  void Loop(double seconds) { redline_test::LoopFor(*sim, seconds, kFrame); }
  template <class Done>
  bool LoopUntil(Done done, double limit) {
    return redline_test::LoopUntil(*sim, done, limit, kFrame);
  }
  // Fails fatally if the click does not land; otherwise it runs 0.4 seconds of frames so that the
  // next step finds the screen settled.
  void Press(const std::string& name) {
    ASSERT_TRUE(platform::EventSystem::Get().ClickByName(name)) << name;
    Loop(0.4);
  }
  // The key is held for one frame, so that the game sees it down before it is released.
  void Key(platform::Key k) {
    platform::Input::InjectKey(k, true);
    Loop(kFrame);
    platform::Input::InjectKey(k, false);
    Loop(0.4);
  }
  static std::string Shown() { return GameStateName(GameMgrRk::GameState()); }
  // Gives None while there is no over panel, so it can be polled throughout a race.
  static OverPanel::Stage Stage() {
    return OverPanel::Instance ? OverPanel::Instance->stage() : OverPanel::Stage::None;
  }
  // Rides into the wall: full throttle, hard right, no autopilot.
  void CrashIntoTheWall() {
    // Does nothing if there is no car or it has no autopilot.
    if (auto* car = PlayerCarsInPlayRk::Instance().playerCar.get())
      if (auto* pilot = car->gameObject()->GetComponent<AutopilotRk>()) pilot->SetEnabled(false);
    // These presses hold the buttons down until ReleaseAllNamed.
    ASSERT_TRUE(platform::EventSystem::Get().PressByName("btnThrottleG2"));
    ASSERT_TRUE(platform::EventSystem::Get().PressByName("btnSteerRight"));
    // The outcome is kept and asserted only after the release, so the buttons do not stay held
    // when no crash comes within the limit.
    const bool crashed = LoopUntil([] { return Stage() != OverPanel::Stage::None; }, 40.0);
    platform::EventSystem::Get().ReleaseAllNamed();
    ASSERT_TRUE(crashed);
  }

  platform::java::DeviceSimulator* sim = nullptr;
};

using B = BikeScreensAtEveryScale;

std::vector<Row<B>> BikeRows() {
  return {
      {"title", "FIRST_PANEL", [](B&) {}},
      // What the device's back key brings up on the title.
      {"leave the road?", "EXIT_PANEL",
       [](B& b) {
         ASSERT_TRUE(ExitPanel::Instance);
         ExitPanel::Instance->ShowPanel();
         b.Loop(0.4);
       }},
      {"garage", "CARS_PANEL",
       [](B& b) {
         b.Press("btnNo");
         b.Press("btnPlay");
         ASSERT_TRUE(b.LoopUntil([] { return CarsPanel::Instance.get() != nullptr; }, 5));
         b.Loop(0.5);
       }},
      {"locked bike", "CARS_PANEL", [](B& b) { b.Press("btnNextCar"); }},
      {"paint shop", "PAINT_PANEL",
       [](B& b) {
         b.Press("btnPreCar");
         b.Press("btnColor");
       }},
      {"settings", "SET_PANEL",
       [](B& b) {
         b.Key(platform::Key::Escape);
         b.Press("btnSet");
       }},
      {"controls", "SET_PANEL", [](B& b) { b.Press("btnControls"); }},
      {"display", "SET_PANEL",
       [](B& b) {
         b.Press("btnClose");
         b.Press("btnDisplay");
       }},
      {"vip club", "Subscribe_Panel",
       [](B& b) {
         b.Press("btnClose");
         b.Press("btnClose");
         b.Press("btnVip");
       }},
      {"super gift", "SuperGift_Panel",
       [](B& b) {
         b.Press("btnClose");
         b.Press("btnGift");
       }},
      {"more bikes", "ShopCar_Panel",
       [](B& b) {
         b.Press("btnClose");
         b.Press("btnMoreCar");
       }},
      {"map", "MAP_PANEL",
       [](B& b) {
         b.Press("btnClose");
         b.Press("btnNext");
       }},
      {"mode", "MODE_PANEL", [](B& b) { b.Press("btnNext"); }},
      {"race", "PLAY_PANEL",
       [](B& b) {
         b.Press("btnPlay");
         ASSERT_TRUE(b.LoopUntil([] { return PlayGameManagerRk::isGameStarted; }, 20));
         b.Loop(1);
         ExpectEveryTouchSizeFits(b, "the race", "btnThrottleG2");
       }},
      {"pause", "PAUSE_PANEL", [](B& b) { b.Press("btnPause"); }},
      {"mode over the pause", "MODE_PANEL", [](B& b) { b.Press("btnNext"); }},
      {"continue offer", "OVER_PANEL",
       [](B& b) {
         b.Press("btnClose");
         b.Press("btnResume");
         b.Loop(3.5);
         b.CrashIntoTheWall();
         ASSERT_TRUE(b.LoopUntil([] { return B::Stage() == OverPanel::Stage::Continue; }, 10));
         b.Loop(0.5);
       }},
      {"results", "OVER_PANEL",
       [](B& b) {
         b.Press("btnCancel");
         ASSERT_TRUE(b.LoopUntil([] { return B::Stage() == OverPanel::Stage::Results; }, 20));
         b.Loop(2);
       }},
  };
}

TEST_F(BikeScreensAtEveryScale, NoTextOrButtonLeavesItsPanelOrTheWindow) {
  Walk<B>(*this, BikeRows());
}

// The title's rider on the road is the picture of the game: at every window
// shape no card or button of the title stands in front of the bike.
TEST_F(BikeScreensAtEveryScale, TheTitleLeavesTheBikeInSight) {
  platform::GameObject* bike = nullptr;
  for (auto* r : platform::FindObjectsOfType<platform::MeshRenderer>())
    if (r->gameObject()->name == "Player") bike = r->gameObject();
  ASSERT_NE(bike, nullptr);
  const int w0 = platform::Application::screenWidth(), h0 = platform::Application::screenHeight();
  for (const auto& win : kWindows) {
    platform::Application::SetScreenSize(win.width, win.height);
    Loop(kFrame);
    const platform::Camera* camera = platform::Camera::main();
    ASSERT_NE(camera, nullptr);
    // The bike and its rider: the model's box on screen.
    std::vector<platform::GameObject*> parts{bike};
    for (const platform::Transform* c : bike->transform().children())
      parts.push_back(c->gameObject());
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (platform::GameObject* part : parts) {
      auto* r = part->GetComponent<platform::MeshRenderer>();
      if (!r || !r->mesh) continue;
      const platform::Bounds& b = r->mesh->bounds();
      for (int i = 0; i < 8; ++i) {
        const platform::Vec3 local(i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y,
                                   i & 4 ? b.max.z : b.min.z);
        const platform::Vec3 s = camera->WorldToScreenPoint(part->transform().TransformPoint(local),
                                                            win.width, win.height);
        x0 = std::min(x0, s.x), x1 = std::max(x1, s.x);
        y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
      }
    }
    const platform::UiRect box{x0, y0, x1 - x0, y1 - y0};
    const std::string at = std::to_string(win.width) + "x" + std::to_string(win.height);
    EXPECT_GT(box.width, win.width * 0.04f) << at << ": the bike is in the picture";
    for (auto* img : platform::FindObjectsOfType<platform::Image>()) {
      if (!img->isActiveAndEnabled() || img->color.a < 0.3f) continue;
      const platform::UiRect r =
          img->gameObject()->GetComponent<platform::RectTransform>()->ScreenRect();
      if (r.width >= win.width - 1 && r.height >= win.height - 1) continue;
      EXPECT_FALSE(Overlap(r, box, 1)) << at << ": " << img->gameObject()->name << " over the bike";
    }
  }
  platform::Application::SetScreenSize(w0, h0);
}

// Every action a button with a caption stands for has its own picture on
// every bike screen: two captions never share an icon's pixels, and one
// caption shows the same icon wherever it appears.
TEST_F(BikeScreensAtEveryScale, EachActionHasItsOwnIcon) {
  std::map<std::string, std::uint64_t> iconOf;  // caption -> digest of its icon's pixels
  std::map<std::uint64_t, std::string> actionOf;
  auto collect = [&](const std::string& screen) {
    for (auto* b : platform::FindObjectsOfType<platform::Button>()) {
      if (!b->isActiveAndEnabled()) continue;
      const std::string& name = b->gameObject()->name;
      platform::GameObject* icon = b->gameObject()->FindChild(name + "Icon");
      platform::GameObject* caption = b->gameObject()->FindChild(name + "Caption");
      if (!icon || !caption) continue;
      const auto* img = icon->GetComponent<platform::Image>();
      const auto* text = caption->GetComponent<platform::Text>();
      if (!img || !img->sprite || !img->sprite->texture || !text) continue;
      // FNV-1a over the pixels.
      std::uint64_t digest = 1469598103934665603ull;
      for (std::uint8_t byte : img->sprite->texture->pixels())
        digest = (digest ^ byte) * 1099511628211ull;
      const std::string action = text->PlainText();
      const auto [known, fresh] = iconOf.emplace(action, digest);
      EXPECT_EQ(known->second, digest) << screen << ": " << action << " shows another icon here";
      const auto [owner, first] = actionOf.emplace(digest, action);
      EXPECT_EQ(owner->second, action) << screen << ": " << action << " shares its icon";
    }
  };
  Walk<B>(*this, BikeRows(), collect);
  EXPECT_GE(iconOf.size(), 12u) << "the walk saw the menus' service buttons";
}

TEST_F(BikeScreensAtEveryScale, EveryWindowFromFourByThreeToTwentyOneByNine) {
  Walk<B>(*this, BikeRows(), ExpectEveryWindowFits);
}

TEST_F(BikeScreensAtEveryScale, EveryLanguageFitsAtEveryWindowAndComesFromTheCatalogue) {
  Walk<B>(*this, BikeRows(),
          [this](const std::string& screen) { ExpectEveryLanguageFits(*this, "bike", screen); });
}

}  // namespace
}  // namespace bike::testing

// --- the car ---------------------------------------------------------------------------

namespace car_test {
namespace {

class CarScreensAtEveryScale : public CarScreens {
 public:
  void TearDown() override {
    platform::Canvas::SetUiScale(1);
    SpeakEnglishAgain();
    CarScreens::TearDown();
  }
  void Go(const std::string& name) { ASSERT_TRUE(Press(name)) << name; }
  void Garage() { EnterGarage(); }
  static std::string Shown() { return State(); }
  using CarScreens::Loop;
  using CarScreens::LoopUntil;
  using CarScreens::State;
};

using C = CarScreensAtEveryScale;

std::vector<Row<C>> CarRows() {
  return {
      {"menu", "MENU", [](C&) {}},
      {"sign-in", "SIGN", [](C& c) { c.Go("btnDaily"); }},
      // The menu shows these when it starts and after MORE GAMES.
      {"promotion", "PROMOTION",
       [](C& c) {
         c.Go("btnClose");
         // It opens on a feed of games, which a test run has none of: one
         // entry with a long name stands in.
         car::PopularizeViewPresenter* promo = car::PopularizeViewPresenter::Instance.get();
         ASSERT_TRUE(promo && promo->uiRoot && promo->TGXc);
         promo->TGXc->text = "OPEN ROAD MOTORBIKES DELUXE!";
         promo->uiRoot->SetActive(true);
         c.Loop(0.4);
       }},
      {"quit", "QUIT",
       [](C& c) {
         c.Go("btnClose");
         ASSERT_TRUE(car::ShareViewPresenter::Instance);
         car::ShareViewPresenter::Instance->ShowPanel();
         c.Loop(0.4);
       }},
      {"garage", "GARAGE",
       [](C& c) {
         c.Go("btnNo");
         c.Garage();
       }},
      {"paint", "PAINT", [](C& c) { c.Go("btnColor"); }},
      {"settings", "SETTINGS",
       [](C& c) {
         c.Go("btnBack");
         c.Go("btnSet");
       }},
      {"controls", "CONTROLS", [](C& c) { c.Go("btnControls"); }},
      {"display", "DISPLAY",
       [](C& c) {
         c.Go("btnControlsBack");
         c.Go("btnDisplay");
       }},
      {"gift offer", "OFFER",
       [](C& c) {
         c.Go("btnDisplayBack");
         c.Go("btnClose");
         c.Go("btnGift");
       }},
      {"map", "MAP",
       [](C& c) {
         c.Go("btnCanel");
         c.Go("btnNext");
         c.Loop(1);  // the cards fly in
       }},
      {"mode", "MODE",
       [](C& c) {
         c.Go("btnNext");
         c.Loop(1);
       }},
      {"tutorial", "REMINDER",
       [](C& c) {
         c.Go("btnPlay");
         ASSERT_TRUE(c.LoopUntil([] { return C::State() == "REMINDER"; }, 20));
         c.Loop(0.5);
       }},
      {"tutorial, second page", "REMINDER", [](C& c) { c.Go("btnInputOk"); }},
      {"race", "RACE",
       [](C& c) {
         c.Go("btnControlOk");
         ASSERT_TRUE(c.LoopUntil([] { return car::LiveRace() && car::LiveRace()->start; }, 30));
         c.Loop(1);
         ExpectEveryTouchSizeFits(c, "the race", "btnFull");
       }},
      {"pause", "PAUSE",
       [](C& c) {
         c.Go("btnPause");
         // The advert a pause brings may cover the game first.
         ASSERT_TRUE(c.LoopUntil([] { return C::State() == "PAUSE"; }, 6));
       }},
      {"pause settings", "PAUSE", [](C& c) { c.Go("btnShowSet"); }},
      {"controls from the pause", "CONTROLS", [](C& c) { c.Go("btnSetControls"); }},
      {"display from the pause", "DISPLAY",
       [](C& c) {
         c.Go("btnControlsBack");
         c.Go("btnSetDisplay");
       }},
      {"continue offer", "CONTINUE",
       [](C& c) {
         c.Go("btnDisplayBack");
         c.Go("btnCloseSet");
         c.Go("btnResume");
         ASSERT_TRUE(c.LoopUntil([] { return platform::Time::timeScale() == 1; }, 6));
         c.Loop(2);
         car::GameController* race = car::LiveRace();
         ASSERT_NE(race, nullptr);
         race->CarCollisionOver(nullptr);
         ASSERT_TRUE(c.LoopUntil([] { return C::State() == "CONTINUE"; }, 4));
       }},
      {"results", "RESULTS",
       [](C& c) {
         c.Go("btnCancel");
         ASSERT_TRUE(c.LoopUntil(
             [] {
               return car::OverViewPresenter::Instance->stage() ==
                      car::OverViewPresenter::Stage::Results;
             },
             10));
         c.Loop(0.3);
       }},
  };
}

TEST_F(CarScreensAtEveryScale, NoTextOrButtonLeavesItsPanelOrTheWindow) {
  Walk<C>(*this, CarRows());
}

TEST_F(CarScreensAtEveryScale, EveryLanguageFitsAtEveryWindowAndComesFromTheCatalogue) {
  Walk<C>(*this, CarRows(),
          [this](const std::string& screen) { ExpectEveryLanguageFits(*this, "car", screen); });
}

}  // namespace
}  // namespace car_test
