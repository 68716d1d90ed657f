/*
 * Moves a see-through copy of the player's vehicle along recorded samples and writes the distance
 * to it on the screen. OnFrame waits until there is a vehicle, builds the copy once, poses it for
 * the current race time and then measures the gap, which the overlay reads when it draws. The copy
 * is an object of its own, not a child of the component's, so OnDestroyed has to remove both it
 * and the overlay. Whether ghosts show is a stored preference, and SetGhostEnabled also passes a
 * change on to those already in the race.
 */
#include "racing/replay/race_ghost.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/i18n/number_format.h"
#include "platform/i18n/text_format.h"
#include "platform/i18n/translate.h"
#include "platform/input/input.h"
#include "platform/prefs/store.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/ui_draw_list.h"
#include "platform/text/font.h"
#include "platform/time/time.h"

namespace racing::replay {

namespace {
// Over the race's canvases, under the device simulator's screens.
constexpr int kGapOrder = (1 << 20) + 4;

// Build calls this once and gives the result to every part, so the whole ghost shares one
// material.
std::shared_ptr<platform::Material> GhostMaterial() {
  auto m = std::make_shared<platform::Material>(platform::ShaderKind::Transparent);
  m->SetColor({0.55f, 0.85f, 1.0f, 0.38f});
  m->renderQueue = 50;
  return m;
}

// The looks of `from` and what is under it: the same meshes and places, no
// other component.
void CopyLooks(const platform::GameObject& from, platform::Transform* parent,
               const std::shared_ptr<platform::Material>& material) {
  platform::GameObject* go = platform::GameObject::Create("ReplayGhostPart", parent);
  const platform::Transform& t = from.transform();
  // Local values are enough, because the copy's parents mirror the original's: each part lands in
  // the same place relative to the ghost's root.
  go->transform().SetLocalPosition(t.localPosition());
  go->transform().SetLocalRotation(t.localRotation());
  go->transform().SetLocalScale(t.localScale());
  // A part without a mesh still gets its empty object, since the parts below it are placed
  // relative to it.
  if (const auto* look = from.GetComponent<platform::MeshRenderer>(); look && look->mesh)
    go->AddComponent<platform::MeshRenderer>(look->mesh, material);
  for (const platform::Transform* child : t.children())
    if (child->gameObject()->activeSelf())
      CopyLooks(*child->gameObject(), &go->transform(), material);
}

void FillGap(platform::UiDrawList& list, int w, int h, float gap) {
  const platform::Font& font = platform::Font::Get();
  const float size = std::max(14.0f, static_cast<float>(h) * 0.026f);
  // Rounded before the sign is chosen, so a gap of -0.4 reads as plus zero and not minus zero.
  const double metres = std::round(static_cast<double>(gap));
  const std::string ahead = (metres < 0 ? "-" : "+") + platform::FormatMetres(std::fabs(metres));
  // TRANSLATORS: how far the replayed run is ahead (+) or behind (-): "GHOST  +35 m"
  const std::string text = platform::FormatText(platform::Tr("GHOST  %s"), {ahead});
  // The box is the text plus 0.6 of its size on either side, which centres it at 30% of the
  // screen's width.
  const float tw = font.MeasureText(text, size).width;
  // Left of the road's vanishing point, where the ghost itself rides.
  const float x = static_cast<float>(w) * 0.3f - tw / 2 - size * 0.6f;
  const float y = static_cast<float>(h) * 0.3f;
  list.AddRect(x, y, tw + size * 1.2f, size * 1.7f,
               platform::PackColor({0.05f, 0.1f, 0.16f, 0.7f}));
  font.AppendText(list, text, {x + size * 0.6f, y + size * 0.3f}, size,
                  platform::PackColor(gap >= 0 ? platform::Color{0.55f, 0.95f, 0.6f, 1}
                                               : platform::Color{0.6f, 0.85f, 1.0f, 1}));
}
}  // namespace

bool GhostEnabled() {
  // A player who has never chosen gets the ghost, as the default is 1.
  return platform::Prefs::GetInt(kGhostPrefKey, 1) != 0;
}

void SetGhostEnabled(bool on) {
  platform::Prefs::SetInt(kGhostPrefKey, on ? 1 : 0);
  // The stored value alone would not reach a ghost that already exists, so each one is told
  // directly.
  for (RaceGhost* ghost : platform::FindObjectsOfType<RaceGhost>()) ghost->Show(on);
}

void RaceGhost::Show(bool on) {
  visible_ = on;
  if (visual_) visual_->SetActive(on);
}

void RaceGhost::Build(platform::GameObject& from) {
  platform::GameObject* root = platform::GameObject::Create("ReplayGhost");
  const auto material = GhostMaterial();
  // Only the scale is taken from the vehicle here; Pose sets the root's position and rotation.
  root->transform().SetLocalScale(from.transform().localScale());
  for (const platform::Transform* child : from.transform().children())
    if (child->gameObject()->activeSelf())
      CopyLooks(*child->gameObject(), &root->transform(), material);
  if (const auto* look = from.GetComponent<platform::MeshRenderer>(); look && look->mesh)
    root->AddComponent<platform::MeshRenderer>(look->mesh, material);
  visual_ = root;
  overlay_ = platform::AddOverlay(
      {kGapOrder,
       [self = platform::Ref<RaceGhost>(this)](platform::UiDrawList& list, int w, int h) {
         // Not over a paused race, its tips or its results.
         if (const RaceGhost* g = self.get(); g && g->shown() && platform::Time::timeScale() > 0)
           FillGap(list, w, h, g->gap());
       }});
}

// Needs samples in ascending order of time, as the binary search relies on it. Without samples the
// copy stays where it is.
void RaceGhost::Pose(double t) {
  if (samples.empty() || !visual_) return;
  // The pair of samples around t (before the first: the first; after the last: the last).
  auto next = std::upper_bound(samples.begin(), samples.end(), static_cast<float>(t),
                               [](float v, const GhostSample& s) { return v < s.time; });
  const GhostSample& b = next == samples.end() ? samples.back() : *next;
  // Before the first sample both ends are the first; past the end both are the last, as the one
  // before next is then the last too.
  const GhostSample& a = next == samples.begin() ? b : *(next - 1);
  const float span = b.time - a.time;
  // Equal times give 0 instead of a division by zero, which covers both ends of the run. Between
  // samples at 1.0 and 1.2 s, a time of 1.15 gives 0.75.
  const float k = span > 0 ? std::clamp((static_cast<float>(t) - a.time) / span, 0.0f, 1.0f) : 0;
  const platform::Vec3 pa(a.position[0], a.position[1], a.position[2]);
  const platform::Vec3 pb(b.position[0], b.position[1], b.position[2]);
  const platform::Quat qa(a.rotation[0], a.rotation[1], a.rotation[2], a.rotation[3]);
  const platform::Quat qb(b.rotation[0], b.rotation[1], b.rotation[2], b.rotation[3]);
  platform::Transform& tr = visual_->transform();
  tr.SetPosition(pa + (pb - pa) * k);
  // Normalised again because rounding in the blend can leave the quaternion slightly off unit
  // length.
  tr.SetRotation(glm::normalize(glm::slerp(qa, qb, k)));
}

void RaceGhost::OnFrame() {
  // Asked again each frame: the function may be unset or the vehicle not there yet, and the ghost
  // then waits.
  platform::GameObject* car = vehicle ? vehicle() : nullptr;
  if (!car) return;
  if (!visual_) Build(*car);
  // G shows or hides it, for this race and the next.
  const bool key = platform::Input::GetKey(platform::Key::G);
  // Acts on the press alone, by comparing with the last frame's state; otherwise a held G would
  // flip the ghost every frame. The call comes back to this ghost through Show.
  if (key && !keyHeld_) SetGhostEnabled(!visible_);
  keyHeld_ = key;
  Pose(platform::Time::time() - raceStartTime);
  // Measured after Pose, so both positions belong to this frame. With the player at 135 and the
  // ghost at 100 the gap is +35: positive means the player leads.
  gap_ = car->transform().position().z - visual_->transform().position().z;
}

void RaceGhost::OnDestroyed() {
  if (overlay_ >= 0) platform::RemoveOverlay(overlay_);
  overlay_ = -1;
  // The copy would otherwise stay in the scene with nothing left to move it.
  if (visual_) platform::Destroy(visual_.get());
}

}  // namespace racing::replay
