// Offscreen rendering fixture for image tests: a world with a real GL context through Mesa.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/gtx/string_cast.hpp>
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace ImageTest {

/// A small offscreen window so tests stay fast; each test gets a fresh world.
class RenderFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 96;
    static constexpr int kHeight = 160;

    void SetUp() override {
        world = std::make_unique<Engine::World>();
        Engine::AppOptions options;
        options.mode = Engine::AppMode::Offscreen;
        options.width = kWidth;
        options.height = kHeight;
        app = std::make_unique<Engine::Application>(options);
        ASSERT_TRUE(app->Start(*world)) << app->Error();
        Engine::RenderSettings::skybox = nullptr;
        Engine::RenderSettings::fog = false;
        Engine::RenderSettings::ambientLight = {0.4f, 0.4f, 0.4f, 1.0f};
    }

    void TearDown() override {
        app.reset();
        world.reset();
    }

    /// A camera at `position` looking at the origin, clearing to `background`.
    Engine::Camera& AddCamera(glm::vec3 position, glm::vec4 background) {
        auto& go = world->CreateGameObject("Camera");
        go.SetTag("MainCamera");
        go.GetTransform().SetPosition(position);
        go.GetTransform().LookAt(glm::vec3(0.0f));
        auto& cam = go.AddComponent<Engine::Camera>();
        cam.clearFlags = Engine::CameraClearFlags::SolidColor;
        cam.backgroundColor = background;
        return cam;
    }

    /// An unlit solid-colour material.
    static std::shared_ptr<Engine::Material> Unlit(glm::vec4 color) {
        auto m = std::make_shared<Engine::Material>(Engine::Shader::Find("unlit"), "Unlit");
        m->SetMainColor(color);
        return m;
    }

    /// An object with a mesh renderer.
    Engine::MeshRenderer& AddMesh(const std::string& name, std::shared_ptr<Engine::Mesh> mesh,
                                  std::shared_ptr<Engine::Material> material, glm::vec3 position = glm::vec3(0.0f)) {
        auto& go = world->CreateGameObject(name);
        go.GetTransform().SetPosition(position);
        auto& r = go.AddComponent<Engine::MeshRenderer>();
        r.SetMesh(std::move(mesh));
        r.SetSharedMaterial(std::move(material));
        return r;
    }

    /// Renders one frame and reads the screen.
    void RenderFrame() {
        world->Tick(1.0f / 60.0f);
        pixels = app->Renderer()->ReadScreen(Engine::Screen::Width(), Engine::Screen::Height());
    }

    /// Colour at pixel (x, y), bottom-left origin, 0..255.
    glm::ivec4 Pixel(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * Engine::Screen::Width() + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }

    /// True when the pixel is within `tolerance` of `rgb` (0..255).
    bool Near(glm::ivec4 p, glm::ivec3 rgb, int tolerance = 12) const {
        return std::abs(p.r - rgb.r) <= tolerance && std::abs(p.g - rgb.g) <= tolerance && std::abs(p.b - rgb.b) <= tolerance;
    }

    std::unique_ptr<Engine::World> world;
    std::unique_ptr<Engine::Application> app;
    std::vector<uint8_t> pixels;
};

}  // namespace ImageTest
