#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/services/CurlLibrary.h"
#include "platform/services/DesktopNotificationPoster.h"
#include "platform/services/HttpsGet.h"
#include "platform/services/NotifyLibrary.h"

namespace dg {
namespace {

using namespace std::chrono_literals;

constexpr const char* kMissingFile = "libdunegrit-not-installed.so.4";

struct Opened {
  bool available;
  std::string error;
};

template <class Library>
Opened open(const char* file) {
  const Library library(file);
  return {library.available(), library.error()};
}

// Each loader against the installed library (every function found: a misspelt name fails
// here), a file that does not exist, and a library that is there but is not the one asked for.
TEST(OptionalLibraries, EachLoaderFindsItsFunctionsOrSaysInOneLineWhatIsMissing) {
  struct Case {
    Opened (*open)(const char*);
    const char* file;
    bool available;
    const char* errorNames;
  };
  const Case cases[] = {
      {open<CurlLibrary>, CurlLibrary::kFileName, true, ""},
      {open<CurlLibrary>, kMissingFile, false, "libcurl is not available: "},
      {open<CurlLibrary>, "libc.so.6", false, "libc.so.6: has no function curl_global_init"},
      {open<NotifyLibrary>, DesktopNotificationPoster::kLibraryFile, true, ""},
      {open<NotifyLibrary>, kMissingFile, false, "libnotify is not available: "},
      {open<NotifyLibrary>, "libc.so.6", false, "libc.so.6: has no function notify_init"},
  };
  for (const Case& c : cases) {
    const Opened opened = c.open(c.file);
    EXPECT_EQ(opened.available, c.available) << c.file << ": " << opened.error;
    if (c.available) continue;
    EXPECT_NE(opened.error.find(c.errorNames), std::string::npos) << opened.error;
    EXPECT_NE(opened.error.find(c.file), std::string::npos) << opened.error;
    EXPECT_EQ(opened.error.find('\n'), std::string::npos) << "one line: " << opened.error;
  }
}

// The game's own fetch opens libcurl at its first call and gets the transfer's own failure
// (the refused connection), not the loader's.
TEST(OptionalLibraries, TheFirstFetchOpensLibcurlAndReportsWhyTheTransferFailed) {
  const HttpResponse refused = httpsGet("https://127.0.0.1:1/values.json", 2000ms, 1024);
  EXPECT_TRUE(CurlLibrary::shared().available()) << CurlLibrary::shared().error();
  EXPECT_FALSE(refused.transferred);
  EXPECT_NE(refused.error.find("127.0.0.1 port 1"), std::string::npos) << refused.error;
}

// Without libnotify each notification goes to the log, with the reason, and nothing stops.
TEST(DesktopNotificationPoster, WithoutTheLibraryEachNotificationIsLoggedWithTheReason) {
  Log log;
  std::vector<std::string> lines;
  log.setSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  MainThreadQueue mainThread;
  {
    DesktopNotificationPoster poster("Dunegrit", mainThread, log, kMissingFile);
    poster.post({"Daily reward", "Your gift is ready"});
    poster.post({"Dunegrit", "Come back and ride"});
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (lines.size() < 2 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(1ms);
      mainThread.runPending();
    }
  }
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].find("Notification (not shown: libnotify is not available: "), 0u) << lines[0];
  EXPECT_NE(lines[0].find(kMissingFile), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("): Daily reward: Your gift is ready"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("): Dunegrit: Come back and ride"), std::string::npos) << lines[1];
}

}  // namespace
}  // namespace dg
