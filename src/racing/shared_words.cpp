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
    case Word::Ride:
      // TRANSLATORS: the bike garage's button that starts a race
      return Tr("RIDE");
    case Word::Drive:
      // TRANSLATORS: the car garage's button that starts a race
      return Tr("DRIVE");
    case Word::RaceAgain:
      return Tr("RACE AGAIN");
    case Word::Paused:
      return Tr("PAUSED");
    case Word::Results:
      return Tr("RESULTS");
    case Word::Loading:
      return Tr("LOADING...");
    case Word::Controls:
      // TRANSLATORS: the settings screen of keys and pad buttons
      return Tr("CONTROLS");
    case Word::Display:
      // TRANSLATORS: the settings screen of window, resolution and scale
      return Tr("DISPLAY");
    case Word::Sound:
      return Tr("SOUND");
    case Word::Music:
      return Tr("MUSIC");
    case Word::Language:
      return Tr("LANGUAGE");
    case Word::On:
      // TRANSLATORS: a setting switched on
      return Tr("ON");
    case Word::Off:
      // TRANSLATORS: a setting switched off
      return Tr("OFF");
    case Word::Map:
      // TRANSLATORS: the road a race is held on (coast, city...)
      return Tr("MAP");
    case Word::Mode:
      // TRANSLATORS: the kind of race (one way, two way, against time)
      return Tr("MODE");
    case Word::Score:
      return Tr("SCORE");
    case Word::BestScore:
      return Tr("BEST SCORE");
    case Word::Distance:
      return Tr("DISTANCE");
    case Word::TopSpeed:
      return Tr("TOP SPEED");
    case Word::NearMisses:
      // TRANSLATORS: passing very close to another vehicle, which scores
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
    case Word::Free:
      // TRANSLATORS: costs nothing
      return TrC("price", "FREE");
    case Word::Max:
      // TRANSLATORS: an upgrade at its last level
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
