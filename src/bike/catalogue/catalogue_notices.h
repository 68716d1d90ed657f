#pragma once
// What the catalogue tells the player, without knowing the screens: the
// screens fill these in when their scene holds them, and with no screen the
// notice is only logged.

#include <string>

#include "platform/core/hook.h"

namespace bike {

struct CatalogueNotices {
  // A message popup ("Not Enough Coins.").
  static inline platform::Hook<void(const std::string&)> message;
  // The coin balance changed.
  static inline platform::Hook<void()> walletChanged;
};

// Logs the message and hands it to the popup.
void PostNotice(const std::string& message);

}  // namespace bike
