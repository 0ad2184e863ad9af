/*
 * Sets up the headless engine and gathers its log in memory, where logged() searches it.
 */
#include "support/EngineFixture.h"

namespace dg::testing {

EngineFixture::EngineFixture()
    : engine_(std::make_unique<Engine>()),
      driver_(*engine_),
      lines_(std::make_shared<std::vector<std::string>>()) {
  // The sink shares ownership of the list, because lines_ is destroyed before the engine, which
  // may still log while it shuts down.
  auto lines = lines_;
  engine_->log().setDebugEnabled(true);
  engine_->log().setSink([lines](LogLevel level, std::string_view line) {
    const char* prefix = level == LogLevel::Error   ? "error: "
                         : level == LogLevel::Debug ? "debug: "
                                                    : "";
    lines->push_back(prefix + std::string(line));
  });
}

bool EngineFixture::logged(const std::string& fragment) const {
  for (const auto& l : *lines_) {
    if (l.find(fragment) != std::string::npos) return true;
  }
  return false;
}

}  // namespace dg::testing
