#pragma once
// Stand-in pictures for the promotion display when its scene sets none: the
// placeholder shown while a promoted game's picture has not arrived, and the
// close button of the full-screen promotion.

#include <memory>

namespace platform {
class Texture;
}

namespace ads::promotion {

std::shared_ptr<platform::Texture> PlaceholderPicture();  // 120 x 120
std::shared_ptr<platform::Texture> CloseButtonPicture();  // 90 x 92

}  // namespace ads::promotion
