// A headless world with an overlay canvas laid out for the 1080x1920 reference on a 540x960 screen, and
// helpers that tap through the real input path.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace UiTest {

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Input::Reset();
        Engine::Screen::SetSize(540, 960);
        world = std::make_unique<Engine::World>();
        world->AddSystem<Engine::InputSystem>();
        auto& go = world->CreateGameObject("Canvas");
        canvas = &go.AddComponent<Engine::Canvas>();
        go.AddComponent<Engine::CanvasScaler>();
        world->Tick(1.0f / 60.0f);
    }
    void TearDown() override {
        world.reset();
        Engine::Input::Reset();
    }

    /// A child with a rect transform: size in canvas units, centred at `pos` from the canvas centre.
    Engine::GameObject& Element(const std::string& name, glm::vec2 size, glm::vec2 pos = {0, 0},
                                Engine::GameObject* parent = nullptr) {
        auto& go = world->CreateGameObject(name, parent ? parent : &canvas->GetGameObject());
        auto& rt = go.AddComponent<Engine::RectTransform>();
        rt.sizeDelta = size;
        rt.anchoredPosition = pos;
        return go;
    }
    /// Screen pixel of a point given in canvas units from the canvas centre (the scale is 0.5).
    static glm::vec2 Screen(glm::vec2 canvasPoint) { return glm::vec2(270, 480) + canvasPoint * 0.5f; }
    /// Press and release at a screen point over two frames, as a quick tap.
    void Tap(glm::vec2 screen, int finger = 1) {
        Engine::Input::PointerDown(finger, screen);
        Engine::Input::PointerUp(finger, screen);
        Frames(2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Tick(1.0f / 60.0f);
    }
    Engine::UISystem& Ui() { return *Engine::UISystem::Find(*world); }

    std::unique_ptr<Engine::World> world;
    Engine::Canvas* canvas = nullptr;
};

}  // namespace UiTest
