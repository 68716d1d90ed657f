#pragma once
// The promotion feed comes from the network and is treated as hostile: these
// are the checks its names, links and sizes pass before the game acts on them.

#include <cstddef>
#include <string>

namespace ads::promotion {

// Bounds of what the feed may make the game read, store and decode.
inline constexpr std::size_t kMaxResponseBytes = 512u * 1024u;
inline constexpr std::size_t kMaxPayloadBytes = 256u * 1024u;
inline constexpr int kMaxJsonDepth = 8;
inline constexpr int kMaxXmlDepth = 16;
inline constexpr std::size_t kMaxEntries = 64;
inline constexpr std::size_t kMaxPictureBytes = 4u << 20;
inline constexpr long kMaxPicturePixels = 2048L * 2048L;
// Decoded pixels all of a list's pictures hold together (32 MB of RGBA),
// shared equally by its entries: a list of many large pictures shows each
// smaller rather than taking gigabytes.
inline constexpr long long kMaxFeedPixels = 4096LL * 2048LL;
inline constexpr std::size_t kMaxFileNameLength = 96;

// A picture's local name: one plain file name (no folder separator, not "."
// or "..", no control character, at most kMaxFileNameLength bytes) ending in
// .png, .jpg or .jpeg. The extension keeps a download from replacing the
// list's cache or the preference database, which share the data folder.
bool IsSafePictureName(const std::string& filename, std::string* why = nullptr);

// An application package id as stores issue them: dot-separated segments of
// letters, digits and underscores, each starting with a letter.
bool IsPackageId(const std::string& package);

// Whether the picture address may be fetched (http or https only).
bool IsWebAddress(const std::string& url);

}  // namespace ads::promotion
