#include "engine/physics/solids.h"

#include <box2d/box2d.h>

namespace cinder {
namespace {

constexpr Seconds LongestStep = 1 / 60.F;
constexpr int VelocityIterations = 6;
constexpr int PositionIterations = 3;
constexpr int LaneCrowd = 12;  // dynamic mirrors a lane of lonely ones takes

b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox2d(const b2Vec2& v) { return {v.x, v.y}; }

std::unique_ptr<b2World> NewWorld(const PhysicsSettings& settings, b2ContactListener& listener) {
  auto world = std::make_unique<b2World>(ToBox2d(settings.Gravity()));
  world->SetContactListener(&listener);
  return world;
}

Collider& ColliderOf(b2Fixture* fixture) {
  return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

/// Box2D lets what sleeps lie on in a static body that appears or moves over it, so it is woken to be pushed out.
void WakeWhatOverlaps(b2Body& body) {
  class Waker : public b2QueryCallback {
   public:
    bool ReportFixture(b2Fixture* fixture) override {
      fixture->GetBody()->SetAwake(true);
      return true;
    }
  } waker;
  for (b2Fixture* fixture = body.GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
    for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
      body.GetWorld()->QueryAABB(&waker, fixture->GetAABB(child));
    }
  }
}

}  // namespace

class Solids::Listener : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override {
    Collider& a = ColliderOf(contact->GetFixtureA());
    Collider& b = ColliderOf(contact->GetFixtureB());
    const auto held = std::ranges::find_if(touching, [&](const auto& pair) {
      return (pair.first == &a && pair.second == &b) || (pair.first == &b && pair.second == &a);
    });
    if (held != touching.end()) {
      touching.erase(held);  // it never stopped: the mirror was only made anew in another world
      return;
    }
    contacts->emplace_back(a, b);
  }

  /// Records what the body touches before it is destroyed, for the step after not to tell of it as new.
  void Hold(b2Body& body) {
    for (const b2ContactEdge* edge = body.GetContactList(); edge != nullptr; edge = edge->next) {
      if (!edge->contact->IsTouching()) continue;
      touching.emplace_back(&ColliderOf(edge->contact->GetFixtureA()), &ColliderOf(edge->contact->GetFixtureB()));
    }
  }

  std::vector<Contact>* contacts = nullptr;
  std::vector<std::pair<const Collider*, const Collider*>> touching;
};

Solids::Solids(const PhysicsSettings& settings) : _settings(settings), _listener(std::make_unique<Listener>()) {
  _lanes.push_back({NewWorld(settings, *_listener)});
}

Solids::~Solids() = default;

void Solids::NoteChange(Object& object) {
  if (std::ranges::find(_changed, &object, &Ref<Object>::get) == _changed.end()) _changed.emplace_back(object);
}

void Solids::Step(Seconds deltaTime, std::vector<Contact>& contacts) {
  ApplyChanges();
  if (deltaTime <= 0) return;
  for (size_t i = 0; i < _mirrors.size(); ++i) {
    Ahead(i);
    Push(_mirrors[i]);
  }
  _listener->contacts = &contacts;
  const int steps = std::max(1, static_cast<int>(std::ceil(deltaTime / LongestStep - 0.01F)));
  for (int step = 0; step < steps; ++step) {
    for (const Lane& lane : _lanes) {
      lane.world->Step(deltaTime / static_cast<float>(steps), VelocityIterations, PositionIterations);
    }
  }
  _listener->touching.clear();
  for (size_t i = 0; i < _mirrors.size(); ++i) {
    Ahead(i);
    Pull(_mirrors[i]);
  }
}

// A crowd's objects and bodies lie all over memory, so those of a mirror a few places on are asked for in advance.
void Solids::Ahead(size_t mirror) const {
  constexpr size_t Distance = 4;
  if (mirror + Distance >= _mirrors.size()) return;
  const Mirror& ahead = _mirrors[mirror + Distance];
  ahead.object.Prefetch();
  __builtin_prefetch(ahead.dynamicBody);
  if (!ahead.bodies.empty()) __builtin_prefetch(ahead.bodies.front());
}

void Solids::ApplyChanges() {
  if (_changed.empty()) return;
  const auto isChanged = [this](const Ref<Object>& object) {
    return !object || std::ranges::find(_changed, object.get(), &Ref<Object>::get) != _changed.end();
  };
  const auto drop = [this](const Mirror& mirror) {
    DestroyBodies(mirror);
    if (mirror.lane > 0) --_lanes[mirror.lane].crowd;
  };
  std::erase_if(_mirrors, [&](const Mirror& mirror) {
    const bool outdated = isChanged(mirror.object);
    if (outdated) drop(mirror);
    return outdated;
  });
  std::erase_if(_dormant, isChanged);
  const LayerMask metBefore = _metByDynamic;
  for (const Ref<Object>& object : _changed) {
    if (object && object->IsActive()) AddMirror(*object);
  }
  _changed.clear();
  if (_metByDynamic != metBefore) WakeDormant();

  if (!std::exchange(_mayRelane, false)) return;
  std::vector<Ref<Object>> crowded;
  std::erase_if(_mirrors, [&](const Mirror& mirror) {
    const bool isCrowded = mirror.lane > 0 && !IsLonely(mirror.object->GetLayer());
    if (isCrowded) {
      _listener->Hold(*mirror.bodies.front());
      drop(mirror);
      crowded.push_back(mirror.object);
    }
    return isCrowded;
  });
  for (const Ref<Object>& object : crowded) AddMirror(*object);
}

