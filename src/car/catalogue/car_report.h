#pragma once
// The car variant's part of the run report: the profile and where the game is.

#include <nlohmann/json.hpp>

namespace car {

nlohmann::json CarReport();

}  // namespace car
