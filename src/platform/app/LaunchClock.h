#pragma once
// Seconds since this process was started by the system (not since main ran, so loading the
// program and its libraries counts), to a hundredth of a second; for start-up figures in the
// log. Where the system does not tell, it counts from the first call.

namespace dg {

double secondsSinceLaunch();

}  // namespace dg
