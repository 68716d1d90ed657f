#pragma once
// The bike variant's first scene (build index 0).

namespace content {

// Creates the title scene's objects in the scene being built. For now that is
// the start-up object; the title screen's layout joins it later.
void BuildBikeTitleScene();

}  // namespace content
