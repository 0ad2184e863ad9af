/*
 * Passes lines through two switches to one sink: debug lines need debugEnabled_, and every line
 * needs enabled_. The environment is read once, when a log is built.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace dg {

namespace {

const char* prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug: ";
    case LogLevel::Error:
      return "error: ";
    case LogLevel::Info:
      break;
  }
  return "";
}

void writeToStderr(LogLevel level, std::string_view line) {
  // The precision bounds the read, since a string_view need not end in a null character.
  std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(line.size()), line.data());
}

bool debugAskedFor() {
  const char* asked = std::getenv("DG_DEBUG_LOG");
  // Only the exact text "1" turns debug lines on; unset or "true" does not.
  return asked && std::strcmp(asked, "1") == 0;
}

}  // namespace

Log::Log() : debugEnabled_(debugAskedFor()), sink_(writeToStderr) {}

void Log::debug(std::string_view line) {
  if (debugEnabled_) write(LogLevel::Debug, line);
}

void Log::info(std::string_view line) {
  write(LogLevel::Info, line);
}

void Log::error(std::string_view line) {
  write(LogLevel::Error, line);
}

void Log::setSink(Sink sink) {
  // Calling an empty std::function throws, so sink_ is never left empty.
  sink_ = sink ? std::move(sink) : Sink(writeToStderr);
}

void Log::write(LogLevel level, std::string_view line) {
  if (enabled_) sink_(level, line);
}

}  // namespace dg
