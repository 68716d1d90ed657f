#include "ads/game_wl_manager.h"

#include <algorithm>
#include <memory>

#include "ads/ads_wl.h"
#include "ads/promotion_safety.h"
#include "ads/rk_ads.h"
#include "app/file_manager.h"
#include "platform/app/application.h"
#include "platform/image/image_decode.h"
#include "platform/log/log.h"
#include "platform/render/texture.h"
#include "platform/time/time.h"
#include "platform/work/worker.h"

namespace ads {

void GameWLManager::addGameWL(GameWL gamewl) {
  // The new entry goes to the end, even when it replaces an earlier one. It was taken by value, so
  // passing an element of this list survives the erase.
  std::erase_if(gameWLS, [&](const GameWL& g) { return g.package == gamewl.package; });
  gameWLS.push_back(std::move(gamewl));
}

namespace {

// The picture's size times the scale, truncated like the service's layouts
// expect but never to nothing, and shrunk to fit a screen of sw x sh.
platform::Vec2 Drawn(int pictureWidth, int pictureHeight, float scale, int sw, int sh) {
  float w = std::max(1.0f, static_cast<float>(static_cast<int>(pictureWidth * scale)));
  float h = std::max(1.0f, static_cast<float>(static_cast<int>(pictureHeight * scale)));
  if (sw > 0 && sh > 0 && (w > sw || h > sh)) {
    const float fit = std::min(sw / w, sh / h);
    w = std::max(1.0f, static_cast<float>(static_cast<int>(w * fit)));
    h = std::max(1.0f, static_cast<float>(static_cast<int>(h * fit)));
  }
  return {w, h};
}

}  // namespace

platform::Vec2 GameWLManager::DrawnSize(int pictureWidth, int pictureHeight) {
  return Drawn(pictureWidth, pictureHeight, RkAds::xScale, platform::Application::screenWidth(),
               platform::Application::screenHeight());
}

platform::Vec2 GameWLManager::DrawnSize(const GameWL& g) {
  if (g.pictureWidth > 0 && g.pictureHeight > 0) return DrawnSize(g.pictureWidth, g.pictureHeight);
  if (g.texture) return DrawnSize(g.texture->width(), g.texture->height());
  return {1, 1};
}

namespace {
std::vector<std::pair<std::int64_t, std::shared_ptr<platform::Texture>>> gRetired;
}  // namespace

void GameWLManager::Retire(std::shared_ptr<platform::Texture> texture) {
  if (texture) gRetired.emplace_back(platform::Time::frameCount(), std::move(texture));
}

void GameWLManager::ReleaseRetired() {
  const std::int64_t now = platform::Time::frameCount();
  std::erase_if(gRetired, [now](const auto& r) { return r.first + 2 <= now; });
}

long long GameWLManager::pixelShare() const {
  return promotion::kMaxFeedPixels / std::max<long long>(1, static_cast<long long>(gameWLS.size()));
}

namespace {

// What the worker makes of one entry's file.
struct PictureJob {
  std::string path;
  std::string package, filename, name;
  // The screen and the share when it was asked for.
  float scale = 1;
  int screenWidth = 0, screenHeight = 0;
  long long share = 0;
  platform::DecodedImage image;
  int pictureWidth = 0, pictureHeight = 0;
  std::string error;
};

// On the worker: read, decode, shrink to the drawn size and the share.
void MakePicture(PictureJob& job) {
  std::vector<std::uint8_t> bytes;
  if (!app::FileManager::ReadWhole(job.path, promotion::kMaxPictureBytes, &bytes, &job.error))
    return;
  platform::DecodedImage full;
  if (!platform::DecodeImage(bytes, promotion::kMaxPicturePixels, &full, &job.error)) return;
  bytes = {};
  job.pictureWidth = full.width;
  job.pictureHeight = full.height;
  // Never above the picture's own size or the size it is drawn at.
  const platform::Vec2 drawn =
      Drawn(full.width, full.height, job.scale, job.screenWidth, job.screenHeight);
  const platform::ImageSize size = platform::FitInside(full.width, full.height, drawn.x, drawn.y,
                                                       static_cast<double>(job.share));
  job.image = platform::ShrinkImage(std::move(full), size.width, size.height);
}

// Back on the main thread: the entry takes its texture, if the list still has
// it and the share has not shrunk since (a longer list came meanwhile).
void TakePicture(PictureJob& job) {
  const AdsWL::WorkScope work;
  GameWLManager& list = AdsWL::gameWLManager;
  auto it = std::find_if(list.gameWLS.begin(), list.gameWLS.end(), [&](const GameWL& g) {
    return g.package == job.package && g.filename == job.filename;
  });
  if (!job.error.empty()) {
    platform::LogInfo("Promotion picture of " + job.name + ": " + job.error);
    return;
  }
  if (it == list.gameWLS.end()) return;  // the list changed: its own loads follow
  const long long pixels = static_cast<long long>(job.image.width) * job.image.height;
  if (pixels > list.pixelShare()) {
    list.loadPicture(job.package, job.filename);
    return;
  }
  GameWLManager::ReleaseRetired();
  GameWLManager::Retire(std::move(it->texture));
  it->pictureWidth = job.pictureWidth;
  it->pictureHeight = job.pictureHeight;
  it->texture = std::make_shared<platform::Texture>(job.image.width, job.image.height,
                                                    std::move(job.image.rgba));
  platform::LogInfo("gameWl.texture" + std::to_string(job.pictureWidth) + ", " +
                    std::to_string(job.pictureHeight) + " held at " +
                    std::to_string(it->texture->width()) + "x" +
                    std::to_string(it->texture->height()));
}

}  // namespace

void GameWLManager::loadPicture(const std::string& package, const std::string& filename) {
  const AdsWL::WorkScope work;
  const auto it = std::find_if(gameWLS.begin(), gameWLS.end(), [&](const GameWL& g) {
    return g.package == package && g.filename == filename;
  });
  if (it == gameWLS.end()) return;
  std::string why;
  if (!promotion::IsSafePictureName(filename, &why)) {
    platform::LogInfo("Promotion picture of " + it->name + ": picture name \"" + filename +
                      "\" refused: " + why);
    return;
  }
  auto job = std::make_shared<PictureJob>();
  job->path = app::FileManager().PathForFile(filename);
  job->package = package;
  job->filename = filename;
  job->name = it->name;
  job->scale = RkAds::xScale;
  job->screenWidth = platform::Application::screenWidth();
  job->screenHeight = platform::Application::screenHeight();
  job->share = pixelShare();
  platform::Worker::Run([job] { MakePicture(*job); }, [job] { TakePicture(*job); });
}

void GameWLManager::loadTextures() {
  for (const GameWL& g : gameWLS) loadPicture(g.package, g.filename);
}

}  // namespace ads
