#pragma once
// What a bike race scene and the race templates must hold for the race code to
// find its way: object names, tags, layers, and the components (with the
// fields to fill) on each object. The scene and template builders in
// content/bike/race/ follow this page; the race code looks things up by these
// names and by component type only.
//
// Axes: x across the road, z along it; the race runs towards +z
// (RoadManagerRk::direction true). Lengths in metres, speeds in km/h.
//
// ---------------------------------------------------------------------------
// RACE SCENE (build index 2 + map id)
// ---------------------------------------------------------------------------
// Creation order matters in one place: the object carrying RoadManagerRk must
// be created (with its fields filled) before the object carrying
// GameUpdateRk, because the race set-up reads the lane markers and the start
// point when GameUpdateRk is created. Add GameUpdateRk and GameOverRk last.
//
//  "RoadManager"        RoadManagerRk: roads = the segment roots in ring order
//                       (the player starts on roads[1]; roads[0] lies behind),
//                       roadXPoses = the four lane markers left to right,
//                       distance = segment count x segment length,
//                       direction = true, playerPos = "PlayerPos".
//  "Road0".."RoadN-1"   segment roots (N = 6 suggested, each 100 m long), each
//                       with a child "NextRoadTrigger": BoxCollider
//                       (isTrigger, spanning the road width, a few metres
//                       long, at the segment's middle), TriggerNextRoadRk,
//                       layer kLayerRaceTrigger.
//  "RoadX0".."RoadX3"   lane markers (plain objects, x = lane centre,
//                       e.g. -5.25, -1.75, 1.75, 5.25 for 3.5 m lanes).
//  "PlayerPos"          the player's start point (position and rotation).
//  "FollowPlayer"       travels with the player along z (the vehicle moves it
//                       after every frame). Children:
//     "SpawnTime"       the pickup spawn point, ahead (z +120 suggested).
//     "SpawnRect0".."3" the traffic spawn areas, one per lane, ahead of the
//                       player (z +150 to +180; keep them under 206 m ahead,
//                       the traffic hold distance): BoxCollider (isTrigger,
//                       about a lane wide and 12 m long), SpawnRectRk with
//                       atWhichWay = lane index 0..3, layer kLayerRaceTrigger.
//     "TriggerHide"     the removal trigger behind the player (z -30):
//                       BoxCollider (isTrigger, the whole road width),
//                       TriggerHideRk, layer kLayerRaceTrigger.
//     "HideAddTime"     tag "HideAddTime": BoxCollider (isTrigger) behind the
//                       player (z -20), layer kLayerRaceTrigger.
//     "WallLeft", "WallRight"  tag "Wall": solid BoxCollider along both road
//                       sides (just outside the outer lanes, long enough to
//                       cover the visible road), layer kLayerWall. Walls may
//                       instead be children of the segments; either works.
//  "GameUpdate"         GameUpdateRk, GameOverRk (added after everything else).
//
// Static colliders never report against each other; every trigger above meets
// the player's and the traffic's kinematic bodies.
//
// ---------------------------------------------------------------------------
// PLAYER TEMPLATES "spees/spee0".."spees/spee7"
// ---------------------------------------------------------------------------
//  root                 tag "Player", layer kLayerPlayer. Components:
//                       Rigidbody (isKinematic = true, mass = body mass in kg;
//                       the pedals give 3000 / mass and 8500 / mass m/s^2, so
//                       200 to 400 kg feels right), BoxCollider (solid, the
//                       bike's footprint), CarControllerLineRk (gameType spee,
//                       maxSpeed = needle scale, btnSteerAnimationCurve; the
//                       rest is set at start).
//                       Only the root is tagged "Player": child triggers stay
//                       "Untagged", or pickups and road triggers would count
//                       the bike twice.
//  "Body"               the visible bike and rider (hidden at a crash).
//  "Body/Flame"         the nitro flame, built hidden (shown while nitro burns
//                       with the camera behind).
//  "Body/Needle"        optional speedometer needle: PointRk (startZ, endZ).
//  "CameraPoses/CameraInCarPos", "CameraPoses/CameraBehindPos",
//  "CameraPoses/CameraStartGamePos"   camera mounts (plain objects).
//  "CameraContainer"    the camera's parent; the controller re-parents it
//                       under the chosen mount. Child "Camera": Camera,
//                       tag "MainCamera". The first Camera among the
//                       template's children is the race camera.
//  "NearMiss"           BoxCollider (isTrigger; its width decides what counts
//                       as passing close: about 3 m across, 4 m long),
//                       TriggerNearMissRk, layer kLayerPlayerTrigger. It moves
//                       itself under "Body" at start.
//  "SparkLeft", "SparkRight"  BoxCollider (isTrigger, small, at the bike's
//                       sides), TriggerCarSparkRk with spark = a child effect
//                       object, layer kLayerPlayerTrigger.
//  A component derived from VehicleSoundRk (vehicle_sound_rk.h) on the root
//  gives the bike its sounds; without one the bike is silent.
//
// ---------------------------------------------------------------------------
// TRAFFIC TEMPLATES "AiCars/CarAI0".."AiCars/CarAI18"
// ---------------------------------------------------------------------------
//  root                 tag "AI", layer kLayerTraffic, facing +z. Components:
//                       Rigidbody (isKinematic = true), BoxCollider (solid,
//                       the vehicle's footprint), AiCarControllerLineRk.
//                       Children are "Untagged".
//  "Body/Car/body_LOD0/stops"       the brake lights.
//  "Body/Car/body_LOD0/turn_left"   the left indicator.
//  "Body/Car/body_LOD0/turn_right"  the right indicator.
//
// ---------------------------------------------------------------------------
// PICKUP TEMPLATE "Props/AddTime"
// ---------------------------------------------------------------------------
//  root                 tag "AddTime", layer kLayerRaceTrigger: Rigidbody
//                       (isKinematic = true, so it meets the static
//                       "HideAddTime" box), BoxCollider (isTrigger, a lane
//                       wide, a few metres long), AddTimeRk.

