#pragma once
// The car variant's scenes by name and build index: "Start" (0), "Garage"
// (1), "Play0".."Play3" (2..5) and the loading screen "Loading" (6). The
// menu sits over the showroom; the garage scene and its screens are built in
// content/car/ui/.

namespace content {

// The start-up object every car scene brings (only the first one lives).
void BuildCarStartUp();
void BuildCarStartScene();
void BuildCarLoadingScene();
void BuildCarRaceScene(int mapId);
void RegisterCarScenes();

}  // namespace content
