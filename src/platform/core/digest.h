#pragma once
// A 64-bit FNV-style digest, to tell whether data built twice came out the
// same (not a defence against anyone).

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace platform {

inline constexpr std::uint64_t kDigestStart = 14695981039346656037ull;

// Eight bytes a step: a race's road is megabytes, digested on its first frame.
inline void DigestBytes(std::uint64_t& h, const void* data, std::size_t size) {
  constexpr std::uint64_t kPrime = 1099511628211ull;
  const auto* bytes = static_cast<const unsigned char*>(data);
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes + i, 8);
    h = (h ^ word) * kPrime;
  }
  for (; i < size; ++i) h = (h ^ bytes[i]) * kPrime;
  h = (h ^ size) * kPrime;
}

template <class T>
void DigestItems(std::uint64_t& h, const std::vector<T>& items) {
  DigestBytes(h, items.data(), items.size() * sizeof(T));
}

}  // namespace platform
