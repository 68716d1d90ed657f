#pragma once
// The bike variant's first scene (build index 0): the start-up component, a
// road with traffic behind the title screen, its exit confirmation and the
// loading overlay, and the advert consent asked over it in the consent area.

namespace content {

void BuildBikeTitleScene();

}  // namespace content
