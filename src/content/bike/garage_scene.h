#pragma once
// The garage scene (build index 1): the motorbike on its turning stand in a
// dim studio, and the garage, paint, offer, map, mode, loading and settings
// screens under the top bar.

namespace content {

void BuildBikeGarageScene();

}  // namespace content
