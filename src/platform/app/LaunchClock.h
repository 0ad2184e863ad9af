#pragma once
// Seconds since this process was started by the system (not since main ran, so loading the
// program and its libraries counts), to a hundredth of a second; for start-up figures in the
// log. Where the system does not tell, it counts from the first call.

namespace dg {

double secondsSinceLaunch();
// Seconds of processor time the process has used so far, on all its threads: the work behind a
// start-up figure, which a busy machine does not stretch as it stretches the wall clock.
double processorSeconds();

}  // namespace dg
