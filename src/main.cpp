// Entry point: reads the command line and starts the requested run.

#include <iostream>
#include <string>
#include <vector>

#include "content/data/DataDirectory.h"
#include "launch/CommandLine.h"
#include "launch/HeadlessCampaign.h"
#include "launch/HeadlessRide.h"
#include "launch/HeadlessSummary.h"
#include "launch/WindowedGame.h"

int main(int argc, char** argv) {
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
  if (!options.headless) return dg::WindowedGame(options).run(std::cout, std::cerr);
  if (options.ride) return dg::runHeadlessRide(options, std::cout);
  return dg::runHeadlessSummary(options, std::cout);
}
