#pragma once
// The bike variant's title scene (build index 0, and 1 until the garage
// exists): the start-up component, a road with traffic behind the menu, and
// the menu itself.

namespace content {

void BuildBikeTitleScene();

}  // namespace content
