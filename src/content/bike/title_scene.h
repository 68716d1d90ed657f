#pragma once
// The bike variant's first scene (build index 0): the start-up component, a
// road with traffic behind the title screen, its exit confirmation and the
// loading overlay.

namespace content {

void BuildBikeTitleScene();

}  // namespace content
