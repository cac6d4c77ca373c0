#include "engine/physics/solids.h"

#include <box2d/box2d.h>

namespace cinder {
namespace {

constexpr Seconds LongestStep = 1 / 60.F;
constexpr int VelocityIterations = 6;
constexpr int PositionIterations = 3;

b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox2d(const b2Vec2& v) { return {v.x, v.y}; }

Collider& ColliderOf(b2Fixture* fixture) {
  return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

class Solids::Listener : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override {
    contacts->emplace_back(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()));
  }

  std::vector<Contact>* contacts = nullptr;
};

Solids::Solids(const PhysicsSettings& settings)
    : _settings(settings),
      _listener(std::make_unique<Listener>()),
      _world(std::make_unique<b2World>(ToBox2d(settings.Gravity()))) {
  _world->SetContactListener(_listener.get());
}

Solids::~Solids() = default;

void Solids::NoteChange(Object& object) {
  if (std::ranges::find(_changed, &object, &Ref<Object>::get) == _changed.end()) _changed.emplace_back(object);
}

void Solids::Step(Seconds deltaTime, std::vector<Contact>& contacts) {
  ApplyChanges();
  if (deltaTime <= 0) return;
  for (Mirror& mirror : _mirrors) Push(mirror);
  _listener->contacts = &contacts;
  const int steps = std::max(1, static_cast<int>(std::ceil(deltaTime / LongestStep - 0.01F)));
  for (int step = 0; step < steps; ++step) {
    _world->Step(deltaTime / static_cast<float>(steps), VelocityIterations, PositionIterations);
  }
  for (Mirror& mirror : _mirrors) Pull(mirror);
}

void Solids::ApplyChanges() {
  if (_changed.empty()) return;
  const auto isChanged = [this](const Ref<Object>& object) {
    return !object || std::ranges::find(_changed, object.get(), &Ref<Object>::get) != _changed.end();
  };
  std::erase_if(_mirrors, [&](const Mirror& mirror) {
    const bool outdated = isChanged(mirror.object);
    if (outdated) _world->DestroyBody(mirror.body);
    return outdated;
  });
  std::erase_if(_dormant, isChanged);
  const LayerMask metBefore = _metByDynamic;
  for (const Ref<Object>& object : _changed) {
    if (object && object->IsActive()) AddMirror(*object);
  }
  _changed.clear();
  if (_metByDynamic != metBefore) WakeDormant();
}

void Solids::WakeDormant() {
  std::erase_if(_dormant, [this](const Ref<Object>& object) {
    if (!object || !_metByDynamic.Contains(object->GetLayer())) return !object;
    AddMirror(*object);
    return true;
  });
}

void Solids::AddMirror(Object& object) {
  Body* body = object.Get<Body>();
  const bool isDynamic = body != nullptr && body->IsEnabled() && body->simulated && !body->isKinematic;
  if (isDynamic) _metByDynamic |= _settings.MetBy(object.GetLayer());
  if (!isDynamic && !_metByDynamic.Contains(object.GetLayer())) {
    _dormant.emplace_back(object);
    return;
  }
  b2BodyDef definition;
  definition.type = isDynamic ? b2_dynamicBody : b2_staticBody;
  definition.position = ToBox2d(object.Position());
  definition.fixedRotation = true;  // tumbling is the animator's business
  definition.gravityScale = isDynamic ? body->gravityScale : 0;
  b2Body* mirror = _world->CreateBody(&definition);
  for (const auto& component : object.Components()) {
    auto* collider = dynamic_cast<Collider*>(component.get());
    if (collider != nullptr && !collider->IsTrigger() && collider->IsPresent()) AddFixtures(*mirror, *collider);
  }
  if (!isDynamic && mirror->GetFixtureList() == nullptr) return _world->DestroyBody(mirror);
  if (isDynamic) {
    const b2MassData mass{body->mass, b2Vec2_zero, 0};
    mirror->SetMassData(&mass);
  }
  _mirrors.push_back({object, isDynamic ? body : nullptr, mirror, object.Position()});
}

void Solids::AddFixtures(b2Body& body, Collider& collider) const {
  b2FixtureDef fixture;
  fixture.friction = collider.Friction();
  fixture.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
  fixture.filter.categoryBits = LayerMask(collider.GetLayer()).Bits();
  fixture.filter.maskBits = _settings.MetBy(collider.GetLayer()).Bits();
  if (fixture.filter.maskBits == 0) return;
  const auto add = [&](const b2Shape& shape) {
    fixture.shape = &shape;
    body.CreateFixture(&fixture);
  };

  // The mirror never turns: the shape is taken as it lies in the world now.
  const Outline& outline = collider.WorldOutline();
  std::vector<b2Vec2> points;
  for (const Vec2 point : outline.Points()) points.push_back(ToBox2d(point) - body.GetPosition());
  if (outline.GetKind() == Outline::Kind::Circle) {
    b2CircleShape circle;
    circle.m_p = points[0];
    circle.m_radius = outline.Radius();
    add(circle);
  } else if (outline.GetKind() == Outline::Kind::Line) {
    for (size_t i = 1; i < points.size(); ++i) {
      b2EdgeShape edge;
      edge.SetTwoSided(points[i - 1], points[i]);
      add(edge);
    }
  } else if (std::min(b2Distance(points[0], points[1]), b2Distance(points[1], points[2])) > 2 * b2_linearSlop) {
    b2PolygonShape box;
    box.Set(points.data(), static_cast<int32>(points.size()));
    add(box);
  }
}

void Solids::Push(Mirror& mirror) {
  const Vec2 position = mirror.object->Position();
  if (position != mirror.position) {
    mirror.body->SetTransform(ToBox2d(position), 0);
    mirror.body->SetAwake(true);
    mirror.position = position;
  }
  if (mirror.dynamicBody != nullptr && mirror.dynamicBody->_velocity != FromBox2d(mirror.body->GetLinearVelocity())) {
    mirror.body->SetLinearVelocity(ToBox2d(mirror.dynamicBody->_velocity));
  }
}

void Solids::Pull(Mirror& mirror) {
  if (mirror.dynamicBody == nullptr) return;
  mirror.dynamicBody->_velocity = FromBox2d(mirror.body->GetLinearVelocity());
  if (!mirror.body->IsAwake()) return;
  mirror.object->SetPosition(FromBox2d(mirror.body->GetPosition()));
  mirror.position = mirror.object->Position();
}

}  // namespace cinder
