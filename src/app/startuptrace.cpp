#include "app/startuptrace.h"

#include <QByteArray>
#include <QFile>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace velquin::trace {

namespace {

double clockMs(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// The process's start on the monotonic clock: the kernel keeps it in clock ticks since boot
// (field 22 of /proc/self/stat, after the parenthesised command name).
double processStartMs()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return nowMs();
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    if (close < 0)
        return nowMs();
    const QList<QByteArray> fields = text.mid(close + 2).split(' ');
    // Field 3 (the state) is the first after the name, so field 22 is at index 19.
    bool ok = false;
    const double ticks = fields.size() > 19 ? fields[19].toDouble(&ok) : 0;
    const long hz = sysconf(_SC_CLK_TCK);
    if (!ok || hz <= 0)
        return nowMs();
    const double sinceBootMs = ticks * 1e3 / double(hz);
    return sinceBootMs - clockMs(CLOCK_BOOTTIME) + nowMs();
}

struct State {
    bool on = qEnvironmentVariable("VELQUIN_TRACE_STARTUP") == QLatin1String("1");
    double start = on ? processStartMs() : 0;
    double last = start;
    Listener listener = nullptr;
};

State& state()
{
    static State s;
    return s;
}

} // namespace

double nowMs()
{
    return clockMs(CLOCK_MONOTONIC);
}

bool enabled()
{
    return state().on;
}

// Resident memory in MB (the second field of /proc/self/statm, in pages).
double residentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

void setListener(Listener listener)
{
    state().listener = listener;
}

void mark(const char* phase)
{
    State& s = state();
    if (s.listener)
        s.listener(phase, nowMs());
    if (!s.on)
        return;
    const double now = nowMs();
    std::fprintf(stderr, "velquin-trace: %s: %.1f ms (+%.1f ms) @%.3f rss %.1f MB\n", phase, now - s.start,
                 now - s.last, now, residentMb());
    std::fflush(stderr);
    s.last = now;
}

} // namespace velquin::trace
