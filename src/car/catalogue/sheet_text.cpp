/*
 * Turns JSON text into typed sheet sets in three stages: Parse builds the document, Rows finds the
 * named array, and a RowReader checks and copies each row's columns into a record. Every stage
 * reports through the same optional error string and ends with a null result, so a caller gets a
 * complete set or nothing. An empty rows array is valid and gives an empty set.
 */
#include "car/catalogue/sheet_text.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

namespace car {

namespace {

using nlohmann::json;

// Refers to a row inside the parsed document, so it must not outlive that document. The readers
// return false on a problem, which lets callers chain them with ||.
struct RowReader {
  const json& row;
  std::string where;
  std::string* error;

  bool Fail(const std::string& what) const {
    if (error) *error = where + ": " + what;
    return false;
  }
  bool Int(const char* name, std::int32_t& out) const {
    const auto it = row.find(name);
    // Needs a JSON integer: 5 passes, 5.0 and "5" do not.
    if (it == row.end() || !it->is_number_integer())
      return Fail(std::string(name) + " is not a whole number");
    out = it->get<std::int32_t>();
    return true;
  }
  bool Text(const char* name, std::string& out) const {
    const auto it = row.find(name);
    if (it == row.end() || !it->is_string()) return Fail(std::string(name) + " is not a text");
    out = it->get<std::string>();
    return true;
  }
  template <class T>
  bool Numbers(const char* name, std::size_t least, std::vector<T>& out) const {
    const auto it = row.find(name);
    // Only the minimum is checked; a longer array is kept whole, so out may hold more than least
    // entries.
    if (it == row.end() || !it->is_array() || it->size() < least)
      return Fail(std::string(name) + " needs at least " + std::to_string(least) + " numbers");
    out.clear();
    for (const auto& v : *it) {
      // Prices and values are far below a billion; anything beyond is damage
      // (and would not fit the integer columns).
      if (!v.is_number() || !std::isfinite(v.get<double>()) || std::fabs(v.get<double>()) > 1e9)
        return Fail(std::string(name) + " holds something that is not a sheet number");
      // The cast drops the fraction when T is an integer type: 2.9 becomes 2. The 1e9 bound keeps
      // it below the signed 32-bit limit of 2147483647.
      out.push_back(static_cast<T>(v.get<double>()));
    }
    return true;
  }
};

// The rows array of a sheet, or null with the error set.
const json* Rows(const json& doc, const char* field, std::string* error) {
  // contains must come before the lookup, as operator[] on a const document may not be used with a
  // missing key.
  if (!doc.is_object() || !doc.contains(field) || !doc[field].is_array()) {
    if (error) *error = std::string("no \"") + field + "\" array";
    return nullptr;
  }
  return &doc[field];
}

std::optional<json> Parse(const std::string& text, std::string* error) {
  try {
    return json::parse(text);
  } catch (const json::exception& e) {  // a syntax error, or a number out of range
    if (error) *error = e.what();
    return std::nullopt;
  }
}

}  // namespace

std::shared_ptr<racing::CarInfoConfigSheetSerializableSet> ParseCarSheet(const std::string& text,
                                                                         std::string* error) {
  const std::optional<json> doc = Parse(text, error);
  if (!doc) return nullptr;
  const json* rows = Rows(*doc, "CarInfoConfigs", error);
  if (!rows) return nullptr;
  auto set = std::make_shared<racing::CarInfoConfigSheetSerializableSet>();
  for (std::size_t i = 0; i < rows->size(); ++i) {
    const RowReader r{(*rows)[i], "row " + std::to_string(i), error};
    // Checked before the columns, so a row such as 7 is reported as no record rather than as one
    // lacking objid.
    if (!(*rows)[i].is_object()) {
      r.Fail("is not a record");
      return nullptr;
    }
    racing::CarInfoConfigSheet s;
    // The chain stops at the first bad column, so error names that one. Rows count from 0: "row 2:
    // carNos needs at least 3 numbers" means the third row.
    if (!r.Int("objid", s.objid) || !r.Int("carid", s.carid) || !r.Text("carname", s.carname) ||
        !r.Numbers("price", 2, s.price) || !r.Numbers("carMaxSpeed", 3, s.carMaxSpeed) ||
        !r.Numbers("carAcc", 3, s.carAcc) || !r.Numbers("carBrake", 3, s.carBrake) ||
        !r.Numbers("carNos", 3, s.carNos))
      return nullptr;
    set->CarInfoConfigs.push_back(std::move(s));
  }
  return set;
}

std::shared_ptr<racing::MapInfoConfigSheetSerializableSet> ParseMapSheet(const std::string& text,
                                                                         std::string* error) {
  const std::optional<json> doc = Parse(text, error);
  if (!doc) return nullptr;
  const json* rows = Rows(*doc, "MapInfoConfigs", error);
  if (!rows) return nullptr;
  auto set = std::make_shared<racing::MapInfoConfigSheetSerializableSet>();
  for (std::size_t i = 0; i < rows->size(); ++i) {
    const RowReader r{(*rows)[i], "row " + std::to_string(i), error};
    if (!(*rows)[i].is_object()) {
      r.Fail("is not a record");
      return nullptr;
    }
    racing::MapInfoConfigSheet s;
    // The record joins the set only after all three columns were read, so a half-filled one is
    // dropped.
    if (!r.Int("mapid", s.mapid) || !r.Text("scene_name", s.scene_name) ||
        !r.Numbers("locktype", 2, s.locktype))
      return nullptr;
    set->MapInfoConfigs.push_back(std::move(s));
  }
  return set;
}

}  // namespace car
