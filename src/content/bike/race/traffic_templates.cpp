/*
 * Builds prefabs for the traffic vehicles and the time pickup, each through a callback that fills
 * in a root object. Both follow one pattern: tag and layer on the root, generated meshes on child
 * objects, then a kinematic rigidbody, a box and the game component on the root. A vehicle takes
 * its meshes and its box from the same design entry, so looks and collision size agree; the
 * pickup's shapes and box are set here by hand.
 */
#include "content/bike/race/traffic_templates.h"

#include <string>

#include "bike/race/add_time_rk.h"
#include "bike/race/ai_car_controller_line_rk.h"
#include "bike/race/race_scene_contract.h"
#include "content/bike/race/art_shapes.h"
#include "content/bike/race/object_helpers.h"
#include "content/bike/race/race_layout.h"
#include "content/bike/race/race_materials.h"
#include "content/bike/race/traffic_art.h"
#include "content/kit/mesh_builder.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace content::bike_race {

namespace rc = bike::race_contract;
using platform::GameObject;

// The name keeps the number asked for even when the design falls back: 25 gives "CarAI25" with
// model 0's looks.
std::shared_ptr<platform::Prefab> BuildTrafficTemplate(int model) {
  const TrafficDesign& design = TrafficDesignOf(model);
  // The callback holds a reference to the design, not a copy, so the entry must outlive it.
  return std::make_shared<platform::Prefab>(
      "CarAI" + std::to_string(model), [&design](GameObject& root) {
        const TrafficArt art = BuildTrafficArt(design);
        root.tag = "AI";
        root.layer = rc::kLayerTraffic;
        GameObject* body = Child("Body", &root);
        GameObject* car = Child("Car", body);
        GameObject* lod = Child("body_LOD0", car);
        AddMesh(lod, art.body, LitVertexMaterial());
        // The lamp meshes share the body's space, so they hang under it with no offset.
        AddMesh(Child("stops", lod), art.stops, GlowMaterial());
        AddMesh(Child("turn_left", lod), art.turnLeft, GlowMaterial());
        AddMesh(Child("turn_right", lod), art.turnRight, GlowMaterial());

        root.AddComponent<platform::Rigidbody>()->isKinematic = true;
        // Centred at half height so that the box stands on the ground: a height of 1.5 spans 0 to
        // 1.5.
        AddBox(&root, {design.width, design.height, design.length}, {0, design.height * 0.5f, 0},
               false);
        root.AddComponent<bike::AiCarControllerLineRk>();
      });
}

std::shared_ptr<platform::Prefab> BuildPickupTemplate() {
  return std::make_shared<platform::Prefab>("AddTime", [](GameObject& root) {
    root.tag = "AddTime";
    root.layer = rc::kLayerRaceTrigger;
    // A stopwatch floating over a glowing pad, facing the oncoming rider.
    const Color green = Color::Rgb(60, 230, 120);
    const Color face = Color::Rgb(246, 252, 248);
    MeshBuilder watch;
    watch.Add(Cylinder(0.62f, 0.16f, 16, green), {0, 0, 0}, {90, 0, 0});
    // Face and plus sign step towards -z, to -0.09 and -0.1, so that the case, 0.08 deep on each
    // side, doesn't hide them.
    watch.Add(Star(0.5f, 0.5f, 16, face), {0, 0, -0.09f});
    watch.Add(Box({0.22f, 0.2f, 0.16f}, green), {0, 0.72f, 0});
    watch.Add(Box({0.36f, 0.08f, 0.16f}, green), {0, 0.84f, 0});
    // A plus sign on the face: more time.
    const Color mark = Color::Rgb(20, 150, 70);
    watch.Add(Box({0.44f, 0.12f, 0.02f}, mark), {0, 0, -0.1f});
    watch.Add(Box({0.12f, 0.44f, 0.02f}, mark), {0, 0, -0.1f});
    GameObject* icon = Child("Watch", &root, {0, 1.6f, 0});
    auto watchMesh = watch.Build();
    watchMesh->MarkChanged();
    AddMesh(icon, watchMesh, GlowMaterial());

    MeshBuilder pad;
    pad.Add(Cylinder(1.5f, 0.04f, 20, Color::Rgb(40, 200, 110)), {0, 0.03f, 0});
    pad.Add(Cylinder(1.1f, 0.05f, 20, Color::Rgb(150, 255, 190)), {0, 0.04f, 0});
    pad.Add(Cylinder(0.06f, 1.1f, 6, green), {0, 0.6f, 0});
    auto padMesh = pad.Build();
    padMesh->MarkChanged();
    AddMesh(Child("Pad", &root), padMesh, GlowMaterial());

    root.AddComponent<platform::Rigidbody>()->isKinematic = true;
    AddBox(&root, {kLaneWidth * 0.9f, 2.0f, 4.0f}, {0, 1.0f, 0}, true);
    root.AddComponent<bike::AddTimeRk>();
  });
}

}  // namespace content::bike_race
