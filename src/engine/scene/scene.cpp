#include "engine/scene/scene.h"

namespace cinder {

Object& Scene::Adopt(std::unique_ptr<Object> object) {
  object->_sceneSlot = _objects.size();
  return *_objects.emplace_back(std::move(object));
}

Object& Scene::Backstage() {
  if (!_backstage) {
    _backstage = Object::Create("Backstage");
    _backstage->SetActive(false);
    _roots.pop_back();
  }
  return *_backstage;
}

void Scene::Enlist(Component& component) {
  component._enlisted = ++_lastEnlisted;
  if (component._hooks.start) _starting.Add(component, component._enlisted);
  if (component._hooks.update) _updating.Add(component, component._enlisted);
  if (component._hooks.afterFrame) _afterFrame.Add(component, component._enlisted);
}

void Scene::Discharge(Component& component) {
  // By its number, since a crowd's pooled shots leave from anywhere in the lists, not only from their ends.
  if (component._hooks.start) _starting.Remove(component, component._enlisted);
  if (component._hooks.update) _updating.Remove(component, component._enlisted);
  if (component._hooks.afterFrame) _afterFrame.Remove(component, component._enlisted);
}

void Scene::Start(Component& component) {
  _starting.Remove(component, component._enlisted);
  component._hooks.start = false;
  component.OnStart();
}

void Scene::Update(Seconds deltaTime) {
  while (_starting.Size() > 0) _starting.ForEach([this](Component& component) { Start(component); });
  _updating.ForEach([deltaTime](Component& component) { component.OnUpdate(deltaTime); });
}

void Scene::AfterFrame(Seconds deltaTime) {
  _afterFrame.ForEach([deltaTime](Component& component) {
    if (!component._hooks.start) component.OnAfterFrame(deltaTime);
  });
}

void Scene::DeleteDestroyed() {
  // Every hook runs before anything is freed. Hooks may destroy more, so the list may grow.
  for (size_t done = 0; done < _doomed.size();) {
    for (; done < _doomed.size(); ++done) {
      const auto& components = _doomed[done]->_components;
      for (size_t i = 0; i < components.size(); ++i) {  // a hook may add one
        if (components[i]->_created) components[i]->OnDestroy();
      }
    }
    // What was put beneath a doomed object since it was destroyed goes with it.
    for (size_t i = 0; i < done; ++i) {
      for (Object* child : _doomed[i]->_children) {
        if (!child->IsDestroyed()) child->DoomTree();
      }
    }
  }
  for (Object* object : _doomed) {
    if (object->_parent == nullptr || !object->_parent->IsDestroyed()) std::erase(object->Siblings(), object);
  }
  if (!_doomed.empty()) ++_frees;
  for (Object* object : _doomed) {
    object->_found = {};
    object->_components.clear();
  }
  for (Object* object : _doomed) Delete(*object);
  _doomed.clear();
}

void Scene::Delete(Object& object) {
  const size_t slot = object._sceneSlot;
  std::swap(_objects[slot], _objects.back());
  _objects[slot]->_sceneSlot = slot;
  _objects.pop_back();
}

void Scene::Clear() {
  while (!_roots.empty()) {
    // All are silenced first, so that no disable hook calls into a half-ended game.
    const std::vector<Object*> roots = _roots;
    for (Object* root : roots) root->DoomTree();
    for (Object* root : roots) root->RefreshActivity();
    DeleteDestroyed();
  }
  if (_backstage) _backstage->Destroy();
  DeleteDestroyed();
}

}  // namespace cinder
