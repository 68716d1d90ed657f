#pragma once
// The meshes of one player car and the points its template hangs objects on
// (car space: origin on the ground under the car's centre, +z forward).

#include <array>
#include <memory>

#include "content/car/car_designs.h"
#include "platform/render/mesh.h"

namespace content::car_art {

using platform::Mesh;
using platform::Vec3;

struct CarArt {
  std::shared_ptr<Mesh> paint;      // white, tinted by the body material's "_Color"
  std::shared_ptr<Mesh> trim;       // glass, grille, interior, stripes: own colours
  std::shared_ptr<Mesh> headLamps;  // unlit, switched by the race
  std::shared_ptr<Mesh> brakeLamps;
  std::shared_ptr<Mesh> wheel;          // one wheel, about its own axle (x)
  std::shared_ptr<Mesh> steeringWheel;  // facing the driver (-z)
  std::shared_ptr<Mesh> hands;          // gloves and forearms, around the wheel's centre
  std::shared_ptr<Mesh> dial;           // speed and gear dials behind the wheel
  std::shared_ptr<Mesh> needle;         // from its pivot along +y
  std::shared_ptr<Mesh> flame;          // nitro, pointing back
  std::shared_ptr<Mesh> shadow;
  std::array<Vec3, 4> wheels;  // front left, front right, rear left, rear right
  Vec3 eye, steering, speedDial, gearDial, exhaust, mirror, headLight;
  Vec3 chase, bonnet;      // the chase and bonnet cameras' anchors
  float chasePitch = 12;   // degrees the chase camera looks down
  float eyePitch = 3;      // and the driver's eye
  float steeringTilt = 0;  // degrees the wheel leans back
  float length = 4, width = 1.8f, height = 1.4f;
};

CarArt BuildCarArt(const CarDesign& design);

// A traffic car as one baked mesh (paint in the vertices) and its lamps.
struct TrafficArt {
  std::shared_ptr<Mesh> body;
  std::shared_ptr<Mesh> brakeLamps;
  float lampY = 0.7f;  // height of the brake lamps, where the indicators sit too
};
TrafficArt BuildTrafficArt(const TrafficDesign& design);

// The police car: black and white body, and the two halves of its light bar.
struct PoliceArt {
  std::shared_ptr<Mesh> body;
  std::shared_ptr<Mesh> red, blue;
  float length = 4.8f, width = 1.9f, height = 1.6f;
};
PoliceArt BuildPoliceArt();

}  // namespace content::car_art
