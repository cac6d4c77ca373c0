/*
 * Moves the slats and turns the rollers from one running total of distance travelled.
 */
#include "game/garage/belt/conveyor.h"

#include "engine/content/fields.h"
#include "engine/time/tween.h"

namespace cinder {

void Conveyor::Describe(Fields& fields) {
  fields.Required("slats", slats);
  fields("slatPitch", slatPitch);
  fields("rollers", rollers);
  fields("rollerTurn", rollerTurn);
}

void Conveyor::Run(float distance, Seconds duration) {
  // A new run stops the one before and starts from the distance reached so far, so the belt does
  // not jump.
  KillTweens(this);
  TweenProgress(this, duration, [this, from = _travelled, distance](float t) { Show(from + distance * t); });
}

void Conveyor::Show(float travelled) {
  _travelled = travelled;
  // With a pitch of 1, a distance of 2.3 puts the slats at -0.3. They jump back by a whole pitch,
  // which does not show because the pattern repeats.
  slats->SetLocalPosition({-std::fmod(travelled, slatPitch), slats->LocalPosition().y});
  for (const Ref<Object>& roller : rollers) roller->SetLocalRotation(std::fmod(travelled * rollerTurn, 360.F));
}

}  // namespace cinder
