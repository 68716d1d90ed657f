// The car variant's content: the car, traffic and police templates, the
// synthesised clips, and the scenes from the first one into a race.

#include "content/car/car_content.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "car/catalogue/car.h"
#include "car/catalogue/enums.h"
#include "car/catalogue/game_context.h"
#include "car/catalogue/game_mgr.h"
#include "car/catalogue/load_img.h"
#include "car/catalogue/map.h"
#include "car/catalogue/player.h"
#include "car/race/race_stand_in.h"
#include "content/car/car_designs.h"
#include "content/car/car_model_layout.h"
#include "content/car/map_looks.h"
#include "content/car/race/race_looks.h"
#include "content/car/sounds/car_sounds.h"
#include "content/kit/painter.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/prefs/store.h"
#include "platform/render/environment.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/prefab.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"

namespace {

using platform::GameObject;
using platform::Prefab;
using platform::Resources;
namespace lay = content::car_layout;

// Loads the car game's registered templates, clips and scenes as the game would and checks them
// against the design tables and map records they are built from. Every test starts with fresh
// registries, an in-memory store and a virtual clock, and tears the global services down again,
// because engine, audio, resources and scenes are shared by the whole process. Tests that need the
// live catalogue first load scene 0 and run two frames, which brings up the context and the
// managers, and only then move on to the loading or race scenes.
class CarContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Prefs::OpenMemory();
    // Every frame advances the game by exactly one sixtieth of a second, so a count of frames is a
    // length of time: 300 frames are 5 seconds.
    platform::Engine::Get().UseVirtualClock(1.0 / 60.0);
    platform::Audio::Install(platform::Audio::Backend::Silent);
    // A fixed day of the month keeps the daily gift from depending on the date of the run.
    car::Player::today = [] { return 3; };
    content::RegisterCarContent();
  }
  void TearDown() override {
    // The start-up object survives scene changes, so it has to be reset explicitly or the next
    // test would inherit it.
    car::ResetCarStartUpForTests();
    platform::Engine::Shutdown();
    platform::Audio::Shutdown();
    // SetUp registers the content again for each test, so the registries are emptied here.
    Resources::ClearRegistry();
    platform::SceneManager::ClearRegistry();
    platform::Prefs::Close();
  }
};

// Adds up the triangles of all the meshes in an object's tree, checking each mesh on the way. An
// invalid mesh fails the test but does not stop the count, and a renderer without a mesh adds
// nothing.
int Triangles(const GameObject& go) {
  int n = 0;
  for (auto* r : go.GetComponentsInChildren<platform::MeshRenderer>(true))
    if (r->mesh) {
      EXPECT_TRUE(r->mesh->IsValid()) << go.name;
      n += r->mesh->triangleCount();
    }
  return n;
}

TEST_F(CarContentTest, EveryCarHasItsCockpitHandsAndAnchorsAndItsOwnPaint) {
  // Sets drop duplicates, so eight entries at the end mean that no two cars share a paint or a
  // shape.
  std::set<std::tuple<float, float, float>> paints;
  std::set<std::pair<int, int>> shapes;
  const std::string children[] = {
      lay::kBody,      lay::kHeadLamps,    lay::kBrakeLamps,    lay::kWheels,
      lay::kFlame,     lay::kLight,        lay::kCockpit,       lay::kSteeringWheel,
      lay::kHand,      lay::kSpeedPointer, lay::kGearPointer,   lay::kFollow[0],
      lay::kFollow[1], lay::kFollow[2],    lay::kBackCamera,    lay::kLeftSkid,
      lay::kRightSkid, lay::kShadow,       "Body/Wheels/Wheel3"};
  for (int id = 0; id < content::car_art::kCarCount; ++id) {
    auto prefab = Resources::Load<Prefab>(lay::kCarPrefix + std::to_string(id));
    ASSERT_TRUE(prefab) << id;
    const GameObject& root = *prefab->root();
    EXPECT_EQ(root.tag, car::Tag::Player);
    for (const std::string& path : children) EXPECT_TRUE(root.FindChild(path)) << id << " " << path;
    auto* share = root.GetComponent<car::PlayShare>();
    // Has to stop the test here, as the share and its material are used right below.
    ASSERT_TRUE(share && share->bodyMaterial) << id;
    const platform::Color c = share->BodyColor();
    paints.insert({c.r, c.g, c.b});
    // A shape is the triangle count paired with the length in whole tenths, so a length of 4.25
    // counts as 42. Two cars may agree in one of the two, but not in both.
    shapes.insert(
        {Triangles(root), static_cast<int>(content::car_art::CarDesignOf(id).length * 10)});
    // The cockpit eye sits inside the car, behind the wheel.
    const auto eye = root.FindChild(lay::kCockpit)->transform().localPosition();
    const auto wheel = root.FindChild(lay::kSteeringWheel)->transform().localPosition();
    // Forward is positive z, so the eye must have the smaller value to be behind the steering
    // wheel.
    EXPECT_LT(eye.z, wheel.z) << id;
    // The eye may sit to either side of the middle but not beyond the bodywork: for a width of 1.8
    // it must be less than 0.9 from the centre line.
    EXPECT_LT(std::fabs(eye.x), content::car_art::CarDesignOf(id).width * 0.5f) << id;
  }
  EXPECT_EQ(paints.size(), 8u);
  EXPECT_EQ(shapes.size(), 8u);
}

