#include "platform/core/Log.h"

#include <cstdio>

namespace dg {

namespace {
void writeToStderr(LogLevel level, std::string_view line) {
  std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "error: " : "",
               static_cast<int>(line.size()), line.data());
}
}  // namespace

Log::Log() : sink_(writeToStderr) {}

void Log::info(std::string_view line) {
  write(LogLevel::Info, line);
}

void Log::error(std::string_view line) {
  write(LogLevel::Error, line);
}

void Log::setSink(Sink sink) {
  sink_ = sink ? std::move(sink) : Sink(writeToStderr);
}

void Log::write(LogLevel level, std::string_view line) {
  if (enabled_) sink_(level, line);
}

}  // namespace dg
