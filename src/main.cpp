// Entry point: reads the command line and starts the requested run.

#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "content/data/DataDirectory.h"
#include "launch/CommandLine.h"
#include "launch/HeadlessCampaign.h"
#include "launch/HeadlessRide.h"
#include "launch/HeadlessSummary.h"
#include "launch/StartupBench.h"
#include "launch/StartupClock.h"
#include "launch/WindowedGame.h"

// Chooses one run in a fixed order, and the first match returns: the campaign goes ahead of the
// window, and a single ride or the summary is reached only when headless.
int main(int argc, char** argv) {
  // Read before anything else, so the set-up and parsing below are not counted in it.
  const double mainSeconds = dg::secondsSinceProcessStart();
  dg::DataDirectory::setBuiltInDefault(DG_DATA_DIR);
  const std::vector<std::string> args(argv + 1, argv + argc);
  const dg::ParsedCommandLine parsed = dg::parseCommandLine(args);
  if (!parsed.error.empty()) {
    std::cerr << "dunegrit: " << parsed.error << "\n\n" << dg::commandLineHelp();
    return 2;
  }
  const dg::LaunchOptions& options = parsed.options;
  if (options.help) {
    std::cout << dg::commandLineHelp();
    return 0;
  }
  if (options.campaign) return dg::runHeadlessCampaign(options, std::cout);
  // A fresh profile is made a returning player's first, and the start measured anew.
  if (options.benchStartup && dg::prepareReturningPlayer(options)) {
    // On success execv replaces this process and does not return, so the lines after it run only
    // on failure. The same arguments are passed on, and the restarted program continues past this
    // branch once prepareReturningPlayer returns false.
    execv("/proc/self/exe", argv);
    std::cerr << "dunegrit: the start-up measurement could not start again\n";
    return 1;
  }
  if (!options.headless) {
    return dg::WindowedGame(options, mainSeconds).run(std::cout, std::cerr);
  }
  if (options.ride) return dg::runHeadlessRide(options, std::cout);
  return dg::runHeadlessSummary(options, std::cout);
}