TEST_F(CarContentTest, TrafficAndPoliceAreTaggedForTheRace) {
  for (int m = 0; m < content::car_art::kTrafficCount; ++m) {
    auto prefab = Resources::Load<Prefab>(lay::kTrafficPrefix + std::to_string(m));
    ASSERT_TRUE(prefab) << m;
    EXPECT_EQ(prefab->root()->tag, car::Tag::AI);
    // A plain box has 12 triangles, so more than 20 means that the vehicle is made of more than
    // one.
    EXPECT_GT(Triangles(*prefab->root()), 20) << m;
  }
  auto police = Resources::Load<Prefab>(lay::kPolice);
  ASSERT_TRUE(police);
  EXPECT_EQ(police->root()->tag, car::Tag::Police);
  EXPECT_TRUE(police->root()->FindChild("Body/LightRed"));
  EXPECT_TRUE(police->root()->FindChild("Body/LightBlue"));
}

// Each clip is made when loaded, and once heard (here with no device to copy
// them) lets go of its samples, to make them again for a device that needs them.
TEST_F(CarContentTest, EveryClipNameIsAnAudibleClip) {
  // Holding the clips here keeps them alive past playback, so their state can be looked at
  // afterwards.
  std::vector<std::shared_ptr<platform::AudioClip>> clips;
  for (const char* name : car::kAllClipNames) {
    const content::PcmClip pcm = content::CarClipSamples(name);
    // An empty clip ends the test, since the measurements that follow need samples.
    ASSERT_FALSE(pcm.samples.empty()) << name;
    EXPECT_GT(content::Peak(pcm), 0.3f) << name;
    EXPECT_LT(pcm.seconds(), 20.0) << name;
    auto clip = Resources::Load<platform::AudioClip>(std::string("Sounds/Car/") + name);
    ASSERT_TRUE(clip) << name;
    EXPECT_EQ(clip->name(), name);
    EXPECT_TRUE(clip->holdsSamples()) << name;
    // Samples are counted across channels: 100 frames in stereo make 200 samples.
    EXPECT_EQ(static_cast<std::size_t>(clip->frames()) * clip->channels(), pcm.samples.size())
        << name;
    clips.push_back(clip);
  }
  for (int id = 0; id < 8; ++id) {
    // Engine sounds are reached by a path made from the car's id, not through the list of clip
    // names, so they are added separately.
    clips.push_back(Resources::Load<platform::AudioClip>(content::CarEngineClipPath(id)));
    ASSERT_TRUE(clips.back());
  }
  // An unknown name yields an empty clip instead of an error, which is why the loop above checks
  // for emptiness.
  EXPECT_TRUE(content::CarClipSamples("nonsense").samples.empty());
  for (const auto& clip : clips) platform::Audio::PlayClipAtPoint(clip, {0, 0, 0});
  // The release is not expected at the play call itself; the frames give the audio update time to
  // take the clips up.
  platform::Engine::Get().RunFrames(2);
  for (const auto& clip : clips) EXPECT_FALSE(clip->holdsSamples()) << clip->name();
  // Asking a released clip for its samples makes them again, at the same length as before. The
  // front clip is the first name in the list, because the loop above pushed it first.
  EXPECT_EQ(clips.front()->samples().size(),
            content::CarClipSamples(car::kAllClipNames[0]).samples.size());
}

