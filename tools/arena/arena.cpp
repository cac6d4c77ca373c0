/*
 * Stages one long fight for measuring. `Open` boots on a prepared save, enters the raid, fills the
 * grid and leaves the garage; once the train moves, it swaps the level for a generated one with a
 * crowd. It then raises the train's health, scales the weapons' cooldowns and lets the fight warm
 * up. Steps that may not succeed go through `Require`, which throws. The two counters read the
 * current scene, so they only make sense while a driver runs.
 */
#include "arena/arena.h"

#include <stdexcept>

#include "app/boot/game_controller.h"
#include "engine/content/json.h"
#include "game/chapters/chapter_manager.h"
#include "game/combat/enemies/base_enemy.h"
#include "game/combat/projectiles/bullet.h"
#include "game/combat/weapons/weapon_item.h"
#include "game/core/states/game_state_machine.h"
#include "game/garage/inventory_system.h"
#include "game/items/item_config_group.h"
#include "game/levels/level_controller.h"
#include "game/train/train_player.h"
#include "game/vitals/health_component.h"
#include "playtest/prepared_save.h"

namespace cinder::Arena {
namespace {

using enum ItemType;

constexpr std::string_view AttackButton = "RaidUIHandler.attackButton";
constexpr int EndlessHealth = 9'000'000;
constexpr int MergeLevel = 3;
constexpr Seconds WarmUp = 20;  // for the pools to grow to what the fight needs

/// Every weapon and support item, by row and column. They cover all 35 cells.
constexpr auto FullGrid = std::to_array<std::pair<ItemType, Cell>>({
    {GrenadeLauncher, {0, 0}}, {Pitcher, {0, 2}},  {Infantry, {0, 4}},   {MachineGun, {1, 3}},   {BoltLacer, {2, 0}},
    {Cannon, {2, 2}},          {Oil, {2, 4}},      {MachineGun, {3, 0}}, {Flamethrower, {3, 2}}, {ReactoPulse, {4, 0}},
    {Laser, {4, 1}},           {Cannon, {4, 3}},   {MachineGun, {5, 1}}, {Toolbox, {5, 2}},      {Flamethrower, {5, 3}},
    {MachineGun, {6, 0}},      {NitroMed, {6, 1}}, {MachineGun, {6, 2}}, {Laser, {6, 3}},
});

/// The crowd repeats these, each with its height above the ground.
constexpr auto Platoon = std::to_array<std::pair<std::string_view, float>>({
    {"soldiers/rifleman", 0},
    {"soldiers/rifleman", 0},
    {"soldiers/machine_gunner", 0},
    {"soldiers/grenadier", 0},
    {"soldiers/rocketeer", 0},
    {"soldiers/flamer", 0},
    {"soldiers/cannon_crew", 0},
    {"soldiers/paratrooper", 9},
    {"machines/helicopter", 8},
    {"machines/tank", 0},
});

/// Carries its object along with the train, which therefore never runs the crowd over.
struct Treadmill : Component {
  void OnUpdate(Seconds /*deltaTime*/) override {
    // Only x follows the train; the height stays as it was.
    GetObject().SetPosition({TrainPlayer::Instance->GetMovingTargetTransform().Position().x, Position().y});
  }
};

// `step` completes the sentence, as in "the arena could not boot".
void Require(bool succeeded, const char* step) {
  if (!succeeded) throw std::runtime_error(fmt::format("the arena could not {}", step));
}

// Collects the whole grid as save records and loads them in one go. Their order matters: the
// expanders come first, because the weapons need the cells that these open.
void FillGrid() {
  InventorySystem& inventory = *InventorySystem::Instance;
  const InventoryGridSystem& grid = inventory.GridSystem();
  const auto& kinds = Content::Load<ItemConfigGroup>("items/registry/configs");
  InventorySystem::Records records;
  const auto place = [&](ItemType type, int level, Cell anchor) {
    const Vec2 position = grid.CentredPosition(*kinds.GetPrefab(type, level)->Peek<DragItem>(), anchor);
    records.push_back({.itemType = type, .mergeLevel = level, .position = grid.ToGaragePosition(position)});
  };
  for (int row = 0; row < grid.Rows(); ++row) {
    for (const int column : {2, 1, 3, 0, 4}) {  // outwards, since an expander must touch an open cell
      // Nothing is placed yet, so this asks about the grid as it was at the start. With rows 0 to
      // 2 open in columns 1 to 3, row 0 needs only columns 0 and 4, while row 3 begins at column
      // 2, below an open cell, and spreads from there.
      if (grid.IsLocked({row, column})) place(UnlockSlotOne, 1, {row, column});
    }
  }
  for (const auto& [type, anchor] : FullGrid) place(type, MergeLevel, anchor);
  inventory.LoadSaveData(records);
  // An item that found no room would leave a cell locked or available, so this one check covers
  // all the records.
  Require(std::ranges::none_of(grid.Cells(), [](const auto& cell) { return cell->IsLocked() || cell->IsAvailable(); }),
          "fill the grid");
}

/// The template of a flat, endless level with that many enemies between the train's nose and the edge of the view.
std::string CrowdedLevel(int enemies, bool night) {
  // A fixed seed gives the same crowd on each call, so that measurements can be compared.
  Random random(1);
  std::string crowd;
  for (int i = 0; i < enemies; ++i) {
    // Goes round the platoon of ten: of 12 enemies, the last two are riflemen again.
    const auto& [id, height] = Platoon[static_cast<size_t>(i) % Platoon.size()];
    // Doubled braces come out as single ones in the JSON. The comma goes before each entry but the
    // first, and with no enemies the list is simply empty.
    crowd += fmt::format(R"({}{{"extends": "enemies/{}", "position": [{}, {}], "params": {{"health": {}}}}})",
                         i > 0 ? "," : "", id, random.Range(6.F, 9.F), height, EndlessHealth);
  }
  return fmt::format(R"({{"extends": "levels/landscapes/meadow",
                          "params": {{"ground": [[0, 0], [5000, 0]], "night": {}, "enemies": [{}]}}}})",
                     night, crowd);
}

