/*
 * Puts a card over the screens where key presses build up a challenge code, then starts the race
 * it names. OpenChallengeEntry creates an object whose component does the work: OnFrame turns keys
 * into code_ and error_, and the overlay's Draw reads both. Enter and Tab lead to Race, which asks
 * the session for a scene and either shows the refusal on the card or destroys the entry and loads
 * that scene. The event system's live input is shared with the screens behind, and is off from the
 * component's creation to its destruction.
 */
#include "racing/replay/challenge_entry.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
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
// Over the screens, under the device simulator's.
constexpr int kEntryOrder = (1 << 20) + 6;
// Must equal the count DecodeChallenge expects, nine payload symbols and the check symbol; the
// dash is not counted.
constexpr std::size_t kCodeSymbols = 10;

class ChallengeEntry : public platform::Component {
 public:
  std::string variant;

  void OnCreated() override {
    // Turned on again in OnDestroyed, so every way of closing the field has to destroy the object
    // rather than just hide it.
    platform::EventSystem::Get().liveInput = false;
    // The callback holds a Ref instead of a bare pointer and draws nothing once that no longer
    // leads to the entry.
    overlay_ = platform::AddOverlay({kEntryOrder, [self = platform::Ref<ChallengeEntry>(this)](
                                                      platform::UiDrawList& list, int w, int h) {
                                       if (const ChallengeEntry* e = self.get())
                                         e->Draw(list, w, h);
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
    // Returns at once, so a key pressed in the same frame can't type or start a race on a field
    // that is closing.
    if (Input::GetKeyDown(Key::Escape)) return platform::Destroy(gameObject());
    // The comma puts both steps under the condition: the message goes only when a symbol was
    // really taken back.
    if (Input::GetKeyDown(Key::Backspace) && !code_.empty()) code_.pop_back(), error_.clear();
    // Counts on the letter keys being numbered in a row, as the digits below are: the key two past
    // A types 'A' + 2, a C.
    for (int k = static_cast<int>(Key::A); k <= static_cast<int>(Key::Z); ++k)
      if (Input::GetKeyDown(static_cast<Key>(k)))
        Type(static_cast<char>('A' + (k - static_cast<int>(Key::A))));
    for (int k = static_cast<int>(Key::Num0); k <= static_cast<int>(Key::Num9); ++k)
      if (Input::GetKeyDown(static_cast<Key>(k)))
        Type(static_cast<char>('0' + (k - static_cast<int>(Key::Num0))));
    if (Input::GetKeyDown(Key::Tab)) {
      // Read once for both the race and its name, so the two agree even if midnight UTC passes
      // between the calls.
      const std::int64_t day = Today();
      const Challenge c = DailyChallenge(variant, day, kDailyMapCount);
      return Race(c, DailyName(day));
    }
    if (Input::GetKeyDown(Key::Enter)) {
      std::string why;
      const auto c = DecodeChallenge(code_, &why);
      if (!c) {
        error_ = why;
        return;
      }
      // A well-formed code can still name the other variant. The field races the variant it was
      // opened for, so such a code is refused with a message.
      if (c->variant != variant) {
        error_ = c->variant == "car" ? platform::Tr("that code is for the car game")
                                     : platform::Tr("that code is for the bike game");
        return;
      }
      // Encoded anew rather than named by the typed text: O and 0 read the same, so one race could
      // otherwise be kept under several spellings.
      Race(*c, EncodeChallenge(*c));
    }
  }

 private:
  // Clears the message even when TypeIntoCode drops the character because the code is full.
  void Type(char c) {
    code_ = TypeIntoCode(code_, c);
    error_.clear();
  }

  void Race(const Challenge& c, const std::string& name) {
    // A negative result is a refusal, with kMapLocked told apart from the rest. The card then
    // stays open with the code as typed.
    const int scene = Session::Get().StartChallenge(c.seed, c.map, c.mode, name);
    if (scene < 0) {
      error_ = scene == kMapLocked ? platform::Tr("that road's map is locked here: unlock it first")
                                   : platform::Tr("that race is not one this game has");
      return;
    }
    platform::Destroy(gameObject());
    // The race starts at normal speed whatever time scale the screens were running at.
    platform::Time::SetTimeScale(1);
    platform::SceneManager::LoadScene(scene);
  }

  void Draw(platform::UiDrawList& list, int w, int h) const {
    const platform::Font& font = platform::Font::Get();
    const auto colour = [](float r, float g, float b, float a = 1) {
      return platform::PackColor({r, g, b, a});
    };
    // The unit for nearly every size on the card, so it scales as a whole. A 1920 by 1080 screen
    // gives about 28, a card of 842 by 421; below a height of 500 the unit stays at 13.
    const float s = std::max(13.0f, static_cast<float>(h) * 0.026f);
    const float cw = std::min(static_cast<float>(w) * 0.9f, s * 30), ch = s * 15;
    const float x = (static_cast<float>(w) - cw) / 2, y = (static_cast<float>(h) - ch) / 2;
    list.AddRect(0, 0, static_cast<float>(w), static_cast<float>(h), colour(0, 0, 0, 0.55f));
    // Drawn twice to be nearly opaque: with ordinary blending, two layers of 0.96 let 0.04 * 0.04
    // of the background through.
    for (int i = 0; i < 2; ++i) list.AddRect(x, y, cw, ch, colour(0.07f, 0.08f, 0.11f, 0.96f));
    // A line in a longer language is drawn smaller rather than past the card.
    const auto fitted = [&](const std::string& text, float size) {
      // Assumes width grows in step with size: a text 500 wide at size 20, with room for 400, is
      // drawn at 16.
      const float width = font.MeasureText(text, size).width;
      return width > cw - s * 2 ? size * (cw - s * 2) / width : size;
    };
    // TRANSLATORS: the title of the box where a challenge code is typed
    const std::string title = platform::Tr("CHALLENGE");
    font.AppendText(list, title, {x + s, y + s * 0.8f}, fitted(title, s * 1.6f),
                    colour(0.93f, 0.95f, 0.97f));
    const std::string how =
        platform::Tr("Type the code a friend reads you: the same road, on your own ride.");
    // A longer language's line breaks in two at the space nearest its middle
    // before it shrinks: there is room for two lines above the code.
    std::vector<std::string> lines{how};
    if (font.MeasureText(how, s * 0.8f).width > cw - s * 2) {
      const std::size_t middle = how.size() / 2;
      // The distance from the middle, taken the way round that keeps the unsigned subtraction from
      // wrapping.
      const auto off = [middle](std::size_t i) { return i > middle ? i - middle : middle - i; };
      std::size_t cut = std::string::npos;
      for (std::size_t i = how.find(' '); i != std::string::npos; i = how.find(' ', i + 1))
        if (cut == std::string::npos || off(i) < off(cut)) cut = i;
      // The space at the cut is dropped. A text without a space stays on one line, and fitted
      // shrinks it.
      if (cut != std::string::npos) lines = {how.substr(0, cut), how.substr(cut + 1)};
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
      font.AppendText(
          list, lines[i],
          {x + s, y + s * (lines.size() > 1 ? 2.9f : 3.3f) + s * 0.95f * static_cast<float>(i)},
          fitted(lines[i], s * 0.8f), colour(0.62f, 0.68f, 0.75f));
    // The code in two groups of five, the places still to type as dots.
    std::string shown;
    // Runs over all ten places, not just the typed ones, so the row keeps its two groups while the
    // code grows.
    for (std::size_t i = 0; i < kCodeSymbols; ++i) {
      if (i == 5) shown += "  -  ";
      shown += i < code_.size() ? code_[i] : '.';
      shown += ' ';
    }
    list.AddRect(x + s, y + s * 5.2f, cw - s * 2, s * 3.2f, colour(0.16f, 0.18f, 0.23f));
    font.AppendText(list, shown, {x + s * 2, y + s * 5.8f}, s * 1.8f, colour(1.0f, 0.78f, 0.2f));
    if (!error_.empty())
      font.AppendText(list, error_, {x + s, y + s * 9.3f}, fitted(error_, s * 0.9f),
                      colour(1.0f, 0.45f, 0.4f));
    // TRANSLATORS: the challenge box's keys; keep the key names Enter, Tab and Esc as the
    // language's keyboards print them
    const std::string keys =
        platform::Tr("Enter: race it     Tab: today's challenge     Esc: back");
    font.AppendText(list, keys, {x + s, y + ch - s * 2.2f}, fitted(keys, s * 0.85f),
                    colour(0.85f, 0.88f, 0.92f));
  }

  std::string code_;
  // The reason for the last refusal; empty means that no line is drawn for it.
  std::string error_;
  int overlay_ = -1;
};
}  // namespace

std::string TypeIntoCode(const std::string& code, char typed) {
  const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(typed)));
  // Takes any letter or digit, even one that no code uses: DecodeChallenge names the wrong sign
  // when Enter is pressed. The casts matter because the character functions are undefined for
  // negative values.
  if (!std::isalnum(static_cast<unsigned char>(c)) || code.size() >= kCodeSymbols) return code;
  return code + c;
}

void OpenChallengeEntry(const std::string& variant) {
  // A second entry would share the live input switch, and closing either would wake the screens
  // under the other.
  if (ChallengeEntryOpen()) return;
  platform::GameObject* go = platform::GameObject::Create("ChallengeEntry");
  platform::BeginDeferCreated();
  auto* entry = go->AddComponent<ChallengeEntry>();
  // Set before the deferral ends: Tab builds the day's race from the variant, and Enter compares
  // the code's with it.
  entry->variant = variant;
  platform::EndDeferCreated();
}

bool ChallengeEntryOpen() {
  return platform::FindObjectOfType<ChallengeEntry>() != nullptr;
}

}  // namespace racing::replay
