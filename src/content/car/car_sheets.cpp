/*
 * Supplies the car and map catalogues as JSON text and registers, for each, a factory that parses
 * its text when the resource is first asked for. The car text is a literal, while the map text is
 * generated from the race looks, so a change to a map's title or price there reaches the catalogue
 * without an edit here. Both go through the same factory template, which keeps one parse result,
 * good or bad, and hands it to later callers. Registration itself parses nothing, so a damaged
 * sheet shows up in the log at the first look-up.
 */
#include "content/car/car_sheets.h"

#include <nlohmann/json.hpp>
#include <string>

#include "car/catalogue/sheet_text.h"
#include "content/car/race/race_looks.h"
#include "platform/log/log.h"
#include "platform/resources/resources.h"

namespace content {

namespace {

// One row per car and upgrade level (row k is level k); "price" is the unlock
// type (0 coins, 1 adverts, 2 store) and the price; each statistic is the
// currency of the step to that level (0 coins, 1 diamonds), the step's price
// and the value reached. Store prices are shown in the shop's own currency.
const char* const kCarSheet = R"json({"CarInfoConfigs": [
    {"objid": 0, "carid": 0, "carname": "Sprint", "price": [0, 0], "carMaxSpeed": [0, 0, 170], "carAcc": [0, 0, 7.0], "carBrake": [0, 0, 12], "carNos": [0, 0, 3.0]},
    {"objid": 1, "carid": 0, "carname": "Sprint", "price": [0, 0], "carMaxSpeed": [0, 400, 178], "carAcc": [0, 400, 7.5], "carBrake": [0, 400, 14], "carNos": [0, 400, 3.4]},
    {"objid": 2, "carid": 0, "carname": "Sprint", "price": [0, 0], "carMaxSpeed": [0, 640, 186], "carAcc": [0, 640, 8.0], "carBrake": [0, 640, 16], "carNos": [0, 640, 3.8]},
    {"objid": 3, "carid": 0, "carname": "Sprint", "price": [0, 0], "carMaxSpeed": [0, 880, 194], "carAcc": [0, 880, 8.5], "carBrake": [0, 880, 18], "carNos": [0, 880, 4.2]},
    {"objid": 4, "carid": 0, "carname": "Sprint", "price": [0, 0], "carMaxSpeed": [0, 1120, 202], "carAcc": [0, 1120, 9.0], "carBrake": [0, 1120, 20], "carNos": [0, 1120, 4.6]},
    {"objid": 5, "carid": 0, "carname": "Sprint", "price": [0, 0], "carMaxSpeed": [0, 1360, 210], "carAcc": [0, 1360, 9.5], "carBrake": [0, 1360, 22], "carNos": [0, 1360, 5.0]},
    {"objid": 6, "carid": 1, "carname": "Mistral", "price": [0, 12000], "carMaxSpeed": [0, 0, 190], "carAcc": [0, 0, 7.6], "carBrake": [0, 0, 13], "carNos": [0, 0, 3.4]},
    {"objid": 7, "carid": 1, "carname": "Mistral", "price": [0, 12000], "carMaxSpeed": [0, 700, 198], "carAcc": [0, 700, 8.1], "carBrake": [0, 700, 15], "carNos": [0, 700, 3.8]},
    {"objid": 8, "carid": 1, "carname": "Mistral", "price": [0, 12000], "carMaxSpeed": [0, 1120, 206], "carAcc": [0, 1120, 8.6], "carBrake": [0, 1120, 17], "carNos": [0, 1120, 4.2]},
    {"objid": 9, "carid": 1, "carname": "Mistral", "price": [0, 12000], "carMaxSpeed": [0, 1540, 214], "carAcc": [0, 1540, 9.1], "carBrake": [0, 1540, 19], "carNos": [0, 1540, 4.6]},
    {"objid": 10, "carid": 1, "carname": "Mistral", "price": [0, 12000], "carMaxSpeed": [0, 1959, 222], "carAcc": [0, 1959, 9.6], "carBrake": [0, 1959, 21], "carNos": [0, 1959, 5.0]},
    {"objid": 11, "carid": 1, "carname": "Mistral", "price": [0, 12000], "carMaxSpeed": [0, 2380, 230], "carAcc": [0, 2380, 10.1], "carBrake": [0, 2380, 23], "carNos": [0, 2380, 5.4]},
    {"objid": 12, "carid": 2, "carname": "Vortex", "price": [1, 3], "carMaxSpeed": [0, 0, 205], "carAcc": [0, 0, 8.2], "carBrake": [0, 0, 14], "carNos": [0, 0, 3.6]},
    {"objid": 13, "carid": 2, "carname": "Vortex", "price": [1, 3], "carMaxSpeed": [0, 900, 213], "carAcc": [0, 900, 8.7], "carBrake": [0, 900, 16], "carNos": [0, 900, 4.0]},
    {"objid": 14, "carid": 2, "carname": "Vortex", "price": [1, 3], "carMaxSpeed": [0, 1440, 221], "carAcc": [0, 1440, 9.2], "carBrake": [0, 1440, 18], "carNos": [0, 1440, 4.4]},
    {"objid": 15, "carid": 2, "carname": "Vortex", "price": [1, 3], "carMaxSpeed": [0, 1980, 229], "carAcc": [0, 1980, 9.7], "carBrake": [0, 1980, 20], "carNos": [0, 1980, 4.8]},
    {"objid": 16, "carid": 2, "carname": "Vortex", "price": [1, 3], "carMaxSpeed": [0, 2520, 237], "carAcc": [0, 2520, 10.2], "carBrake": [0, 2520, 22], "carNos": [0, 2520, 5.2]},
    {"objid": 17, "carid": 2, "carname": "Vortex", "price": [1, 3], "carMaxSpeed": [0, 3060, 245], "carAcc": [0, 3060, 10.7], "carBrake": [0, 3060, 24], "carNos": [0, 3060, 5.6]},
    {"objid": 18, "carid": 3, "carname": "Tempest", "price": [0, 28000], "carMaxSpeed": [0, 0, 215], "carAcc": [0, 0, 8.8], "carBrake": [0, 0, 14], "carNos": [0, 0, 4.0]},
    {"objid": 19, "carid": 3, "carname": "Tempest", "price": [0, 28000], "carMaxSpeed": [0, 1200, 223], "carAcc": [0, 1200, 9.3], "carBrake": [0, 1200, 16], "carNos": [0, 1200, 4.4]},
    {"objid": 20, "carid": 3, "carname": "Tempest", "price": [0, 28000], "carMaxSpeed": [0, 1920, 231], "carAcc": [0, 1920, 9.8], "carBrake": [0, 1920, 18], "carNos": [0, 1920, 4.8]},
    {"objid": 21, "carid": 3, "carname": "Tempest", "price": [0, 28000], "carMaxSpeed": [0, 2640, 239], "carAcc": [0, 2640, 10.3], "carBrake": [0, 2640, 20], "carNos": [0, 2640, 5.2]},
    {"objid": 22, "carid": 3, "carname": "Tempest", "price": [0, 28000], "carMaxSpeed": [0, 3360, 247], "carAcc": [0, 3360, 10.8], "carBrake": [0, 3360, 22], "carNos": [0, 3360, 5.6]},
    {"objid": 23, "carid": 3, "carname": "Tempest", "price": [0, 28000], "carMaxSpeed": [0, 4080, 255], "carAcc": [0, 4080, 11.3], "carBrake": [0, 4080, 24], "carNos": [0, 4080, 6.0]},
    {"objid": 24, "carid": 4, "carname": "Nova RS", "price": [1, 5], "carMaxSpeed": [0, 0, 225], "carAcc": [0, 0, 9.4], "carBrake": [0, 0, 15], "carNos": [0, 0, 4.2]},
    {"objid": 25, "carid": 4, "carname": "Nova RS", "price": [1, 5], "carMaxSpeed": [0, 1500, 233], "carAcc": [0, 1500, 9.9], "carBrake": [0, 1500, 17], "carNos": [0, 1500, 4.6]},
    {"objid": 26, "carid": 4, "carname": "Nova RS", "price": [1, 5], "carMaxSpeed": [0, 2400, 241], "carAcc": [0, 2400, 10.4], "carBrake": [0, 2400, 19], "carNos": [0, 2400, 5.0]},
    {"objid": 27, "carid": 4, "carname": "Nova RS", "price": [1, 5], "carMaxSpeed": [0, 3300, 249], "carAcc": [0, 3300, 10.9], "carBrake": [0, 3300, 21], "carNos": [0, 3300, 5.4]},
    {"objid": 28, "carid": 4, "carname": "Nova RS", "price": [1, 5], "carMaxSpeed": [0, 4200, 257], "carAcc": [0, 4200, 11.4], "carBrake": [0, 4200, 23], "carNos": [0, 4200, 5.8]},
    {"objid": 29, "carid": 4, "carname": "Nova RS", "price": [1, 5], "carMaxSpeed": [1, 10, 265], "carAcc": [1, 10, 11.9], "carBrake": [1, 10, 25], "carNos": [1, 10, 6.2]},
    {"objid": 30, "carid": 5, "carname": "Zephyr", "price": [0, 52000], "carMaxSpeed": [0, 0, 235], "carAcc": [0, 0, 9.8], "carBrake": [0, 0, 16], "carNos": [0, 0, 4.6]},
    {"objid": 31, "carid": 5, "carname": "Zephyr", "price": [0, 52000], "carMaxSpeed": [0, 1900, 243], "carAcc": [0, 1900, 10.3], "carBrake": [0, 1900, 18], "carNos": [0, 1900, 5.0]},
    {"objid": 32, "carid": 5, "carname": "Zephyr", "price": [0, 52000], "carMaxSpeed": [0, 3040, 251], "carAcc": [0, 3040, 10.8], "carBrake": [0, 3040, 20], "carNos": [0, 3040, 5.4]},
    {"objid": 33, "carid": 5, "carname": "Zephyr", "price": [0, 52000], "carMaxSpeed": [0, 4180, 259], "carAcc": [0, 4180, 11.3], "carBrake": [0, 4180, 22], "carNos": [0, 4180, 5.8]},
    {"objid": 34, "carid": 5, "carname": "Zephyr", "price": [0, 52000], "carMaxSpeed": [0, 5320, 267], "carAcc": [0, 5320, 11.8], "carBrake": [0, 5320, 24], "carNos": [0, 5320, 6.2]},
    {"objid": 35, "carid": 5, "carname": "Zephyr", "price": [0, 52000], "carMaxSpeed": [1, 15, 275], "carAcc": [1, 15, 12.3], "carBrake": [1, 15, 26], "carNos": [1, 15, 6.6]},
    {"objid": 36, "carid": 6, "carname": "Onyx", "price": [2, 2.99], "carMaxSpeed": [0, 0, 255], "carAcc": [0, 0, 10.8], "carBrake": [0, 0, 18], "carNos": [0, 0, 5.2]},
    {"objid": 37, "carid": 6, "carname": "Onyx", "price": [2, 2.99], "carMaxSpeed": [0, 2400, 263], "carAcc": [0, 2400, 11.3], "carBrake": [0, 2400, 20], "carNos": [0, 2400, 5.6]},
    {"objid": 38, "carid": 6, "carname": "Onyx", "price": [2, 2.99], "carMaxSpeed": [0, 3840, 271], "carAcc": [0, 3840, 11.8], "carBrake": [0, 3840, 22], "carNos": [0, 3840, 6.0]},
    {"objid": 39, "carid": 6, "carname": "Onyx", "price": [2, 2.99], "carMaxSpeed": [0, 5280, 279], "carAcc": [0, 5280, 12.3], "carBrake": [0, 5280, 24], "carNos": [0, 5280, 6.4]},
    {"objid": 40, "carid": 6, "carname": "Onyx", "price": [2, 2.99], "carMaxSpeed": [0, 6720, 287], "carAcc": [0, 6720, 12.8], "carBrake": [0, 6720, 26], "carNos": [0, 6720, 6.8]},
    {"objid": 41, "carid": 6, "carname": "Onyx", "price": [2, 2.99], "carMaxSpeed": [1, 20, 295], "carAcc": [1, 20, 13.3], "carBrake": [1, 20, 28], "carNos": [1, 20, 7.2]},
    {"objid": 42, "carid": 7, "carname": "Aurora", "price": [2, 4.99], "carMaxSpeed": [0, 0, 270], "carAcc": [0, 0, 11.4], "carBrake": [0, 0, 19], "carNos": [0, 0, 5.6]},
    {"objid": 43, "carid": 7, "carname": "Aurora", "price": [2, 4.99], "carMaxSpeed": [0, 3000, 278], "carAcc": [0, 3000, 11.9], "carBrake": [0, 3000, 21], "carNos": [0, 3000, 6.0]},
    {"objid": 44, "carid": 7, "carname": "Aurora", "price": [2, 4.99], "carMaxSpeed": [0, 4800, 286], "carAcc": [0, 4800, 12.4], "carBrake": [0, 4800, 23], "carNos": [0, 4800, 6.4]},
    {"objid": 45, "carid": 7, "carname": "Aurora", "price": [2, 4.99], "carMaxSpeed": [0, 6600, 294], "carAcc": [0, 6600, 12.9], "carBrake": [0, 6600, 25], "carNos": [0, 6600, 6.8]},
    {"objid": 46, "carid": 7, "carname": "Aurora", "price": [2, 4.99], "carMaxSpeed": [0, 8400, 302], "carAcc": [0, 8400, 13.4], "carBrake": [0, 8400, 27], "carNos": [0, 8400, 7.2]},
    {"objid": 47, "carid": 7, "carname": "Aurora", "price": [2, 4.99], "carMaxSpeed": [1, 25, 310], "carAcc": [1, 25, 13.9], "carBrake": [1, 25, 29], "carNos": [1, 25, 7.6]}
]})json";

