#include "content/bike/title_scene.h"

#include "bike/catalogue/game_context_rk.h"
#include "platform/core/game_object.h"

namespace content {

void BuildBikeTitleScene() {
  auto* context = platform::GameObject::Create("GameContextInit");
  context->AddComponent<bike::GameContextInitRk>();
}

}  // namespace content
