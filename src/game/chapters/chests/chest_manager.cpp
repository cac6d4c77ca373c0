/*
 * Keeps the opened flags of each chapter number, draws the selected chapter's chests and hands out
 * their rewards. A chapter switch makes sure that the flags exist, builds the views anew and then
 * refreshes them. A click goes through TryOpenChest to a popup, whose claim comes back to
 * OnClaimAll; only there is a chest marked open and the record saved. Flags go by chapter number
 * but views by slot, so the slot is resolved through _chapters, which Initialize must have set.
 */
#include "game/chapters/chests/chest_manager.h"

#include "game/chapters/chapter_manager.h"
#include "game/chapters/chests/chest_ui.h"
#include "game/core/game_logger.h"
#include "game/core/global_events.h"
#include "game/core/popups/ui_factory.h"
#include "game/items/progression/equipment_progression_system.h"
#include "game/rewards/claim_popup.h"

namespace cinder {
namespace {

/// In a chapter this short the chests come with the last three levels, whatever they ask for.
constexpr int ShortChapterLevels = 5;
constexpr int ShortChapterFirstChest = 3;

}  // namespace

void ChestChapterState::Describe(Fields& fields) {
  fields("chapterNumber", chapterNumber);
  fields("openedFlags", openedFlags);
}

void ChestManager::Describe(Fields& fields) {
  fields.Required("_chaptersConfigs", _chaptersConfigs);
  fields.Required("_equipmentProgressionSystem", _equipmentProgressionSystem);
  fields.Required("chestUIPrefab", chestUIPrefab);
  fields.Required("chestUIContainer", chestUIContainer);
  fields("chestLocalPositions", chestLocalPositions);
}

void ChestManager::Validate() {
  // GetConfigByNumber takes one from the row count, so an empty list would wrap round to a huge
  // index.
  if (_chaptersConfigs.empty()) throw ContentError("there must be at least one row of chests");
  for (const ChapterChestsConfig* row : _chaptersConfigs) {
    if (row->chests.size() > chestLocalPositions.size()) throw ContentError("a row has more chests than positions");
  }
}

void ChestManager::Initialize(ChapterManager& chapters) {
  if (!ClaimInstance()) return;
  _chapters = chapters;
  // Loading sizes the flags through _chapters, so that is set first; the first drawing below reads
  // those flags in turn.
  LoadData();
  chapters.OnChapterChanged.Subscribe(this, &ChestManager::OnChapterSwitched);
  chapters.OnTransitionChanged.Subscribe(this, [this](bool /*traveling*/) { RefreshUI(); });
  GlobalEvents::OnBattleMenuOpened.Subscribe(this, [this] { OnChapterSwitched(SelectedSlot()); });
  GlobalEvents::OnRaidStarted.Subscribe(this, [this] {
    for (const auto& chest : _spawnedChestUIs) chest->StopAttentionAnimation();
  });
  OnChapterSwitched(SelectedSlot());
}

void ChestManager::LoadData() {
  _allChestStates.clear();
  for (ChestChapterState& state : SaveController::Instance->LoadData<std::vector<ChestChapterState>>(SAVE_KEY)) {
    // Of two entries with the same number the later one wins.
    if (state.chapterNumber > 0) _allChestStates[state.chapterNumber] = std::move(state.openedFlags);
  }
  BuildRuntimeSlots();
}

void ChestManager::SaveData() {
  std::vector<ChestChapterState> record;
  record.reserve(_allChestStates.size());
  for (const auto& entry : _allChestStates) record.push_back({entry.first, entry.second});
  SaveController::Instance->SaveData(SAVE_KEY, record);
}

void ChestManager::BuildRuntimeSlots() {
  for (int slot = 0; slot < _chapters->BaseCount(); ++slot) {
    std::vector<bool>& flags = _allChestStates[_chapters->GetDisplayNumber(slot)];
    // A list whose length no longer fits its row starts over with every chest closed, so changing
    // the number of chests in a row forgets which of them were opened.
    if (flags.size() != RowOf(slot).size()) flags.assign(RowOf(slot).size(), false);
  }
}

const ChapterChestsConfig& ChestManager::GetConfigByNumber(int chapterNumber) const {
  // With three rows, number 2 gives index 1, number 7 is held to 3 and gives index 2, and 0 is
  // raised to 1 and gives index 0.
  return *_chaptersConfigs[std::min(static_cast<size_t>(std::max(chapterNumber, 1)), _chaptersConfigs.size()) - 1];
}

const std::vector<ChestConfig>& ChestManager::RowOf(int slot) const {
  return GetConfigByNumber(_chapters->GetDisplayNumber(slot)).chests;
}

int ChestManager::SelectedSlot() const { return _chapters->GetSelectedChapterIndex(); }

// With five levels, chests 0, 1 and 2 need 3, 4 and 5 wins, and a fourth would also need 5.
// Otherwise a requirement beyond the chapter's end is pulled back, leaving one level for each
// chest after it: in a row of three and a chapter of 8 levels, chest 1 asking for 10 needs 8 - 1 =
// 7.
int ChestManager::GetEffectiveRequiredLevel(int slot, int chest) const {
  const int total = _chapters->Loader().GetChapterData(slot).TotalLevels();
  if (total == ShortChapterLevels) return std::min(ShortChapterFirstChest + chest, total);
  const std::vector<ChestConfig>& row = RowOf(slot);
  const int required = row.at(static_cast<size_t>(chest)).requiredLevel;
  const int chestsAfter = static_cast<int>(row.size()) - 1 - chest;
  return required > total ? total - chestsAfter : required;
}

bool ChestManager::IsChestOpened(int slot, int chest) const {
  return _allChestStates.at(_chapters->GetDisplayNumber(slot)).at(static_cast<size_t>(chest));
}

bool ChestManager::IsChestAvailable(int slot, int chest) const {
  const int progress = _chapters->Loader().GetChapterData(slot).BestProgress();
  return !IsChestOpened(slot, chest) && progress >= GetEffectiveRequiredLevel(slot, chest);
}

bool ChestManager::CanOpenChest(int chest) const {
  return !_chapters->IsTransitioning() && IsChestAvailable(SelectedSlot(), chest);
}

void ChestManager::OnChapterSwitched(int slot) {
  // Must come before the refresh, which reads flags with at() and would throw for a number that
  // has no entry yet, as after a step to a new cycle.
  BuildRuntimeSlots();
  RebuildUIForChapter(slot);
  RefreshUI();
}

void ChestManager::RebuildUIForChapter(int slot) {
  // The member list is emptied before the old views are destroyed, so it holds none of them, even
  // if the method returns early below.
  for (const auto& chest : std::exchange(_spawnedChestUIs, {})) chest->GetObject().Destroy();
  const size_t count = RowOf(slot).size();
  if (chestLocalPositions.size() < count) {
    GameLogger::LogError("[ChestManager] Нужно {} позиций в chestLocalPositions", count);
    return;
  }
  for (size_t i = 0; i < count; ++i) {
    auto& view = Instantiate<ChestUI>(*chestUIPrefab, chestUIContainer);
    const auto chest = static_cast<int>(i);
    view.GetObject().SetLocalPosition(chestLocalPositions[i]);
    // Only the chest's place is captured: a click acts on the chapter selected at that moment.
    view.Initialize(GetEffectiveRequiredLevel(slot, chest), [this, chest] { TryOpenChest(chest); });
    _spawnedChestUIs.emplace_back(view);
  }
}

void ChestManager::RefreshUI() {
  int chest = 0;
  for (const auto& view : _spawnedChestUIs) {
    // During travel chests are drawn closed, and their flags are not looked up at all.
    const bool showsOpen = !_chapters->IsTransitioning() && IsChestOpened(SelectedSlot(), chest);
    view->Refresh(showsOpen, CanOpenChest(chest));
    ++chest;
  }
}

void ChestManager::TryOpenChest(int chest) {
  if (!CanOpenChest(chest)) return;
  const int slot = SelectedSlot();
  Rewards rewards;
  for (const ChestRewardEntry& entry : RowOf(slot)[static_cast<size_t>(chest)].rewards) {
    rewards.push_back(RewardFactory::Create(entry, *_equipmentProgressionSystem));
  }
  ShowChestRewardsPopup(slot, chest, RewardSplitter::SplitSmallFragments(rewards, *_equipmentProgressionSystem));
}

void ChestManager::ShowChestRewardsPopup(int slot, int chest, const Rewards& rewards) {
  // The number is taken now because the slot may show another cycle's chapter by the time of the
  // claim. The Ref covers a manager that is gone before the popup is.
  const auto onClaim = [self = Ref<ChestManager>(this), slot, number = _chapters->GetDisplayNumber(slot), chest] {
    if (self) self->OnClaimAll(slot, number, chest);
  };
  UIFactory::Instance->CreatePopup<ChestRewardPopup>(
      PopupsName::ChestReward, CanvasParentName::DEFAULT,
      [&](ChestRewardPopup& popup) { popup.Initialize(rewards, onClaim); });
}

void ChestManager::OnClaimAll(int slot, int chapterNumber, int chest) {
  // The flag is set first, so that the refresh and the signal's listeners already find the chest
  // open.
  _allChestStates.at(chapterNumber).at(static_cast<size_t>(chest)) = true;
  RefreshUI();
  OnChestStateChanged.Raise(slot, chest);
  SaveData();
}

}  // namespace cinder