// Map i is row i: its name, unlock type and price, written from the map's
// own record, whose look its race and its card are made from too.
const std::string& MapSheet() {
  // Built by the lambda on the first call and kept for the rest of the program, so the returned
  // reference stays valid and later calls cost nothing. Looks changed after that first call would
  // not reach the text.
  static const std::string text = [] {
    // Starts as an explicit array, since a default json value is null and would be written as null
    // rather than [] if there were no maps.
    nlohmann::json rows = nlohmann::json::array();
    for (int i = 0; i < car_race::kMapCount; ++i) {
      const car_race::RaceLook& look = car_race::LookOfRaceMap(i);
      // The JSON library turns a braced list into an object when each element is a pair starting
      // with a string, and into an array otherwise. The row therefore becomes an object with three
      // keys, while the inner braces of "locktype" become the array [type, price], the same shape
      // as "price" in a car row.
      rows.push_back(
          {{"mapid", i}, {"scene_name", look.title}, {"locktype", {look.lockType, look.price}}});
    }
    // The double braces make an object with the single key "MapInfoConfigs" holding the rows,
    // matching the outer form of the car sheet. dump() throws on text that is not valid UTF-8, so
    // the map titles must be.
    return nlohmann::json{{"MapInfoConfigs", rows}}.dump();
  }();
  return text;
}

