#pragma once
// The engine log: ordinary lines and error lines, both of which can be switched off. Lines go
// to a sink (standard error by default) so tests can read what was logged.

#include <functional>
#include <string>
#include <string_view>

namespace dg {

enum class LogLevel { Info, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  Log();

  void info(std::string_view line);
  void error(std::string_view line);

  bool enabled() const { return enabled_; }
  void setEnabled(bool on) { enabled_ = on; }
  // Replaces where lines go; an empty sink restores standard error.
  void setSink(Sink sink);

 private:
  void write(LogLevel level, std::string_view line);

  bool enabled_ = true;
  Sink sink_;
};

}  // namespace dg
