/*
 * Backs each ad the game creates with a Made record that the test can steer. The network and
 * ScriptedAd, the game's handle, share the record: load(), show() and destroy() write to it, while
 * fill(), fail() and close() call its listener directly, on the caller's thread. Because of the
 * sharing, a test can still inspect an ad after the game has let go of it.
 */
#include "ScriptedServices.h"

#include <stdexcept>

namespace dg::testing {

namespace {

class ScriptedAd : public Ad {
 public:
  explicit ScriptedAd(std::shared_ptr<ScriptedAdNetwork::Made> made) : made_(std::move(made)) {}
  const std::string& unitId() const override { return made_->unitId; }
  void load(const AdRequest& request) override {
    made_->requests.push_back(request);
    // A new load makes the ad unready until fill() is called.
    made_->loaded = false;
  }
  bool isLoaded() const override { return made_->loaded && !made_->destroyed; }
  void show() override {
    ++made_->shows;
    // Showing uses the ad up; it needs another fill() to be ready again.
    made_->loaded = false;
  }
  void destroy() override { made_->destroyed = true; }

 private:
  std::shared_ptr<ScriptedAdNetwork::Made> made_;
};

}  // namespace

std::shared_ptr<Ad> ScriptedAdNetwork::createAd(AdFormat format, const std::string& unitId,
                                                AdListener listener, BannerPlacement placement) {
  made.push_back(std::make_shared<Made>(Made{format, unitId, std::move(listener), placement}));
  return std::make_shared<ScriptedAd>(made.back());
}

std::vector<ScriptedAdNetwork::Made*> ScriptedAdNetwork::of(AdFormat format) const {
  std::vector<Made*> found;
  for (const auto& m : made) {
    if (m->format == format) found.push_back(m.get());
  }
  return found;
}

ScriptedAdNetwork::Made& ScriptedAdNetwork::last(AdFormat format) const {
  const std::vector<Made*> found = of(format);
  if (found.empty()) throw std::runtime_error("no ad of that format was made");
  return *found.back();
}

std::vector<std::string> ScriptedAdNetwork::loadsOf(AdFormat format) const {
  std::vector<std::string> ids;
  for (const Made* m : of(format)) {
    // One ID per request, grouped by ad: loads of a, b, a come back as a, a, b.
    for (size_t i = 0; i < m->requests.size(); ++i) ids.push_back(m->unitId);
  }
  return ids;
}

void ScriptedAdNetwork::fill(Made& ad) {
  if (ad.destroyed) return;
  // Set before the callback, so a listener that shows the ad at once finds it ready.
  ad.loaded = true;
  if (ad.listener.loaded) ad.listener.loaded();
}

void ScriptedAdNetwork::fail(Made& ad) {
  if (!ad.destroyed && ad.listener.failedToLoad) ad.listener.failedToLoad("No fill");
}

void ScriptedAdNetwork::close(Made& ad, bool earned) {
  if (ad.destroyed) return;
  // The reward comes before the close, so a closed handler can already know whether it was earned.
  if (earned && ad.listener.earnedReward) ad.listener.earnedReward();
  if (ad.listener.closed) ad.listener.closed();
}

}  // namespace dg::testing