// The text is parsed once: the catalogue asks again at every look-up while a
// sheet is missing, and one error line says all there is to say.
template <class Set, class Parse>
platform::Resources::Factory SheetFactory(std::string text, Parse parse, const char* what) {
  // The outcome of the one parse. The flag is needed beside the pointer because a null set has two
  // meanings: not parsed yet, or parsed and found damaged.
  struct Parsed {
    bool done = false;
    std::shared_ptr<Set> set;
  };
  // Held through a shared pointer so that copies of the factory see the same outcome; with the
  // record captured by value, each copy would parse and log for itself. It also lets the lambda,
  // which is not mutable, change the record.
  auto parsed = std::make_shared<Parsed>();
  // The closure owns the text, so a caller's buffer may go once registration returns. The pointer
  // in what is kept as it is and must outlive the factory, as the string literals passed below do.
  // Set must derive from Resource for the return to convert.
  return [text = std::move(text), parse, what, parsed]() -> std::shared_ptr<platform::Resource> {
    if (!parsed->done) {
      // Set before parsing, so a failure counts as done too: later calls skip this block and
      // return null without another error line.
      parsed->done = true;
      std::string error;
      // On failure the parser returns null, and whatever reason it put into error goes into the
      // log line below.
      parsed->set = parse(text, &error);
      if (!parsed->set)
        platform::LogError(std::string("The ") + what + " sheet is damaged (" + error +
                           "); its entries stay locked and cannot be bought");
    }
    // Every caller shares this one set, so a change made through one pointer would be seen by the
    // others. The record keeps the set alive as long as the factory exists, even when no caller
    // holds it.
    return parsed->set;
  };
}

}  // namespace

