#include "content/bike/sounds/ui_sounds.h"

#include <cmath>

#include "content/bike/sounds/dsp.h"

namespace content::bike_sounds {

PcmClip ButtonClick() {
  const Synth synth(kRate);
  Buffer click = FromPcm(synth.Click());
  // A soft low body under the kit's click keeps it from sounding thin.
  for (std::size_t i = 0; i < click.size(); ++i) {
    const float t = float(i) / kRate;
    click[i] += 0.25f * static_cast<float>(std::sin(kTwoPi * 620 * t)) * std::exp(-t * 90);
  }
  Normalise(click, 0.6f);
  return ToPcm(click);
}

PcmClip ClockTickingLoop() {
  const Synth synth(kRate);
  const Buffer tick = FromPcm(synth.Tick());
  // The tock is the tick played slower: lower and a little longer.
  Buffer tock(static_cast<std::size_t>(tick.size() * 1.4));
  for (std::size_t i = 0; i < tock.size(); ++i) {
    const double at = i / 1.4;
    const std::size_t j = static_cast<std::size_t>(at);
    const float f = static_cast<float>(at - j);
    tock[i] = j + 1 < tick.size() ? tick[j] * (1 - f) + tick[j + 1] * f : 0.0f;
  }
  Buffer out(static_cast<std::size_t>(kRate), 0.0f);
  AddAt(out, tick, 0);
  AddAt(out, tock, kRate / 2, 0.8f);
  Normalise(out, 0.5f);
  return ToPcm(out);
}

namespace {

// A bell-like tone: the note and a quieter octave, a quick attack and a decay.
Buffer Tone(double hz, double seconds, double decay) {
  Buffer out(static_cast<std::size_t>(Samples(seconds)), 0.0f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kRate;
    const double env = std::min(1.0, t / 0.004) * std::exp(-t * decay);
    out[i] =
        static_cast<float>(env * (std::sin(kTwoPi * hz * t) + 0.3 * std::sin(kTwoPi * 2 * hz * t)));
  }
  Fade(out, 0, Samples(0.01));
  return out;
}

}  // namespace

PcmClip CountdownBeep() {
  Buffer beep = Tone(880, 0.16, 18);
  Normalise(beep, 0.6f);
  return ToPcm(beep);
}

PcmClip CountdownGo() {
  Buffer go = Tone(1320, 0.5, 6);
  AddAt(go, Tone(1760, 0.45, 7), 0, 0.5f);
  Normalise(go, 0.65f);
  return ToPcm(go);
}

PcmClip ResultsJingle() {
  // C, E, G, then a held C an octave up over a G, an eighth of a second apart.
  Buffer out(static_cast<std::size_t>(Samples(1.5)), 0.0f);
  const double notes[] = {523.25, 659.25, 783.99};
  for (int i = 0; i < 3; ++i) AddAt(out, Tone(notes[i], 0.4, 9), Samples(0.13 * i));
  AddAt(out, Tone(1046.5, 1.1, 3.5), Samples(0.39));
  AddAt(out, Tone(783.99, 1.1, 3.5), Samples(0.39), 0.6f);
  Normalise(out, 0.6f);
  return ToPcm(out);
}

namespace {

// --- Menu music -------------------------------------------------------------
// 112 beats a minute, A minor, Am F C G twice; drums and bass throughout, an
// arpeggio in the first half and a tune over it in the second.

constexpr double kBpm = 112;
constexpr double kBeat = 60.0 / kBpm;
constexpr int kBars = 8;

double Hz(int midi) {
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Stereo, in two planes while it is made.
struct Track {
  Buffer left, right;
  explicit Track(int n) : left(static_cast<std::size_t>(n), 0.0f), right(left) {}
  int size() const { return static_cast<int>(left.size()); }
  // pan -1 left .. 1 right; notes that run past the end come round to the start.
  void Add(const Buffer& mono, double atSeconds, float gain, float pan) {
    const int at = static_cast<int>(std::lround(atSeconds * kRate));
    AddAt(left, mono, at, gain * (1 - pan) * 0.5f + gain * 0.5f * (1 - std::abs(pan)), true);
    AddAt(right, mono, at, gain * (1 + pan) * 0.5f + gain * 0.5f * (1 - std::abs(pan)), true);
  }
};

enum class Shape { Triangle, Saw };

// One note of two slightly detuned oscillators: attack, decay to a sustain
// level, and a short release after the gate. Envelopes and phases are stepped
// per sample rather than computed afresh: the whole tune is made at start-up.
Buffer Note(double hz, double seconds, float attack, float decay, float sustain, double detune,
            Shape shape) {
  const int gate = Samples(seconds);
  const int n = gate + Samples(0.12);
  Buffer b(static_cast<std::size_t>(n));
  const int attackSamples = std::max(1, Samples(attack));
  const float decayStep = std::exp(-decay / kRate);
  const float releaseStep = std::exp(-1.0f / (kRate * 0.03f));
  const double step1 = hz * (1 - detune) / kRate, step2 = hz * (1 + detune) / kRate;
  double p1 = 0, p2 = 0;
  float fall = 1, release = 1;
  for (int i = 0; i < n; ++i) {
    float env;
    if (i < attackSamples) {
      env = float(i) / attackSamples;
    } else {
      fall *= decayStep;
      env = sustain + (1 - sustain) * fall;
    }
    if (i > gate) release *= releaseStep;
    float v;
    if (shape == Shape::Saw) {
      v = static_cast<float>(2 * p1 - 1 + 2 * p2 - 1);
    } else {
      v = static_cast<float>((p1 < 0.5 ? 4 * p1 - 1 : 3 - 4 * p1) +
                             (p2 < 0.5 ? 4 * p2 - 1 : 3 - 4 * p2));
    }
    p1 += step1;
    if (p1 >= 1) p1 -= 1;
    p2 += step2;
    if (p2 >= 1) p2 -= 1;
    b[i] = 0.5f * v * env * release;
  }
  return b;
}

Buffer Kick() {
  Buffer b(static_cast<std::size_t>(Samples(0.3)));
  double phase = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const float t = float(i) / kRate;
    phase += (48 + 90 * std::exp(-t * 30)) / kRate;
    b[i] = static_cast<float>(std::sin(kTwoPi * phase)) * std::exp(-t * 11) *
           std::min(1.0f, i / 20.0f);
  }
  return b;
}

Buffer Snare(Rng& rng) {
  Buffer b(static_cast<std::size_t>(Samples(0.2)));
  Biquad band = Biquad::BandPass(1900, 0.8);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const float t = float(i) / kRate;
    b[i] = band.Process(rng.Next()) * 1.6f * std::exp(-t * 22) +
           0.4f * static_cast<float>(std::sin(kTwoPi * 190 * t)) * std::exp(-t * 30);
  }
  return b;
}

Buffer Hat(Rng& rng, float length) {
  Buffer b(static_cast<std::size_t>(Samples(length)));
  Biquad high = Biquad::HighPass(7000);
  for (std::size_t i = 0; i < b.size(); ++i)
    b[i] = high.Process(rng.Next()) * std::exp(-float(i) / (kRate * length * 0.3f));
  return b;
}

// A small room: a few feedback echoes per side. The echoes are first fed
// the end of the loop, so the tail of the last bar rings into the first.
void Room(Buffer& data, float mix, int seed) {
  const int n = static_cast<int>(data.size());
  const int warmUp = std::min(n, Samples(1.5));  // the echoes have died down by then
  static constexpr int kDelays[] = {1557, 1617, 1491, 1422};
  Buffer wet(static_cast<std::size_t>(n), 0.0f);
  for (int d = 0; d < 4; ++d) {
    const int delay = kDelays[d] + seed * 23;
    Buffer line(static_cast<std::size_t>(delay), 0.0f);
    int pos = 0;
    float lp = 0;
    const auto step = [&](float in) {
      const float out = line[static_cast<std::size_t>(pos)];
      lp += (out - lp) * 0.45f;  // darker with each echo
      line[static_cast<std::size_t>(pos)] = in + lp * 0.78f;
      if (++pos == delay) pos = 0;
      return out;
    };
    for (int i = n - warmUp; i < n; ++i) step(data[static_cast<std::size_t>(i)]);
    for (int i = 0; i < n; ++i)
      wet[static_cast<std::size_t>(i)] += step(data[static_cast<std::size_t>(i)]) * 0.25f;
  }
  for (int i = 0; i < n; ++i)
    data[static_cast<std::size_t>(i)] += mix * wet[static_cast<std::size_t>(i)];
}

}  // namespace

