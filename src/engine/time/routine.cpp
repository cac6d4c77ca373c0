#include "engine/time/routine.h"

#include "engine/scene/object.h"

namespace cinder {
namespace {

auto HandleOf(Routine::promise_type& promise) {
  return std::coroutine_handle<Routine::promise_type>::from_promise(promise);
}

}  // namespace

bool Routine::IsRunning() const { return _promise && _promise->IsRunning(); }

void Routine::Stop() {
  if (_promise) _promise->_host = {};
}

Routine Routine::EndWith(Life life) {
  if (_promise) _promise->_link = life;
  return *this;
}

void Routine::promise_type::Begin(const Component& host) {
  if (host.GetObject().IsActive()) _host = host.GetObject().WhileActive();
  Routines::Get()._routines.push_back(this);
}

Routine Routine::promise_type::get_return_object() {
  Routine routine;
  routine._promise = this;
  return routine;
}

void Waiting::await_suspend(std::coroutine_handle<Routine::promise_type> routine) {
  routine.promise()._waiting = this;
  routine.promise()._waitingSince = Time::FrameNumber();
}

void WaitForRoutine::await_suspend(std::coroutine_handle<Routine::promise_type> caller) {
  Waiting::await_suspend(caller);
  _routine._promise->_caller = caller.promise();
}

Routines::~Routines() {
  for (Routine::promise_type* routine : _routines) HandleOf(*routine).destroy();
}

void Routines::ResumeIfDue(Routine::promise_type& routine) {
  if (!routine.IsRunning() || routine._waiting == nullptr || routine._waitingSince == Time::FrameNumber()) return;
  if (!Time::IsRunning(routine._waiting->GetClock()) || !routine._waiting->IsOver()) return;
  routine._waiting = nullptr;
  HandleOf(routine).resume();
  // A chain of routines loses no frame at its joints.
  if (!routine.IsRunning() && routine._caller) ResumeIfDue(*routine._caller);
}

void Routines::Update() {
  // A crowd's routines lie all over memory, so each is asked for a few turns ahead.
  constexpr size_t Ahead = 4;
  for (size_t i = 0, count = _routines.size(); i < count; ++i) {
    if (i + Ahead < count) __builtin_prefetch(_routines[i + Ahead]);
    ResumeIfDue(*_routines[i]);
  }
  // Only here is no routine on the stack, so only here are they freed.
  for (size_t i = 0; i < _routines.size(); ++i) {  // a destructor may begin one
    if (!_routines[i]->IsRunning()) HandleOf(*std::exchange(_routines[i], nullptr)).destroy();
  }
  std::erase(_routines, nullptr);
}

}  // namespace cinder