TEST_F(CarContentTest, TheScenesGoByTheirNamesAndIndexes) {
  using platform::SceneManager;
  for (const char* name : {"Start", "Garage", "Play0", "Play1", "Play2", "Play3", "Loading"})
    EXPECT_TRUE(SceneManager::Exists(name)) << name;
  // Scenes are also loaded by number, with 0 as the entry point and the races counted on from
  // kFirstPlayIndex, so the indexes have to be registered as well as the names.
  EXPECT_TRUE(SceneManager::Exists(0));
  EXPECT_TRUE(SceneManager::Exists(5));
  EXPECT_TRUE(SceneManager::Exists(6));
}

TEST_F(CarContentTest, FromTheFirstSceneThroughTheLoadingScreenIntoTheRace) {
  auto& engine = platform::Engine::Get();
  // Loading at once skips the queue, but the objects still need the frames that follow to come up.
  platform::SceneManager::LoadSceneImmediately(0);
  engine.RunFrames(2);
  ASSERT_TRUE(car::GameContext::Live());
  ASSERT_TRUE(car::CarManager::Instance);
  EXPECT_EQ(car::CarManager::Instance->cars.size(), 8u);
  EXPECT_EQ(car::GameContext::Live()->ais.size(),
            static_cast<size_t>(content::car_art::kTrafficCount));
  // The choice of map decides which race the loading screen opens: entry 1 must lead to Play1
  // below. The pointer refers into mapList itself, so the list must not be resized while it is in
  // use.
  car::MapManager::Instance->currentMap = &car::MapManager::Instance->mapList[1];
  // The garage's paint, which the race copy of the car must wear.
  car::CarManager::Instance->currentCar->color = platform::Color{0.1f, 0.8f, 0.3f, 1};

  // The menu's way there is the garage's to test; here the loading screen itself.
  platform::SceneManager::LoadScene(car::SceneNames::Loading);
  engine.RunFrames(2);
  EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "Loading");
  ASSERT_TRUE(car::LoadImg::Instance.get());
  int frames = 0;
  // The limit of 300 frames turns a loading screen that never finishes into a failed check instead
  // of a hang.
  while (platform::SceneManager::GetActiveScene()->name() == "Loading" && frames < 300) {
    engine.RunFrames(1);
    ++frames;
  }
  EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "Play1");
  // 100 frames are about 1.7 seconds at this clock, so the loading screen must really stay up and
  // not flash past.
  EXPECT_GE(frames, 100);
  // The start-up object came along; the race scene's own copy was dropped.
  engine.RunFrames(30);
  EXPECT_TRUE(car::GameContext::Live());
  // The surviving context lives outside the active scene, so any context found among this scene's
  // roots would be a second one.
  int contexts = 0;
  for (auto* root : platform::SceneManager::GetActiveScene()->GetRootObjects())
    contexts += root->GetComponent<car::GameContext>() ? 1 : 0;
  EXPECT_EQ(contexts, 0);
  EXPECT_TRUE(car::GameMgr::Instance->GameController()) << "the race of the map is on";
  // The player's car is found by its tag, because the race creates it and the test has no handle
  // on it.
  const car::PlayShare* share = nullptr;
  for (auto* root : platform::SceneManager::GetActiveScene()->GetRootObjects())
    if (root->tag == car::Tag::Player) share = root->GetComponent<car::PlayShare>();
  ASSERT_TRUE(share) << "the race's car is the catalogue's, paint and all";
  // The green of 0.8 was set on the catalogue's car before loading, so finding it here shows that
  // the paint came across.
  EXPECT_FLOAT_EQ(share->BodyColor().g, 0.8f);
  const GameObject* player = share->gameObject();
  // Compares the material objects, not their colours: the visible bodywork must use the very
  // material that the share holds, or a repaint through the share would not show.
  EXPECT_EQ(player->FindChild("Body/Paint")->GetComponent<platform::MeshRenderer>()->material,
            share->bodyMaterial);
}

}  // namespace

