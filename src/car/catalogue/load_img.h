#pragma once
// The loading screen between the map choice and the race: the chosen map's
// picture and a bar that climbs at most one percent a frame while the race
// scene loads in the background, so it never jumps.

#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class Image;
class Sprite;
class Text;
struct AsyncOperation;
}  // namespace platform

namespace car {

class LoadImg : public platform::Component {
 public:
  static inline platform::Ref<LoadImg> Instance;

  std::vector<std::shared_ptr<platform::Sprite>> mapSprite;  // index = map id
  platform::Ref<platform::Image> imgMap;                     // shows the map's picture
  platform::Ref<platform::Image> imgload;                    // the bar, by fill amount
  platform::Ref<platform::Text> txtProgress;                 // "42%"; may be unset
  platform::Ref<platform::Text> txtMapName;                  // may be unset
  platform::Ref<platform::Text> txtMode;                     // may be unset
  std::shared_ptr<platform::AsyncOperation> asyncOperation;
  int mProgress = 0;
  int mCur = 0;
  bool loading = false;

  void OnCreated() override { Instance = this; }
  void OnStart() override;
  void OnFrame() override;

 private:
  void ShowProgress();
};

}  // namespace car
