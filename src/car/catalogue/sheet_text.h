#pragma once
// The car and map sheets as they ship: JSON text whose rows carry the sheet
// columns by name,
//
//   {"CarInfoConfigs": [{"objid": 0, "carid": 0, "carname": "Sprint",
//     "price": [0, 0], "carMaxSpeed": [0, 0, 180], "carAcc": [0, 0, 8],
//     "carBrake": [0, 0, 10], "carNos": [0, 0, 3]}, ...]}
//   {"MapInfoConfigs": [{"mapid": 0, "scene_name": "Harbour", "locktype": [0, 0]}, ...]}
//
// A sheet that does not parse, or a row that lacks a column or carries too
// few numbers in one, rejects the whole sheet with an error naming the row:
// half a sheet would shift every later car's levels.

#include <memory>
#include <string>

#include "racing/config_sheets.h"

namespace car {

std::shared_ptr<racing::CarInfoConfigSheetSerializableSet> ParseCarSheet(const std::string& text,
                                                                         std::string* error);
std::shared_ptr<racing::MapInfoConfigSheetSerializableSet> ParseMapSheet(const std::string& text,
                                                                         std::string* error);

}  // namespace car
