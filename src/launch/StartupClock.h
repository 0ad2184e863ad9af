#pragma once
// Seconds since this process was started by the system (its start time as the kernel keeps
// it, to a hundredth of a second), so a measurement of the start-up includes what happens
// before main: loading the program and its libraries.

namespace dg {

double secondsSinceProcessStart();

}  // namespace dg
