/*
 * Checks how remote values are fetched, checked against a key table, activated and cached, with
 * the defaults serving wherever a value is missing or refused. A fetch only stores what came back;
 * getValue changes once activate is called, and activated values are written to the cache file
 * that the next start reads. Most tests replace the transfer with a Server that gives a fixed
 * answer and counts calls, so they can tell a real fetch from one answered without the network.
 * Completions may come on a worker thread, which fetchAndWait turns into a plain return value.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>

#include "platform/services/CurlLibrary.h"
#include "platform/services/LocalRemoteConfig.h"
#include "support/TempDir.h"

namespace dg {
namespace {

using namespace std::chrono_literals;
using Kind = RemoteKeyRule::Kind;

// The two numbers are the inclusive range of a Number key: UINumber accepts 1 and 2 but not 0. For
// a Bool key they play no part in these tests.
const std::vector<RemoteKeyRule> kRules = {{"FloorID", Kind::Bool, 0, 0},
                                           {"AdDelay", Kind::Number, 0, 3600},
                                           {"UINumber", Kind::Number, 1, 2}};

// A server that answers every fetch with the same response, counting the fetches.
struct Server {
  // Set this before fetching: it is read on the worker thread without a lock, while the counter is
  // atomic because the test reads it from its own thread.
  HttpResponse answer{true, 200, "{}", ""};
  std::atomic<int> fetches{0};
  LocalRemoteConfig::HttpGet get() {
    // The function keeps a pointer to this Server, so the Server has to be declared before the
    // config that uses it.
    return [this](const std::string&, std::chrono::milliseconds, size_t) {
      ++fetches;
      return answer;
    };
  }
};

// Fetches and waits for the completion (on the worker thread).
FetchTaskState fetchAndWait(LocalRemoteConfig& config, std::chrono::seconds expiry = 60s) {
  std::mutex m;
  std::condition_variable done;
  std::optional<FetchTaskState> state;
  config.fetch(expiry, [&](FetchTaskState s) {
    std::lock_guard lock(m);
    state = s;
    // Notifying under the lock keeps the waiting thread from returning, and so destroying the
    // condition variable, while notify_one is still running.
    done.notify_one();
  });
  // The lock is taken after fetch returns, because a fetch that completes within the call locks
  // the same mutex on this thread. The predicate is tested before waiting, so such an early
  // completion is not missed.
  std::unique_lock lock(m);
  done.wait_for(lock, 10s, [&] { return state.has_value(); });
  // Throws if nothing completed within 10 seconds, so a hang shows up as a failed test.
  return state.value();
}

RemoteConfigSettings online(std::optional<std::filesystem::path> cache = std::nullopt) {
  return {"https://config.dunegrit.example/values.json", std::move(cache), kRules, 1000ms, 4096};
}

TEST(LocalRemoteConfig, WithoutAnAddressTheFetchSucceedsAtOnceWithNothingNew) {
  Server server;
  LocalRemoteConfig config({}, server.get());
  config.setDefaults({{"AdDelay", ConfigValue::ofNumber(60)}});
  std::optional<FetchTaskState> state;
  // With no address the callback runs before fetch returns, which is why a plain local without a
  // lock is enough here.
  config.fetch(60s, [&](FetchTaskState s) { state = s; });
  EXPECT_EQ(state, FetchTaskState::Completed) << "completed in the call";
  EXPECT_EQ(config.info().lastFetchStatus, FetchStatus::Success);
  EXPECT_FALSE(config.activate()) << "nothing to activate";
  EXPECT_EQ(server.fetches, 0);
  EXPECT_EQ(config.getValue("AdDelay").asNumber(), 60.0);
  EXPECT_EQ(config.getValue("AdDelay").source(), ConfigValue::Source::Default);
}

TEST(LocalRemoteConfig, FetchedValuesTakeEffectOnlyOnceActivated) {
  Server server;
  server.answer.body = R"({"AdDelay": 30, "FloorID": false})";
  LocalRemoteConfig config(online(), server.get());
  config.setDefaults(
      {{"AdDelay", ConfigValue::ofNumber(60)}, {"FloorID", ConfigValue::ofBool(true)}});
  ASSERT_EQ(fetchAndWait(config), FetchTaskState::Completed);
  EXPECT_EQ(config.getValue("AdDelay").asNumber(), 60.0) << "not yet activated";
  ASSERT_TRUE(config.activate());
  EXPECT_EQ(config.getValue("AdDelay").asNumber(), 30.0);
  EXPECT_FALSE(config.getValue("FloorID").asBool());
  EXPECT_EQ(config.getValue("AdDelay").source(), ConfigValue::Source::Remote);
  EXPECT_TRUE(config.info().problems.empty());
}

// Each fetched value the key table does not allow is left out and reported with its key, so
// the default stays.
TEST(LocalRemoteConfig, ValuesOfTheWrongTypeOrOutOfRangeKeepTheDefaultAndAreReported) {
  struct Case {
    const char* body;
    const char* key;
    const char* reportNames;
  };
  const Case cases[] = {
      {R"({"AdDelay": "thirty"})", "AdDelay", "\"AdDelay\" wants a number"},
      {R"({"AdDelay": 99999})", "AdDelay", "\"AdDelay\" is out of range"},
      {R"({"UINumber": 0})", "UINumber", "\"UINumber\" is out of range"},
      {R"({"FloorID": 1})", "FloorID", "\"FloorID\" wants true or false"},
      {R"({"Surprise": 1})", "Surprise", "\"Surprise\" is not a key of the game"},
      {R"([1, 2])", "AdDelay", "not a JSON object"},
      {R"({"AdDelay": )", "AdDelay", "not a JSON object"},
  };
  for (const Case& c : cases) {
    Server server;
    server.answer.body = c.body;
    LocalRemoteConfig config(online(), server.get());
    config.setDefaults({{"AdDelay", ConfigValue::ofNumber(60)},
                        {"UINumber", ConfigValue::ofNumber(1)},
                        {"FloorID", ConfigValue::ofBool(true)}});
    // Read before the fetch, so the check also works for "Surprise", which has no default:
    // whatever an unknown key gives must stay the same.
    const std::string before = config.getValue(c.key).asString();
    // Even a body that is not JSON counts as a completed fetch, since the transfer worked; the
    // trouble shows in problems instead.
    ASSERT_EQ(fetchAndWait(config), FetchTaskState::Completed) << c.body;
    config.activate();
    EXPECT_EQ(config.getValue(c.key).asString(), before) << c.body;
    const std::vector<std::string> problems = config.info().problems;
    ASSERT_EQ(problems.size(), 1u) << c.body;
    EXPECT_NE(problems[0].find(c.reportNames), std::string::npos) << problems[0];
  }
}

TEST(LocalRemoteConfig, FailuresAndThrottlingLeaveTheValuesAsTheyWere) {
  struct Case {
    HttpResponse answer;
    FetchTaskState state;
    FetchStatus status;
  };
  // The first field tells whether any response arrived. The 500 answer carries a valid AdDelay of
  // 5 that must not be used, so 60 stays. A 429 completes the task but sets the status to
  // Throttled, so a caller has to look at both.
  const Case cases[] = {
      {{false, 0, "", "Could not connect"}, FetchTaskState::Faulted, FetchStatus::Failure},
      {{true, 500, R"({"AdDelay": 5})", ""}, FetchTaskState::Faulted, FetchStatus::Failure},
      {{true, 429, "", ""}, FetchTaskState::Completed, FetchStatus::Throttled},
  };
  for (const Case& c : cases) {
    Server server;
    server.answer = c.answer;
    LocalRemoteConfig config(online(), server.get());
    config.setDefaults({{"AdDelay", ConfigValue::ofNumber(60)}});
    EXPECT_EQ(fetchAndWait(config), c.state) << c.answer.status;
    EXPECT_EQ(config.info().lastFetchStatus, c.status);
    EXPECT_FALSE(config.activate());
    EXPECT_EQ(config.getValue("AdDelay").asNumber(), 60.0);
  }
  Server down;
  down.answer = {false, 0, "", "Could not connect"};
  LocalRemoteConfig config(online(), down.get());
  fetchAndWait(config);
  // The transfer's own error text is passed on unchanged as the reason.
  EXPECT_EQ(config.info().failureReason, "Could not connect");
}

TEST(LocalRemoteConfig, OnlyHttpsAddressesAreFetched) {
  Server server;
  RemoteConfigSettings settings = online();
  settings.address = "file:///etc/passwd";
  LocalRemoteConfig config(settings, server.get());
  EXPECT_EQ(fetchAndWait(config), FetchTaskState::Faulted);
  // The replaced transfer was not called, so the address is refused before any transfer starts.
  EXPECT_EQ(server.fetches, 0);
  EXPECT_NE(config.info().failureReason.find("only https"), std::string::npos);
}

TEST(LocalRemoteConfig, ActivatedValuesAreCachedForTheNextStartAndNotFetchedAgainSoon) {
  testing::TempDir dir;
  const std::filesystem::path cache = dir.file("remote_values.json");
  Server server;
  server.answer.body = R"({"AdDelay": 45, "FloorID": false})";
  {
    // The inner scope ends the first config before the second one reads the file, as between two
    // runs of the game.
    LocalRemoteConfig first(online(cache), server.get());
    fetchAndWait(first);
    first.activate();
  }
  LocalRemoteConfig next(online(cache), server.get());
  EXPECT_TRUE(next.cacheProblems().empty());
  // No defaults are set on this config, so 45 can only have come from the cache file.
  EXPECT_EQ(next.getValue("AdDelay").asNumber(), 45.0) << "before any fetch";
  EXPECT_FALSE(next.getValue("FloorID").asBool());
  // The cache keeps the time of the fetch too. With an expiry of 60 seconds the count stays at 1,
  // and with 0 seconds the same cache is too old and the count goes to 2.
  EXPECT_EQ(fetchAndWait(next, 60s), FetchTaskState::Completed);
  EXPECT_EQ(server.fetches, 1) << "within the cache expiry the cached values serve";
  fetchAndWait(next, 0s);
  EXPECT_EQ(server.fetches, 2) << "an expired cache is fetched again";
}

TEST(LocalRemoteConfig, ADamagedCacheIsReportedWithItsFileAndTheDefaultsServe) {
  testing::TempDir dir;
  const std::string cache = dir.file("remote_values.json");
  testing::TempDir::write(cache,
                          R"({"fetchTime": 5, "values": {"AdDelay": "soon", "FloorID": true}})");
  Server server;
  LocalRemoteConfig config(online(cache), server.get());
  config.setDefaults({{"AdDelay", ConfigValue::ofNumber(60)}});
  // One bad value gives one report and does not discard the rest of the file. AdDelay falls back
  // to its default of 60, while FloorID has no default here and is true from the cache.
  ASSERT_EQ(config.cacheProblems().size(), 1u);
  EXPECT_NE(config.cacheProblems()[0].find(cache), std::string::npos);
  EXPECT_NE(config.cacheProblems()[0].find("values.\"AdDelay\" wants a number"), std::string::npos)
      << config.cacheProblems()[0];
  EXPECT_EQ(config.getValue("AdDelay").asNumber(), 60.0);
  EXPECT_TRUE(config.getValue("FloorID").asBool()) << "the sound value of the cache is kept";
}

// The real transfer, against this machine only: a closed port answers at once, and a
// non-HTTPS address is refused by the transfer itself.
TEST(HttpsGet, AClosedPortAndAPlainHttpAddressFailWithAReason) {
  const HttpResponse closed = httpsGet("https://127.0.0.1:9/values.json", 2000ms, 1024);
  EXPECT_FALSE(closed.transferred);
  EXPECT_FALSE(closed.error.empty());
  // The port is the same closed one, so this checks that a failure comes with a reason and not
  // which of the two causes it was.
  const HttpResponse plain = httpsGet("http://127.0.0.1:9/values.json", 2000ms, 1024);
  EXPECT_FALSE(plain.transferred);
  EXPECT_FALSE(plain.error.empty());
}

// Without libcurl the fetch fails soft: reported with the library's name, the cached and the
// default values serving as before.
TEST(LocalRemoteConfig, WithoutTheTransferLibraryTheFetchFailsAndTheValuesStay) {
  testing::TempDir dir;
  const std::string cache = dir.file("remote_values.json");
  testing::TempDir::write(cache, R"({"fetchTime": 5, "values": {"FloorID": false}})");
  const CurlLibrary missing("libcurl-not-installed.so.4");
  // The function refers to the library object, which is therefore declared before the config and
  // outlives it.
  LocalRemoteConfig config(online(cache), [&](const std::string& address,
                                              std::chrono::milliseconds limit, size_t maxBytes) {
    return httpsGetWith(missing, address, limit, maxBytes);
  });
  config.setDefaults({{"AdDelay", ConfigValue::ofNumber(60)}});
  // An expiry of 0 keeps the cache from answering the fetch, so the missing library is really
  // reached.
  EXPECT_EQ(fetchAndWait(config, 0s), FetchTaskState::Faulted);
  EXPECT_EQ(config.info().lastFetchStatus, FetchStatus::Failure);
  EXPECT_NE(config.info().failureReason.find("libcurl is not available: "), std::string::npos);
  EXPECT_NE(config.info().failureReason.find("libcurl-not-installed.so.4"), std::string::npos);
  EXPECT_EQ(config.getValue("AdDelay").asNumber(), 60.0);
  EXPECT_FALSE(config.getValue("FloorID").asBool()) << "the cached value stays";
}

}  // namespace
}  // namespace dg
