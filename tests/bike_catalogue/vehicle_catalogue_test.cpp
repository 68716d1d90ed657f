// The vehicle and map catalogues: a fresh install, upgrade look-ups, browsing
// and unlocking, colour locks, and stored progress that comes back.
#include <gtest/gtest.h>

#include <string>

#include "app/player_prefs.h"
#include "bike/catalogue/car_manager_rk.h"
#include "bike/catalogue/game_context_rk.h"
#include "bike/catalogue/map_manager_rk.h"
#include "catalogue_fixture.h"
#include "platform/prefs/store.h"

using app::PlayerPrefs;
using bike::CarManagerRk;
using bike::CarRk;
using bike::MapManagerRk;
using catalogue_test::FileStoreTest;
using catalogue_test::MemoryStoreTest;

namespace {

using VehicleCatalogueTest = MemoryStoreTest;

TEST_F(VehicleCatalogueTest, FreshInstall) {
  bike::GameContextRk::Instance();
  CarManagerRk& cars = CarManagerRk::Instance();
  ASSERT_EQ(cars.cars.size(), 8u);
  EXPECT_EQ(cars.CurrentCar(), &cars.cars[0]);
  EXPECT_EQ(cars.CurrentCar()->carName, "Vespa");
  // Ownership is kept as a locked flag with the value false, under a key that ends in the
  // vehicle's id.
  EXPECT_EQ(PlayerPrefs::GetString("BOOL_LOCKED0"), "false") << "vehicle 0 is owned, and stored so";
  for (const CarRk& car : cars.cars) {
    SCOPED_TRACE(car.carName);
    EXPECT_EQ(car.Locked(), car.id != 0);
    // With no level below 0, a sum of 0 means that all four are 0.
    EXPECT_EQ(car.SpeedLevel() + car.AccLevel() + car.BrakeLevel() + car.FuelLevel(), 0);
    EXPECT_EQ(car.AdNum(), 0);
    EXPECT_EQ(car.Color(), (platform::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(car.rate, bike::CarLevelRk::C);
    EXPECT_EQ(car.levelCount, 5);
  }
  MapManagerRk& maps = MapManagerRk::Instance();
  ASSERT_EQ(maps.maps.size(), 4u);
  // The field has to be checked before CurrentMap() is called, since that call fills it with the
  // first map.
  EXPECT_EQ(maps.currentMap, nullptr) << "chosen on first read";
  EXPECT_EQ(maps.CurrentMap(), &maps.maps[0]);
  for (const auto& map : maps.maps) {
    EXPECT_FALSE(map.Locked()) << map.mapName;
    EXPECT_EQ(map.AdNum(), 0) << map.mapName;
    EXPECT_EQ(map.price, (std::array<float, 2>{1, 100})) << map.mapName;
  }
  EXPECT_EQ(maps.maps[3].mapName, "Sunny Winter");
}

// A current look-up reads the table at the stored level, and a next look-up reads one entry
// further, stopping at the last. At level 0 the speeds are therefore 460 now and 465 next, at a
// price of 300.
TEST_F(VehicleCatalogueTest, UpgradeLookUps) {
  CarRk& vespa = CarManagerRk::Instance().cars[0];
  EXPECT_EQ(vespa.CurrentMaxSpeed(), 460.0f);
  EXPECT_EQ(vespa.NextMaxSpeed(), 465.0f);
  EXPECT_EQ(vespa.NextSpeedPrice(), 300.0f);
  EXPECT_EQ(vespa.NextBrake(), 18);
  EXPECT_EQ(vespa.NextFuel(), 4.0f);

  // At the last level every next look-up reads the last level again.
  vespa.SetSpeedLevel(4);
  vespa.SetAccLevel(4);
  vespa.SetBrakeLevel(4);
  vespa.SetFuelLevel(4);
  EXPECT_EQ(vespa.NextSpeedPrice(), 1200.0f);
  EXPECT_EQ(vespa.NextAccPrice(), 1200.0f);
  EXPECT_EQ(vespa.NextBrakePrice(), 1200);
  EXPECT_EQ(vespa.NextFuelPrice(), 1200.0f);
  EXPECT_EQ(vespa.NextMaxSpeed(), vespa.CurrentMaxSpeed());
  EXPECT_EQ(vespa.NextAcc(), vespa.CurrentAcc());
  EXPECT_EQ(vespa.NextBrake(), vespa.CurrentBrake());
  EXPECT_EQ(vespa.NextFuel(), vespa.CurrentFuel());
  // The currency marker is 0 for coins, so the four of them add up to 0.
  EXPECT_EQ(vespa.NextSpeedCoinOrDiamond() + vespa.NextAccCoinsOrPrice() +
                vespa.NextBrakeCoinsOrDiamond() + vespa.NextFuelCoinsOrDiamond(),
            0.0f)
      << "every upgrade is paid in coins";

  // The top level of vehicle 4 is slower than the one below it; it stands so.
  CarRk& kawasaki = CarManagerRk::Instance().cars[4];
  // Speed is looked up by level alone and is not a running maximum, so going from level 3 to level
  // 4 takes it from 510 down to 505.
  kawasaki.SetSpeedLevel(3);
  EXPECT_EQ(kawasaki.CurrentMaxSpeed(), 510.0f);
  kawasaki.SetSpeedLevel(4);
  EXPECT_EQ(kawasaki.CurrentMaxSpeed(), 505.0f);
}

// Both calls move the current vehicle and return the new one. Next from 7 wraps to 0, and previous
// from there wraps back to 7, which is where the eight steps begin.
TEST_F(VehicleCatalogueTest, BrowsingWrapsAround) {
  CarManagerRk& m = CarManagerRk::Instance();
  m.SetCurrentCar(&m.cars[7]);
  EXPECT_EQ(m.GetNextCar()->id, 0);
  EXPECT_EQ(m.GetPreCar()->id, 7);
  for (int i = 0; i < 8; ++i) m.GetNextCar();
  EXPECT_EQ(m.CurrentCar()->id, 7) << "eight steps go all the way round";

  m.SetCurrentCar(nullptr);
  EXPECT_EQ(m.GetPreCar()->id, 0) << "with none current both directions give vehicle 0";
  // Cleared again because GetPreCar has just made vehicle 0 current; without this, GetNextCar
  // would move on to vehicle 1.
  m.SetCurrentCar(nullptr);
  EXPECT_EQ(m.GetNextCar()->id, 0);
}

TEST_F(VehicleCatalogueTest, UnlockingByIdIgnoresIdsOutsideTheCatalogue) {
  CarManagerRk& m = CarManagerRk::Instance();
  // Counted after Instance(), so that keys written while the catalogue is being built are not
  // blamed on the two calls below.
  const int keysBefore = platform::Prefs::keyCount();
  // The ids run from 0 to 7, so 8 is the first one past the end.
  m.UnLockCar(8);
  m.UnLockCar(-1);
  for (const CarRk& car : m.cars) EXPECT_EQ(car.Locked(), car.id != 0) << car.carName;
  EXPECT_EQ(platform::Prefs::keyCount(), keysBefore);

  m.UnLockCar(5);
  EXPECT_FALSE(m.cars[5].Locked());
  EXPECT_EQ(PlayerPrefs::GetString("BOOL_LOCKED5"), "false");
  m.UnLockAllCars();
  for (const CarRk& car : m.cars) EXPECT_FALSE(car.Locked()) << car.carName;
}

// The key is the prefix, the vehicle's id and the colour's index with nothing between them:
// vehicle 1 gives 10 for colour 0 and 110 for colour 10. This stays unique while ids have one
// digit; a vehicle 11 would share 110 with vehicle 1.
TEST_F(VehicleCatalogueTest, ColourLocksHaveOneKeyPerVehicleAndColour) {
  CarRk& cbz = CarManagerRk::Instance().cars[1];
  EXPECT_EQ(cbz.ColorLockedKey(0), "BOOL_COLORLOCKEDS10");
  EXPECT_EQ(cbz.ColorLockedKey(10), "BOOL_COLORLOCKEDS110");
  cbz.ColorUnlock(10);
  EXPECT_EQ(PlayerPrefs::GetString("BOOL_COLORLOCKEDS110"), "false");
  // Unlocking colour 10 must not touch colour 1 or colour 0, whose digits also occur in its key.
  for (int i = 0; i < CarRk::kColorCount; ++i) EXPECT_EQ(cbz.GetColorLocked(i), i != 10) << i;
  cbz.ColorUnlock(11);  // no such colour
  cbz.ColorUnlock(-1);
  // An index outside the colours reads as locked, and the two calls above do not change that.
  EXPECT_TRUE(cbz.GetColorLocked(11));
}

TEST_F(VehicleCatalogueTest, DamagedStoredLevelsStayInsideTheTables) {
  // Stored before the first Instance() of this test, so that the catalogue meets the damaged
  // values when it loads.
  PlayerPrefs::SetInt("INT_SPEEDLEVEL2", 99);
  PlayerPrefs::SetInt("INT_BRAKELEVEL2", -3);
  CarRk& zx = CarManagerRk::Instance().cars[2];
  // With five levels the last index is 4, so 99 is clamped to 4 and -3 to 0. The look-ups then
  // read the last speed, 495, and the first brake value, 17.
  EXPECT_EQ(zx.SpeedLevel(), 4);
  EXPECT_EQ(zx.CurrentMaxSpeed(), 495.0f);
  EXPECT_EQ(zx.BrakeLevel(), 0);
  EXPECT_EQ(zx.CurrentBrake(), 17);
}

TEST_F(VehicleCatalogueTest, MapChoice) {
  MapManagerRk& maps = MapManagerRk::Instance();
  // The choice can be made by id or by pointer. The ids end at 3, so 9 below matches no map.
  maps.SetCurMap(2);
  EXPECT_EQ(maps.CurrentMap()->mapName, "Gobi Dusk");
  maps.SetCurMap(9);
  EXPECT_EQ(maps.CurrentMap()->id, 2) << "an unknown id leaves the choice alone";
  maps.SetCurMap(&maps.maps[1]);
  EXPECT_EQ(maps.CurrentMap()->id, 1);
}

using CatalogueRestartTest = FileStoreTest;

TEST_F(CatalogueRestartTest, ProgressComesBackAfterARestart) {
  RunEarlierSession([] {
    bike::GameContextRk::Instance();
    CarManagerRk& m = CarManagerRk::Instance();
    m.cars[2].SetFuelLevel(3);  // not flushed: saved when the game quits
    m.cars[2].SetSpeedLevel(1);
    // Vehicle 6 gets an advert count, a colour, a colour lock and its own unlocking, while vehicle
    // 2 gets only levels, so a value saved under the wrong id would show.
    m.cars[6].SetAdNum(2);
    m.cars[6].SetColor({1, 0, 0, 1});
    m.cars[6].ColorUnlock(4);
    m.UnLockCar(6);
    MapManagerRk::Instance().maps[1].SetAdNum(3);
  });
  OpenStore();
  bike::GameContextRk::Instance();
  const CarRk& zx = CarManagerRk::Instance().cars[2];
  EXPECT_EQ(zx.FuelLevel(), 3);
  EXPECT_EQ(zx.BrakeLevel(), 0) << "each level has its own key";
  EXPECT_EQ(zx.SpeedLevel(), 1);
  const CarRk& xlc = CarManagerRk::Instance().cars[6];
  EXPECT_FALSE(xlc.Locked());
  EXPECT_EQ(xlc.AdNum(), 2);
  EXPECT_EQ(xlc.Color(), (platform::Color{1, 0, 0, 1}));
  EXPECT_FALSE(xlc.GetColorLocked(4));
  // Colour 3 was not unlocked; it shows that the stored flag belongs to colour 4 alone.
  EXPECT_TRUE(xlc.GetColorLocked(3));
  EXPECT_EQ(MapManagerRk::Instance().maps[1].AdNum(), 3);
  EXPECT_EQ(CarManagerRk::Instance().CurrentCar()->id, 0) << "every start begins with vehicle 0";
}

// Maps and vehicles use the same small ids, so their stored progress has to stay under separate
// keys. Map 1 gets an advert count here, and vehicle 1 must not pick it up.
TEST_F(CatalogueRestartTest, UnlockingTheMapsLeavesTheVehiclesLocked) {
  RunEarlierSession([] {
    bike::GameContextRk::Instance();
    MapManagerRk::Instance().maps[1].SetAdNum(5);
  });
  OpenStore();
  // The raw keys are read before the context is created, because creating it could write locks of
  // its own. An absent key passes too, since only the word false means unlocked.
  for (const char* key : {"BOOL_LOCKED1", "BOOL_LOCKED2", "BOOL_LOCKED3"})
    EXPECT_NE(PlayerPrefs::GetString(key), "false") << key;
  bike::GameContextRk::Instance();
  const CarManagerRk& m = CarManagerRk::Instance();
  for (int id = 1; id <= 3; ++id) EXPECT_TRUE(m.cars[static_cast<size_t>(id)].Locked()) << id;
  EXPECT_EQ(m.cars[1].AdNum(), 0) << "a map's advert count is not vehicle 1's";
  for (const auto& map : MapManagerRk::Instance().maps) EXPECT_FALSE(map.Locked());
}

}  // namespace
