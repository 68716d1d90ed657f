#pragma once
// One promoted game of the cross-promotion list.

#include <memory>
#include <string>

namespace platform {
class Texture;
}

namespace ads {

struct GameWL {
  int adtype = 0;        // 0: a button in the row; 1: a full-screen promotion
  std::string name;      // logged only
  std::string package;   // a web address when it starts with "http", else a package id
  std::string img;       // address of the picture
  std::string filename;  // local picture file, a plain name in the data folder
  bool bMenuShow = true;
  bool bStoreShow = false;
  bool bPlayShow = true;
  bool bExitShow = false;
  int showinterval = 180;                      // seconds of game time between full-screen showings
  int showcount = 2;                           // full-screen showings per run at most
  int hasShowCount = 0;                        // in memory only: a fresh entry starts again at 0
  std::shared_ptr<platform::Texture> texture;  // null until loaded
  // The picture's own size, as its file has it: the layout is in these
  // pixels. The texture may hold fewer (never more) when it is drawn smaller
  // or the feed's pixel budget is shared by many entries.
  int pictureWidth = 0;
  int pictureHeight = 0;
};

}  // namespace ads
