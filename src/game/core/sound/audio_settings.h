/*
 * Declares the ids by which the game asks for music and effects, and the content asset that gives
 * each id its clip. Music and Sounds hold plain pointers that start out null, are named to Fields
 * by Describe and are read through ClipFor. AudioSettings adds the mixer groups, trims and
 * crossfade, which AudioController applies in Init.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/base/maths.h"
#include "engine/base/named_enum.h"
#include "engine/content/asset.h"

namespace cinder {

class AudioClip;

// A new track needs an enumerator here, a field in Music, a line in its Describe and a case in its
// ClipFor; Validate throws if the clip comes out null.
NAMED_ENUM(MusicTrackType, Lobby, Garage, Battle, Battle2, Boss);

NAMED_ENUM(SoundEffectType, Click, GaragePickup, InventoryPlace, ExpansionSlotPlace, ItemUpgrade, MachineGunShot,
           InfantryShot, SniperShot, TankShot, CannonShot, Pitcher, RocketLaunch, Explosions, ObjectExplosion,
           HumanScreams, DefeatSound, VictorySound, PurchaseCoinsSound, PurchasePremiumSound, PurchaseEnergySound,
           ErrorSound, WinSound, LoseSound, BoltLancerShot, Reward);

/// The music tracks.
struct Music {
  const AudioClip* lobbyMusic = nullptr;
  const AudioClip* garageMusic = nullptr;
  const AudioClip* battleMusic = nullptr;
  const AudioClip* battle2Music = nullptr;
  const AudioClip* bossMusic = nullptr;

  void Describe(Fields& fields);
  const AudioClip* ClipFor(MusicTrackType track) const;
};

/// The sound effects.
struct Sounds {
  const AudioClip* clickSound = nullptr;
  const AudioClip* purchaseCoinsSound = nullptr;
  const AudioClip* purchasePremiumSound = nullptr;
  const AudioClip* purchaseEnergySound = nullptr;
  const AudioClip* errorSound = nullptr;
  const AudioClip* rewardSound = nullptr;
  const AudioClip* garageItemPickup = nullptr;
  const AudioClip* inventoryItemPlace = nullptr;
  const AudioClip* expansionSlotPlace = nullptr;
  const AudioClip* itemUpgrade = nullptr;
  const AudioClip* machineGunTurretShot = nullptr;
  const AudioClip* infantryShot = nullptr;
  const AudioClip* sniperShot = nullptr;
  const AudioClip* tankShot = nullptr;
  const AudioClip* cannonShot = nullptr;
  const AudioClip* pitcherShot = nullptr;
  const AudioClip* boltLancerShot = nullptr;
  // A list holds variants of one effect, and needs at least one clip to pass Validate.
  std::vector<const AudioClip*> rocketLaunchClips;
  std::vector<const AudioClip*> explosions;
  const AudioClip* objectExplosion = nullptr;
  std::vector<const AudioClip*> humanScreams;
  const AudioClip* defeatSound = nullptr;
  const AudioClip* victorySound = nullptr;

  void Describe(Fields& fields);
  /// Where there are variants, one at random. Null if there is none.
  const AudioClip* ClipFor(SoundEffectType type) const;
};

/// The game's clips, and the mixer groups that they play through.
class AudioSettings : public Asset {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;

  // A source gets its group once, when AudioController adds it, so a later change here does not
  // reach it.
  MixerGroup sfxGroup = MixerGroup::Effects;
  MixerGroup musicGroup = MixerGroup::Music;
  // AudioController::Init hands each entry to the mixer; a group not listed gets no trim from it.
  std::map<MixerGroup, float> groupTrims;  // decibels, under the player's setting
  Seconds musicCrossfade = 0;              // a new track swells in while the last dies away
  Music music;
  Sounds sounds;
};

}  // namespace cinder
