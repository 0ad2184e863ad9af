#include "support/EngineFixture.h"

namespace dg::testing {

EngineFixture::EngineFixture()
    : engine_(std::make_unique<Engine>()),
      driver_(*engine_),
      lines_(std::make_shared<std::vector<std::string>>()) {
  auto lines = lines_;
  engine_->log().setSink([lines](LogLevel level, std::string_view line) {
    lines->push_back((level == LogLevel::Error ? "error: " : "") + std::string(line));
  });
}

bool EngineFixture::logged(const std::string& fragment) const {
  for (const auto& l : *lines_) {
    if (l.find(fragment) != std::string::npos) return true;
  }
  return false;
}

}  // namespace dg::testing
