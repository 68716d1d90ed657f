// The car and map catalogue read from the sheets and the stored progress.

#include "car/catalogue/sheet_text.h"
#include "car_fixture.h"

namespace car_test {
namespace {

using car::Car;
using car::UnLockType;

// These tests run the car and map managers over sheets registered as text and preferences held in
// memory. Calling BuildCatalogue again acts as a relaunch: the managers are made anew and read
// back what was stored, so pointers and references into the old lists must not be used afterwards.
// A test with its own sheet registers it before building, because the sheets are read from the
// registry. The parsing test needs no world and hands its text straight to the parsers.
TEST_F(CarWorld, FreshInstallOwnsOnlyTheFirstCarAndMap) {
  BuildCatalogue();
  ASSERT_EQ(cars->cars.size(), 8u);
  EXPECT_EQ(cars->currentCar, &cars->cars[0]);
  for (const Car& c : cars->cars) {
    EXPECT_EQ(c.locked, c.id != 0) << c.id;
    EXPECT_EQ(c.adNum + c.speedLevel + c.brakeLevel + c.fuelLevel + c.accLevel, 0) << c.id;
  }
  EXPECT_EQ(app::PlayerPrefs::GetString("C.active0"), "false");
  EXPECT_FALSE(app::PlayerPrefs::HasKey("C.active1"));
  ASSERT_EQ(maps->mapList.size(), 4u);
  EXPECT_EQ(maps->currentMap, &maps->mapList[0]);
  for (const auto& m : maps->mapList) EXPECT_EQ(m.locked, m.id != 0) << m.id;
  EXPECT_EQ(app::PlayerPrefs::GetString("STR_MAPLOCKED0"), "false");
  EXPECT_EQ(cars->UnLockedCarNum(), 1);
}

TEST_F(CarWorld, EachUpgradeLevelKeepsItsOwnKey) {
  BuildCatalogue();
  // Different levels on two cars, so that kinds or cars sharing a key would show up after the
  // rebuild.
  cars->cars[1].SetFuelLevel(2);
  cars->cars[1].SetSpeedLevel(1);
  cars->cars[3].SetAdNum(1);
  BuildCatalogue();
  // The key is the kind's name followed by the car's id.
  EXPECT_EQ(app::PlayerPrefs::GetInt("INT_FUELLEVEL1"), 2);
  EXPECT_EQ(cars->cars[1].fuelLevel, 2);
  EXPECT_EQ(cars->cars[1].speedLevel, 1);
  EXPECT_EQ(cars->cars[1].brakeLevel, 0);
  EXPECT_EQ(cars->cars[1].accLevel, 0);
  EXPECT_EQ(cars->cars[2].fuelLevel, 0);
  EXPECT_EQ(cars->cars[3].adNum, 1);
}

// Both calls move currentCar as well as returning it: from car 7 next gives 0, previous wraps back
// to 7, and previous again gives 6. With no current car, next starts at the first.
TEST_F(CarWorld, NextAndPreviousCarWrapRound) {
  BuildCatalogue();
  cars->currentCar = &cars->cars[7];
  EXPECT_EQ(cars->GetNextCar()->id, 0);
  EXPECT_EQ(cars->GetPreCar()->id, 7);
  EXPECT_EQ(cars->GetPreCar()->id, 6);
  cars->currentCar = nullptr;
  EXPECT_EQ(cars->GetNextCar()->id, 0);
}

// Five rows: levels 0..4. A step past the last row would cost coins and
// change nothing, so the car is at its top at level 4.
const char* kFiveRowSheet = R"({"CarInfoConfigs": [
  {"objid":0,"carid":0,"carname":"A","price":[0,0],"carMaxSpeed":[0,0,100],"carAcc":[0,0,5],"carBrake":[0,0,9],"carNos":[0,0,2]},
  {"objid":1,"carid":0,"carname":"A","price":[0,0],"carMaxSpeed":[0,10,110],"carAcc":[0,10,6],"carBrake":[0,10,10],"carNos":[0,10,3]},
  {"objid":2,"carid":0,"carname":"A","price":[0,0],"carMaxSpeed":[0,20,120],"carAcc":[0,20,7],"carBrake":[0,20,11],"carNos":[0,20,4]},
  {"objid":3,"carid":0,"carname":"A","price":[0,0],"carMaxSpeed":[0,30,130],"carAcc":[0,30,8],"carBrake":[0,30,12],"carNos":[0,30,5]},
  {"objid":4,"carid":0,"carname":"A","price":[0,0],"carMaxSpeed":[1,40,140],"carAcc":[1,45,9],"carBrake":[1,40,13],"carNos":[1,40,6]},
  {"objid":5,"carid":1,"carname":"Ad car","price":[1,3],"carMaxSpeed":[0,0,90],"carAcc":[0,0,5],"carBrake":[0,0,9],"carNos":[0,0,2]},
  {"objid":6,"carid":2,"carname":"store.car","price":[2,4.99],"carMaxSpeed":[0,0,90],"carAcc":[0,0,5],"carBrake":[0,0,9],"carNos":[0,0,2]}
]})";

