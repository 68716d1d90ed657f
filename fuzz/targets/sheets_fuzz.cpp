// The configuration sheets' reader: any text is either a whole sheet whose
// every row carries its columns, or refused with a reason; never a crash and
// never half a sheet.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "car/catalogue/sheet_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (auto cars = car::ParseCarSheet(text, &error)) {
    for (const auto& row : cars->CarInfoConfigs)
      if (row.price.size() < 2 || row.carMaxSpeed.size() < 3 || row.carAcc.size() < 3 ||
          row.carBrake.size() < 3 || row.carNos.size() < 3)
        std::abort();  // a taken sheet has every column of every row
  } else if (error.empty()) {
    std::abort();  // a refusal says why
  }
  error.clear();
  if (auto maps = car::ParseMapSheet(text, &error)) {
    for (const auto& row : maps->MapInfoConfigs)
      if (row.locktype.size() < 2) std::abort();
  } else if (error.empty()) {
    std::abort();
  }
  return 0;
}
