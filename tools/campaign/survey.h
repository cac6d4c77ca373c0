#pragma once

#include <map>
#include <string>
#include <tuple>

#include "campaign/trials.h"
#include "campaign/workers.h"

namespace cinder {

/// One line of the table: what is wanted of the campaign, and what the bot found.
struct Finding {
  std::string subject;
  std::string goal;
  std::string measured;
  bool isMet = false;
};

/// Measures the campaign against its goals. Games that several findings need are played once.
class Survey {
 public:
  /// In place of an upgrade level: the first raid of a new save.
  static constexpr int NewSave = 0;

  Survey(Driver::Options options, int seeds, Workers workers)
      : _options(std::move(options)), _seeds(seeds), _workers(workers) {}

  Finding FirstChapter();
  Finding SecondChapter();
  Finding LastChapterUnupgraded();
  Finding CarePays();
  Finding WholeCampaign();
  Finding LevelUps();
  Finding Pace();
  Finding WeaponDamage();
  Finding ItemsWorthTaking();
  Finding SecondCycle();
  /// Over all the games played so far.
  Finding Soundness();

  /// For tuning: a table of how each level of a chapter goes.
  std::string LevelByLevel(PlayStyle style, int chapter, int upgradeLevel);

 private:
  using Raids = std::vector<RaidResult>;

  Driver::Options OptionsFor(int job, const std::string& folder) const;
  Raids Play(int count, std::string_view what, const std::function<RaidResult(int job, const Driver::Options&)>& play);
  const Raids& RaidsAs(PlayStyle style, int chapter, int upgradeLevel);
  const Raids& UsualRaids(int chapter);
  const std::vector<CampaignResult>& Campaigns();
  void NoteGame(std::string_view what, size_t job, bool isSound);

  Driver::Options _options;  // its seed is the first
  int _seeds;
  Workers _workers;
  std::map<std::tuple<PlayStyle, int, int>, Raids> _raids;
  std::vector<CampaignResult> _campaigns;
  int _games = 0;
  std::vector<std::string> _unsound;
};

}  // namespace cinder
