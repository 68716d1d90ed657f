// The bike variant's first scene, the model cache and the configuration sheets.
#include <gtest/gtest.h>

#include "app/build_settings.h"
#include "app/gateway/game_interface.h"
#include "app/gateway/game_rk.h"
#include "bike/catalogue/car_manager_rk.h"
#include "bike/catalogue/game_data_get_rk.h"
#include "bike/catalogue/game_imp.h"
#include "bike/catalogue/map_manager_rk.h"
#include "bike/catalogue/res_manager_rk.h"
#include "bike/catalogue/resource_path_rk.h"
#include "bike/catalogue/string_rk.h"
#include "catalogue_fixture.h"
#include "content/bike/title_scene.h"
#include "platform/core/engine.h"
#include "platform/scene/scene.h"

using bike::ResManagerRk;
using catalogue_test::MemoryStoreTest;
using platform::Resources;

namespace {

using StartUpTest = MemoryStoreTest;

// The fixture has opened an empty store and reset the game context, so the eight bikes and four
// maps counted here come from a catalogue that no earlier test has changed.
TEST_F(StartUpTest, TheTitleSceneStartsTheVariant) {
  platform::Engine::Get().UseVirtualClock();
  platform::SceneManager::Register(0, "Title", content::BuildBikeTitleScene);
  platform::SceneManager::LoadScene(0);
  platform::Engine::Get().RunFrames(2);

  EXPECT_EQ(app::GameRk::packageName, app::build::kBikePackageName);
  EXPECT_NE(dynamic_cast<bike::GameImp*>(app::GameInterface::gameInterface), nullptr);
  EXPECT_EQ(bike::CarManagerRk::Instance().cars.size(), 8u);
  EXPECT_EQ(bike::MapManagerRk::Instance().maps.size(), 4u);
  // The fixture's TearDown only closes the store, so the engine is shut down here. EXPECT does not
  // return from the test, so this line is reached after a failed check too.
  platform::Engine::Shutdown();
}

// The factories below make a Model; Clip exists only to ask for a cached name under the wrong
// type.
struct Model : platform::Resource {};
struct Clip : platform::Resource {};

TEST(ResManagerRkTest, CachesEveryNameAskedFor) {
  Resources::ClearRegistry();
  Resources::Register("spees/spee3", [] { return std::make_shared<Model>(); });
  ResManagerRk& cache = ResManagerRk::Instance();
  const std::string bike3 = bike::ResourcePathRk::PlayerVehicle(bike::GameTypeRk::spee, 3);
  ASSERT_EQ(bike3, "spees/spee3");

  // Counted as a difference, because the counter may already stand above zero. The four lookups
  // below, two by LoadPrefab and two by Load, may run the factory once between them: a count of 5
  // here must end as 6.
  const int calls = Resources::factoryCalls();
  auto first = cache.LoadPrefab(bike3);
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(cache.LoadPrefab(bike3), first);
  EXPECT_NE(cache.Load<Model>(bike3), nullptr);
  EXPECT_EQ(cache.Load<Clip>(bike3), nullptr) << "another type reads as nothing";
  EXPECT_EQ(Resources::factoryCalls(), calls + 1);

  // A name that loads nothing is remembered as nothing, even once it exists.
  EXPECT_EQ(cache.LoadPrefab("AiCars/CarAI99"), nullptr);
  // The miss above stored a null under this name. The next lookup finds that entry and does not
  // try the new factory, which is why the dictionary still counts one key.
  Resources::Register("AiCars/CarAI99", [] { return std::make_shared<Model>(); });
  EXPECT_EQ(cache.LoadPrefab("AiCars/CarAI99"), nullptr);
  EXPECT_EQ(cache.loadedPrefabDict.count("AiCars/CarAI99"), 1u);

  EXPECT_EQ(cache.LoadPrefab(""), nullptr);
  EXPECT_EQ(cache.loadedPrefabDict.count(""), 0u) << "an empty name records nothing";

  cache.UnLoadPrefab("AiCars/CarAI99");
  cache.UnLoadPrefab("never/asked");
  EXPECT_EQ(cache.loadedPrefabDict.count("AiCars/CarAI99"), 0u);
  EXPECT_NE(cache.LoadPrefab("AiCars/CarAI99"), nullptr) << "forgotten, so asked again";

  // This handle shares ownership of the model with the cache. Left alive, it would keep the model
  // loaded after UnLoadAll, and the count below could not reach zero.
  first.reset();
  cache.UnLoadAll();
  EXPECT_TRUE(cache.loadedPrefabDict.empty());
  EXPECT_EQ(Resources::loadedCount(), 0) << "nothing holds the models any more";
}

TEST(GameDataGetRkTest, LoadsBothSheetSets) {
  Resources::ClearRegistry();
  Resources::Register(bike::CarInfoConfigSheetSerializableSet::kResourceName, [] {
    auto set = std::make_shared<bike::CarInfoConfigSheetSerializableSet>();
    set->CarInfoConfigs.push_back(
        {0, 0, "Vespa", {0, 0.99f}, {0, 0, 460}, {0, 0, 3}, {0, 0, 15}, {0, 0, 2.5f}});
    return set;
  });
  // Another asset under the map sheet's name is not a sheet.
  Resources::Register(bike::MapInfoConfigSheetSerializableSet::kResourceName,
                      [] { return std::make_shared<Model>(); });
  // Both names have to be registered before this call, as the sets are read from the instance with
  // no load step in between.
  const auto& data = bike::GameDataGetRk::Instance();
  ASSERT_NE(data.carInfoSet, nullptr);
  EXPECT_EQ(data.carInfoSet->CarInfoConfigs.at(0).carname, "Vespa");
  EXPECT_EQ(data.mapInfoSet, nullptr);
}

TEST(StringRkTest, FormatFillsPlaceholdersAndKeepsTheMarkup) {
  using bike::StringRk;
  EXPECT_EQ(StringRk::Format(StringRk::SuccessUnlockNewCar, {"ZX"}), "ZX unlocked.");
  EXPECT_EQ(StringRk::Format(StringRk::PerfectNitroCount, {"3"}),
            "Perfect Nitro Count <color=#0900FFFF>x 3</color> ");
  EXPECT_EQ(StringRk::Format(StringRk::CostForChapterExam, {"50", "coins", "B"}),
            "Cost <color=#FFFF00FF>50</color> coins for <color=#FFFF00FF>B</color> Exam");
  EXPECT_EQ(StringRk::Format(StringRk::UnlockChapter, {"2"}),
            "Unlock 2 <color=#FFFF00FF>{1}</color>")
      << "a placeholder without an argument stays";
  // Braces count as a placeholder only around a number: {x} and the unclosed brace at the end come
  // through unchanged, although an argument is there to fill in.
  EXPECT_EQ(StringRk::Format("{x} {", {"a"}), "{x} {");
}

}  // namespace