TEST_F(CarWorld, UpgradeStepsReadTheirRowAndStopAtTheLast) {
  content::RegisterCarSheets(kFiveRowSheet);
  BuildCatalogue(3);
  Car& c = cars->cars[0];
  // level is the number of rows the car has, not the level reached, so the highest level is one
  // less.
  EXPECT_EQ(c.level, 5);
  c.SetSpeedLevel(3);
  EXPECT_FALSE(c.SpeedMax());
  // At level 3 the next step is read from row 4, whose speed entry is [1,40,140]: the currency,
  // the price and the resulting speed.
  EXPECT_EQ(c.NextSpeedPrice(), 40);
  EXPECT_EQ(c.NextSpeedCoinOrDiamond(), 1);
  EXPECT_FLOAT_EQ(c.NextMaxSpeed(), 140);
  c.SetSpeedLevel(4);
  EXPECT_TRUE(c.SpeedMax());
  EXPECT_FLOAT_EQ(c.CurrentMaxSpeed(), c.MaxSpeed());
  // A stored level beyond the rows (an older install) reads the last row.
  c.SetSpeedLevel(5);
  EXPECT_EQ(c.NextSpeedPrice(), 40);
  EXPECT_FLOAT_EQ(c.CurrentMaxSpeed(), 140);
  // The acceleration pair is named crosswise: NextAccCoins is the price.
  c.SetAccLevel(3);
  // Row 4 holds [1,45,9]. Its price of 45 differs from the 40 of the other upgrades, so reading
  // the wrong column shows.
  EXPECT_EQ(c.NextAccCoins(), 45);
  EXPECT_EQ(c.NextAccCoinsOrPrice(), 1);
  c.SetBrakeLevel(3);
  // The current value comes from the level's own row, 12 in row 3, and not from the next row's 13.
  EXPECT_FLOAT_EQ(c.CurrentBrake(), 12);
}

TEST_F(CarWorld, AdvertCarsCountDownTheAdvertsStillToWatch) {
  content::RegisterCarSheets(kFiveRowSheet);
  BuildCatalogue(3);
  Car& ads = cars->cars[1];
  Car& store = cars->cars[2];
  // The first number of price selects the unlock type and the second is the amount: [1,3] means
  // three adverts, so two watched leave 1 and five watched leave 0.
  EXPECT_EQ(ads.unLockType, UnLockType::Ads);
  ads.SetAdNum(2);
  EXPECT_FLOAT_EQ(ads.Price(), 1);
  ads.SetAdNum(5);
  EXPECT_FLOAT_EQ(ads.Price(), 0);  // never a negative count
  EXPECT_EQ(store.unLockType, UnLockType::Money);
  EXPECT_EQ(store.CarnName, "store.car");
  store.SetAdNum(2);
  // Adverts watched do not lower a price in money.
  EXPECT_FLOAT_EQ(store.Price(), 4.99f);
}

