#pragma once

#include <functional>
#include <string_view>

#include "engine/base/ref.h"

namespace cinder {

/// Stands in for a rewarded advert's placement where none is given.
inline constexpr std::string_view DefaultRewardedPlacement = "reward_auto";

/// Where `AdsService` gets its adverts. Each callback runs once, perhaps before the call returns.
class IAdProvider {
 public:
  virtual ~IAdProvider() = default;

  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial(std::function<void()> onClosed) = 0;
  virtual bool IsRewardedReady() const = 0;
  /// `onFinished` is told whether the reward was earned.
  virtual void ShowRewarded(std::string_view placement, std::function<void(bool)> onFinished) = 0;
};

/// Adverts from the publisher's layer.
class MediationAdProvider : public IAdProvider {
 public:
  /// Throws `std::logic_error` before `AdsService::Initialize`.
  MediationAdProvider();

  void ShowBanner() override;
  void HideBanner() override;
  bool IsInterstitialReady() const override;
  void ShowInterstitial(std::function<void()> onClosed) override;
  bool IsRewardedReady() const override;
  void ShowRewarded(std::string_view placement, std::function<void(bool)> onFinished) override;

 private:
  Life _instigator;
};

/// For development: nothing shows, and every advert succeeds at once.
class StubAdProvider : public IAdProvider {
 public:
  static constexpr std::string_view LogPrefix = "[StubAds]";

  void ShowBanner() override;
  void HideBanner() override;
  bool IsInterstitialReady() const override { return true; }
  void ShowInterstitial(std::function<void()> onClosed) override;
  bool IsRewardedReady() const override { return true; }
  void ShowRewarded(std::string_view placement, std::function<void(bool)> onFinished) override;
};

}  // namespace cinder
