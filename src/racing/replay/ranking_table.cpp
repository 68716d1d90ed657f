/*
 * Shows the best kept replays of one variant as an overlay and starts playback of the chosen one.
 * OpenRankings makes a game object with a RankingTable, whose OnCreated picks the starting tab,
 * loads the runs and registers Draw. A key or click that changes the tab or map goes through
 * Switch, which reloads the runs by way of RankedRuns. Draw and OnFrame both build a Layout from
 * the screen size, so what is seen and what is clicked agree. The event system's liveInput is off
 * from OnCreated until OnDestroyed turns it back on.
 */
#include "racing/replay/ranking_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/app/application.h"
#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/i18n/number_format.h"
#include "platform/i18n/text_format.h"
#include "platform/i18n/translate.h"
#include "platform/input/input.h"
#include "platform/render/ui_draw_list.h"
#include "platform/scene/scene.h"
#include "platform/text/font.h"
#include "platform/time/time.h"
#include "platform/ui/event_system.h"
#include "racing/replay/challenge_code.h"
#include "racing/replay/replay_session.h"

namespace racing::replay {

namespace {
// Compared with options.mode and handed to RankedRuns, which matches them against the mode stored
// in a replay, so they must not be translated or respelled. The order is shared with kTabLabels.
// The last entry is never used as a mode, because Load takes another path for it.
constexpr const char* kTables[] = {"One", "Two", "Timer", "No", "DAILY"};
// The tabs as a player reads them (kTables are the stored modes' names).
// TRANSLATORS: the ranking's tabs, one per race mode: one-way traffic, two-way traffic,
// against the clock, free ride (traffic never crashes you), and the day's challenge; short
constexpr platform::TextKey kTabLabels[] = {
    platform::TrNoopC("ranking tab", "One"), platform::TrNoopC("ranking tab", "Two"),
    platform::TrNoopC("ranking tab", "Timer"), platform::TrNoopC("ranking tab", "No"),
    platform::TrNoopC("ranking tab", "DAILY")};
// TRANSLATORS: the ranking's columns: the place, the date of the run, the bike or car, the
// score and the distance
constexpr platform::TextKey kHeadings[] = {"#", platform::TrNoopC("ranking column", "DATE"),
                                           platform::TrNoopC("ranking column", "VEHICLE"),
                                           platform::TrNoopC("ranking column", "SCORE"),
                                           platform::TrNoopC("ranking column", "DISTANCE")};
constexpr int kTableCount = 5;
// The last tab's index. OnCreated ends its search for the starting mode just before it, so the
// table never opens on this tab.
constexpr int kDailyTable = 4;
// Over the screens, under the device simulator's.
constexpr int kTableOrder = (1 << 20) + 6;

// The day is in UTC, so it can differ from the player's local date. The calendar struct counts
// years from 1900 and months from 0: 3 January 2027 arrives as 127, 0 and 3 and comes out as
// 2027-01-03.
std::string DateOf(std::int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday);
  return buf;
}

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(platform::Vec2 p) const {
    // The right and bottom edges lie outside, so two rectangles that touch never both claim a
    // point, and one without width or height holds none.
    return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h;
  }
};

// Where everything is, for drawing and for the mouse alike.
struct Layout {
  float size = 16;
  Rect card, close;
  Rect tabs[kTableCount];
  Rect rows[kRankedRuns];
  float columns[5] = {};
  Layout(int w, int h) {
    // The text size is the unit for the card and what is on it: 2.4% of the height, but at least
    // 13. A height of 1080 gives 25.92; a height of 500 would give 12 and is raised to 13.
    size = std::max(13.0f, static_cast<float>(h) * 0.024f);
    // The card wants 44 by 28 text sizes and settles for 90% of the screen where that is less. At
    // 1920 by 1080 it is about 1140 by 726.
    const float cw = std::min(static_cast<float>(w) * 0.9f, size * 44);
    const float ch = std::min(static_cast<float>(h) * 0.9f, size * 28);
    card = {(static_cast<float>(w) - cw) / 2, (static_cast<float>(h) - ch) / 2, cw, ch};
    close = {card.x + cw - size * 6.5f, card.y + size * 0.8f, size * 5.7f, size * 2};
    const float tabW = (cw - size * 2) / kTableCount;
    for (int i = 0; i < kTableCount; ++i)
      tabs[i] = {card.x + size + tabW * static_cast<float>(i), card.y + size * 5.2f,
                 tabW - size * 0.4f, size * 2};
    const float top = card.y + size * 9.6f;
    // The rows share the height between the headings and the bottom margin. On a card of full
    // height that is 28 - 1 - 9.6 = 17.4 text sizes, or 1.74 for each of the ten rows.
    const float rowH = (card.y + ch - size - top) / static_cast<float>(kRankedRuns);
    for (std::size_t i = 0; i < kRankedRuns; ++i)
      rows[i] = {card.x + size, top + rowH * static_cast<float>(i), cw - size * 2, rowH - 2};
    // Where each column starts, as a share of the width inside the margins. They must rise from
    // left to right, since Draw takes the gap to the next column as the room for a heading.
    const float fractions[5] = {0.02f, 0.08f, 0.28f, 0.5f, 0.64f};
    for (int i = 0; i < 5; ++i) columns[i] = card.x + size + (cw - size * 2) * fractions[i];
  }
};

