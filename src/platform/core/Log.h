#pragma once
// The engine log: debug lines, ordinary lines and error lines. Lines go to a sink (standard
// error by default) so tests can read what was logged. The whole log can be switched off;
// debug lines (traces for whoever works on the game) are written only when switched on, by
// setDebugEnabled or by DG_DEBUG_LOG=1 in the environment.

#include <functional>
#include <string>
#include <string_view>

namespace dg {

enum class LogLevel { Debug, Info, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  Log();

  void debug(std::string_view line);
  void info(std::string_view line);
  void error(std::string_view line);

  bool enabled() const { return enabled_; }
  void setEnabled(bool on) { enabled_ = on; }
  bool debugEnabled() const { return debugEnabled_; }
  void setDebugEnabled(bool on) { debugEnabled_ = on; }
  // Replaces where lines go; an empty sink restores standard error.
  void setSink(Sink sink);

 private:
  void write(LogLevel level, std::string_view line);

  bool enabled_ = true;
  bool debugEnabled_ = false;
  Sink sink_;
};

}  // namespace dg
