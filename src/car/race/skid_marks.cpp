/*
 * Keeps every skid mark in one mesh of fixed size, built at creation and used as a ring.
 * AddSkidMark takes the next slot, decides whether the mark joins the one named by the caller, and
 * rewrites that slot's quad through WriteQuad. It only sets dirty_, so OnFrame announces the mesh
 * change once however many marks came in. The sound starts with an added mark and stops at the
 * first frame that finds addedThisStep_ still false.
 */
#include "car/race/skid_marks.h"

#include <cmath>

#include "car/race/race_context.h"
#include "platform/audio/audio.h"
#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace car {

using platform::Vec3;

void SkidMarks::OnCreated() {
  mesh_ = std::make_shared<platform::Mesh>();
  platform::Mesh& m = *mesh_;
  // Four corners per mark, each mark a quad joining it to the mark it
  // continues; unused marks are degenerate.
  m.vertices.assign(kMaxMarks * 4, Vec3(0, 0, 0));
  m.normals.assign(kMaxMarks * 4, Vec3(0, 1, 0));
  m.colors.assign(kMaxMarks * 4, platform::Color{0.08f, 0.08f, 0.09f, 0});
  m.uvs.assign(kMaxMarks * 4, platform::Vec2(0, 0));
  m.indices.resize(kMaxMarks * 6);
  for (int i = 0; i < kMaxMarks; ++i) {
    const auto b = static_cast<std::uint32_t>(i * 4);
    // Corners 0 and 1 lie at the earlier mark, 2 and 3 at the later one. Slot 1 has b = 4 and gets
    // the triangles 4, 6, 5 and 5, 6, 7, which share the diagonal 5 to 6.
    const std::uint32_t quad[6] = {b, b + 2, b + 1, b + 1, b + 2, b + 3};
    for (int k = 0; k < 6; ++k) m.indices[static_cast<std::size_t>(i * 6 + k)] = quad[k];
  }
  m.MarkChanged();
  auto material = std::make_shared<platform::Material>(platform::ShaderKind::Transparent);
  gameObject()->AddComponent<platform::MeshRenderer>(mesh_, material);
  transform()->SetPosition({0, 0, 0});
  transform()->SetRotation({1, 0, 0, 0});
}

int SkidMarks::AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex) {
  (void)normal;  // the road is flat: marks lie on it
  const int index = next_;
  next_ = (next_ + 1) % kMaxMarks;
  if (count_ < kMaxMarks) ++count_;
  Mark& mark = marks_[index];
  mark.pos = {pos.x, 0.02f, pos.z};
  mark.intensity = std::clamp(intensity, 0.0f, 1.0f);
  mark.last = -1;
  // Once the ring has wrapped, lastIndex can name the very slot being reused; a mark must not join
  // itself.
  if (lastIndex >= 0 && lastIndex < kMaxMarks && lastIndex != index) {
    const Vec3 d = mark.pos - marks_[lastIndex].pos;
    // Compared as squares, without a root: at maxGap 3 the limit is 9, so a step of 2 across and 2
    // along gives 8 and joins.
    if (d.x * d.x + d.z * d.z <= maxGap * maxGap) mark.last = lastIndex;
  }
  WriteQuad(index);
  // A mark that joined this one is now overwritten: it no longer joins.
  const int following = (index + 1) % kMaxMarks;
  if (marks_[following].last == index) {
    marks_[following].last = -1;
    WriteQuad(following);
  }
  dirty_ = true;
  addedThisStep_ = true;
  if (skidSound && !skidSound->isPlaying() && !CarRace().mute) skidSound->Play();
  return index;
}

void SkidMarks::WriteQuad(int index) {
  platform::Mesh& m = *mesh_;
  const Mark& mark = marks_[index];
  const auto b = static_cast<std::size_t>(index * 4);
  if (mark.last < 0) {
    for (int k = 0; k < 4; ++k) {
      // A mark that starts a strip has no length yet, so its quad shrinks to one invisible point.
      // Its position still serves as the near end of the next mark.
      m.vertices[b + k] = mark.pos;
      m.colors[b + k].a = 0;
    }
    return;
  }
  const Mark& from = marks_[mark.last];
  Vec3 along = mark.pos - from.pos;
  const float len = std::sqrt(along.x * along.x + along.z * along.z);
  // Two marks on the same spot have no direction; a fixed one avoids dividing by zero.
  along = len > 1e-4f ? along / len : Vec3(0, 0, 1);
  const Vec3 side = Vec3(along.z, 0, -along.x) * (markWidth * 0.5f);
  m.vertices[b + 0] = from.pos - side;
  m.vertices[b + 1] = from.pos + side;
  m.vertices[b + 2] = mark.pos - side;
  m.vertices[b + 3] = mark.pos + side;
  const float a = 0.75f * mark.intensity;
  for (int k = 0; k < 4; ++k) m.colors[b + k].a = a;
}

void SkidMarks::OnFrame() {
  if (dirty_) {
    mesh_->MarkChanged();
    dirty_ = false;
  }
  // A frame in which no wheel skidded silences the skid.
  if (!addedThisStep_ && skidSound && skidSound->isPlaying()) skidSound->Stop();
  addedThisStep_ = false;
}

void SkidMarks::StopSound() {
  if (skidSound) skidSound->Stop();
}

bool SkidMarks::soundPlaying() const {
  return skidSound && skidSound->isPlaying();
}

}  // namespace car
