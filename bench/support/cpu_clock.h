#pragma once

#include <ctime>

namespace vantoro::bench {

// A CPU clock's time so far, in milliseconds; 0 where it cannot be read.
inline double cpuMs(clockid_t clock)
{
    timespec now{};
    if (clock_gettime(clock, &now) != 0)
        return 0;
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The calling thread's CPU time, which other work on a shared machine does not add to.
inline double threadCpuMs()
{
    return cpuMs(CLOCK_THREAD_CPUTIME_ID);
}

} // namespace vantoro::bench
