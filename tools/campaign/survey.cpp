/*
 * Plays many seeded games on the workers and boils them down to findings, each with a goal, the
 * measured figure and whether it was met. Raids are kept by style, chapter and upgrade level, and
 * campaigns in a list of their own. Both are played on first use, so measures that need the same
 * games share them. The games pass through NoteGame, whose tally Soundness reports, so Soundness
 * must be asked after the others. For raids and campaigns the job's number is added to the first
 * seed, which makes a single game repeatable.
 */
#include "campaign/survey.h"

#include <fmt/format.h>

#include <numeric>

namespace cinder {

namespace {

using enum PlayStyle;

// In rising order, which CarePays relies on when it stops at the first level that settles the
// matter.
constexpr std::array UpgradeLevels{1, 3, 5, 7, 10};
/// The upgrade level at which a player usually gets through each chapter.
constexpr std::array<int, ChaptersInCycle> UsualUpgrades{Survey::NewSave, 1, 3, 5, 7};
constexpr int MostRaids = 80;  // after which a campaign is given up

template <class List, class Measure>
double Mean(const List& list, Measure measure) {
  // The measure may be a function or a pointer to a member. A bool counts as 0 or 1, which is what
  // lets Percent use this for tests.
  double sum = 0;
  for (const auto& element : list) sum += static_cast<double>(std::invoke(measure, element));
  return list.empty() ? 0 : sum / static_cast<double>(list.size());
}

template <class List, class Test>
double Percent(const List& list, Test test) {
  // True for 3 elements out of 4 gives 75. It serves for shares too: lowest healths of 0.4 and 0.8
  // give 60.
  return 100 * Mean(list, test);
}

double WinRate(const std::vector<RaidResult>& raids) {
  return Percent(raids, [](const RaidResult& raid) { return raid.end == RaidEnd::Won; });
}

template <class List, class Measure>
int Median(const List& list, Measure measure) {
  std::vector<int> values;
  values.reserve(list.size());
  for (const auto& element : list) values.push_back(std::invoke(measure, element));
  std::ranges::sort(values);
  // With an even count this is the upper of the two in the middle: 1, 2, 5, 9 gives 5. The list
  // must not be empty.
  return values[values.size() / 2];
}

// A raid with no levels to show counts as unhurt.
float LowestHealth(const RaidResult& raid) {
  float lowest = 1;
  for (const LevelReport& level : raid.Levels()) lowest = std::min(lowest, level.lowestHealth);
  return lowest;
}

/// One level of each raid that won it.
std::vector<LevelReport> WonLevels(const std::vector<RaidResult>& raids, int index) {
  std::vector<LevelReport> won;
  for (const RaidResult& raid : raids) {
    // The index counts from 0, so a raid that won 3 levels has a report for 0, 1 and 2. The level
    // it lost is left out, as its figures were cut short.
    if (raid.levelsWon > index) won.push_back(raid.levels.at(static_cast<size_t>(index)));
  }
  return won;
}

/// The kinds that go on the grid, which are those before the expanders.
std::vector<ItemType> Kinds() {
  std::vector<ItemType> kinds = MembersOf<ItemType>();
  // Rests on the order of the enumeration: a new kind for the grid has to stand before the first
  // expander.
  std::erase_if(kinds, [](ItemType type) { return type >= ItemType::UnlockSlotOne; });
  return kinds;
}

std::string Lines(const std::vector<std::string>& parts) { return fmt::format("{}", fmt::join(parts, "; ")); }

}  // namespace

Finding Survey::FirstChapter() {
  const Raids& raids = RaidsAs(Careless, 1, NewSave);
  const double hurt = Percent(raids, [](const RaidResult& raid) { return LowestHealth(raid) < 1; });
  return {"chapter 1, careless, new save", "won 90 % or more, and the train is hurt",
          fmt::format("won {:.0f} %; hurt in {:.0f} %, to {:.0f} % of its health on average", WinRate(raids), hurt,
                      Percent(raids, LowestHealth)),
          WinRate(raids) >= 90 && hurt >= 90};
}

Finding Survey::SecondChapter() {
  // Taken from whole campaigns, since only there has the player earned the first upgrades by
  // playing. A count of 1 for the second chapter means that it was won at the first attempt. The
  // chapters won are tested as well, because a single raid may also have been lost.
  const double won =
      Percent(Campaigns(), [](const CampaignResult& game) { return game.chaptersWon >= 2 && game.raids[1] == 1; });
  return {"chapter 2, careful, after the first upgrade", "won 60 to 90 %", fmt::format("won {:.0f} %", won),
          won >= 60 && won <= 90};
}

Finding Survey::LastChapterUnupgraded() {
  const Raids& raids = RaidsAs(Careful, ChaptersInCycle, 1);
  const double won = WinRate(raids);
  // The goal is a low win rate, which raids that got stuck would help to meet. One such raid is
  // enough to fail the finding.
  const bool allPlayed = std::ranges::count(raids, RaidEnd::Stuck, &RaidResult::end) == 0;
  return {"chapter 5, careful, nothing upgraded", "won 15 % or less", fmt::format("won {:.0f} %", won),
          won <= 15 && allPlayed};
}

Finding Survey::CarePays() {
  constexpr double Margin = 25;
  std::vector<std::string> parts;
  bool isMet = true;
  for (int chapter = 2; chapter <= ChaptersInCycle; ++chapter) {
    double widest = -100;
    std::string part;
    for (const int level : UpgradeLevels) {
      // Starts from the level that is usual for the chapter: chapter 4 is tried at 5, 7 and 10
      // only.
      if (level < UsualUpgrades.at(static_cast<size_t>(chapter - 1))) continue;
      const double careful = WinRate(RaidsAs(Careful, chapter, level));
      const double careless = WinRate(RaidsAs(Careless, chapter, level));
      // Must come before the update of `widest`, or the text would never be written.
      if (careful - careless > widest)
        part = fmt::format("ch. {} at level {}: {:.0f} to {:.0f} %", chapter, level, careful, careless);
      widest = std::max(widest, careful - careless);
      // Stops once the margin is reached: 70 % against 40 % is 30 points, and higher levels need
      // not be played. It also stops when careless play wins more than 75 %, since careful play
      // cannot be 25 points better than that.
      if (widest >= Margin || careless > 100 - Margin) break;
    }
    parts.push_back(part);
    isMet = isMet && widest >= Margin;
  }
  return {"later chapters, same upgrades", "careful wins 25 points more often, at some level", Lines(parts), isMet};
}

Finding Survey::WholeCampaign() {
  const auto& games = Campaigns();
  // Adds up the raids of the first cycle only, so attempts at later chapters do not lengthen the
  // campaign.
  const int raids = Median(games, [](const CampaignResult& game) {
    return std::accumulate(game.raids.begin(), game.raids.begin() + ChaptersInCycle, 0);
  });
  const auto unfinished =
      std::ranges::count_if(games, [](const CampaignResult& game) { return game.chaptersWon < ChaptersInCycle; });
  // A median for each chapter by itself. These need not add up to the median of the totals.
  std::vector<int> byChapter;
  for (size_t i = 0; i < ChaptersInCycle; ++i)
    byChapter.push_back(Median(games, [i](const CampaignResult& game) { return game.raids.at(i); }));
  return {"new save to the end of chapter 5, careful", "12 to 35 raids at the median; no seed stuck",
          fmt::format("{} raids ({}) on {} days; {} stuck", raids, fmt::join(byChapter, ", "),
                      Median(games, &CampaignResult::days), unfinished),
          raids >= 12 && raids <= 35 && unfinished == 0};
}

Finding Survey::LevelUps() {
  std::vector<LevelReport> won;
  for (int chapter = 1; chapter <= ChaptersInCycle; ++chapter) {
    // The won levels are the first `levelsWon` reports of a raid, so the one that was lost is cut
    // off.
    for (const RaidResult& raid : UsualRaids(chapter))
      won.insert(won.end(), raid.levels.begin(), raid.levels.begin() + raid.levelsWon);
  }
  const double within =
      Percent(won, [](const LevelReport& level) { return level.levelUps >= 1 && level.levelUps <= 3; });
  // A level counts as empty if the train rose in it but no offer of cards was noted.
  const auto empty =
      std::ranges::count_if(won, [](const LevelReport& level) { return level.levelUps > 0 && level.offers == 0; });
  return {"level-ups", "1 to 3 a level; the offer never runs empty",
          fmt::format("{:.1f} a level, 1 to 3 in {:.0f} % of levels; empty in {}", Mean(won, &LevelReport::levelUps),
                      within, empty),
          within >= 95 && empty == 0};
}

Finding Survey::Pace() {
  std::vector<double> durations;
  std::vector<double> bossFights;
  Seconds longestLull = 0;
  for (int chapter = 1; chapter <= ChaptersInCycle; ++chapter) {
    for (int index = 0; index < MostLevels; ++index) {
      const std::vector<LevelReport> won = WonLevels(UsualRaids(chapter), index);
      // A raid that won a later level has won this one too, so there is nothing further to find in
      // the chapter.
      if (won.empty()) break;
      // Durations and boss fights are averaged over the raids, level by level, and the goal is
      // held against the shortest and longest average. The lull is the worst of any single level
      // instead, since the goal allows no exception.
      durations.push_back(Mean(won, &LevelReport::duration));
      if (won.front().bossFight > 0) bossFights.push_back(Mean(won, &LevelReport::bossFight));
      for (const LevelReport& level : won) longestLull = std::max(longestLull, level.longestLull);
    }
  }
  Finding finding{"pace", "a level lasts 30 to 70 s and a boss 20 to 40 s, on average; never 5 s without an enemy",
                  "no boss was beaten"};
  // Returns before the minima and maxima are taken, which an empty list does not have. A boss time
  // is only added after a duration, so one check covers both lists.
  if (bossFights.empty()) return finding;
  const auto level = std::ranges::minmax(durations);
  const auto boss = std::ranges::minmax(bossFights);
  finding.measured = fmt::format("{} levels, {:.0f} to {:.0f} s; bosses {:.0f} to {:.0f} s; longest lull {:.1f} s",
                                 durations.size(), level.min, level.max, boss.min, boss.max, longestLull);
  finding.isMet = level.min >= 30 && level.max <= 70 && boss.min >= 20 && boss.max <= 40 && longestLull <= 5;
  return finding;
}

Finding Survey::WeaponDamage() {
  const std::vector<ItemType> kinds = Kinds();
  // One job for each kind, all on the same first seed, so that the kinds differ by nothing but
  // themselves.
  const auto results =
      _workers.Run<RangeResult>(static_cast<int>(kinds.size()), [&](int job, const std::string& folder) {
        return TestFire(OptionsFor(0, folder), kinds[static_cast<size_t>(job)]);
      });
  std::map<CardRarity, std::vector<float>> damages;
  std::map<CardRarity, std::string> names;
  for (size_t i = 0; i < kinds.size(); ++i) {
    NoteGame(NameOf(kinds[i]) + " on the range", 0, results[i].has_value());
    // Tools are left out of the comparison. A job without a result is too, but NoteGame has
    // already marked it as unsound.
    if (!results[i] || !results[i]->isWeapon) continue;
    damages[results[i]->rarity].push_back(results[i]->alone);
    names[results[i]->rarity] += fmt::format(" {} {:.1f} ({:.1f})", kinds[i], results[i]->alone, results[i]->inFile);
  }
  std::vector<std::string> parts;
  bool isMet = !damages.empty();
  for (const auto& [rarity, values] : damages) {
    parts.push_back(fmt::format("{}:{}", rarity, names[rarity]));
    // Within a rarity, 10 against 20 still passes and 10 against 21 does not. Only the damage to a
    // single target is judged; the figure in brackets is for reading.
    isMet = isMet && std::ranges::max(values) <= 2 * std::ranges::min(values);
  }
  return {"damage a second and cell, to one target (to three in file)", "within a factor of 2 in each rarity",
          Lines(parts), isMet};
}

Finding Survey::ItemsWorthTaking() {
  constexpr int Chapter = 3;
  constexpr int LoadoutsPerSeed = 8;
  constexpr double Tolerance = 1;  // levels
  // With 30 seeds that makes 240 loadouts. Each starts as the full list of kinds, and is then
  // shuffled and cut down to six.
  std::vector<std::vector<ItemType>> loadouts(static_cast<size_t>(_seeds * LoadoutsPerSeed), Kinds());
  // All the loadouts are drawn here, before any game starts, so they follow from the first seed
  // alone and not from the number of workers.
  Random dice(_options.seed);
  for (auto& loadout : loadouts) {
    dice.Shuffle(loadout);
    loadout.resize(6);
  }
  const Raids raids =
      Play(static_cast<int>(loadouts.size()), "random loadout", [&](int job, const Driver::Options& options) {
        return PlayRaidAs(options, {.chapter = Chapter, .loadout = loadouts[static_cast<size_t>(job)]});
      });

  std::vector<std::string> parts;
  bool isMet = true;
  for (const ItemType kind : Kinds()) {
    Raids with;
    Raids without;
    // Raid i was played with loadout i. This holds because Play adds an entry even for a job that
    // gave no result.
    for (size_t i = 0; i < raids.size(); ++i)
      (std::ranges::count(loadouts[i], kind) > 0 ? with : without).push_back(raids[i]);
    const double gain = Mean(with, &RaidResult::levelsWon) - Mean(without, &RaidResult::levelsWon);
    parts.push_back(fmt::format("{} {:+.1f}", kind, gain));
    // A kind whose raids win 4.2 levels on average, against 4.6 without it, costs 0.4 and passes.
    // A loss of exactly one level does not.
    isMet = isMet && gain > -Tolerance;
  }
  return {"levels of chapter 3 gained by having a kind in a random loadout", "none costs a whole level", Lines(parts),
          isMet};
}

Finding Survey::SecondCycle() {
  // Both chapters are played at upgrade level 1, so that the gap between the two rates comes from
  // the cycle and not from the equipment.
  const double first = WinRate(RaidsAs(Careful, 1, 1));
  const double second = WinRate(RaidsAs(Careful, ChaptersInCycle + 1, 1));
  const double reached =
      Percent(Campaigns(), [](const CampaignResult& game) { return game.chaptersWon > ChaptersInCycle; });
  return {"second cycle", "harder than the first, and its first chapter can be won",
          fmt::format("unupgraded, ch. 6 won {:.0f} % and ch. 1 {:.0f} %; {:.0f} % of campaigns win ch. 6", second,
                      first, reached),
          second < first && reached > 0};
}

Finding Survey::Soundness() {
  constexpr size_t MostNamed = 5;
  std::vector<std::string> parts{fmt::format("{} of {} games", _unsound.size(), _games)};
  // Names the first five at most, while the count before them covers all.
  parts.insert(parts.end(), _unsound.begin(),
               _unsound.begin() + static_cast<std::ptrdiff_t>(std::min(_unsound.size(), MostNamed)));
  return {"games that crashed, got stuck or logged an error", "none", Lines(parts), _unsound.empty()};
}

std::string Survey::LevelByLevel(PlayStyle style, int chapter, int upgradeLevel) {
  const Raids& raids = RaidsAs(style, chapter, upgradeLevel);
  std::string table =
      fmt::format("Chapter {}, {}, upgrade level {}: won {:.0f} %\n\n", chapter, style, upgradeLevel, WinRate(raids));
  table +=
      "| level | begun | won | cells | seconds | boss seconds | longest lull | enemies in view | lowest health | "
      "level-ups |\n";
  table += "|---|---|---|---|---|---|---|---|---|---|\n";
  for (int index = 0; index < MostLevels; ++index) {
    const auto begun =
        std::ranges::count_if(raids, [index](const RaidResult& raid) { return raid.levelsBegun > index; });
    if (begun == 0) break;
    std::vector<LevelReport> won = WonLevels(raids, index);
    // If nobody won the level, an empty report stands in, since the minima and maxima below need
    // at least one element. The row then shows zeros, and a lowest health of 100 %.
    if (won.empty()) won.emplace_back();
    const auto levelUps = std::ranges::minmax(won, {}, &LevelReport::levelUps);
    // The lull is the longest of all the won levels, while the other measures are averages over
    // them.
    table += fmt::format(
        "| {} | {} | {} | {:.0f} | {:.0f} | {:.0f} | {:.1f} | {:.1f} | {:.0f} % | {:.1f} ({} to {}) |\n", index + 1,
        begun, std::ranges::count_if(raids, [index](const RaidResult& raid) { return raid.levelsWon > index; }),
        Mean(won, &LevelReport::cells), Mean(won, &LevelReport::duration), Mean(won, &LevelReport::bossFight),
        std::ranges::max(won, {}, &LevelReport::longestLull).longestLull, Mean(won, &LevelReport::crowd),
        Percent(won, &LevelReport::lowestHealth), Mean(won, &LevelReport::levelUps), levelUps.min.levelUps,
        levelUps.max.levelUps);
  }
  return table;
}

Driver::Options Survey::OptionsFor(int job, const std::string& folder) const {
  Driver::Options options = _options;
  // With a first seed of 1, job 4 plays seed 5. NoteGame does the same sum, so the seed it names
  // can be played again.
  options.seed += static_cast<uint64_t>(job);
  options.host.dataFolder = folder;
  return options;
}

Survey::Raids Survey::Play(int count, std::string_view what,
                           const std::function<RaidResult(int job, const Driver::Options&)>& play) {
  Raids raids;
  for (const auto& result : _workers.Run<RaidResult>(
           count, [&](int job, const std::string&folder) { return play(job, OptionsFor(job, folder)); })) {
    // A job without a result still takes up its place, or the later raids would be noted under the
    // wrong seeds.
    const RaidResult& raid = raids.emplace_back(result.value_or(RaidResult{}));
    NoteGame(what, raids.size() - 1, raid.end != RaidEnd::Stuck && raid.errors == 0);
  }
  return raids;
}

const Survey::Raids& Survey::RaidsAs(PlayStyle style, int chapter, int upgradeLevel) {
  Raids& raids = _raids[{style, chapter, upgradeLevel}];
  // An empty list means that these raids have not been played yet.
  if (raids.empty()) {
    raids = Play(_seeds, fmt::format("{} ch. {} at level {}", style, chapter, upgradeLevel),
                 [=](int, const Driver::Options& options) {
                   // The chapter is not passed on here, so NewSave belongs with chapter 1 only.
                   if (upgradeLevel == NewSave) return PlayFirstRaid(options, style);
                   return PlayRaidAs(options, {.style = style, .chapter = chapter, .upgradeLevel = upgradeLevel});
                 });
  }
  return raids;
}

const Survey::Raids& Survey::UsualRaids(int chapter) {
  // The first chapter is played carelessly, as by a newcomer, and the later ones with care.
  return RaidsAs(chapter == 1 ? Careless : Careful, chapter, UsualUpgrades.at(static_cast<size_t>(chapter - 1)));
}

const std::vector<CampaignResult>& Survey::Campaigns() {
  if (!_campaigns.empty()) return _campaigns;
  const auto play = [this](int job, const std::string& folder) {
    return PlayCampaign(OptionsFor(job, folder), MostRaids);
  };
  for (const auto& result : _workers.Run<CampaignResult>(_seeds, play)) {
    // A game that gave no result counts as stuck, so it is noted as unsound and not passed over.
    const CampaignResult& game = _campaigns.emplace_back(result.value_or(CampaignResult{.isStuck = true}));
    NoteGame("campaign", _campaigns.size() - 1, !game.isStuck && game.errors == 0);
  }
  return _campaigns;
}

void Survey::NoteGame(std::string_view what, size_t job, bool isSound) {
  ++_games;
  if (!isSound) _unsound.push_back(fmt::format("{}, seed {}", what, _options.seed + job));
}

}  // namespace cinder
