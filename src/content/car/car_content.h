#pragma once
// Everything the car variant's content registers: templates, sheets, sounds
// and scenes.

namespace content {

void RegisterCarContent();

}  // namespace content
