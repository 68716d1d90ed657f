/*
 * Turns a Replay into bytes and back. Encode writes the body, then puts a magic, version and
 * length before it and a CRC-32 after it; Decode checks those before it reads any field. Fields
 * carry no tags, so both sides must handle them in the same order and with the same widths. The
 * iterations are stored as differences from running state, which EncodeIterations and
 * DecodeIterations must update at the same points. Reader remembers its first failure, which lets
 * Decode read several fields and check once.
 */
#include "racing/replay/replay_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

namespace racing::replay {

namespace {

constexpr char kMagic[4] = {'R', 'D', 'L', 'R'};
// magic, version, body length; the CRC-32 follows the body.
constexpr std::size_t kPrefixBytes = 4 + 2 + 4;

// Iteration flags: what is the same as the iteration before, and what follows.
enum : std::uint8_t {
  kTimesFollow = 1,  // a byte of time kinds follows; else all three times are as before
  // The values 2 and 4 are unassigned, and DecodeIterations refuses a flags byte that has either
  // set.
  kGameFrame = 8,
  kSameKeys = 16,
  kHasDrive = 32,
  kHasActions = 64,
  // Set only on a pass with no drive samples and no actions; DecodeIterations refuses the
  // combination.
  kRepeat = 128,  // a count follows: that many more iterations just like this one
};

class Writer {
 public:
  std::vector<std::uint8_t> bytes;
  void U8(std::uint8_t v) { bytes.push_back(v); }
  // Lowest byte first whatever the machine's own order, so 1 in two bytes is 01 00. Bits above n
  // bytes are dropped.
  void Fixed(std::uint64_t v, int n) {
    for (int i = 0; i < n; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  // Seven bits a byte, lowest first, with the top bit saying that more follow. 300 becomes AC 02
  // in hex: its low seven bits are 2C, marked with 80, and 300 >> 7 is 2.
  void Varint(std::uint64_t v) {
    while (v >= 0x80) {
      bytes.push_back(static_cast<std::uint8_t>(v | 0x80));
      v >>= 7;
    }
    bytes.push_back(static_cast<std::uint8_t>(v));
  }
  void Signed(std::int64_t v) {
    // Folds the sign into the lowest bit so that small negative numbers stay short: 0, -1, 1, -2
    // become 0, 1, 2, 3. Unfolded, -1 would take ten bytes.
    Varint((static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63));
  }
  // The bits are stored, not a rounded value, so every double comes back exactly.
  void F64(double v) { Fixed(std::bit_cast<std::uint64_t>(v), 8); }
  void F32(float v) { Fixed(std::bit_cast<std::uint32_t>(v), 4); }
  void Str(const std::string& s) {
    Varint(s.size());
    bytes.insert(bytes.end(), s.begin(), s.end());
  }
};

// Reads what Writer wrote, within a borrowed range of bytes that must outlive it. After the first
// failure ok stays false and further reads give zero or an empty string, so a count has to be
// checked before it is used for a loop or an allocation.
class Reader {
 public:
  Reader(const std::uint8_t* p, std::size_t n) : p_(p), end_(p + n) {}
  bool ok() const { return ok_; }
  bool atEnd() const { return p_ == end_; }
  std::uint8_t U8() { return Need(1) ? *p_++ : 0; }
  std::uint64_t Fixed(int n) {
    if (!Need(static_cast<std::size_t>(n))) return 0;
    std::uint64_t v = 0;
    for (int i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(*p_++) << (8 * i);
    return v;
  }
  std::uint64_t Varint() {
    std::uint64_t v = 0;
    // Shifts 0 to 63 allow ten bytes, enough for 64 bits. If the tenth still says that more
    // follow, the read fails.
    for (int shift = 0; shift < 64; shift += 7) {
      const std::uint8_t b = U8();
      if (!ok_) return 0;
      v |= static_cast<std::uint64_t>(b & 0x7f) << shift;
      if (!(b & 0x80)) return v;
    }
    ok_ = false;
    return 0;
  }
  std::int64_t Signed() {
    const std::uint64_t u = Varint();
    // Undoes Writer's folding: 3 gives 1 ^ -1 = -2, and 2 gives 1 ^ 0 = 1.
    return static_cast<std::int64_t>(u >> 1) ^ -static_cast<std::int64_t>(u & 1);
  }
  double F64() { return std::bit_cast<double>(Fixed(8)); }
  float F32() { return std::bit_cast<float>(static_cast<std::uint32_t>(Fixed(4))); }
  std::string Str(std::size_t max = 256) {
    const std::uint64_t n = Varint();
    // The length comes from the file, so it is held against the caller's limit and the bytes left
    // before a string is made from it.
    if (n > max || !Need(n)) {
      ok_ = false;
      return {};
    }
    std::string s(reinterpret_cast<const char*>(p_), n);
    p_ += n;
    return s;
  }
  void Fail() { ok_ = false; }

 private:
  bool Need(std::uint64_t n) {
    // Compares n with the bytes left instead of moving the pointer by n, which could run past the
    // end or wrap for a huge length.
    if (!ok_ || static_cast<std::uint64_t>(end_ - p_) < n) ok_ = false;
    return ok_;
  }
  const std::uint8_t* p_;
  const std::uint8_t* end_;
  bool ok_ = true;
};

// How a pass's times are written, two bits each in the kinds byte (frame,
// loop, scaled). A window's times are whole nanoseconds of the steady clock,
// made seconds by the engine (ns x 1e-9) or by the loop (ns / 1e9): those
// are written as the change in nanoseconds from the pass before.
enum TimeKind : std::uint8_t { kAsBefore = 0, kNanosTimes = 1, kNanosOver = 2, kRaw = 3 };
// The scaled time's kinds.
enum ScaledKind : std::uint8_t {
  kScaledAsBefore = 0,
  kScaledWhole = 1,
  kScaledZero = 2,
  kScaledRaw = 3
};
constexpr double kMaxFrame = 1.0 / 3.0;  // the engine's longest frame

// The time kind that gives v back exactly, with its nanoseconds.
TimeKind KindOf(double v, std::int64_t* nanos) {
  // Written as a negated range so that NaN also ends up as raw. Below a million seconds the
  // nanoseconds stay within 1e15, which a double holds exactly and ReadTime accepts.
  if (!(v >= 0 && v < 1e6)) return kRaw;
  const auto n = static_cast<std::int64_t>(std::llround(v * 1e9));
  *nanos = n;
  if (static_cast<double>(n) * 1e-9 == v) return kNanosTimes;
  if (static_cast<double>(n) / 1e9 == v) return kNanosOver;
  return kRaw;
}

// The frame time after the engine's limit: 0.5 s becomes a third of a second. The encoder compares
// with this and the decoder recomputes it, so a change here alters what stored files decode to.
float Whole(double frameSeconds) {
  return static_cast<float>(std::clamp(frameSeconds, 0.0, kMaxFrame));
}

// The state the times are written against.
struct TimeState {
  std::int64_t frameNanos = 0, elapsedNanos = 0;
};

void WriteTime(Writer& w, TimeKind kind, double v, std::int64_t nanos, std::int64_t* last) {
  if (kind == kRaw) w.F64(v);
  if (kind == kNanosTimes || kind == kNanosOver) {
    // For example, 16666667 ns and then 16700000 ns store a step of 33333, three bytes instead of
    // eight.
    w.Signed(nanos - *last);
    *last = nanos;
  }
}

bool ReadTime(Reader& r, int kind, double* v, std::int64_t* last) {
  if (kind == kRaw) *v = r.F64();
  if (kind == kNanosTimes || kind == kNanosOver) {
    const std::int64_t n = *last + r.Signed();
    // A damaged step could lead anywhere, so the sum must stay from 0 to 1e15, the range KindOf
    // can produce.
    if (n < 0 || n > 1'000'000'000'000'000) return false;
    *last = n;
    *v = kind == kNanosTimes ? static_cast<double>(n) * 1e-9 : static_cast<double>(n) / 1e9;
  }
  return r.ok();
}

bool HasName(ActionKind k) {
  return k == ActionKind::Press || k == ActionKind::Release || k == ActionKind::Click ||
         k == ActionKind::DeviceMessage;
}

// Whether `it` is just the iteration before it again, with nothing of its own.
bool Repeats(const Iteration& it, const Iteration& prev) {
  return it.drive.empty() && it.actions.empty() && it.frameSeconds == prev.frameSeconds &&
         it.elapsedSeconds == prev.elapsedSeconds && it.scaledSeconds == prev.scaledSeconds &&
         it.gameFrame == prev.gameFrame && it.keys == prev.keys;
}

void EncodeIterations(const std::vector<Iteration>& list, Writer& w) {
  // The first pass is compared with a default Iteration, and the decoder starts from the same one.
  // A changed default there changes what old files mean.
  Iteration prev;
  DriveSample lastDrive;
  std::vector<std::string> names;
  TimeState times;
  w.Varint(list.size());
  for (std::size_t i = 0; i < list.size();) {
    const Iteration& it = list[i];
    std::uint8_t flags = 0;
    // The scaled time is compared by its bits, so that 0 and -0 count as different and each comes
    // back as it was.
    const bool sameTimes = it.frameSeconds == prev.frameSeconds &&
                           it.elapsedSeconds == prev.elapsedSeconds &&
                           std::bit_cast<std::uint32_t>(it.scaledSeconds) ==
                               std::bit_cast<std::uint32_t>(prev.scaledSeconds);
    if (!sameTimes) flags |= kTimesFollow;
    if (it.gameFrame) flags |= kGameFrame;
    if (it.keys == prev.keys) flags |= kSameKeys;
    if (!it.drive.empty()) flags |= kHasDrive;
    if (!it.actions.empty()) flags |= kHasActions;
    // Counts the passes after this one that equal it. With three of them, more is 3, a single
    // record stands for four passes, and i moves on by 4.
    std::size_t more = 0;
    if (it.drive.empty() && it.actions.empty())
      while (i + 1 + more < list.size() && Repeats(list[i + 1 + more], it)) ++more;
    if (more) flags |= kRepeat;
    w.U8(flags);
    if (more) w.Varint(more);
    if (!sameTimes) {
      std::int64_t frameNanos = 0, elapsedNanos = 0;
      const TimeKind frame =
          it.frameSeconds == prev.frameSeconds ? kAsBefore : KindOf(it.frameSeconds, &frameNanos);
      // Measured against this pass's frame time and not the last pass's elapsed time, so here
      // kAsBefore means equal to the frame time.
      const TimeKind elapsed = it.elapsedSeconds == it.frameSeconds
                                   ? kAsBefore
                                   : KindOf(it.elapsedSeconds, &elapsedNanos);
      const auto scaledBits = std::bit_cast<std::uint32_t>(it.scaledSeconds);
      // The cheapest form that fits is taken. kScaledWhole stores nothing, because the decoder
      // works it out from the frame time it has just read; that time must therefore be exact and
      // come first.
      const ScaledKind scaled =
          scaledBits == std::bit_cast<std::uint32_t>(prev.scaledSeconds)       ? kScaledAsBefore
          : scaledBits == std::bit_cast<std::uint32_t>(Whole(it.frameSeconds)) ? kScaledWhole
          : scaledBits == 0                                                    ? kScaledZero
                                                                               : kScaledRaw;
      // Two bits each for frame, elapsed and scaled, from the lowest up: kinds 1, 0 and 1 give 1 +
      // 0 + 16 = 17. The top two bits stay zero, which the decoder checks.
      w.U8(static_cast<std::uint8_t>(frame | elapsed << 2 | scaled << 4));
      WriteTime(w, frame, it.frameSeconds, frameNanos, &times.frameNanos);
      WriteTime(w, elapsed, it.elapsedSeconds, elapsedNanos, &times.elapsedNanos);
      if (scaled == kScaledRaw) w.F32(it.scaledSeconds);
    }
    if (!(flags & kSameKeys)) w.U8(it.keys);
    if (flags & kHasDrive) {
      w.Varint(it.drive.size());
      for (const DriveSample& d : it.drive) {
        // One bit for each channel that changed since the sample before, which may belong to an
        // earlier pass. A change in the last channel alone gives mask 8 and one float: 5 bytes
        // instead of 16 for all four.
        std::uint8_t mask = 0;
        for (int c = 0; c < kDriveChannels; ++c)
          if (std::bit_cast<std::uint32_t>(d.values[c]) !=
              std::bit_cast<std::uint32_t>(lastDrive.values[c]))
            mask |= static_cast<std::uint8_t>(1 << c);
        w.U8(mask);
        for (int c = 0; c < kDriveChannels; ++c)
          if (mask & (1 << c)) w.F32(d.values[c]);
        lastDrive = d;
      }
    }
    if (flags & kHasActions) {
      w.Varint(it.actions.size());
      for (const Action& a : it.actions) {
        // The phase takes the low two bits and the kind sits above them: a Click at FrameBegin is
        // 1 + (2 << 2) = 9.
        w.U8(static_cast<std::uint8_t>(static_cast<int>(a.phase) | static_cast<int>(a.kind) << 2));
        if (!HasName(a.kind)) continue;
        // Names are stored once and then by index. An index equal to the number of names so far
        // announces a new one, whose text follows; the decoder builds the same list in the same
        // order.
        std::size_t index = 0;
        while (index < names.size() && names[index] != a.name) ++index;
        w.Varint(index);
        if (index == names.size()) {
          names.push_back(a.name);
          w.Str(a.name);
        }
      }
    }
    prev = it;
    i += 1 + more;
  }
}

bool DecodeIterations(Reader& r, std::vector<Iteration>& out) {
  const std::uint64_t count = r.Varint();
  // Checked before the reserve, so a damaged count cannot ask for a huge block of memory.
  if (!r.ok() || count > kMaxIterations) return false;
  out.clear();
  out.reserve(static_cast<std::size_t>(count));
  Iteration prev;
  DriveSample lastDrive;
  std::vector<std::string> names;
  TimeState times;
  while (out.size() < count) {
    const std::uint8_t flags = r.U8();
    const std::uint64_t more = (flags & kRepeat) ? r.Varint() : 0;
    // The loop condition keeps out.size() below count, so the subtraction cannot wrap. With 5
    // passes announced and 2 read, at most 2 repeats may follow this one.
    if (!r.ok() || more > count - out.size() - 1) return false;
    Iteration it;
    if (flags & (2 | 4)) return false;  // bits no writer sets
    it.frameSeconds = prev.frameSeconds;
    it.elapsedSeconds = prev.elapsedSeconds;
    it.scaledSeconds = prev.scaledSeconds;
    if (flags & kTimesFollow) {
      const std::uint8_t kinds = r.U8();
      if (kinds >> 6) return false;
      if (!ReadTime(r, kinds & 3, &it.frameSeconds, &times.frameNanos)) return false;
      const int elapsed = (kinds >> 2) & 3;
      // Stands unless the kind says otherwise, the counterpart of the encoder's comparison with
      // the frame time.
      it.elapsedSeconds = it.frameSeconds;
      if (elapsed != kAsBefore && !ReadTime(r, elapsed, &it.elapsedSeconds, &times.elapsedNanos))
        return false;
      switch ((kinds >> 4) & 3) {
        case kScaledWhole:
          it.scaledSeconds = Whole(it.frameSeconds);
          break;
        case kScaledZero:
          it.scaledSeconds = 0;
          break;
        case kScaledRaw:
          it.scaledSeconds = r.F32();
          break;
        default:
          break;
      }
    }
    it.gameFrame = (flags & kGameFrame) != 0;
    it.keys = (flags & kSameKeys) ? prev.keys : r.U8();
    if (flags & kHasDrive) {
      const std::uint64_t n = r.Varint();
      if (!r.ok() || n > 64) return false;
      for (std::uint64_t k = 0; k < n; ++k) {
        const std::uint8_t mask = r.U8();
        // A bit beyond the four channels would mean values this reader cannot place.
        if (mask >> kDriveChannels) return false;
        for (int c = 0; c < kDriveChannels; ++c)
          if (mask & (1 << c)) lastDrive.values[c] = r.F32();
        it.drive.push_back(lastDrive);
      }
    }
    if (flags & kHasActions) {
      const std::uint64_t n = r.Varint();
      if (!r.ok() || n > 64) return false;
      for (std::uint64_t k = 0; k < n; ++k) {
        const std::uint8_t b = r.U8();
        Action a;
        // Checked before the cast, so kind is always one of the named values. The phase needs no
        // check, as all four values of its two bits are named.
        if ((b >> 2) > static_cast<int>(ActionKind::DeviceMessage)) return false;
        a.phase = static_cast<Phase>(b & 3);
        a.kind = static_cast<ActionKind>(b >> 2);
        if (HasName(a.kind)) {
          const std::uint64_t index = r.Varint();
          // An index equal to the size is allowed, as it introduces a new name; one beyond it
          // would leave a gap.
          if (!r.ok() || index > names.size() || names.size() > 4096) return false;
          if (index == names.size()) names.push_back(r.Str(64 * 1024));
          a.name = names[static_cast<std::size_t>(index)];
        }
        it.actions.push_back(std::move(a));
      }
    }
    // Ends the pass with one check for all the reads above, before it is stored and copied for its
    // repeats.
    if (!r.ok() || ((flags & kRepeat) && (flags & (kHasDrive | kHasActions)))) return false;
    out.push_back(it);
    for (std::uint64_t k = 0; k < more; ++k) out.push_back(it);
    prev = it;
  }
  return r.ok();
}

}  // namespace

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
  // Built on the first call and kept. Each entry is the effect of one byte on the checksum, worked
  // out bit by bit, so the loop below needs one look-up for each byte.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  // Starts with all bits set and flips them all at the end. Empty input skips the loop and gives
  // 0.
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::vector<std::uint8_t> Encode(const Replay& replay) {
  // Built apart from the final bytes because its length has to be written ahead of it.
  Writer body;
  body.Str(replay.variant);
  body.Fixed(replay.seed, 8);
  body.Signed(replay.setup.map);
  body.Str(replay.setup.mode);
  body.Signed(replay.setup.vehicle);
  body.Varint(replay.setup.levels.size());
  for (int level : replay.setup.levels) body.Signed(level);
  body.Signed(replay.setup.flags);
  body.F64(replay.clock.time);
  body.F64(replay.clock.unscaledTime);
  body.F64(replay.clock.realtime);
  body.F64(replay.clock.fixedAccumulator);
  body.F32(replay.clock.timeScale);
  body.Signed(replay.clock.frame);
  body.F64(replay.clock.services);
  body.Signed(replay.recordedAt);
  body.Str(replay.challenge);
  body.Str(replay.services);
  body.F64(replay.score);
  body.F64(replay.distance);
  EncodeIterations(replay.iterations, body);
  body.Varint(replay.ghost.size());
  for (const GhostSample& g : replay.ghost) {
    body.F32(g.time);
    for (float v : g.position) body.F32(v);
    for (float v : g.rotation) body.F32(v);
  }

  Writer w;
  w.bytes.assign(kMagic, kMagic + 4);
  // The replay's own version is written, and Decode accepts kFormatVersion alone, so a replay with
  // another value here cannot be read back.
  w.Fixed(replay.version, 2);
  w.Fixed(body.bytes.size(), 4);
  w.bytes.insert(w.bytes.end(), body.bytes.begin(), body.bytes.end());
  // The sum is taken before its own four bytes are added, and covers the magic, version and length
  // as well as the body.
  w.Fixed(Crc32(w.bytes.data(), w.bytes.size()), 4);
  return w.bytes;
}

bool Decode(const std::vector<std::uint8_t>& bytes, Replay* out, std::string* error) {
  const auto fail = [error](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  // Comes before the length check, so that a short file of another kind is called foreign and not
  // cut short.
  if (bytes.size() < 4 || std::memcmp(bytes.data(), kMagic, 4) != 0)
    return fail("not a replay file");
  if (bytes.size() < kPrefixBytes) return fail("the replay file is cut short");
  Reader prefix(bytes.data() + 4, kPrefixBytes - 4);
  const auto version = static_cast<std::uint16_t>(prefix.Fixed(2));
  const std::uint64_t length = prefix.Fixed(4);
  // Tested before the length and checksum, since another version may lay out the rest differently
  // and the player should hear the real reason.
  if (version != kFormatVersion)
    return fail("the replay is of format version " + std::to_string(version) +
                "; this game plays version " + std::to_string(kFormatVersion));
  // The size must match exactly: a body of 100 bytes needs 10 + 100 + 4 = 114. The sum is made in
  // 64 bits, so the largest stored length cannot wrap it.
  if (bytes.size() < kPrefixBytes + length + 4) return fail("the replay file is cut short");
  if (bytes.size() > kPrefixBytes + length + 4) return fail("the replay file is damaged");
  const std::size_t crcAt = kPrefixBytes + static_cast<std::size_t>(length);
  Reader crcReader(bytes.data() + crcAt, 4);
  if (Crc32(bytes.data(), crcAt) != static_cast<std::uint32_t>(crcReader.Fixed(4)))
    return fail("the replay file is damaged (its checksum does not match)");

  Reader r(bytes.data() + kPrefixBytes, static_cast<std::size_t>(length));
  // Filled on the side and moved to the caller at the very end, so a failed Decode leaves *out as
  // it was.
  Replay rp;
  rp.version = version;
  rp.variant = r.Str(32);
  rp.seed = r.Fixed(8);
  rp.setup.map = static_cast<int>(r.Signed());
  rp.setup.mode = r.Str(32);
  rp.setup.vehicle = static_cast<int>(r.Signed());
  const std::uint64_t levels = r.Varint();
  // Too many levels counts as a failed read. The loop below then does not start, and the check
  // before the iterations reports it.
  if (levels > 64) r.Fail();
  for (std::uint64_t i = 0; r.ok() && i < levels; ++i)
    rp.setup.levels.push_back(static_cast<int>(r.Signed()));
  rp.setup.flags = static_cast<int>(r.Signed());
  rp.clock.time = r.F64();
  rp.clock.unscaledTime = r.F64();
  rp.clock.realtime = r.F64();
  rp.clock.fixedAccumulator = r.F64();
  rp.clock.timeScale = r.F32();
  rp.clock.frame = r.Signed();
  rp.clock.services = r.F64();
  rp.recordedAt = r.Signed();
  rp.challenge = r.Str(64);
  rp.services = r.Str(16);
  rp.score = r.F64();
  rp.distance = r.F64();
  if (!r.ok() || !DecodeIterations(r, rp.iterations)) return fail("the replay file is damaged");
  const std::uint64_t samples = r.Varint();
  if (!r.ok() || samples > kMaxIterations) return fail("the replay file is damaged");
  // Stops at the first failed read, so a count larger than the data adds at most one sample before
  // the end is noticed.
  for (std::uint64_t i = 0; i < samples && r.ok(); ++i) {
    GhostSample g;
    g.time = r.F32();
    for (float& v : g.position) v = r.F32();
    for (float& v : g.rotation) v = r.F32();
    rp.ghost.push_back(g);
  }
  // Bytes left over mean that the fields did not line up with what was written, even if each read
  // succeeded.
  if (!r.ok() || !r.atEnd()) return fail("the replay file is damaged");
  if (out) *out = std::move(rp);
  return true;
}

}  // namespace racing::replay
