// A seeded mutation loop for the fuzz targets where clang's libFuzzer is not
// there: the seeds of the corpus folders given, mutated (bit flips, byte
// changes, insertions, deletions, copies, splices of two seeds), fed to the
// target for a fixed time or number of inputs. A run repeats for its seed.
//
//   fuzz_x [-seconds=S] [-runs=N] [-seed=K] [-max_len=L] CORPUS_DIR...
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = std::vector<std::uint8_t>;

void Mutate(Bytes& b, const std::vector<Bytes>& seeds, std::mt19937_64& rng, std::size_t maxLen) {
  const int steps = 1 + static_cast<int>(rng() % 4);
  for (int s = 0; s < steps; ++s) {
    const auto pos = [&] { return b.empty() ? 0 : rng() % b.size(); };
    switch (rng() % 7) {
      case 0:
        if (!b.empty()) b[pos()] ^= static_cast<std::uint8_t>(1u << (rng() % 8));
        break;
      case 1:
        if (!b.empty()) b[pos()] = static_cast<std::uint8_t>(rng());
        break;
      case 2: {
        // Interesting bytes: NUL, separators, signs, digits, letters of nan/inf.
        static const char interesting[] = {0,   ' ', '\n', '-', '+', '.',    'e',    'x',
                                           'n', 'i', '0',  '9', '#', '\xff', '\x80', '\x7f'};
        b.insert(b.begin() + static_cast<long>(b.empty() ? 0 : rng() % (b.size() + 1)),
                 static_cast<std::uint8_t>(interesting[rng() % sizeof interesting]));
        break;
      }
      case 3:
        if (!b.empty()) {
          const std::size_t at = pos();
          const std::size_t n = std::min<std::size_t>(1 + rng() % 8, b.size() - at);
          b.erase(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + n));
        }
        break;
      case 4:
        if (!b.empty()) {  // copy a stretch of itself elsewhere
          const std::size_t from = pos();
          const std::size_t n = std::min<std::size_t>(1 + rng() % 16, b.size() - from);
          Bytes chunk(b.begin() + static_cast<long>(from), b.begin() + static_cast<long>(from + n));
          b.insert(b.begin() + static_cast<long>(rng() % (b.size() + 1)), chunk.begin(),
                   chunk.end());
        }
        break;
      case 5:
        if (!seeds.empty()) {  // splice: the head of this one, the tail of a seed
          const Bytes& other = seeds[rng() % seeds.size()];
          if (!other.empty()) {
            b.resize(b.empty() ? 0 : rng() % (b.size() + 1));
            const std::size_t from = rng() % other.size();
            b.insert(b.end(), other.begin() + static_cast<long>(from), other.end());
          }
        }
        break;
      case 6:
        b.push_back(static_cast<std::uint8_t>(rng()));
        break;
    }
  }
  if (b.size() > maxLen) b.resize(maxLen);
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 3;
  long runs = -1;
  std::uint64_t seed = 1;
  std::size_t maxLen = 4096;
  std::vector<Bytes> seeds;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.rfind("-seconds=", 0) == 0) {
      seconds = std::atof(a.c_str() + 9);
    } else if (a.rfind("-runs=", 0) == 0) {
      runs = std::atol(a.c_str() + 6);
    } else if (a.rfind("-seed=", 0) == 0) {
      seed = std::strtoull(a.c_str() + 6, nullptr, 10);
    } else if (a.rfind("-max_len=", 0) == 0) {
      maxLen = std::strtoull(a.c_str() + 9, nullptr, 10);
    } else if (std::filesystem::is_directory(a)) {
      for (const auto& e : std::filesystem::directory_iterator(a)) {
        std::ifstream in(e.path(), std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      }
    } else {
      std::fprintf(stderr, "unknown argument %s\n", a.c_str());
      return 2;
    }
  }
  // The target's own output goes nowhere; ours to the real standard error.
  std::FILE* report = fdopen(::dup(2), "w");
  const int null = ::open("/dev/null", O_WRONLY);
  ::dup2(null, 1);
  ::dup2(null, 2);

  std::mt19937_64 rng(seed);
  if (seeds.empty()) seeds.emplace_back();
  long done = 0;
  for (const Bytes& s : seeds) {  // every seed as it is, first
    LLVMFuzzerTestOneInput(s.data(), s.size());
    ++done;
  }
  const auto start = std::chrono::steady_clock::now();
  Bytes input;
  while (runs < 0
             ? std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() <
                   seconds
             : done < runs) {
    for (int batch = 0; batch < 64; ++batch) {
      if (rng() % 4 == 0 || input.empty()) input = seeds[rng() % seeds.size()];
      Mutate(input, seeds, rng, maxLen);
      LLVMFuzzerTestOneInput(input.data(), input.size());
      ++done;
    }
  }
  std::fprintf(report, "Done %ld inputs in %.1f s (seeded mutation loop, seed %llu)\n", done,
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
               static_cast<unsigned long long>(seed));
  return 0;
}