void ReplaceLevel(const std::string& definition) {
  // The old level goes before the new one is made. The treadmill is added before the level is
  // initialised, so the crowd keeps pace from the outset.
  ChapterManager::Instance->Loader().UnloadCurrentLevel();
  auto& level = Instantiate<LevelController>(Content::Get().LoadTemplate(ParseJson(definition, "arena")));
  level.GetObject().Find("Enemies")->Add<Treadmill>();
  level.InitializeCore();
  level.EntrySequence();
}

}  // namespace

std::unique_ptr<Driver> Open(const Driver::Options& options, int enemies, float rateOfFire, bool night) {
  // Written before the driver exists, since the boot reads it.
  PreparedSave(options.host.dataFolder).SkipTutorial().SwitchOffInterstitials().Write();
  auto driver = std::make_unique<Driver>(options);
  Require(driver->WaitUntil([&] { return driver->TakeLook().state.has_value(); }), "boot");
  GameController::Instance->StateMachine().SwitchState(GameStateId::RaidState);
  driver->Wait(3);
  FillGrid();
  // The tap is tried again until the button accepts it.
  Require(driver->WaitUntil([&] { return driver->Tap(AttackButton); }), "leave the garage");
  Require(driver->WaitUntil([] { return TrainPlayer::Instance->MovementController().IsMoving(); }), "set off");
  driver->Wait(1);

  ReplaceLevel(CrowdedLevel(enemies, night));
  TrainPlayer::Instance->Health().InitializeHealth(EndlessHealth, 0);
  for (WeaponItem* weapon : Scene::Get().FindAll<WeaponItem>()) {
    // The stat holds a cooldown, so a higher rate divides it: a base of 2 at `rateOfFire` 4
    // becomes 0.5. The rate must be above zero. Only weapons that exist by now are changed, which
    // is why the grid is filled first.
    Stat& cooldown = *weapon->FindStat(StatType::AttackSpeed);
    cooldown.SetBaseValue(cooldown.BaseValue() / rateOfFire);
  }
  driver->Wait(WarmUp);
  // Checked after the warm-up, so that an enemy that never woke, or that died on the way, is
  // noticed before anything is measured.
  Require(ActiveEnemies() == enemies, "keep its crowd");
  return driver;
}

int ActiveEnemies() {
  const auto isActive = [](const BaseEnemy* enemy) { return enemy->IsActivated() && !enemy->IsDead(); };
  return static_cast<int>(std::ranges::count_if(Scene::Get().FindAll<BaseEnemy>(), isActive));
}

int ShotsInFlight() {
  // Bullets at rest in a pool are still found in the scene, so only the active ones are counted.
  return static_cast<int>(std::ranges::count_if(Scene::Get().FindAll<Bullet>(), &Bullet::IsActiveAndEnabled));
}

}  // namespace cinder::Arena
