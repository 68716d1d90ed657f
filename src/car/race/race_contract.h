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
// CAR MODEL (template "CarModels/Car" + id): the catalogue's car, with the
// children of car_model_names.h, fitted out for the race.
//  root              tag "Player", layer kLayerPlayer: Rigidbody (kinematic:
//                    the car is moved by code), BoxCollider, LineCarControl
//                    (added last), LineCarAudio, PlayShare.
//  "Body"            the visible body; "Body/Light" the headlights (off at start);
//                    "Body/Flame" the nitro flame; "Body/RearLight" brake lights;
//                    "Body/Wheels/Wheel0".."3" the wheels.
//  "Light"           the light object toggled by the horn.
//  "CameraFollow1", "CameraFollow2", "CameraFollow4"  anchors of views 0, 1
//                    (the driver's eye) and 3.
//  "CameraContnier/CameraPivot/Camera"  the race camera rig (Camera tag
//                    "MainCamera").
//  "StartCamera"     StartCameraAni with its waypoint children "Path0_*",
//                    "Path1_*".
//  "BackCamera"      the rear-view mirror camera.
//  cockpit           "SteeringWheel" with "SteeringWheel/Hand"
//                    (HandAniController), "SpeedPointer", "GearPointer".
//  "LeftSkid", "RightSkid"  the rear tyres' contact points, with LineWheel.
//  "StarLeft", "StarRight"  TriggerStar spark triggers; "StarFont" the front
//                    TriggerStarFont (layer kLayerPlayerTrigger).
//
// TRAFFIC MODELS ("CarAI/CarAI" + n): the catalogue's traffic, tag "AI", layer
// kLayerTraffic, Rigidbody moved by code, BoxCollider, CarAI; children
// "Body/stops" (brake lamps), "RayPoint", "TurnLeft", "TurnRight",
// "FontWheel", "BackWheel".
//
// POLICE ("CarModels/Police"): the catalogue's police car, tag "Police", layer
// kLayerPolice, PoliceCar; "Body/LightRed", "Body/LightBlue", "Wheel1",
// "Wheel2".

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
