#pragma once
// The car variant's scenes by name and build index: "Start" (0), "Garage"
// (1), "Play0".."Play3" (2..5) and the loading screen "Loading" (6). Until the
// car's own screens exist, the garage shows the start scene and the races are
// a stand-in drive.

namespace content {

// The start-up object every car scene brings (only the first one lives).
void BuildCarStartUp();
void BuildCarStartScene();
void BuildCarLoadingScene();
void BuildCarRaceScene(int mapId);
void RegisterCarScenes();

}  // namespace content
