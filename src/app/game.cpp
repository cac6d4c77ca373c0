#include "app/game.h"

namespace cinder {

void RegisterGameTypes([[maybe_unused]] TypeRegistry& types) {}

void BootGame() {
  for (const std::string& id : Content::Get().IdsStartingWith("app/first_scene/scene"))
    Instantiate(Content::Load<const Template>(id));
}

std::vector<std::string> CheckContent(const Engine::Options& options) {
  try {
    const Engine engine(options, RegisterGameTypes);
    return Content::Get().Check();
  } catch (const ContentError& error) {
    return {error.what()};
  }
}

}  // namespace cinder
