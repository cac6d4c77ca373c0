/*
 * Reads the command line and then goes one of three ways: a single campaign played into a given
 * folder, a table of one chapter's levels, or the table of goals. The last two share a Survey,
 * which plays the games on several workers. The exit code is 0 if all went well, 1 for a missed
 * goal or for games that got stuck or logged errors, and 2 for an exception that reached main.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <numeric>
#include <thread>

#include "campaign/survey.h"

namespace cinder {
namespace {

// A name for the command line and the measure behind it. The measure is a member pointer because
// the table exists before there is a Survey to call it on.
struct Row {
  std::string name;
  Finding (Survey::*measure)();
};

// Rows are printed in this order, whatever the order given to --only. A row added here becomes a
// valid name for that option by itself.
const std::vector<Row> Rows{
    {"first", &Survey::FirstChapter}, {"second", &Survey::SecondChapter}, {"last", &Survey::LastChapterUnupgraded},
    {"care", &Survey::CarePays},      {"length", &Survey::WholeCampaign}, {"level-ups", &Survey::LevelUps},
    {"pace", &Survey::Pace},          {"damage", &Survey::WeaponDamage},  {"items", &Survey::ItemsWorthTaking},
    {"cycle", &Survey::SecondCycle},
};

bool Print(const Finding& finding) {
  // Flushed, since the next row may take minutes.
  std::cout << fmt::format("| {} | {} | {} | {} |", finding.subject, finding.goal, finding.measured,
                           finding.isMet ? "yes" : "NO")
            << std::endl;
  return finding.isMet;
}

/// False if a goal was missed.
bool PrintTable(Survey& survey, const std::vector<std::string>& only) {
  std::cout << "| | goal | measured | met |\n|---|---|---|---|" << std::endl;
  bool allMet = true;
  for (const Row& row : Rows) {
    // The measure stands to the left of && so that it still runs after an earlier row has missed
    // its goal. The other way round, the table would stop filling at the first miss.
    if (only.empty() || std::ranges::count(only, row.name) > 0) allMet = Print((survey.*row.measure)()) && allMet;
  }
  // Has to come last, since it reports on the games that the rows above have played. It is printed
  // even when --only picks out other rows.
  return Print(survey.Soundness()) && allMet;
}

int Main(int argc, char** argv) {
  Driver::Options options;
  int seeds = 30;
  // hardware_concurrency may answer 0 when the number is not known, and there must be at least one
  // worker.
  int jobs = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  std::vector<std::string> only;
  std::vector<std::string> rowNames(Rows.size());
  std::ranges::transform(Rows, rowNames.begin(), &Row::name);
  // 0 stands for no chapter asked for. The range check below keeps it from being given by hand.
  int chapter = 0;
  int upgradeLevel = 1;
  bool careless = false;
  bool firstRaid = false;
  std::string playInto;
  int raids = 1000;
  int chapters = ChaptersInCycle + 1;

  CLI::App app("Has the bot play the campaign, and prints how it measures up. Exits with 1 if a goal is missed.");
  app.add_option("--seeds", seeds, "Games for each figure")->check(CLI::Range(1, 10'000))->capture_default_str();
  app.add_option("--first-seed", options.seed, "The others count up from it")->capture_default_str();
  app.add_option("--jobs", jobs, "Games at a time")->check(CLI::Range(1, 256))->capture_default_str();
  app.add_option("--content", options.contentFolder, "Data to use in place of content/data")
      ->check(CLI::ExistingDirectory);
  auto* rows = app.add_option("--only", only, "Just these rows")->check(CLI::IsMember(rowNames));
  auto* detail = app.add_option("--chapter", chapter, "In place of the table, how each level of this chapter goes")
                     ->check(CLI::Range(1, 100))
                     ->excludes(rows);
  app.add_option("--upgrades", upgradeLevel, "The upgrade level of every item")
      ->check(CLI::Range(1, 10))
      ->needs(detail);
  app.add_flag("--careless", careless, "Play carelessly")->needs(detail);
  app.add_flag("--new-save", firstRaid, "With --chapter 1: the raid with the lessons")->needs(detail);
  auto* into = app.add_option("--play-into", playInto,
                              "In place of the table, one careful game from a new save in this data folder, whose "
                              "save is left there")
                   ->excludes(rows, detail);
  app.add_option("--raids", raids, "With --play-into: the most raids it plays")
      ->check(CLI::Range(1, 100'000))
      ->needs(into)
      ->capture_default_str();
  app.add_option("--chapters", chapters, "With --play-into: it ends when it has won this many chapters")
      ->check(CLI::Range(1, 1000))
      ->needs(into)
      ->capture_default_str();
  // Returns from here on a bad argument, and also after --help.
  CLI11_PARSE(app, argc, argv);

  // Lines below the severity of an error are dropped, which keeps them out of the table.
  Log::Redirect([](Severity severity, std::string_view line) {
    if (severity == Severity::Error)
      std::cerr << fmt::format("{}\n", line);  // in one piece, since games run side by side
  });
  if (!playInto.empty()) {
    options.host.dataFolder = playInto;
    const CampaignResult game = PlayCampaign(options, raids, chapters);
    std::cout << fmt::format("{} chapters won in {} raids on {} days{}\n", game.chaptersWon,
                             std::accumulate(game.raids.begin(), game.raids.end(), 0), game.days,
                             game.isStuck ? ", stuck" : "");
    return game.isStuck || game.errors > 0 ? 1 : 0;
  }
  Survey survey(options, seeds, Workers(jobs));
  if (chapter == 0) return PrintTable(survey, only) ? 0 : 1;

  // --new-save takes the place of the upgrade level, so --upgrades has no effect beside it.
  std::cout << survey.LevelByLevel(careless ? PlayStyle::Careless : PlayStyle::Careful, chapter,
                                   firstRaid ? Survey::NewSave : upgradeLevel);
  // This way judges no goals. Only unsound games turn the exit code to 1.
  const Finding soundness = survey.Soundness();
  if (!soundness.isMet) std::cerr << soundness.subject << ": " << soundness.measured << '\n';
  return soundness.isMet ? 0 : 1;
}

}  // namespace
}  // namespace cinder

int main(int argc, char** argv) {
  try {
    return cinder::Main(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 2;
  }
}
