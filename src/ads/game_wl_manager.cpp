/*
 * Keeps the promotion list free of repeated packages and gives its entries their pictures. Each
 * picture passes a name check, a file size check and a pixel limit before it is scaled for the
 * display, and a failure at one entry is logged without stopping the others.
 */
#include "ads/game_wl_manager.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "ads/promotion_safety.h"
#include "ads/rk_ads.h"
#include "app/file_manager.h"
#include "platform/log/log.h"
#include "platform/render/texture.h"

namespace ads {

void GameWLManager::addGameWL(GameWL gamewl) {
  // The new entry goes to the end, even when it replaces an earlier one. It was taken by value, so
  // passing an element of this list survives the erase.
  std::erase_if(gameWLS, [&](const GameWL& g) { return g.package == gamewl.package; });
  gameWLS.push_back(std::move(gamewl));
}

namespace {

// The picture of one entry, scaled; null with the reason in *error.
std::shared_ptr<platform::Texture> LoadPicture(const GameWL& g, std::string* error) {
  std::string why;
  if (!promotion::IsSafePictureName(g.filename, &why)) {
    *error = "picture name \"" + g.filename + "\" refused: " + why;
    return nullptr;
  }
  app::FileManager files;
  const std::string path = files.PathForFile(g.filename);
  std::error_code ec;
  // The size is read first so that an oversized file is never loaded into memory.
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    *error = "cannot open " + path;
    return nullptr;
  }
  if (size > promotion::kMaxPictureBytes) {
    *error = path + " is over the picture size limit";
    return nullptr;
  }
  try {
    const std::vector<std::uint8_t> bytes = files.ReadFile(path);
    auto decoded = platform::Texture::FromImageBytes(bytes, error, promotion::kMaxPicturePixels);
    if (!decoded) return nullptr;
    // Truncated like the service's layouts expect, but never to nothing.
    const int w = std::max(1, static_cast<int>(decoded->width() * RkAds::xScale));
    // A height of 3 at a scale of 0.25 truncates to 0 and is raised to 1.
    const int h = std::max(1, static_cast<int>(decoded->height() * RkAds::yScale));
    return decoded->ResizedBilinear(w, h);
  } catch (const std::exception& e) {
    *error = e.what();
    return nullptr;
  }
}

}  // namespace

void GameWLManager::loadTextures() {
  for (GameWL& g : gameWLS) {
    std::string error;
    // A failed load also clears a picture the entry had before.
    g.texture = LoadPicture(g, &error);
    if (g.texture)
      platform::LogInfo("gameWl.texture" + std::to_string(g.texture->width()) + ", " +
                        std::to_string(g.texture->height()));
    else
      platform::LogInfo("Promotion picture of " + g.name + ": " + error);
  }
}

}  // namespace ads