void Solids::WakeDormant() {
  std::erase_if(_dormant, [this](const Ref<Object>& object) {
    if (!object || !_metByDynamic.Contains(object->GetLayer())) return !object;
    AddMirror(*object);
    return true;
  });
}

bool Solids::IsLonely(Layer layer) const {
  const LayerMask meets = _settings.MetBy(layer);
  return !meets.Contains(layer) && (meets.Bits() & _dynamicLayers.Bits()) == 0;
}

size_t Solids::LaneForLonely() {
  size_t emptiest = 0;
  for (size_t lane = 1; lane < _lanes.size(); ++lane) {
    if (emptiest == 0 || _lanes[lane].crowd < _lanes[emptiest].crowd) emptiest = lane;
  }
  if (emptiest > 0 && _lanes[emptiest].crowd < LaneCrowd) return emptiest;
  b2World& world = *_lanes.emplace_back(Lane{NewWorld(_settings, *_listener)}).world;
  for (Mirror& mirror : _mirrors) {
    if (mirror.dynamicBody != nullptr) continue;
    if (b2Body* copy = MakeBody(world, *mirror.object, false)) mirror.bodies.push_back(copy);
  }
  return _lanes.size() - 1;
}

void Solids::AddMirror(Object& object) {
  Body* body = object.Get<Body>();
  const bool isDynamic = body != nullptr && body->IsEnabled() && body->simulated && !body->isKinematic;
  const Layer layer = object.GetLayer();
  if (isDynamic) {
    _metByDynamic |= _settings.MetBy(layer);
    if (!_dynamicLayers.Contains(layer)) {
      _dynamicLayers |= layer;
      _mayRelane = true;
    }
  }
  if (!isDynamic && !_metByDynamic.Contains(layer)) {
    _dormant.emplace_back(object);
    return;
  }
  Mirror mirror{.object = object, .dynamicBody = isDynamic ? body : nullptr, .position = object.Position()};
  if (isDynamic) {
    mirror.lane = IsLonely(layer) ? LaneForLonely() : 0;
    mirror.bodies.push_back(MakeBody(*_lanes[mirror.lane].world, object, true));
    if (mirror.lane > 0) ++_lanes[mirror.lane].crowd;
  } else {
    for (const Lane& lane : _lanes) {
      b2Body* copy = MakeBody(*lane.world, object, false);
      if (copy == nullptr) return;  // nothing solid to mirror
      WakeWhatOverlaps(*copy);
      mirror.bodies.push_back(copy);
    }
  }
  _mirrors.push_back(std::move(mirror));
}

b2Body* Solids::MakeBody(b2World& world, Object& object, bool isDynamic) const {
  const Body* body = object.Get<Body>();
  b2BodyDef definition;
  definition.type = isDynamic ? b2_dynamicBody : b2_staticBody;
  definition.position = ToBox2d(object.Position());
  definition.fixedRotation = true;  // tumbling is the animator's business
  definition.gravityScale = isDynamic ? body->gravityScale : 0;
  b2Body* made = world.CreateBody(&definition);
  for (const auto& component : object.Components()) {
    auto* collider = dynamic_cast<Collider*>(component.get());
    if (collider != nullptr && !collider->IsTrigger() && collider->IsPresent()) AddFixtures(*made, *collider);
  }
  if (!isDynamic && made->GetFixtureList() == nullptr) {
    world.DestroyBody(made);
    return nullptr;
  }
  if (isDynamic) {
    const b2MassData mass{body->mass, b2Vec2_zero, 0};
    made->SetMassData(&mass);
  }
  return made;
}

void Solids::DestroyBodies(const Mirror& mirror) {
  for (b2Body* body : mirror.bodies) body->GetWorld()->DestroyBody(body);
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
    for (b2Body* body : mirror.bodies) {
      body->SetTransform(ToBox2d(position), 0);
      body->SetAwake(true);
      // A lonely one meets nothing in its lane that could lie asleep against it, and a crowd moved by code would
      // otherwise cost each of its members a search of its lane.
      if (mirror.lane > 0) continue;
      // Box2D leaves asleep what rests on a moved static body, standing on ground that is no longer there.
      for (b2ContactEdge* edge = body->GetContactList(); edge != nullptr; edge = edge->next)
        edge->other->SetAwake(true);
      WakeWhatOverlaps(*body);
    }
    mirror.position = position;
  }
  b2Body& body = *mirror.bodies.front();
  if (mirror.dynamicBody != nullptr && mirror.dynamicBody->_velocity != FromBox2d(body.GetLinearVelocity())) {
    body.SetLinearVelocity(ToBox2d(mirror.dynamicBody->_velocity));
  }
}

void Solids::Pull(Mirror& mirror) {
  if (mirror.dynamicBody == nullptr) return;
  const b2Body& body = *mirror.bodies.front();
  mirror.dynamicBody->_velocity = FromBox2d(body.GetLinearVelocity());
  if (!body.IsAwake()) return;
  mirror.object->SetPosition(FromBox2d(body.GetPosition()));
  mirror.position = mirror.object->Position();
}

}  // namespace cinder

// Box2D times each step, and each island within it, by the wall clock, for a profile that nothing here reads. Every
// lonely body of a crowd is an island of its own, so the clock was read six times a body a step: some 7 % of a
// crowded frame. These take the place of the library's own, as the linker lets a program's definitions do.
b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0; }
