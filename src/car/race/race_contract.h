#pragma once
// What a car race scene and the car models must hold for the race code to find
// its way: object names, tags and physics layers. The builders in
// content/car/race/ follow this page.
//
// Axes: x across the road (lanes numbered from the lowest x), z along it; the
// race runs towards +z. One world unit is a metre; the car shows km/h as
// world speed x 3.6.
//
// RACE SCENE
//  "GamePlay"        GamePlay (fields filled before it starts), at the start
//                    pose of the player's car; InputSystem (disabled).
//  "RoadSetting"     RoadSetting: roads = segment roots in driving order,
//                    roadWay = the four lane centres, distance = the ring's
//                    length, barrierX = the inner face of the barriers.
//  "Road0".."RoadN-1"  segments, each with a child "NextRoad" trigger
//                    (TriggerNextRoad, layer kLayerRaceTrigger).
//  "SpawnParent"     SpawnParent (disabled until the race clock runs) with
//                    children "SpawnCar0".."3" (trigger boxes ahead, one per
//                    lane, SpawnCar.way), "HideCar" (TriggerHideCar behind the
//                    player) and the barriers "WallLeft"/"WallRight" (tag
//                    "Wall", solid).
//  "CameraFollow3"   the third camera anchor.
//  "TirggerScoreCar" the overtake trigger (TriggerScore), attached to the car
//                    at the race start.
//  "PoolW"           PoolW with the traffic templates.
//  "SpawnTime"       SpawnTime (mode Timer only) with the pickup template.
//  "Police"          optional: a police car (PoliceCar) ahead of the start.
//
// CAR MODEL (template "CarModels/Car" + id)
//  root              tag "Player", layer kLayerPlayer: Rigidbody (kinematic:
//                    the car is moved by code), BoxCollider, LineCarControl
//                    (added last), LineCarAudio, HandAniController.
//  "Body"            the visible body; "Body/Light" the headlights (off at start);
//                    "Body/Flame" the nitro flame; "Body/StopLight" brake lights.
//  "Light"           the light object toggled by the horn.
//  "CameraFollow1", "CameraFollow2", "CameraFollow4"  anchors of views 0, 1, 3.
//  "CameraContnier/CameraPivot/Camera"  the race camera rig (Camera tag
//                    "MainCamera").
//  "StartCamera"     StartCameraAni with its waypoint children "Path0_*",
//                    "Path1_*".
//  "BackCamera"      the rear-view mirror camera.
//  "Dashboard"       cockpit: "SpeedPointer", "GearPointer", "SteeringWheel",
//                    "Hand".
//  "WheelRL", "WheelRR"  rear wheels with LineWheel; "Wheel0".."3" wheel meshes.
//  "StarLeft", "StarRight"  TriggerStar spark triggers; "StarFont" the front
//                    TriggerStarFont (layer kLayerPlayerTrigger).
//
// TRAFFIC MODELS ("CarAI/CarAI" + n): tag "AI", layer kLayerTraffic, dynamic
// Rigidbody, BoxCollider, CarAI; children "RayPoint", "Stop", "TurnLeft",
// "TurnRight", "FontWheel", "BackWheel".

namespace car::race_contract {

inline constexpr char kTagPlayer[] = "Player";
inline constexpr char kTagAI[] = "AI";
inline constexpr char kTagWall[] = "Wall";
inline constexpr char kTagPolice[] = "Police";
inline constexpr char kTagAddTime[] = "AddTime";

inline constexpr char kCarModelPath[] = "CarModels/Car";
inline constexpr char kTrafficPath[] = "CarAI/CarAI";
inline constexpr char kAddTimePath[] = "Props/CarAddTime";

// Physics layers. The police car's lane scan sees layers 2, 10 and 13 (the
// mask 9220 of its rules): the traffic and the player's car, never the police
// car itself.
inline constexpr int kLayerWall = 9;
inline constexpr int kLayerTraffic = 10;
inline constexpr int kLayerRaceTrigger = 11;
inline constexpr int kLayerPlayerTrigger = 12;
inline constexpr int kLayerPlayer = 13;
inline constexpr int kLayerPolice = 14;

}  // namespace car::race_contract