TEST_F(CarWorld, TheShippedSheetsHoldEightCarsOfEveryUnlockTypeAndFourMaps) {
  BuildCatalogue();
  std::vector<bool> seen(3, false);
  for (const Car& c : cars->cars) {
    EXPECT_GE(c.level, 2) << c.id;
    EXPECT_FALSE(c.CarnName.empty());
    EXPECT_GT(c.MaxSpeed(), c.CurrentMaxSpeed()) << c.id;
    // The type's number is used as an index, so the types must stay within 0 to 2 unless seen
    // grows with them.
    seen[static_cast<int>(c.unLockType)] = true;
  }
  EXPECT_EQ(seen, std::vector<bool>(3, true));
  EXPECT_EQ(cars->cars[0].unLockType, UnLockType::Coin);
  for (const auto& m : maps->mapList) EXPECT_FALSE(m.MapName.empty());
  // No log line may mention a sheet, which is how damage would be reported.
  EXPECT_FALSE(Logged("sheet"));
}

// The cases go from text that is not JSON, through a missing list and a row that is no object, to
// single columns that are too short, of the wrong type or out of range. 1e30 is a valid double and
// is still refused for carBrake. The parser must return null and name the place in its message.
TEST(CarSheetText, DamagedSheetsAreRejectedWithTheRowAndColumn) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"{not json", "parse"},
      // Found by the sheets' fuzz target: a number too large for a double
      // escaped the reader as an exception.
      {"1141e55554", "number overflow"},
      {R"({"Cars": []})", "CarInfoConfigs"},
      {R"({"CarInfoConfigs": [7]})", "row 0"},
      {R"({"CarInfoConfigs": [{"objid":0,"carid":0,"carname":"A","price":[0],"carMaxSpeed":[0,0,1],"carAcc":[0,0,1],"carBrake":[0,0,1],"carNos":[0,0,1]}]})",
       "price"},
      {R"({"CarInfoConfigs": [{"objid":0,"carid":"zero","carname":"A","price":[0,0],"carMaxSpeed":[0,0,1],"carAcc":[0,0,1],"carBrake":[0,0,1],"carNos":[0,0,1]}]})",
       "carid"},
      {R"({"CarInfoConfigs": [{"objid":0,"carid":0,"carname":"A","price":[0,0],"carMaxSpeed":[0,0,"fast"],"carAcc":[0,0,1],"carBrake":[0,0,1],"carNos":[0,0,1]}]})",
       "carMaxSpeed"},
      {R"({"CarInfoConfigs": [{"objid":0,"carid":0,"carname":"A","price":[0,0],"carMaxSpeed":[0,0,1],"carAcc":[0,0,1],"carBrake":[0,0,1e30],"carNos":[0,0,1]}]})",
       "carBrake"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(car::ParseCarSheet(c.text, &error), nullptr) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
  }
  // The row has no locktype, and the map parser must name the missing column.
  std::string error;
  EXPECT_EQ(car::ParseMapSheet(R"({"MapInfoConfigs": [{"mapid":0,"scene_name":"X"}]})", &error),
            nullptr);
  EXPECT_NE(error.find("locktype"), std::string::npos);
}

TEST_F(CarWorld, ADamagedSheetLogsOnceAndLeavesEveryOtherCarUnobtainable) {
  // Two kinds of damage: the car sheet is cut off in the middle, while the map sheet is valid JSON
  // without its list.
  content::RegisterCarSheets("{\"CarInfoConfigs\": [", "{}");
  BuildCatalogue();
  EXPECT_TRUE(Logged("The car sheet is damaged"));
  EXPECT_TRUE(Logged("The map sheet is damaged"));
  // Logged only tells that a line exists, so the lines are counted: eight cars built from one bad
  // sheet must not give eight messages.
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& l) {
                            return l.find("car sheet is damaged") != std::string::npos;
                          }),
            1);
  EXPECT_FALSE(cars->cars[0].locked);  // the first car is still owned and drivable
  for (int id = 1; id < 8; ++id) {
    EXPECT_TRUE(cars->cars[id].locked);
    // A car without rows must not fall back to a price of zero, which would make it free.
    EXPECT_GE(cars->cars[id].Price(), car::GameDataGet::kUnobtainablePrice);
  }
  EXPECT_GE(maps->mapList[2].Price(), car::GameDataGet::kUnobtainablePrice);
  EXPECT_TRUE(cars->cars[0].SpeedMax());  // nothing to buy for a car without rows
}

}  // namespace
}  // namespace car_test
