/*
 * Sets up a fight without the game's boot: `SetStage` makes one scene from JSON and initialises
 * its parts by hand. The other helpers reach those parts through singletons such as
 * `InventorySystem::Instance`, so they need `SetStage` first. Items and cards are then chosen,
 * `OpenFire` and `Drive` set things going, and a `Dummy` keeps a record of the damage it takes.
 */
#include "support/fight_test.h"

#include "game/cards/card_library.h"
#include "game/cards/card_manager.h"
#include "game/combat/projectiles/bullet_pool_manager.h"
#include "game/core/global_events.h"
#include "game/core/sound/audio_controller.h"
#include "game/garage/inventory_system.h"
#include "game/items/item_config_group.h"
#include "game/vitals/feedback/damage_text_pool_manager.h"
#include "game/vitals/feedback/effect_pool_manager.h"
#include "game/vitals/health_component.h"

namespace cinder {
namespace {

// The ground spans x from -50 to 250 with its top at y = 0, so the path from 0 to 200 has 50 units
// to spare at either end.
constexpr std::string_view Stage = R"({"children": [
  {"name": "Ground", "layer": "World", "BoxCollider": {"offset": [100, -5], "size": [300, 10]}},
  {"name": "Cards", "extends": "cards/system/manager", "CardRewardSystem": null},
  {"name": "Train", "extends": "train/player/train", "children": [
    // As in a level, so that a test can take a picture.
    {"name": "Camera", "position": [2.75, 4.5], "Camera": {"orthographicSize": 12.5, "backgroundColor": "#8fcdf5"}}
  ]},
  {"name": "Inventory", "extends": "garage/inventory/system", "position": [0, -100]},
  {"name": "Numbers", "extends": "vitals/pools/numbers"},
  {"name": "Effects", "extends": "vitals/pools/effects"},
  {"name": "Projectiles", "extends": "projectiles/pools/manager"},
  {"name": "Path", "TrainPath": {"waypoints": [[0, 0], [200, 0]]}}
]})";

ItemConfigGroup& Kinds() { return Content::Load<ItemConfigGroup>("items/registry/configs"); }

}  // namespace

void Dummy::TakeDamage(float damage, DamageType damageType, bool isCritical) {
  // Health may go below zero, and hits on a dead dummy are still noted. Near 1e6 a float moves in
  // steps of 0.0625, so exact amounts are to be read from `hits`, not from the change in health.
  health -= damage;
  hits.push_back({damage, damageType, isCritical});
}

std::vector<float> Dummy::Damages() const {
  std::vector<float> damages(hits.size());
  std::ranges::transform(hits, damages.begin(), &Hit::damage);
  return damages;
}

void FightTest::SetStage(int framesPerSecond) {
  options.boot = false;
  options.framesPerSecond = framesPerSecond;
  Launch();

  Object& stage = Make(Stage);
  stage.Add<AudioController>().Init(&Content::Load<AudioSettings>("core/sound/clips"));
  Kinds().Initialize();
  stage.GetInChildren<CardManager>()->Initialize();
  stage.GetInChildren<DamageTextPoolManager>()->Initialize();
  stage.GetInChildren<EffectPoolManager>()->Initialize();
  stage.GetInChildren<BulletPoolManager>()->Initialize();
  EffectPoolManager::Instance->InitializePools();

  // The inventory is handed the train, so the train is initialised before it. The cells come last,
  // and `Place` depends on them.
  stage.GetInChildren<TrainPlayer>()->Initialize();
  Train().SetMovementPath(stage.GetInChildren<TrainPath>());
  stage.GetInChildren<InventorySystem>()->Initialize(Train());
  InventorySystem::Instance->GenerateInventoryCells();
}

ActiveItemBase& FightTest::MakeLoose(ItemType type, int mergeLevel) {
  return *InventorySystem::Instance->DragAndDrop().CreateItem(*Kinds().GetPrefab(type, mergeLevel)).ActiveItem();
}

ActiveItemBase& FightTest::Place(ItemType type, Cell anchor, int mergeLevel) {
  ActiveItemBase& item = MakeLoose(type, mergeLevel);
  DragItem& piece = *item.GetObject().Get<DragItem>();
  // `TryPlaceInInventory` is told no cell, so the item must already lie over its anchor. A misfit
  // fails the test but does not stop it, and the item is returned all the same.
  item.GetObject().SetPosition(InventorySystem::Instance->GridSystem().CentredPosition(piece, anchor));
  EXPECT_TRUE(piece.TryPlaceInInventory(/*loadState=*/true)) << NameOf(type) << " does not fit there";
  return item;
}

void FightTest::Scrap(ActiveItemBase& item) {
  DragAndDropController& hands = InventorySystem::Instance->DragAndDrop();
  DragItem& piece = *item.GetObject().Get<DragItem>();
  // Off the grid first, then destroyed. The caller's reference must not be used after this.
  hands.ForceRemoveItemFromInventory(piece, /*skipMerge=*/true);
  hands.DestroyItemFromBelt(piece);
}

void FightTest::Pick(CardEffectType effect) {
  const CardList& cards = CardLibraryInstance::Instance->Library().AllCards();
  // Takes the first card with the effect. If there is none, the assertion leaves only this
  // function, and the calling test runs on.
  const auto card = std::ranges::find(cards, effect, &CardConfig::CustomEffect);
  ASSERT_NE(card, cards.end()) << "no card has the effect " << NameOf(effect);
  CardManager::Instance->ApplyCard(**card);
}

void FightTest::OpenFire() {
  GlobalEvents::RaiseGarageExit();
  // The pools are requested before the items are enabled, since from then on an item may fire.
  InventorySystem::Instance->RequestCreateBulletPools();
  InventorySystem::Instance->EnableActiveItems();
}

void FightTest::Drive() { Train().StartMovement(); }

Dummy& FightTest::SpawnDummy(Vec2 centre) {
  // The box is centred on the object, so a dummy spawned at y = 0.75 just stands on the ground.
  Object& object = Make(R"({"name": "Dummy", "layer": "Enemy", "BoxCollider": {"size": [0.7, 1.5]}})");
  object.SetPosition(centre);
  return object.Add<Dummy>();
}

float FightTest::TrainHealth() { return Train().Health().CurrentHealth(); }

}  // namespace cinder
