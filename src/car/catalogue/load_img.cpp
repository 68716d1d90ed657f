/*
 * Fills in the loading screen for the chosen map, then loads that map's race scene behind it. The
 * first frame starts the load with activation held back; later frames raise the shown percentage
 * towards the loaded one, and the scene is let in once the shown figure has reached 100.
 */
#include "car/catalogue/load_img.h"

#include <cmath>
#include <string>

#include "car/catalogue/car_words.h"
#include "car/catalogue/enums.h"
#include "car/catalogue/map.h"
#include "platform/i18n/text_format.h"
#include "platform/i18n/translate.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace car {

namespace {
// Falls back to 0 when no map is chosen, so the picture and the scene are then those of map 0.
int CurrentMapId() {
  const MapManager* maps = MapManager::Instance;
  return maps && maps->currentMap ? maps->currentMap->id : 0;
}
}  // namespace

void LoadImg::OnStart() {
  const int id = CurrentMapId();
  if (auto* image = imgMap.get(); image && id >= 0 && id < static_cast<int>(mapSprite.size()))
    image->sprite = mapSprite[id];
  const MapManager* maps = MapManager::Instance;
  const Map* map = maps ? maps->currentMap : nullptr;
  if (auto* text = txtMapName.get(); text && map) text->text = MapTitleText(map->MapName);
  if (auto* text = txtMode.get(); text && map) text->text = ModeTitleText(map->type);
  mProgress = 0;
  mCur = 0;
  loading = false;
  ShowProgress();
}

void LoadImg::OnFrame() {
  if (!loading) {
    asyncOperation = platform::SceneManager::LoadSceneAsync(PlaySceneName(CurrentMapId()));
    if (asyncOperation) asyncOperation->allowSceneActivation = false;
    loading = true;
    return;
  }
  if (!asyncOperation) return;  // no such race scene: logged by the scene manager
  // A load held back before activation reports 90% when it is ready.
  mCur = static_cast<int>(std::lround(asyncOperation->progress * 100));
  // Without this jump the bar would stop at 90 and the branch that allows activation would never
  // run.
  if (mCur >= 90) mCur = 100;
  if (mProgress >= 100) {
    asyncOperation->allowSceneActivation = true;
  } else if (mProgress < mCur) {
    // With 40 loaded and 12 shown, this frame shows 13.
    ++mProgress;
    ShowProgress();
  }
}

void LoadImg::ShowProgress() {
  if (auto* bar = imgload.get()) bar->SetFillAmount(static_cast<float>(mProgress) / 100.0f);
  if (auto* text = txtProgress.get())
    // TRANSLATORS: how much of the race is loaded, as in "45%"
    text->text = platform::FormatText(platform::TrC("loading progress", "%d%%"), {mProgress});
}

}  // namespace car
