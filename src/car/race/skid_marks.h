#pragma once
// The skid marks of a race: dark strips on the road where the rear wheels
// skidded. A ring of quads in one mesh, so that a long race keeps a fixed
// number of marks and a fixed amount of memory; the oldest mark is overwritten
// first. The skid sound plays while any wheel adds marks.

#include <memory>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace platform {
class AudioSource;
class Mesh;
}  // namespace platform

namespace car {

class SkidMarks : public platform::Component {
 public:
  static constexpr int kMaxMarks = 512;
  float markWidth = 0.28f;
  // A mark this far from the one it continues starts a new strip.
  float maxGap = 3.0f;
  platform::Ref<platform::AudioSource> skidSound;

  void OnCreated() override;
  void OnFrame() override;
  // Adds a mark at pos (on the road, normal up) joined to the mark lastIndex
  // (-1 starts a new strip); returns the new mark's index.
  int AddSkidMark(platform::Vec3 pos, platform::Vec3 normal, float intensity, int lastIndex);
  void StopSound();
  bool soundPlaying() const;
  int markCount() const { return count_; }
  const std::shared_ptr<platform::Mesh>& mesh() const { return mesh_; }

 private:
  struct Mark {
    platform::Vec3 pos{0, 0, 0};
    float intensity = 0;
    int last = -1;
  };
  void WriteQuad(int index);
  Mark marks_[kMaxMarks];
  int next_ = 0, count_ = 0;
  bool dirty_ = false;
  bool addedThisStep_ = false;
  std::shared_ptr<platform::Mesh> mesh_;
};

}  // namespace car
