#pragma once
// Start-up trace: with VELQUIN_TRACE_STARTUP=1 in the environment, each phase of the start (and
// each page's paint after its tap) is written to stderr as it is reached, as
//   velquin-trace: <phase>: <ms since process start> ms (+<ms since the previous phase>) @<monotonic ms>
//   rss <resident MB>
// The monotonic stamp lets a parent that noted the clock before starting the process measure the
// phases from its own start; the time before main() is the kernel's, in its 10 ms steps.

#include <QtGlobal>

namespace velquin::trace {

bool enabled();
// Writes one phase's line when the trace is on, and tells the listener (if any) in any case.
void mark(const char* phase);
// Called with each phase marked and its monotonic time: the stall probe names what was under way.
using Listener = void (*)(const char* phase, double atMs);
void setListener(Listener listener);
// Milliseconds on the monotonic clock.
double nowMs();
// The process's resident memory in MB.
double residentMb();

} // namespace velquin::trace
