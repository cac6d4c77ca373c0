/*
 * Decides which offer popup to open and skips those whose content the player already has.
 * Initialize starts the bundle and VIP services before it listens for rewarded adverts, since
 * ShowOffer asks them about ownership.
 */
#include "game/offers/offer_manager.h"

#include "engine/content/fields.h"
#include "game/adverts/ads_service.h"
#include "game/core/popups/ui_factory.h"
#include "game/items/raid_context.h"
#include "game/offers/full_no_ads_offer_service.h"
#include "game/offers/popups/offer_popups.h"
#include "game/offers/vip_status_service.h"

namespace cinder {

void OfferManager::Describe(Fields& fields) {
  fields.Required("_fullNoAdsOfferService", _fullNoAdsOfferService);
  fields.Required("_vipStatusService", _vipStatusService);
}

void OfferManager::Initialize() {
  if (!ClaimInstance()) return;
  _fullNoAdsOfferService->Initialize();
  _vipStatusService->Initialize();
  AdsService::Instance->OnRewardedSuccess.Subscribe(this, &OfferManager::HandleRewardedSuccess);
}

void OfferManager::ShowOffer(PopupsName offer) {
  if (IsOwned(offer)) return;
  UIFactory::Instance->CreatePopup<OfferPopup>(offer, CanvasParentName::DEFAULT, &OfferPopup::Initialize);
}

void OfferManager::HandleInterstitialShown(int shownCount) {
  constexpr int BreaksBetweenOffers = 5;
  // The first break opens two offers, the 5th, 10th and 15th open the clone offer, and breaks such
  // as the 2nd or 7th open none.
  if (shownCount == 1) {
    ShowOffer(PopupsName::OfferNoAds);
    ShowOffer(PopupsName::OfferFullNoAds);
  } else if (shownCount % BreaksBetweenOffers == 0) {
    ShowOffer(PopupsName::OfferCloneNoAds);
  }
}

bool OfferManager::IsOwned(PopupsName offer) const {
  if (offer == PopupsName::OfferFullNoAds) return _fullNoAdsOfferService->IsPurchased();
  if (offer == PopupsName::OfferVip) return _vipStatusService->IsVip();
  // The plain and the clone offer both end up here: with interstitials off, neither has anything
  // left to sell.
  return AdsService::Instance->IsInterstitialOff();
}

void OfferManager::HandleRewardedSuccess() {
  // A reward earned during a level opens no offer.
  if (RaidContext::Get().phase != RaidPhase::Level) ShowOffer(PopupsName::OfferFullNoAds);
}

}  // namespace cinder
