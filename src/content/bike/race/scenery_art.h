#pragma once
// Roadside props, each added to a builder at a ground point (y = 0 is the
// road surface). Sizes and shades vary by the scatter stream, so one prop
// kind never looks stamped out.

#include "content/bike/race/map_looks.h"
#include "content/bike/race/scatter.h"
#include "content/kit/mesh_builder.h"

namespace content::bike_race {

void AddCactus(MeshBuilder& b, const Vec3& at, const MapLook& look, Scatter& s);
void AddRock(MeshBuilder& b, const Vec3& at, float size, const MapLook& look, Scatter& s);
void AddBush(MeshBuilder& b, const Vec3& at, const MapLook& look, Scatter& s);
void AddRoundTree(MeshBuilder& b, const Vec3& at, const MapLook& look, Scatter& s);
// Snow on its boughs when snowy.
void AddPine(MeshBuilder& b, const Vec3& at, bool snowy, const MapLook& look, Scatter& s);
void AddDune(MeshBuilder& b, const Vec3& at, float size, const MapLook& look, Scatter& s);
void AddGrassTuft(MeshBuilder& b, const Vec3& at, const MapLook& look, Scatter& s);
// A wooden pole with a crossbar and its insulators.
void AddTelegraphPole(MeshBuilder& b, const Vec3& at, const MapLook& look);
// A tall pole whose arm reaches over the road towards x = 0.
void AddStreetLamp(MeshBuilder& b, const Vec3& at, const MapLook& look);
void AddPylon(MeshBuilder& b, const Vec3& at, const MapLook& look);
void AddCabin(MeshBuilder& b, const Vec3& at, bool snowy, const MapLook& look, Scatter& s);
// A green direction board spanning the road on two legs.
void AddGantry(MeshBuilder& b, float z, const MapLook& look);
void AddRoadSign(MeshBuilder& b, const Vec3& at, const MapLook& look);
void AddSnowBank(MeshBuilder& b, const Vec3& at, float length, Scatter& s);

}  // namespace content::bike_race
