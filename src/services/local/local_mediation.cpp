/*
 * Runs one state machine for each advert format: a slot goes from Empty to Loading to Loaded, and
 * a show uses it up. Scripted errors in `supplies` are taken from the front, so a test decides
 * which attempts fail. Load results and display failures are raised through `Later`, after the
 * caller has returned, whereas a successful show raises its signals at once. The banner uses the
 * same slots, but is shown or hidden by `RefreshBanner` from two facts, the wanted position and
 * the slot's state, whichever changes first.
 */
#include "services/local/local_mediation.h"

#include "engine/time/timer.h"
#include "engine/ui/canvas.h"

namespace cinder {
namespace {

// Removes the error it returns. With two errors listed, the first two calls return them in order
// and the third returns nothing, which means success.
std::optional<MediationErrorCode> TakeFirst(std::vector<MediationErrorCode>& errors) {
  if (errors.empty()) return std::nullopt;
  const MediationErrorCode first = errors.front();
  errors.erase(errors.begin());
  return first;
}

}  // namespace

void LocalMediation::Supply::Describe(Fields& fields) {
  fields("revenue", revenue);
  fields("loadErrors", loadErrors);
  fields("displayErrors", displayErrors);
  fields("hasSpare", hasSpare);
}

// The three templates are required because the methods that instantiate them dereference the
// pointers without a check.
void LocalMediation::Describe(Fields& fields) {
  fields.Required("advertScreen", advertScreen);
  fields.Required("bannerStrip", bannerStrip);
  fields.Required("consentDialog", consentDialog);
  fields("supplies", supplies);
  fields("region", region);
  fields("networkName", networkName);
  fields("startDelay", startDelay);
  fields("loadDelay", loadDelay);
  fields("advertDuration", advertDuration);
  fields("bannerRetryDelay", bannerRetryDelay);
}

void LocalMediation::OnCreate() {
  Instance = this;
  // Made once here, because `RefreshBanner` and `BannerHeight` use the strip without checking for
  // it.
  _banner = Instantiate<BannerStrip>(*bannerStrip, &GetObject());
}

void LocalMediation::Start(const std::string& /*sdkKey*/) {
  Later(startDelay, [this] { OnInitialized.Raise(); });
}

void LocalMediation::ShowDebugger() {
  for (const auto& [format, supply] : supplies) {
    Log::Info("[Mediation] {}: {}, {} USD, {} load and {} display errors to come", format,
              IsReady(format) ? "ready" : "not ready", supply.revenue, supply.loadErrors.size(),
              supply.displayErrors.size());
  }
}

void LocalMediation::Load(AdFormat format, const std::string& adUnitId) {
  Slot& slot = _slots[format];
  // A request while loading or loaded is dropped, its ad unit included, so a format has at most
  // one load pending.
  if (slot.state != State::Empty) return;
  slot = {adUnitId, State::Loading};
  Later(loadDelay, [this, format] { FinishLoading(format); });
}

void LocalMediation::FinishLoading(AdFormat format) {
  const std::optional<MediationErrorCode> error = TakeFirst(supplies[format].loadErrors);
  // The state settles before the signals, so a handler of `OnLoadFailed` can call `Load` again at
  // once and a handler of `OnLoaded` finds the advert ready.
  _slots[format].state = error ? State::Empty : State::Loaded;
  if (_verbose) Log::Info("[Mediation] {}: {}", format, error ? NameOf(*error) : "loaded");
  if (error) {
    OnLoadFailed.Raise(AdOf(format), {*error, "The advert could not be loaded.", networkName + ": " + NameOf(*error)});
  } else {
    OnLoaded.Raise(AdOf(format));
  }

  if (format != AdFormat::Banner) return;
  // A failure leaves the ad unit in the slot for this retry. If something else has started a load
  // by then, `Load` drops the retry.
  if (error) Later(bannerRetryDelay, [this] { Load(AdFormat::Banner, _slots[AdFormat::Banner].adUnitId); });
  RefreshBanner();
}

bool LocalMediation::IsReady(AdFormat format) const {
  const auto slot = _slots.find(format);
  return slot != _slots.end() && slot->second.state == State::Loaded;
}

void LocalMediation::Show(AdFormat format) {
  const std::optional<MediationErrorCode> error = TakeDisplayError(format);
  // Comes after `TakeDisplayError`, which still needs to see the slot loaded, and before
  // `Display`, whose handlers may load the next advert. A failed show uses up the advert too,
  // unless the supply has a spare.
  if (IsReady(format) && !(error && supplies[format].hasSpare)) _slots[format].state = State::Empty;
  if (!error) {
    Display(format);
    return;
  }
  Later(0, [this, format, code = *error] {
    OnDisplayFailed.Raise(AdOf(format), {code, "The advert could not be displayed."});
  });
}

// The two real obstacles are checked first, so a scripted error is spent only on a show that would
// otherwise have worked.
std::optional<MediationErrorCode> LocalMediation::TakeDisplayError(AdFormat format) {
  if (_screen.IsAlive()) return MediationErrorCode::ScreenTaken;
  if (!IsReady(format)) return MediationErrorCode::NotLoaded;
  return TakeFirst(supplies[format].displayErrors);
}

void LocalMediation::Display(AdFormat format) {
  // Copied now and captured by the handler, since the slot may hold another ad unit by the time
  // the screen closes.
  const MediatedAd ad = AdOf(format);
  const bool rewarded = format == AdFormat::Rewarded;
  _screen = Instantiate<AdvertScreen>(*advertScreen, &GetObject());
  _screen->OnClosed.Subscribe(this, [this, ad, rewarded](bool watched) {
    if (rewarded && watched) OnRewardReceived.Raise(ad);
    OnHidden.Raise(ad);
  });
  _screen->Play(advertDuration, rewarded);
  OnDisplayed.Raise(ad);
  OnRevenuePaid.Raise(ad);
}

void LocalMediation::CreateBanner(const std::string& adUnitId, Color background) {
  _bannerBackground = background;
  Load(AdFormat::Banner, adUnitId);
}

// May be called before the banner has loaded: the position is kept, and `FinishLoading` refreshes
// again.
void LocalMediation::ShowBanner(BannerPosition position) {
  _bannerPosition = position;
  RefreshBanner();
}

void LocalMediation::HideBanner() {
  _bannerPosition.reset();
  RefreshBanner();
}

void LocalMediation::RefreshBanner() {
  if (!_bannerPosition || !IsReady(AdFormat::Banner)) {
    _banner->GetObject().SetActive(false);
    return;
  }
  // Read before the strip is shown. Moving a banner that is already visible is no new impression
  // and pays nothing.
  const bool isNewImpression = !_banner->GetObject().IsActiveSelf();
  _banner->Show(*_bannerPosition, _bannerBackground);
  if (isNewImpression) OnRevenuePaid.Raise(AdOf(AdFormat::Banner));
}

float LocalMediation::BannerHeight() const { return _banner->Height() * Canvas::Scale(); }

// The two refusals call `onClosed` before this returns; otherwise it waits for the player's
// answer.
void LocalMediation::ShowConsentDialog(Life owner, std::function<void(std::optional<MediationError>)> onClosed) {
  if (_dialog.IsAlive()) {
    onClosed(MediationError{MediationErrorCode::ScreenTaken, "The consent dialog is already open."});
    return;
  }
  if (region != ConsentRegion::Gdpr) {
    onClosed(MediationError{MediationErrorCode::NothingToShow, "No consent is asked for in this region."});
    return;
  }
  _dialog = Instantiate<ConsentDialog>(*consentDialog, &GetObject());
  // Subscribed under this component rather than `owner`, so keeping the answer does not depend on
  // the asker.
  _dialog->OnAnswered.Subscribe(this, [this](bool consents) { _consent = consents; });
  _dialog->OnAnswered.Subscribe(owner, [onClosed = std::move(onClosed)](bool) { onClosed(std::nullopt); });
}

// Looking up a format that has no entry creates a default one, with zero revenue and no errors,
// which is why this is not const.
MediatedAd LocalMediation::AdOf(AdFormat format) {
  return {_slots[format].adUnitId, format, networkName, supplies[format].revenue};
}

void LocalMediation::Later(Seconds delay, std::function<void()> call) {
  After(this, delay, std::move(call), Clock::Device);
}

}  // namespace cinder
