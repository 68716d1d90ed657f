#pragma once
// The promotion list as last parsed, and where the button row starts in each
// screen state. Positions are pixels of a screen 800 wide, from the top left,
// scaled when drawn.

#include <vector>

#include "ads/game_wl.h"
#include "platform/core/math.h"

namespace ads {

class GameWLManager {
 public:
  int id = -1;  // version of the list, sent back with the next request
  std::vector<GameWL> gameWLS;
  platform::Vec2 menuShowPos{25, 25};
  platform::Vec2 storeShowPos{0, 410};
  platform::Vec2 playShowPos{0, 410};
  platform::Vec2 exitShowPos{0, 410};

  // Drops every entry with the same package, then appends.
  void addGameWL(GameWL gamewl);
  // Loads each entry's picture from its file and scales it by the display's
  // scale; an entry whose file is missing, unsafe or undecodable gets none.
  void loadTextures();
};

}  // namespace ads
