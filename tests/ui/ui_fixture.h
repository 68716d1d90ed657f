#pragma once
// A headless screen of 1280 x 720 with one canvas at its reference size, and
// helpers to put elements on it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/application.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace uitest {

using namespace platform;

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Get().UseVirtualClock(1.0 / 60);
    Application::SetScreenSize(1280, 720);
    Input::Reset();
    EventSystem::Get().Reset();
    root = GameObject::Create("Canvas");
    canvas = root->AddComponent<Canvas>();
    canvas->referenceResolution = {1280, 720};
  }
  void TearDown() override {
    Tween::Clear();
    EventSystem::Get().Reset();
    // A test's back listener counts into that test's own variables.
    EventSystem::Get().onBack.RemoveAllListeners();
    Engine::Shutdown();
  }

  // An element at a canvas position (centre-anchored), size in canvas units.
  GameObject* Element(const std::string& name, Vec2 pos, Vec2 size, GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(name, &(parent ? parent : root)->transform());
    go->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, pos, size);
    return go;
  }
  // A button with an image that records its events into log as "name.event".
  Button* MakeButton(const std::string& name, Vec2 pos, Vec2 size = {200, 80},
                     GameObject* parent = nullptr) {
    GameObject* go = Element(name, pos, size, parent);
    go->AddComponent<Image>();
    auto* b = go->AddComponent<Button>();
    b->onPress.AddListener([this, name] { log.push_back(name + ".press"); });
    b->onRelease.AddListener([this, name] { log.push_back(name + ".release"); });
    b->onClick.AddListener([this, name] { log.push_back(name + ".click"); });
    return b;
  }
  // Screen pixel of a canvas point (y up, origin at the centre).
  static Vec2 Screen(Vec2 canvasPoint) { return {640 + canvasPoint.x, 360 - canvasPoint.y}; }

  void Frame() { Engine::Get().RunFrames(1); }

  GameObject* root = nullptr;
  Canvas* canvas = nullptr;
  std::vector<std::string> log;
};

}  // namespace uitest
