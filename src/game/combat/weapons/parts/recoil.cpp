/*
 * Moves a gun's part back along its local x and home again with tweens, measured from the rest
 * position that RememberRest took.
 */
#include "game/combat/weapons/parts/recoil.h"

#include "engine/time/tween.h"

namespace cinder {

namespace {

constexpr Seconds LongestRecoil = 0.25F;

}  // namespace

void Recoil::Describe(Fields& fields) {
  fields.Required("recoilTransform", recoilTransform);
  fields("recoilDistance", recoilDistance);
  fields("recoilCurve", recoilCurve);
}

void Recoil::Kick(Seconds cooldown) {
  Reset();
  TweenLocalX(*recoilTransform, _restX - recoilDistance, std::min(cooldown, LongestRecoil)).SetEase(recoilCurve);
}

void Recoil::KickAndReturn(Seconds cooldown) {
  // A cooldown of 1 gives halves of 0.125, one of 0.1 halves of 0.05.
  const Seconds half = std::min(cooldown, LongestRecoil) / 2;
  // The part starts from wherever it is, yet the second move ends at _restX, so quick shots do not
  // add up.
  KillTweens(recoilTransform);
  Sequence(recoilTransform)
      .Append(TweenLocalX(*recoilTransform, _restX - recoilDistance, half).SetEase(recoilCurve))
      .Append(TweenLocalX(*recoilTransform, _restX, half).SetEase(recoilCurve));
}

void Recoil::Reset() {
  KillTweens(recoilTransform);
  recoilTransform->SetLocalPosition({_restX, recoilTransform->LocalPosition().y});
}

}  // namespace cinder
