/*
 * Turns the program's arguments into LaunchOptions or an error text, and holds the help text.
 * Parsing has two stages: a loop reads the options one by one and returns at the first bad one,
 * then a chain of checks looks at combinations. Because the combinations wait until everything is
 * read, the order of options on the command line does not matter to them. Number and ride texts go
 * through parseInt and parseRide, which only answer yes or no; the wording of each error is left
 * to the option's own branch.
 */
#include "launch/CommandLine.h"

#include <algorithm>
#include <charconv>

#include "state/Constants.h"

namespace dg {

namespace {

// Accepts a text only if all of it is a decimal number from lo to hi. An empty text, a leading
// space or plus sign and a number too large for long long all fail. out may be changed even on
// failure: "5" with the range 1 to 2 stores 5 and returns false.
bool parseInt(const std::string& text, long long lo, long long hi, long long& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // The ptr test refuses trailing characters: for "12x" from_chars succeeds with 12 but stops at
  // the x.
  return ec == std::errc() && ptr == end && out >= lo && out <= hi;
}

// Splits at the first colon: "2:15" gives mode 2, level 15, while "2:3:4" fails because "3:4" is
// not a number. ride is written only when both halves are good.
bool parseRide(const std::string& text, RideChoice& ride) {
  const size_t colon = text.find(':');
  if (colon == std::string::npos) return false;
  long long mode = 0, level = 0;
  if (!parseInt(text.substr(0, colon), 1, 5, mode)) return false;
  if (!parseInt(text.substr(colon + 1), 1, 999, level)) return false;
  ride = {static_cast<int>(mode), static_cast<int>(level)};
  return true;
}

// Needs o.ride to be set, as it is dereferenced unchecked. The caller asks only when laterRides
// has entries, and those are added only once ride is filled.
bool hasFreeRide(const LaunchOptions& o) {
  const auto freeRide = [](const RideChoice& r) { return r.mode == ModeNumber::FreeRide; };
  return freeRide(*o.ride) || std::any_of(o.laterRides.begin(), o.laterRides.end(), freeRide);
}

}  // namespace

// The ranges here repeat those checked in parseCommandLine, and the defaults quoted (seed 1, 300
// s, 120 frames) are not set there, so a change to either has to be carried over by hand.
std::string commandLineHelp() {
  return "Usage: dunegrit [options]\n"
         "\n"
         "Without options the game opens its window on the splash, then the main menu.\n"
         "\n"
         "  --help                 show this help\n"
         "  --headless             run without window or sound and print a JSON summary\n"
         "  --ride MODE:LEVEL      ride a level (modes: 1 free ride, 2 race, 3 knockout,\n"
         "                         4 stunt, 5 PVP); in the window, or with --headless one\n"
         "                         JSON line per ride: given again, the rides follow each\n"
         "                         other in one run, on one profile (a free ride only alone)\n"
         "  --from-menu            with --ride (race, knockout or stunt) in the window: set\n"
         "                         the ride up from the main menu, in the menu scene\n"
         "  --autopilot            let the autopilot ride the player's bike (in free ride\n"
         "                         from pickup to pickup)\n"
         "  --seconds S            with --headless: ride for S seconds of game time (free\n"
         "                         ride, default 300) or at most S (other modes)\n"
         "  --touch-buttons        show the on-screen riding buttons, as on a touch screen\n"
         "                         (otherwise they show after the first touch)\n"
         "  --bike-style STYLE     with --ride 1:LEVEL: ride the free ride on the profile's\n"
         "                         bike (profile, the default) or on the touch-input bike\n"
         "                         from its start (touch; not with --autopilot)\n"
         "  --campaign MODE        ride every level of mode 2, 3 or 4 in order from the\n"
         "                         profile's highest unlocked one with the autopilot,\n"
         "                         headless: next on a win, retry on a loss (three tries),\n"
         "                         one JSON line per ride, then the profile summary\n"
         "  --seed N               seed of the random source (default 1)\n"
         "  --profile-dir DIR      keep the profile in DIR instead of the user's data folder\n"
         "  --analytics-log FILE   write the analytics events to FILE instead of the user's\n"
         "                         state folder\n"
         "  --screenshot FILE.png  render frames and write the last one as a PNG picture\n"
         "  --frames N             frames to render for --screenshot, after GO when riding\n"
         "                         (default 120)\n"
         "  --bench-frames N       print the frame rate of N frames in the window as JSON: of\n"
         "                         the main menu, or with --ride of the autopilot's ride\n"
         "                         after GO\n"
         "  --bench-startup        print the times of the start-up stages to the first drawn\n"
         "                         frame of the main menu as JSON (a returning player's start)\n"
         "  --ui-variant N         use interface variant N (1 or 2) instead of the one this\n"
         "                         installation has\n";
}

// Expects the arguments without the program's name, since the first entry is already read as an
// option. On an error the options read so far stay in the result, so callers must look at the
// error before using them.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args) {
  ParsedCommandLine result;
  LaunchOptions& o = result.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string v;
    // Takes the argument after an option, or records that it is missing.
    auto value = [&] {
      // The index is advanced only when an argument follows. Whatever follows is taken, even
      // another option: "--seed --headless" reads "--headless" as the seed and fails on that text.
      if (i + 1 >= args.size()) {
        result.error = a + " needs a value";
        return false;
      }
      v = args[++i];
      return true;
    };
    // Wide enough for the largest seed, which does not fit a 32-bit int; each branch narrows it
    // after its range check.
    long long number = 0;
    if (a == "--help" || a == "-h") {
      // Parsing goes on after help, so a later unknown option still produces an error alongside
      // the help flag.
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--autopilot") {
      o.autopilot = true;
    } else if (a == "--from-menu") {
      o.fromMenu = true;
    } else if (a == "--touch-buttons") {
      o.touchButtons = true;
    } else if (a == "--bike-style") {
      if (!value()) return result;
      if (v != "profile" && v != "touch") {
        result.error = "--bike-style wants profile or touch, not '" + v + "'";
        return result;
      }
      // Assigned rather than just switched on, so a later "--bike-style profile" takes back an
      // earlier touch.
      o.touchBike = v == "touch";
    } else if (a == "--bench-startup") {
      o.benchStartup = true;
    } else if (a == "--ui-variant") {
      if (!value()) return result;
      if (!parseInt(v, 1, 2, number)) {
        result.error = "--ui-variant wants 1 or 2, not '" + v + "'";
        return result;
      }
      o.uiVariant = static_cast<int>(number);
    } else if (a == "--profile-dir") {
      if (!value()) return result;
      o.profileDir = v;
    } else if (a == "--analytics-log") {
      if (!value()) return result;
      o.analyticsLog = v;
    } else if (a == "--screenshot") {
      if (!value()) return result;
      o.screenshot = v;
    } else if (a == "--ride") {
      if (!value()) return result;
      RideChoice ride;
      if (!parseRide(v, ride)) {
        result.error = "--ride wants MODE:LEVEL with MODE 1 to 5 and LEVEL from 1, not '" + v + "'";
        return result;
      }
      // Other options given twice keep the last value, but rides add up: the first goes to ride
      // and the rest to laterRides in the order given.
      if (o.ride) {
        o.laterRides.push_back(ride);
      } else {
        o.ride = ride;
      }
    } else if (a == "--campaign") {
      if (!value()) return result;
      if (!parseInt(v, 2, 4, number)) {
        result.error =
            "--campaign wants a mode with levels: 2 race, 3 knockout or 4 stunt, not '" + v + "'";
        return result;
      }
      o.campaign = static_cast<int>(number);
    } else if (a == "--seed") {
      if (!value()) return result;
      // The upper limit is the largest uint32_t, so the cast below loses nothing.
      if (!parseInt(v, 0, 4294967295LL, number)) {
        result.error = "--seed wants a whole number from 0 to 4294967295, not '" + v + "'";
        return result;
      }
      o.seed = static_cast<uint32_t>(number);
    } else if (a == "--seconds") {
      if (!value()) return result;
      if (!parseInt(v, 1, 86400, number)) {
        result.error = "--seconds wants a whole number of seconds from 1 to 86400, not '" + v + "'";
        return result;
      }
      // Whole numbers up to 86400 are exact in a float.
      o.seconds = static_cast<float>(number);
    } else if (a == "--frames" || a == "--bench-frames") {
      if (!value()) return result;
      // Both frame options share the range and the message, which names the one given through a;
      // the target field is chosen after the check.
      if (!parseInt(v, 1, 1000000, number)) {
        result.error = a + " wants a whole number from 1, not '" + v + "'";
        return result;
      }
      (a == "--frames" ? o.frames : o.benchFrames) = static_cast<int>(number);
    } else {
      result.error = "unknown option '" + a + "'";
      return result;
    }
  }
  // Derived from three options, so it is worked out after the loop; a run that failed earlier
  // never gets here.
  o.unattended = o.screenshot || o.benchFrames > 0 || o.benchStartup;
  // At most one combination error is reported, the first that matches. Several rides in a window
  // are refused here before the next test asks whether one is a free ride.
  if (!o.laterRides.empty() && !o.headless) {
    // The first ride is not in laterRides, hence the added one: three --ride options leave two
    // entries there and the message says 3.
    result.error = "--ride is given " + std::to_string(o.laterRides.size() + 1) +
                   " times: the window rides one level; with --headless the rides follow each "
                   "other in one run";
  } else if (!o.laterRides.empty() && hasFreeRide(o)) {
    result.error = "--ride 1:LEVEL (a free ride) is ridden alone, not among other rides";
  } else if (o.touchBike && (!o.ride || o.ride->mode != ModeNumber::FreeRide)) {
    // Also covers no ride at all; the condition tests that first, so the mode is read only from a
    // ride that exists.
    result.error =
        "--bike-style touch wants a free ride (--ride 1:LEVEL): only its map has the "
        "touch-input bike";
  } else if (o.touchBike && o.autopilot) {
    // Reached only with a free ride chosen, as the branch above has taken the other cases.
    result.error =
        "--bike-style touch does not take --autopilot: the autopilot rides the "
        "profile's bike";
  } else if (o.fromMenu && (o.headless || !o.ride || o.ride->mode < ModeNumber::Race ||
                            o.ride->mode > ModeNumber::Stunt)) {
    // Refuses free ride and PVP, modes 1 and 5, which lie outside the range from race to stunt.
    result.error =
        "--from-menu wants a race, knockout or stunt --ride (MODE 2, 3 or 4) in the "
        "window";
  }
  return result;
}

}  // namespace dg
