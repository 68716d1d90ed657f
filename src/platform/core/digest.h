#pragma once
// A 64-bit FNV-1a digest, to tell whether data built twice came out the same.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

inline constexpr std::uint64_t kDigestStart = 14695981039346656037ull;

inline void DigestBytes(std::uint64_t& h, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
  h = (h ^ size) * 1099511628211ull;
}

template <class T>
void DigestItems(std::uint64_t& h, const std::vector<T>& items) {
  DigestBytes(h, items.data(), items.size() * sizeof(T));
}

}  // namespace platform
