#pragma once
// The car and map sheets that ship with the car variant, registered as
// resources under their sheet names and read through the sheet parser.

namespace content {

// Registers the two sheets; tests pass their own (damaged) texts, null keeps
// the shipped one.
void RegisterCarSheets(const char* carSheet = nullptr, const char* mapSheet = nullptr);

}  // namespace content
