/*
 * Holds a data folder and its preference store for the length of a run: Open locks the folder and
 * then opens the store, SavesTick retries failed writes, and Close lets go of both and says
 * whether progress was lost. The store's health drives the report section, the player's notices
 * and the retries alike. SavesTick does nothing unless a session is open.
 */
#include "program/saves.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/i18n/text_format.h"
#include "platform/i18n/translate.h"
#include "platform/log/log.h"
#include "platform/prefs/store.h"
#include "platform/render/ui_draw_list.h"
#include "platform/text/font.h"
#include "program/report.h"

namespace program {

namespace {
using platform::Prefs;
using Clock = std::chrono::steady_clock;

constexpr double kRetrySeconds = 5.0;
constexpr double kNoticeSeconds = 6.0;
// Above the game's canvases and the device simulator's screens.
constexpr int kNoticeOrder = (1 << 20) + 10;

// The open session, not owned: set at the end of a successful Open and cleared by Close.
SavesSession*& Active() {
  static SavesSession* active = nullptr;
  return active;
}
double& SinceRetry() {
  static double s = 0;
  return s;
}

// The steady clock keeps a notice's time right even if the system clock is changed.
struct Shown {
  std::string text;
  Clock::time_point until;
};
Shown& Current() {
  static Shown s;
  return s;
}

void Banner(platform::UiDrawList& list, const std::string& text, float top, float size, int w,
            std::uint32_t background) {
  const platform::Font& font = platform::Font::Get();
  const float tw = font.MeasureText(text, size).width;
  // Leaves 0.6 of the size on both sides: text 200 wide at size 20 gives a box of 224, which
  // starts at 288 in a window 800 wide.
  const float bw = tw + size * 1.2f;
  const float x = (static_cast<float>(w) - bw) / 2;
  list.AddRect(x, top, bw, size * 1.7f, background);
  font.AppendText(list, text, {x + size * 0.6f, top + size * 0.3f}, size,
                  platform::PackColor(platform::Color{1, 1, 1, 1}));
}

// The player's view of the saves: a short notice once per event, and a
// standing line while nothing is being saved.
void FillNotice(platform::UiDrawList& list, int w, int h) {
  // A new notice replaces the one on show and starts its own six seconds.
  if (std::string text = Prefs::TakeNotice(); !text.empty())
    Current() = {std::move(text),
                 Clock::now() + std::chrono::milliseconds(static_cast<int>(kNoticeSeconds * 1000))};
  const float size = std::max(14.0f, static_cast<float>(h) * 0.025f);
  float top = static_cast<float>(h) * 0.12f;
  if (!Current().text.empty() && Clock::now() < Current().until) {
    Banner(list, Current().text, top, size, w,
           platform::PackColor(platform::Color{0.55f, 0.1f, 0.08f, 0.9f}));
    top += size * 2.2f;
  }
  // Drawn near the bottom, apart from the notice, so both can show at once. At a height of 1000 it
  // spans 940 to 974.
  if (const std::string& why = Prefs::health().notSaving; !why.empty())
    // TRANSLATORS: a standing line while the game cannot save; %s says why (in English)
    Banner(list, platform::FormatText(platform::Tr("Not saving: %s"), {why}),
           static_cast<float>(h) - size * 2.4f, size * 0.8f, w,
           platform::PackColor(platform::Color{0.1f, 0.1f, 0.1f, 0.75f}));
}
}  // namespace

std::optional<int> SavesSession::Open(const std::string& folder, bool window) {
  using platform::FolderLock;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);  // a read-only parent is the store's to report
  // The lock comes after the folder is made, as it needs one, and before the store is opened, so a
  // second game is turned away without opening prefs.db.
  const FolderLock::Result locked = lock_.Acquire(folder);
  if (locked == FolderLock::Result::TakenByOther) {
    std::fprintf(stderr,
                 "The game is already running with the data folder %s%s; close it first, or "
                 "choose another folder with --data-dir\n",
                 folder.c_str(),
                 lock_.holder().empty() ? "" : (" (process " + lock_.holder() + ")").c_str());
    return 1;
  }
  // A lock file that is not the game's (a link, say) is left alone; the
  // folder's own lock still keeps a second game out.
  if (!lock_.warning().empty()) platform::LogWarning(lock_.warning());
  const platform::PrefsOpen opened = Prefs::OpenFile(folder + "/prefs.db");
  // Only a refusal ends the run; with other results the game goes on and the store's health tells
  // how saving fares.
  if (opened == platform::PrefsOpen::Refused) {
    std::fprintf(stderr, "%s\n", Prefs::openMessage().c_str());
    // Released here because Close does nothing while open_ is false.
    lock_.Release();
    return 1;
  }
  open_ = true;
  Active() = this;
  SinceRetry() = 0;
  // Reads the store's health and not the session, so the section still answers after Close. Empty
  // texts are reported as null.
  AddReportSection("saves", [] {
    const auto& h = Prefs::health();
    return nlohmann::json{
        {"writesDone", h.writesDone},
        {"writesFailed", h.writesFailed},
        {"lastError", h.lastError.empty() ? nlohmann::json() : nlohmann::json(h.lastError)},
        {"readOnly", h.readOnly},
        {"unsaved", h.pending},
        {"notSaving", h.notSaving.empty() ? nlohmann::json() : nlohmann::json(h.notSaving)},
    };
  });
  if (window) {
    // Drops a notice left from an earlier session.
    Current() = {};
    overlay_ = platform::AddOverlay({kNoticeOrder, FillNotice});
  }
  return std::nullopt;
}

int SavesSession::Close() {
  if (!open_) return 0;
  open_ = false;
  if (Active() == this) Active() = nullptr;
  // The store closes before the lock is released, so another game cannot take the folder while
  // this one still has the file open.
  Prefs::Close();
  if (overlay_ >= 0) platform::RemoveOverlay(overlay_);
  overlay_ = -1;
  lock_.Release();
  // Read after closing, so the exit code reflects the store's final state. A second Close returns
  // 0 at the top.
  const auto& h = Prefs::health();
  if (!h.pending) return 0;
  std::fprintf(stderr, "Progress of this run could not be saved to %s: %s\n", Prefs::path().c_str(),
               h.lastError.c_str());
  return 1;
}

// The exit code is lost here, so a caller that needs it must call Close itself.
SavesSession::~SavesSession() {
  if (open_) Close();
}

void SavesTick(double seconds) {
  if (!Active()) return;
  const auto& h = Prefs::health();
  // Time counts towards a retry only while unsaved changes follow a failed write and the store can
  // still save.
  if (!h.pending || h.writesFailed == 0 || h.readOnly || !h.notSaving.empty()) return;
  SinceRetry() += seconds;
  // With ticks of 0.5 seconds the tenth one saves. A single tick of 12 seconds saves once, as the
  // count restarts from 0.
  if (SinceRetry() < kRetrySeconds) return;
  SinceRetry() = 0;
  Prefs::Save();
}

}  // namespace program