PcmClip MenuMusic() {
  const int beats = kBars * 4;
  const int n = Samples(beats * kBeat);
  Track mix(n), wetSend(n);
  Rng rng(12);

  // Chord roots and triads (MIDI notes) for Am F C G.
  struct Chord {
    int root;
    int tones[3];
  };
  static constexpr Chord kChords[4] = {
      {45, {57, 60, 64}}, {41, {57, 60, 65}}, {48, {55, 60, 64}}, {43, {55, 59, 62}}};

  const Buffer kick = Kick();
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = kChords[bar % 4];
    const double barAt = bar * 4 * kBeat;
    // Drums: kick on one and three (and a push into the next bar every
    // fourth), snare on two and four, hats on the eighths.
    mix.Add(kick, barAt, 0.9f, 0);
    mix.Add(kick, barAt + 2 * kBeat, 0.9f, 0);
    if (bar % 4 == 3) mix.Add(kick, barAt + 3.5 * kBeat, 0.7f, 0);
    mix.Add(Snare(rng), barAt + kBeat, 0.45f, 0.05f);
    mix.Add(Snare(rng), barAt + 3 * kBeat, 0.45f, 0.05f);
    for (int e = 0; e < 8; ++e) {
      const bool open = e == 7;
      mix.Add(Hat(rng, open ? 0.18f : 0.05f), barAt + e * kBeat * 0.5, e % 2 ? 0.16f : 0.11f,
              0.35f);
    }
    // Bass: eighth notes on the root, up an octave on the last of each beat pair.
    for (int e = 0; e < 8; ++e) {
      const int midi = chord.root + (e % 4 == 3 ? 12 : 0);
      Buffer bass = Note(Hz(midi), kBeat * 0.42, 0.004f, 6, 0.55f, 0.003, Shape::Saw);
      Filter(bass, Biquad::LowPass(520, 1.1));
      mix.Add(bass, barAt + e * kBeat * 0.5, 0.5f, 0);
    }
    // Pad: the triad held through the bar, slow in, wide.
    for (int k = 0; k < 3; ++k) {
      Buffer pad = Note(Hz(chord.tones[k]), 4 * kBeat, 0.35f, 0.5f, 0.7f, 0.004, Shape::Saw);
      Filter(pad, Biquad::LowPass(1300, 0.7));
      const float pan = (k - 1) * 0.6f;
      mix.Add(pad, barAt, 0.09f, pan);
      wetSend.Add(pad, barAt, 0.09f, pan);
    }
    // Arpeggio in sixteenths, first half only, swinging left and right.
    if (bar < 4) {
      static constexpr int kOrder[8] = {0, 1, 2, 1, 0, 2, 1, 2};
      for (int s = 0; s < 16; ++s) {
        const int midi = chord.tones[kOrder[s % 8]] + 12;
        const Buffer arp = Note(Hz(midi), kBeat * 0.2, 0.003f, 12, 0.2f, 0.0, Shape::Triangle);
        const float pan = (s % 2 ? 0.45f : -0.45f);
        mix.Add(arp, barAt + s * kBeat * 0.25, 0.12f, pan);
        wetSend.Add(arp, barAt + s * kBeat * 0.25, 0.12f, pan);
      }
    }
  }

  // The tune over bars 5 to 8: (beat, length in beats, MIDI note).
  struct Step {
    double beat, length;
    int midi;
  };
  static constexpr Step kTune[] = {
      {0, 1, 76},   {1, 0.5, 74},   {1.5, 0.5, 72}, {2, 1, 74},    {3, 1, 76},       // bar 5
      {4, 1.5, 77}, {5.5, 0.5, 76}, {6, 1, 74},     {7, 1, 72},                      // bar 6
      {8, 1, 72},   {9, 0.5, 74},   {9.5, 0.5, 76}, {10, 1.5, 79}, {11.5, 0.5, 76},  // bar 7
      {12, 1, 74},  {13, 1, 71},    {14, 2, 69},                                     // bar 8
  };
  const double tuneAt = 4 * 4 * kBeat;
  for (const Step& s : kTune) {
    Buffer lead = Note(Hz(s.midi), s.length * kBeat * 0.92, 0.01f, 3, 0.6f, 0.002, Shape::Triangle);
    Filter(lead, Biquad::LowPass(3000, 0.7));
    mix.Add(lead, tuneAt + s.beat * kBeat, 0.22f, 0.1f);
    wetSend.Add(lead, tuneAt + s.beat * kBeat, 0.3f, -0.2f);
  }

  Room(wetSend.left, 1.0f, 0);
  Room(wetSend.right, 1.0f, 1);
  Buffer stereo(static_cast<std::size_t>(n) * 2);
  for (int i = 0; i < n; ++i) {
    stereo[2 * i] = SoftClip(mix.left[i] + 0.35f * wetSend.left[i], 1.2f);
    stereo[2 * i + 1] = SoftClip(mix.right[i] + 0.35f * wetSend.right[i], 1.2f);
  }
  Normalise(stereo, 0.6f);
  return ToPcm(stereo, 2);
}

}  // namespace content::bike_sounds
