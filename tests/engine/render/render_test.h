#pragma once

#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/render/register.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "platform/files.h"

namespace cinder {

/// A scene with the drawing components, the game's materials and a few sprites of its own, each a unit square.
class RenderTest : public testing::Test {
 protected:
  RenderTest() {
    RegisterRender(content.Types());
    content.AddSource<Sprite>([this](std::string_view name) { return sprites.Find(name); });
    content.AddFile("materials", platform::ReadFile(platform::AssetsFolder() + "/data/engine/materials.json").value());
  }

  Object& Make(const std::string& json) {
    const std::string file = "test" + std::to_string(++_files);
    content.AddFile(file, R"({"it": )" + json + "}");
    return Instantiate(Content::Load<const Template>(file + "/it"));
  }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
      time.BeginFrame(1.F / 60);
      scene.AfterFrame(Time::Delta());
      scene.DeleteDestroyed();
    }
  }

  const SpriteCatalogue sprites{
      "white -40 -40 80 80 0 0 0 0 0.25\n"
      "quarters 0 -80 80 80 0 0 0 0 0.25\n"  // its pivot is at the bottom left
      "frame -40 -40 80 80 16 16 16 16 0.25\n"
      "dot -40 -40 80 80 0 0 0 0 0.25\n"
      "stripes -40 -40 80 80 0 0 0 0 1\n"
      "lost -40 -40 80 80 0 0 0 0 0.25\n",
      "index"};
  Screen screen{{120, 160}};
  Time time;
  Content content;
  Scene scene;

 private:
  int _files = 0;
};

}  // namespace cinder
