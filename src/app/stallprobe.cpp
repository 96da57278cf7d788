#include "app/stallprobe.h"

#include "app/startuptrace.h"

#include <QQuickWindow>

#include <cstdio>
#include <string>
#include <vector>

namespace velquin {

namespace {

constexpr int kBeatMs = 5;

struct Phase {
    std::string name;
    double atMs = 0;
};

// The last phases marked, oldest first; a gap looks back over those within it.
std::vector<Phase>& recentPhases()
{
    static std::vector<Phase> phases;
    return phases;
}

void notePhase(const char* phase, double atMs)
{
    std::vector<Phase>& phases = recentPhases();
    if (phases.size() >= 32)
        phases.erase(phases.begin());
    phases.push_back({phase, atMs});
}

} // namespace

bool StallProbe::requested()
{
    return qEnvironmentVariable("VELQUIN_TRACE_STALLS") == QLatin1String("1");
}

double StallProbe::threshold()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("VELQUIN_TRACE_STALLS_MS", &ok);
    return ok && ms >= 1 && ms <= 1000 ? double(ms) : kStallMs;
}

StallProbe::StallProbe(QQuickWindow& window, QObject* parent)
    : QObject(parent)
    , m_stack(window.findChild<QObject*>(QStringLiteral("stack")))
    , m_threshold(threshold())
{
    trace::setListener(notePhase);
    m_heartbeat.setTimerType(Qt::PreciseTimer);
    m_heartbeat.setInterval(kBeatMs);
    connect(&m_heartbeat, &QTimer::timeout, this, &StallProbe::beat);
    m_lastBeat = trace::nowMs();
    m_heartbeat.start();
}

StallProbe::~StallProbe()
{
    trace::setListener(nullptr);
}

QString StallProbe::screenTitle() const
{
    const auto* screen = m_stack ? m_stack->property("currentItem").value<QObject*>() : nullptr;
    return screen ? screen->property("title").toString() : QString();
}

bool StallProbe::inTransition() const
{
    return m_stack && m_stack->property("busy").toBool();
}

void StallProbe::beat()
{
    const double now = trace::nowMs();
    const double gap = now - m_lastBeat;
    const double from = m_lastBeat;
    m_lastBeat = now;
    if (gap <= m_threshold)
        return;
    std::string during;
    std::string after;
    for (const Phase& phase : recentPhases()) {
        if (phase.atMs > from)
            during += (during.empty() ? "" : ", ") + phase.name;
        else
            after = phase.name;
    }
    std::fprintf(stderr, "velquin-stall: %.1f ms @%.3f on \"%s\"%s%s%s%s%s\n", gap, now, qPrintable(screenTitle()),
                 inTransition() ? " in a transition" : "", during.empty() ? "" : " during: ", during.c_str(),
                 after.empty() ? "" : " after: ", after.c_str());
    std::fflush(stderr);
}

} // namespace velquin
