#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/maths.h"
#include "engine/base/named_enum.h"
#include "engine/base/signal.h"
#include "services/service.h"

namespace cinder {

NAMED_ENUM(AdFormat, Rewarded, Interstitial, Banner, MediumRectangle);
NAMED_ENUM(BannerPosition, BottomCenter, TopCenter);
NAMED_ENUM(ConsentRegion, Unknown, Gdpr, Other);
NAMED_ENUM(MediationErrorCode, Unspecified = 0, NothingToShow = 1, NoConnection = 2, NotLoaded = 3, BrokenAdvert = 4,
           ScreenTaken = -23, NoScreen = -5602);

/// One advert, as the mediation service describes it.
struct MediatedAd {
  std::string adUnitId;
  AdFormat format = AdFormat::Rewarded;
  std::string networkName;
  double revenue = 0;  // US dollars
};

struct MediationError {
  MediationErrorCode code = MediationErrorCode::Unspecified;
  std::string message;
  std::string loadFailureInfo;
};

/// The service that finds adverts and shows them. It holds one advert of each format, and answers by signal.
class IMediation : public Service<IMediation> {
 public:
  Signal<> OnInitialized;
  Signal<const MediatedAd&> OnLoaded;
  Signal<const MediatedAd&, const MediationError&> OnLoadFailed;
  Signal<const MediatedAd&> OnDisplayed;
  Signal<const MediatedAd&, const MediationError&> OnDisplayFailed;
  Signal<const MediatedAd&> OnRevenuePaid;
  /// Before `OnHidden`, for a rewarded advert watched to its end.
  Signal<const MediatedAd&> OnRewardReceived;
  Signal<const MediatedAd&> OnHidden;

  virtual std::string Name() const = 0;
  virtual void Start(const std::string& sdkKey) = 0;
  virtual void SetVerboseLogging(bool verbose) = 0;
  virtual void ShowDebugger() = 0;

  // For the two full-screen formats.
  virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
  virtual bool IsReady(AdFormat format) const = 0;
  virtual void Show(AdFormat format) = 0;

  /// The banner loads by itself, and is hidden until it is asked for.
  virtual void CreateBanner(const std::string& adUnitId, Color background) = 0;
  virtual void ShowBanner(BannerPosition position) = 0;
  virtual void HideBanner() = 0;
  /// In screen pixels, for a banner as wide as the screen.
  virtual float BannerHeight() const = 0;

  virtual ConsentRegion Region() const = 0;
  /// Asks a player who has answered before. `onClosed` gets the error, if there was one.
  virtual void ShowConsentDialog(Life owner, std::function<void(std::optional<MediationError>)> onClosed) = 0;
};

}  // namespace cinder