namespace {

// Compares two colours channel by channel and ignores alpha. A red of 0.50 matches 0.52 but not
// 0.54.
bool Near(const platform::Color& a, const platform::Color& b) {
  return std::abs(a.r - b.r) < 0.03f && std::abs(a.g - b.g) < 0.03f && std::abs(a.b - b.b) < 0.03f;
}

// A map's name, its card and its race are made from its one record: the
// catalogue's name is the record's, the card's sky and road are the race's
// sky and asphalt, and the race scene lights itself with the record's look.
TEST_F(CarContentTest, EachMapsNameCardAndRaceComeFromItsOneRecord) {
  auto& engine = platform::Engine::Get();
  platform::SceneManager::LoadSceneImmediately(0);
  engine.RunFrames(2);
  ASSERT_TRUE(car::MapManager::Instance);
  // The reference is still read after race scenes have replaced the first one, so it relies on the
  // map manager outliving those changes.
  const auto& maps = car::MapManager::Instance->mapList;
  // The counts must agree before the loop, which uses the same id to index the catalogue, the
  // looks and the scenes.
  ASSERT_EQ(maps.size(), static_cast<std::size_t>(content::car_race::kMapCount));
  std::set<std::string> titles;
  for (int id = 0; id < content::car_race::kMapCount; ++id) {
    const content::car_race::RaceLook& look = content::car_race::LookOfRaceMap(id);
    // Adds the map's title to any failure in this round, since the checks themselves do not say
    // which map they concern.
    SCOPED_TRACE(look.title);
    titles.insert(look.title);
    EXPECT_EQ(maps[static_cast<std::size_t>(id)].MapName, look.title);
    EXPECT_EQ(static_cast<int>(maps[static_cast<std::size_t>(id)].unLockType), look.lockType);

    const content::Painter card = content::car_scene::PaintMapPicture(id);
    // Row 0 is the top of the picture, so this samples the sky; the road is sampled three rows up
    // from the bottom edge.
    EXPECT_TRUE(Near(card.GetPixel(2, 0), look.environment.skyTop))
        << "the card's sky is the race's";
    EXPECT_TRUE(Near(card.GetPixel(card.width() / 2 + 30, card.height() - 3), look.asphalt))
        << "the card's road is the race's asphalt";

    // Race scenes follow one another from kFirstPlayIndex in map order, so map 2 is two places
    // after the first race.
    platform::SceneManager::LoadSceneImmediately(car::SceneNames::kFirstPlayIndex + id);
    const platform::Environment* env = nullptr;
    for (auto* root : platform::SceneManager::GetActiveScene()->GetRootObjects())
      if (auto* e = root->GetComponent<platform::Environment>()) env = e;
    // Without an environment the comparisons below would go through a null pointer, so the test
    // stops here.
    ASSERT_NE(env, nullptr);
    EXPECT_TRUE(Near(env->settings.skyTop, look.environment.skyTop));
    EXPECT_TRUE(Near(env->settings.fogColor, look.environment.fogColor));
    EXPECT_EQ(env->settings.precipitation, look.environment.precipitation);
  }
  // A title used twice is stored once in the set, which would leave it smaller than the list.
  EXPECT_EQ(titles.size(), maps.size()) << "every map has its own name";
}

// Nothing solid lies flat on the road of any map: a patch of one colour
// drawn over the asphalt reads as unfinished work. Light on the road is
// blended (its rim fades to nothing).
TEST_F(CarContentTest, NoRaceDrawsASolidFlatPatchOnTheRoad) {
  auto& engine = platform::Engine::Get();
  platform::SceneManager::LoadSceneImmediately(0);
  engine.RunFrames(2);
  for (int id = 0; id < content::car_race::kMapCount; ++id) {
    SCOPED_TRACE(content::car_race::LookOfRaceMap(id).title);
    platform::SceneManager::LoadSceneImmediately(car::SceneNames::kFirstPlayIndex + id);
    engine.RunFrames(2);
    int blended = 0;
    for (auto* r : platform::FindObjectsOfType<platform::MeshRenderer>()) {
      if (!r->mesh || !r->material) continue;
      const platform::Bounds& b = r->mesh->bounds();
      const platform::Vec3 size = b.size() * r->transform()->lossyScale();
      const float bottom = r->transform()->position().y + b.min.y;
      // Flat on the road means thinner than 0.05, larger than one square metre and starting below
      // 0.3. A sheet of 2 by 1 at ground level is caught, while a strip of 0.5 by 1 is too small
      // to count.
      const bool flatOnRoad = size.y < 0.05f && size.x * size.z > 1.0f && bottom < 0.3f;
      if (!flatOnRoad) continue;
      // Blended patches are allowed and counted, because the count is needed for the lamp check
      // after the loop.
      if (r->material->shader == platform::ShaderKind::Transparent) {
        ++blended;
        continue;
      }
      // Records the failure and carries on, so a single run lists the offending patches of every
      // map.
      ADD_FAILURE() << r->gameObject()->name << ": " << size.x << " x " << size.z
                    << " m of one solid colour on the road";
    }
    // Keeps the test from passing merely because the light is missing: a map with lamps must show
    // at least one blended patch.
    if (content::car_race::LookOfRaceMap(id).lamps) {
      EXPECT_GT(blended, 0) << "the street lamps' light lies on the road";
    }
  }
}

}  // namespace
