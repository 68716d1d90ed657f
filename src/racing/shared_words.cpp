#include "racing/shared_words.h"

#include "platform/i18n/text_format.h"
#include "platform/i18n/translate.h"

namespace racing {

using platform::Tr;
using platform::TrC;

std::string WordText(Word word) {
  switch (word) {
    case Word::Play:
      return Tr("PLAY");
    case Word::Garage:
      return Tr("GARAGE");
    case Word::Settings:
      return Tr("SETTINGS");
    case Word::Back:
      return Tr("BACK");
    case Word::Resume:
      return Tr("RESUME");
    case Word::Restart:
      return Tr("RESTART");
    case Word::Quit:
      return Tr("QUIT");
    case Word::Buy:
      return Tr("BUY");
    case Word::Upgrade:
      return Tr("UPGRADE");
    case Word::Continue:
      return Tr("CONTINUE");
    case Word::Close:
      return Tr("CLOSE");
    case Word::Next:
      return Tr("NEXT");
    case Word::Done:
      return Tr("DONE");
    case Word::Ok:
      return Tr("OK");
    case Word::Yes:
      return Tr("YES");
    case Word::No:
      return Tr("NO");
    case Word::Later:
      return Tr("LATER");
    case Word::NoThanks:
      return Tr("NO THANKS");
    // TRANSLATORS: the bike garage's button that starts a race
    case Word::Ride:
      return Tr("RIDE");
    // TRANSLATORS: the car garage's button that starts a race
    case Word::Drive:
      return Tr("DRIVE");
    case Word::RaceAgain:
      return Tr("RACE AGAIN");
    case Word::Paused:
      return Tr("PAUSED");
    case Word::Results:
      return Tr("RESULTS");
    case Word::Loading:
      return Tr("LOADING...");
    // TRANSLATORS: the settings screen of keys and pad buttons
    case Word::Controls:
      return Tr("CONTROLS");
    // TRANSLATORS: the settings screen of window, resolution and scale
    case Word::Display:
      return Tr("DISPLAY");
    case Word::Sound:
      return Tr("SOUND");
    case Word::Music:
      return Tr("MUSIC");
    case Word::Language:
      return Tr("LANGUAGE");
    // TRANSLATORS: a setting switched on
    case Word::On:
      return Tr("ON");
    // TRANSLATORS: a setting switched off
    case Word::Off:
      return Tr("OFF");
    // TRANSLATORS: the road a race is held on (coast, city...)
    case Word::Map:
      return Tr("MAP");
    // TRANSLATORS: the kind of race (one way, two way, against time)
    case Word::Mode:
      return Tr("MODE");
    case Word::Score:
      return Tr("SCORE");
    case Word::BestScore:
      return Tr("BEST SCORE");
    case Word::Distance:
      return Tr("DISTANCE");
    case Word::TopSpeed:
      return Tr("TOP SPEED");
    // TRANSLATORS: passing very close to another vehicle, which scores
    case Word::NearMisses:
      return Tr("NEAR MISSES");
    case Word::Coins:
      return Tr("COINS");
    case Word::TotalCoins:
      return Tr("TOTAL COINS");
    case Word::Nitro:
      return Tr("NITRO");
    case Word::Locked:
      return Tr("LOCKED");
    case Word::Unlock:
      return Tr("UNLOCK");
    case Word::NotEnoughCoins:
      return Tr("Not Enough Coins.");
    case Word::ResetToDefaults:
      return Tr("RESET TO DEFAULTS");
    case Word::PaintShop:
      return Tr("PAINT SHOP");
    case Word::Achievements:
      return Tr("ACHIEVEMENTS");
    // TRANSLATORS: costs nothing
    case Word::Free:
      return TrC("price", "FREE");
    // TRANSLATORS: an upgrade at its last level
    case Word::Max:
      return TrC("upgrade level", "MAX");
  }
  return {};
}

std::string CoinCountText(std::int64_t coins) {
  return platform::FormatText(platform::TrN("%'d coin", "%'d coins", coins), {coins});
}

std::string NearMissCountText(std::int64_t nearMisses) {
  // TRANSLATORS: passing very close to another vehicle, counted
  return platform::FormatText(platform::TrN("%'d near miss", "%'d near misses", nearMisses),
                              {nearMisses});
}

std::string SecondsText(std::int64_t seconds) {
  return platform::FormatText(platform::TrN("%'d second", "%'d seconds", seconds), {seconds});
}

}  // namespace racing
