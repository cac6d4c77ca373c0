#pragma once

#include <map>
#include <vector>

#include "engine/content/fields.h"
#include "services/local/advert_screens.h"
#include "services/mediation.h"

namespace cinder {

/// A mediation service whose adverts are simulated. It answers a moment late, as a real one does, and fails on demand.
class LocalMediation : public Component, public IMediation {
 public:
  /// How the adverts of one format behave.
  struct Supply {
    double revenue = 0;                             // US dollars an impression
    std::vector<MediationErrorCode> loadErrors;     // the next loads fail with these, in turn
    std::vector<MediationErrorCode> displayErrors;  // and the next displays with these
    bool hasSpare = false;                          // another advert is ready straight after a failed display

    void Describe(Fields& fields);
  };

  void Describe(Fields& fields) override;
  void OnCreate() override;

  std::string Name() const override { return "LocalMediation"; }
  void Start(const std::string& sdkKey) override;
  void SetVerboseLogging(bool verbose) override { _verbose = verbose; }
  /// Writes the state of each format to the log.
  void ShowDebugger() override;

  void Load(AdFormat format, const std::string& adUnitId) override;
  bool IsReady(AdFormat format) const override;
  void Show(AdFormat format) override;

  void CreateBanner(const std::string& adUnitId, Color background) override;
  void ShowBanner(BannerPosition position) override;
  void HideBanner() override;
  float BannerHeight() const override;

  ConsentRegion Region() const override { return region; }
  void ShowConsentDialog(Life owner, std::function<void(std::optional<MediationError>)> onClosed) override;
  /// Empty until the player has been asked.
  std::optional<bool> Consent() const { return _consent; }

  Seconds startDelay = 0.2F;  // before it says it has started, as a real one takes a while to
  std::map<AdFormat, Supply> supplies;
  ConsentRegion region = ConsentRegion::Other;

 private:
  enum class State { Empty, Loading, Loaded };
  struct Slot {
    std::string adUnitId;
    State state = State::Empty;
  };

  MediatedAd AdOf(AdFormat format);
  void FinishLoading(AdFormat format);
  std::optional<MediationErrorCode> TakeDisplayError(AdFormat format);
  void Display(AdFormat format);
  void RefreshBanner();
  void Later(Seconds delay, std::function<void()> call);

  const Template* advertScreen = nullptr;
  const Template* bannerStrip = nullptr;
  const Template* consentDialog = nullptr;
  std::string networkName = "Simulated";
  Seconds loadDelay = 0.25F;
  Seconds advertDuration = 3;
  Seconds bannerRetryDelay = 10;

  std::map<AdFormat, Slot> _slots;
  Ref<AdvertScreen> _screen;
  Ref<BannerStrip> _banner;
  Ref<ConsentDialog> _dialog;
  std::optional<BannerPosition> _bannerPosition;  // empty while it is to be hidden
  Color _bannerBackground;
  std::optional<bool> _consent;
  bool _verbose = false;
};

}  // namespace cinder