class RankingTable : public platform::Component {
 public:
  // Must be filled before OnCreated runs, which reads the mode, map and variant from it. Switch
  // later writes the map back here.
  RankingOptions options;
  int table = 0;
  // Index into runs. Load keeps it within the list, or at 0 when the list is empty, so an index of
  // 0 does not prove that there is a run.
  int selected = 0;
  std::vector<StoredReplay> runs;

  void Load() {
    const ReplayStore store(platform::Application::userDataPath() + "/replays");
    // The daily tab passes a day's name, which makes RankedRuns go by the challenge alone and
    // ignore map and mode. The other tabs leave it out and get ordinary races.
    runs = table == kDailyTable
               ? RankedRuns(store, options.variant, options.map, "", DailyName(Today()))
               : RankedRuns(store, options.variant, options.map, kTables[table]);
    // The inner max keeps the upper bound from falling to -1 on an empty list, which would put it
    // below the lower bound and break clamp's precondition.
    selected = std::clamp(selected, 0, std::max(0, static_cast<int>(runs.size()) - 1));
  }

  void OnCreated() override {
    platform::EventSystem::Get().liveInput = false;
    // A mode that matches none of the names leaves the table on the first tab. This has to come
    // before Load, which reads the tab.
    for (int i = 0; i < kTableCount - 1; ++i)
      if (options.mode == kTables[i]) table = i;
    Load();
    // The callback holds a Ref and asks it for the table at each draw, so it draws nothing once
    // the Ref no longer yields one.
    overlay_ = platform::AddOverlay({kTableOrder, [self = platform::Ref<RankingTable>(this)](
                                                      platform::UiDrawList& list, int w, int h) {
                                       if (RankingTable* t = self.get()) t->Draw(list, w, h);
                                     }});
  }

  void OnDestroyed() override {
    if (overlay_ >= 0) platform::RemoveOverlay(overlay_);
    overlay_ = -1;
    platform::EventSystem::Get().liveInput = true;
  }

