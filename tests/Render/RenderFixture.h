#pragma once
// Render tests draw real frames: one window for the whole binary (Xvfb and llvmpipe in CI), a
// fresh engine per test with the OpenGL device attached, and the pixels of the last frame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Core/Screen.h"
#include "Platform/Core/Transform.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/GlDevice.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/RenderWorld.h"
#include "Platform/Render/Window.h"
#include "support/TestWorld.h"

namespace zudav::test {

using Rgba = glm::u8vec4;

class RenderTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 160;
  static constexpr int kHeight = 120;

  static void SetUpTestSuite() {
    if (!window_) window_ = Window::Open({kWidth, kHeight, false, "zudav render tests"}).release();
  }

  void SetUp() override {
    auto device = std::make_unique<GlDevice>();
    device_ = device.get();
    world_.engine().Get<RenderWorld>().UseDevice(std::move(device));
  }

  // Runs frames and keeps what the last one drew.
  void Draw(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      window_->BeginFrame();
      world_.Step();
    }
    pixels_ = device_->ReadPixels(Screen::width, Screen::height);
  }

  // x, y in pixels from the bottom-left corner, as the screen counts them.
  Rgba At(int x, int y) const {
    const size_t i = (size_t(Screen::height - 1 - y) * Screen::width + x) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
  }
  Rgba AtCentre() const { return At(Screen::width / 2, Screen::height / 2); }

  Camera& AddCamera(const Color& background = {0, 0, 1, 1}) {
    SceneObject& o = world_.scene().CreateObject("Main Camera");
    o.tag = "MainCamera";
    auto& c = o.AddComponent<Camera>();
    c.clear = CameraClear::Color;
    c.backgroundColor = background;
    return c;
  }

  static std::shared_ptr<Material> Plain(const Color& color) {
    auto m = std::make_shared<Material>();
    m->color = color;
    return m;
  }

  MeshRenderer& AddBox(const Vector3& position, const Color& color, int layer = 0) {
    SceneObject& o = world_.scene().CreateObject("Box");
    o.layer = layer;
    o.transform().SetPosition(position);
    auto& r = o.AddComponent<MeshRenderer>();
    r.material = Plain(color);
    return r;
  }

  TestWorld world_;
  GlDevice* device_ = nullptr;
  std::vector<uint8_t> pixels_;
  static inline Window* window_ = nullptr;  // lives as long as the process
};

MATCHER_P(IsColor, expected, "") {
  for (int i = 0; i < 3; ++i)
    if (std::abs(int(arg[i]) - int(expected[i])) > 2) {
      *result_listener << "is (" << int(arg[0]) << ", " << int(arg[1]) << ", " << int(arg[2]) << ")";
      return false;
    }
  return true;
}

}  // namespace zudav::test