// The two arguments are independent: a test can damage one sheet and leave the other as shipped.
// Each call makes new factories with fresh records, so an earlier parse result does not carry over
// into them.
void RegisterCarSheets(const char* carSheet, const char* mapSheet) {
  using racing::CarInfoConfigSheetSerializableSet;
  using racing::MapInfoConfigSheetSerializableSet;
  // The shipped car rows run by car, then by level, six to a car, so objid is carid * 6 + level.
  // Row 29 is car 4 at level 5 (4 * 6 + 5), where "carMaxSpeed" [1, 10, 265] means that 10
  // diamonds raise the top speed to 265. Level 0 rows have a step price of 0, being what the car
  // starts with.
  platform::Resources::Register(CarInfoConfigSheetSerializableSet::kResourceName,
                                SheetFactory<CarInfoConfigSheetSerializableSet>(
                                    carSheet ? carSheet : kCarSheet, car::ParseCarSheet, "car"));
  // MapSheet() runs only when no text is passed, so a test with its own map text does not build
  // the shipped one. The two branches differ in type and meet as a std::string, which means the
  // factory gets its own copy of the static text.
  platform::Resources::Register(MapInfoConfigSheetSerializableSet::kResourceName,
                                SheetFactory<MapInfoConfigSheetSerializableSet>(
                                    mapSheet ? mapSheet : MapSheet(), car::ParseMapSheet, "map"));
}

}  // namespace content
