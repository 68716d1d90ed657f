#pragma once
// The meshes of one motorbike and its rider, and the points the template
// hangs its objects on. Positions are in the bike's space (origin on the
// ground between the wheels, +z forward); the rider's meshes are in the space
// of the objects that carry them (see each field).

#include <memory>

#include "content/bike/race/bike_designs.h"
#include "platform/render/mesh.h"

namespace content::bike_race {

using platform::Mesh;
using platform::Vec3;

struct BikeArt {
  std::shared_ptr<Mesh> paint;   // white parts, tinted by the paint material
  std::shared_ptr<Mesh> trim;    // wheels, engine, seat, frame: own colours
  std::shared_ptr<Mesh> lamps;   // head and tail lights (unlit)
  std::shared_ptr<Mesh> screen;  // a windscreen in the rider's line of sight, or null
  std::shared_ptr<Mesh> bars;    // in the space of the steering pivot (hip)
  std::shared_ptr<Mesh> rider;   // torso, arms and legs, around the hip
  std::shared_ptr<Mesh> head;    // helmet, around the neck
  std::shared_ptr<Mesh> dial;    // speedometer face, facing the rider (-z)
  std::shared_ptr<Mesh> needle;  // from the dial's centre along +y
  std::shared_ptr<Mesh> flame;   // nitro flame pointing back (-z)
  std::shared_ptr<Mesh> spark;   // a burst of sparks
  std::shared_ptr<Mesh> shadow;
  // The rider's own view: handlebar, grips, gloved hands and forearms, in the
  // space of the bars' pivot (cockpitBars below the eye); the instrument
  // housing behind the dial, in the dial's space.
  std::shared_ptr<Mesh> cockpit;
  std::shared_ptr<Mesh> cockpitHousing;
  std::shared_ptr<Mesh> debris;  // a broken piece of fairing, thrown at a crash
  Vec3 cockpitBars;              // from the eye, in the bike's space
  Vec3 hip, neck, eye, exhaustEnd, dialCentre;
  float dialTilt = 0;  // degrees the dial leans back towards the rider
  float length = 2.0f;
};

BikeArt BuildBikeArt(const BikeDesign& design);

}  // namespace content::bike_race
