#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/fields.h"

namespace cinder {

/// A component for engine tests: writes its hooks into a diary and runs what the test hangs on them.
class Probe : public Component {
 public:
  using Diary = std::vector<std::string>;

  Probe() = default;
  explicit Probe(Diary& sharedDiary) : diary(&sharedDiary) {}

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate(Seconds /*deltaTime*/) override { Note("update"); }
  void OnContact(Collider& other) override {
    touched.push_back(&other);
    Note("contact");
  }
  void OnClipEvent(std::string_view name) override { Note(std::string(name)); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  int Count(const std::string& hook) { return _counts[hook]; }

  Diary* diary = nullptr;
  std::map<std::string, std::function<void()>> on;  // by hook
  std::vector<Collider*> touched;

 private:
  void Note(const std::string& hook) {
    ++_counts[hook];
    if (diary != nullptr) diary->push_back(GetObject().Name() + " " + hook);
    if (on.contains(hook)) on[hook]();
  }

  std::map<std::string, int> _counts;
};

}  // namespace cinder
