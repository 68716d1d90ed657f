#pragma once
// The promotion list as last parsed, and where the button row starts in each
// screen state. Positions are pixels of a screen 800 wide, from the top left,
// scaled when drawn.

#include <cstdint>
#include <memory>
#include <utility>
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
  // Loads each entry's picture from its file, once: the file is read,
  // decoded and shrunk on the worker, and the texture handed to the entry at
  // the start of a later frame. An entry whose file is missing, unsafe, a
  // link or undecodable gets none (logged).
  void loadTextures();
  // The same for the one entry with this package and file, if the list still
  // has it (a picture download has just stored its file).
  void loadPicture(const std::string& package, const std::string& filename);

  // Pixels (width x height) the size a picture is drawn at: its own size
  // times the display's scale, shrunk to fit the screen.
  static platform::Vec2 DrawnSize(int pictureWidth, int pictureHeight);
  // The entry's: from its picture's own size (its texture's when that is not
  // known, as for a texture given by other code).
  static platform::Vec2 DrawnSize(const GameWL& entry);
  // Decoded pixels all of the list's pictures may hold together; each entry
  // gets an equal share.
  long long pixelShare() const;

  // A picture that is being replaced stays alive for two more frames: the
  // immediate-mode pass holds plain pointers to what it drew last.
  static void Retire(std::shared_ptr<platform::Texture> texture);
  // Lets go of the pictures retired two frames ago or earlier.
  static void ReleaseRetired();
};

}  // namespace ads