  void OnFrame() override {
    using platform::Input;
    using platform::Key;
    // At least 1, so that the remainders below never divide by zero when no map names were given.
    const int maps = std::max(1, static_cast<int>(options.mapNames.size()));
    if (Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::Backspace)) return Close();
    if (Input::GetKeyDown(Key::Right)) Switch(table, (options.map + 1) % maps);
    // Adding maps before taking 1 away keeps the value from going negative: with three maps, 0
    // becomes (0 + 3 - 1) % 3 = 2.
    if (Input::GetKeyDown(Key::Left)) Switch(table, (options.map + maps - 1) % maps);
    if (Input::GetKeyDown(Key::Tab)) Switch((table + 1) % kTableCount, options.map);
    if (Input::GetKeyDown(Key::Down) && selected + 1 < static_cast<int>(runs.size())) ++selected;
    if (Input::GetKeyDown(Key::Up) && selected > 0) --selected;
    if (Input::GetKeyDown(Key::Enter)) return WatchSelected();
    if (Input::GetMouseButtonDown(0)) {
      const Layout l(platform::Application::screenWidth(), platform::Application::screenHeight());
      const platform::Vec2 p = Input::mousePosition();
      // A click anywhere off the card closes the table just as the button does.
      if (l.close.Contains(p) || !l.card.Contains(p)) return Close();
      for (int i = 0; i < kTableCount; ++i)
        if (l.tabs[i].Contains(p)) Switch(i, options.map);
      // A tab click above may have replaced runs already, but the same click cannot also hit a
      // row: the tabs end 7.2 text sizes down the card and the rows begin at 9.6.
      for (std::size_t i = 0; i < runs.size(); ++i)
        if (l.rows[i].Contains(p)) {
          selected = static_cast<int>(i);
          return WatchSelected();
        }
    }
  }

 private:
  // The one way to change tab or map once the table is open. The selection goes back to the best
  // run, because the old index would point at an unrelated run in the new list.
  void Switch(int newTable, int map) {
    table = newTable;
    options.map = map;
    selected = 0;
    Load();
  }

  void Close() { platform::Destroy(gameObject()); }

  // Goes from the chosen row to the playback scene. The table stays open if the list is empty, the
  // file cannot be read or the session gives a negative scene, so Close waits until these checks
  // have passed.
  void WatchSelected() {
    if (selected >= static_cast<int>(runs.size())) return;
    Replay race;
    if (!ReadReplayFile(runs[static_cast<std::size_t>(selected)].path, &race, nullptr)) return;
    const int scene = Session::Get().Watch(race);
    if (scene < 0) return;
    Close();
    // Set before the scene loads, so that a slowed or stopped time scale does not carry over into
    // the playback.
    platform::Time::SetTimeScale(1);
    platform::SceneManager::LoadScene(scene);
  }

  void Draw(platform::UiDrawList& list, int w, int h) const {
    const Layout l(w, h);
    const platform::Font& font = platform::Font::Get();
    const auto colour = [](float r, float g, float b, float a = 1) {
      return platform::PackColor({r, g, b, a});
    };
    const std::uint32_t text = colour(0.93f, 0.95f, 0.97f), soft = colour(0.62f, 0.68f, 0.75f),
                        accent = colour(1.0f, 0.78f, 0.2f);
    // Later shapes cover earlier ones, so the order runs from the dimmed screen to the card, the
    // plates and then the text.
    list.AddRect(0, 0, static_cast<float>(w), static_cast<float>(h), colour(0, 0, 0, 0.55f));
    // Twice: the screens behind must not show through the table.
    for (int i = 0; i < 2; ++i)
      list.AddRect(l.card.x, l.card.y, l.card.w, l.card.h, colour(0.07f, 0.08f, 0.11f, 0.96f));
    const float s = l.size;
    // A word in a longer language is drawn smaller rather than past its plate.
    const auto fitted = [&](const std::string& words, float size, float width) {
      // This w is the measured width of the words and hides the screen width of the same name.
      // Words 200 wide with room for 150 go from size 20 to 20 * 150 / 200 = 15; words that fit
      // keep their size.
      const float w = font.MeasureText(words, size).width;
      return w > width ? size * width / w : size;
    };
    // A map index beyond the names falls back to its number counted from 1, so index 2 reads as 3.
    const std::string map = options.map < static_cast<int>(options.mapNames.size())
                                ? options.mapNames[static_cast<std::size_t>(options.map)]
                                // TRANSLATORS: a road without a name of its own, by its number
                                : platform::FormatText(platform::Tr("Map %d"), {options.map + 1});
    const float inside = l.card.w - s * 2;
    // TRANSLATORS: the title of the table of the best runs kept
    const std::string title = platform::Tr("RANKING");
    font.AppendText(list, title, {l.card.x + s, l.card.y + s * 0.8f},
                    fitted(title, s * 1.6f, l.close.x - l.card.x - s * 2), text);
    // TRANSLATORS: the ranking's day's challenge tab; %s is the day, "0103" (month and day)
    const std::string which = table == kDailyTable
                                  ? platform::FormatText(platform::Tr("Today's challenge, %s"),
                                                         {DailyName(Today()).substr(6)})
                                  : "< " + map + " >";
    font.AppendText(list, which, {l.card.x + s, l.card.y + s * 3.0f}, fitted(which, s, inside),
                    accent);
    list.AddRect(l.close.x, l.close.y, l.close.w, l.close.h, colour(0.2f, 0.22f, 0.27f));
    const std::string close = platform::Tr("CLOSE");
    font.AppendText(list, close, {l.close.x + s * 1.2f, l.close.y + s * 0.45f},
                    fitted(close, s, l.close.w - s * 1.6f), text);
    for (int i = 0; i < kTableCount; ++i) {
      const Rect& r = l.tabs[i];
      list.AddRect(r.x, r.y, r.w, r.h,
                   i == table ? colour(1.0f, 0.78f, 0.2f) : colour(0.18f, 0.2f, 0.25f));
      const std::string tab = platform::TrKey(kTabLabels[i]);
      font.AppendText(list, tab, {r.x + s * 0.7f, r.y + s * 0.45f}, fitted(tab, s, r.w - s * 1.2f),
                      i == table ? colour(0.07f, 0.08f, 0.11f) : text);
    }
    for (int c = 0; c < 5; ++c) {
      // The first heading is a bare sign with no translation context, so it is drawn as it is and
      // not looked up.
      const std::string head = c == 0 ? kHeadings[c].msgid : platform::TrKey(kHeadings[c]);
      // The room reaches to the next column, or for the last column to the card's inner margin.
      const float room = (c + 1 < 5 ? l.columns[c + 1] : l.card.x + l.card.w - s) - l.columns[c];
      font.AppendText(list, head, {l.columns[c], l.card.y + s * 8.0f},
                      fitted(head, s * 0.8f, room - s * 0.4f), soft);
    }
    if (runs.empty()) {
      const std::string none = platform::Tr("No runs kept yet: race one, and it ranks here.");
      font.AppendText(list, none, {l.columns[1], l.rows[0].y + s * 0.4f},
                      fitted(none, s, l.card.x + l.card.w - s - l.columns[1]), soft);
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
      const Rect& r = l.rows[i];
      const Replay& run = runs[i].replay;
      if (static_cast<int>(i) == selected)
        list.AddRect(r.x, r.y, r.w, r.h, colour(0.25f, 0.3f, 0.4f, 0.9f));
      const float y = r.y + (r.h - s) / 2;
      const std::string score = platform::FormatInteger(std::llround(run.score));
      // Both formatters are optional. Without them vehicle 0 is shown as #1, and the distance
      // loses its fraction, so 1234.9 becomes 1234.
      const std::string cells[5] = {
          std::to_string(i + 1), DateOf(run.recordedAt),
          options.vehicleName ? options.vehicleName(run.setup.vehicle)
                              : "#" + std::to_string(run.setup.vehicle + 1),
          score,
          options.formatDistance ? options.formatDistance(run.distance)
                                 : std::to_string(static_cast<int>(run.distance))};
      for (int c = 0; c < 5; ++c) font.AppendText(list, cells[c], {l.columns[c], y}, s, text);
      if (static_cast<int>(i) == selected) {
        // TRANSLATORS: the selected run's key: Enter plays it back
        const std::string watch = platform::Tr("Enter: watch");
        // Drawn at the right end of the selected row, over the space the last column leaves free.
        font.AppendText(list, watch, {r.x + r.w - s * 6.2f, y}, fitted(watch, s * 0.8f, s * 6),
                        accent);
      }
    }
  }

  int overlay_ = -1;
};
}  // namespace

