/*
 * Leads from sound and track ids to the clips of one content asset, and checks that none is
 * missing. The Describe methods name the fields to Fields, with the music and sound blocks nested
 * in the settings, and the ClipFor methods turn an id into a clip or null. Validate uses the same
 * ClipFor lookups as playback, so it finds both an unset field and an id that has no case.
 */
#include "game/core/sound/audio_settings.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "game/core/sound/sounds.h"

namespace cinder {

void Music::Describe(Fields& fields) {
  fields("lobbyMusic", lobbyMusic);
  fields("garageMusic", garageMusic);
  fields("battleMusic", battleMusic);
  fields("battle2Music", battle2Music);
  fields("bossMusic", bossMusic);
}

const AudioClip* Music::ClipFor(MusicTrackType track) const {
  switch (track) {
    case MusicTrackType::Lobby: return lobbyMusic;
    case MusicTrackType::Garage: return garageMusic;
    case MusicTrackType::Battle: return battleMusic;
    case MusicTrackType::Battle2: return battle2Music;
    case MusicTrackType::Boss: return bossMusic;
  }
  // Reached only by a value without a case. The switch has no default, so a new enumerator that is
  // left out ends here, and Validate rejects it.
  return nullptr;
}

// A field left out here keeps its null or empty default, and Validate then throws for the id that
// leads to it.
void Sounds::Describe(Fields& fields) {
  fields("clickSound", clickSound);
  fields("purchaseCoinsSound", purchaseCoinsSound);
  fields("purchasePremiumSound", purchasePremiumSound);
  fields("purchaseEnergySound", purchaseEnergySound);
  fields("errorSound", errorSound);
  fields("rewardSound", rewardSound);
  fields("garageItemPickup", garageItemPickup);
  fields("inventoryItemPlace", inventoryItemPlace);
  fields("expansionSlotPlace", expansionSlotPlace);
  fields("itemUpgrade", itemUpgrade);
  fields("machineGunTurretShot", machineGunTurretShot);
  fields("infantryShot", infantryShot);
  fields("sniperShot", sniperShot);
  fields("tankShot", tankShot);
  fields("cannonShot", cannonShot);
  fields("pitcherShot", pitcherShot);
  fields("boltLancerShot", boltLancerShot);
  fields("rocketLaunchClips", rocketLaunchClips);
  fields("explosions", explosions);
  fields("objectExplosion", objectExplosion);
  fields("humanScreams", humanScreams);
  fields("defeatSound", defeatSound);
  fields("victorySound", victorySound);
}

const AudioClip* Sounds::ClipFor(SoundEffectType type) const {
  using enum SoundEffectType;
  switch (type) {
    case Click: return clickSound;
    case GaragePickup: return garageItemPickup;
    case InventoryPlace: return inventoryItemPlace;
    case ExpansionSlotPlace: return expansionSlotPlace;
    case ItemUpgrade: return itemUpgrade;
    case MachineGunShot: return machineGunTurretShot;
    case InfantryShot: return infantryShot;
    case SniperShot: return sniperShot;
    case TankShot: return tankShot;
    case CannonShot: return cannonShot;
    case Pitcher: return pitcherShot;
    // A fresh draw on each call, so two lookups of the same id may give different clips.
    case RocketLaunch: return AudioControllerSoundExtensions::PickRandom(rocketLaunchClips);
    case Explosions: return AudioControllerSoundExtensions::PickRandom(explosions);
    case ObjectExplosion: return objectExplosion;
    case HumanScreams: return AudioControllerSoundExtensions::PickRandom(humanScreams);
    // Two ids may share a clip: DefeatSound and LoseSound both give defeatSound, as VictorySound
    // and WinSound both give victorySound.
    case DefeatSound:
    case LoseSound: return defeatSound;
    case VictorySound:
    case WinSound: return victorySound;
    case PurchaseCoinsSound: return purchaseCoinsSound;
    case PurchasePremiumSound: return purchasePremiumSound;
    case PurchaseEnergySound: return purchaseEnergySound;
    case ErrorSound: return errorSound;
    case BoltLancerShot: return boltLancerShot;
    case Reward: return rewardSound;
  }
  return nullptr;
}

void AudioSettings::Describe(Fields& fields) {
  fields("sfxGroup", sfxGroup);
  fields("musicGroup", musicGroup);
  fields("groupTrims", groupTrims);
  fields("musicCrossfade", musicCrossfade);
  fields("music", music);
  fields("sounds", sounds);
}

void AudioSettings::Validate() {
  for (const MusicTrackType track : MembersOf<MusicTrackType>()) {
    // The first gap throws, so one run reports one missing clip, tracks before sounds.
    if (music.ClipFor(track) == nullptr) throw ContentError(fmt::format("the track {} has no clip", track));
  }
  for (const SoundEffectType type : MembersOf<SoundEffectType>()) {
    // An id with variants fails here when its list is empty, since PickRandom then returns null.
    if (sounds.ClipFor(type) == nullptr) throw ContentError(fmt::format("the sound {} has no clip", type));
  }
}

}  // namespace cinder