namespace bike::race_contract {

// Object names the race code looks up.
inline constexpr char kFollowPlayer[] = "FollowPlayer";
inline constexpr char kSpawnTime[] = "SpawnTime";
inline constexpr char kBody[] = "Body";
inline constexpr char kFlame[] = "Body/Flame";
inline constexpr char kCameraPoses[] = "CameraPoses";
inline constexpr char kCameraInCarPos[] = "CameraInCarPos";
inline constexpr char kCameraBehindPos[] = "CameraBehindPos";
inline constexpr char kCameraStartGamePos[] = "CameraStartGamePos";
inline constexpr char kStopsLight[] = "Body/Car/body_LOD0/stops";
inline constexpr char kTurnLeftLight[] = "Body/Car/body_LOD0/turn_left";
inline constexpr char kTurnRightLight[] = "Body/Car/body_LOD0/turn_right";

// Suggested names of the scene objects; nothing looks them up, but tests and
// tools find their way more easily when every scene uses the same ones.
inline constexpr char kRoadManager[] = "RoadManager";
inline constexpr char kPlayerPos[] = "PlayerPos";
inline constexpr char kNextRoadTrigger[] = "NextRoadTrigger";
inline constexpr char kTriggerHide[] = "TriggerHide";
inline constexpr char kHideAddTime[] = "HideAddTime";
inline constexpr char kGameUpdate[] = "GameUpdate";
inline constexpr char kNearMiss[] = "NearMiss";

// Physics layers of the race (GameObject::layer). The race set-up names them
// and switches off the pairs that never matter.
inline constexpr int kLayerPlayer = 8;          // the player's root collider
inline constexpr int kLayerTraffic = 9;         // traffic roots
inline constexpr int kLayerWall = 10;           // walls
inline constexpr int kLayerRaceTrigger = 11;    // road, spawn, removal and pickup volumes
inline constexpr int kLayerPlayerTrigger = 12;  // near-miss and spark volumes on the bike

}  // namespace bike::race_contract