std::vector<StoredReplay> RankedRuns(const ReplayStore& store, const std::string& variant, int map,
                                     const std::string& mode, const std::string& daily) {
  std::vector<StoredReplay> out;
  for (StoredReplay& s : store.List()) {
    const Replay& r = s.replay;
    if (r.variant != variant) continue;
    // Worked out before the move below, because r refers into s. With no day given, a run made for
    // a challenge is left out even if its map and mode match, so challenge runs do not mix with
    // ordinary ones.
    const bool wanted = daily.empty()
                            ? r.challenge.empty() && r.setup.map == map && r.setup.mode == mode
                            : r.challenge == daily;
    if (wanted) out.push_back(std::move(s));
  }
  // Best first; of equal scores the earlier run ranks higher.
  std::stable_sort(out.begin(), out.end(), [](const StoredReplay& a, const StoredReplay& b) {
    // Only the score is compared, so ties stay in the order the store listed them. It has to be a
    // strict comparison for the sort to be valid.
    return a.replay.score > b.replay.score;
  });
  // Cut after sorting, or good runs late in the list would be lost. The limit also protects
  // Layout's rows array, which Draw and OnFrame index by run without a check of their own.
  if (out.size() > kRankedRuns) out.resize(kRankedRuns);
  return out;
}

void OpenRankings(RankingOptions options) {
  // A second call while a table exists does nothing, and its options are dropped.
  if (RankingsOpen()) return;
  platform::GameObject* go = platform::GameObject::Create("RankingTable");
  // The options are the table's before it opens (its first look-up is as it is made).
  platform::BeginDeferCreated();
  go->AddComponent<RankingTable>()->options = std::move(options);
  platform::EndDeferCreated();
}

// Looks for a live RankingTable instead of keeping a flag, so there is no separate state to reset
// when the table is destroyed.
bool RankingsOpen() {
  return platform::FindObjectOfType<RankingTable>() != nullptr;
}

}  // namespace racing::replay
