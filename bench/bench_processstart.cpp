// Start-up and page opening of the app itself, as separate processes on the X display: process
// start to the home screen's screenshot next to the bare window's (velquin-bare-window), the
// start's phases, resident memory, and a page's tap to its first painted frame. The figures are
// medians of runs that alternate between the two programs; the programs' own start-up trace
// (VELQUIN_TRACE_STARTUP=1) gives the times. VELQUIN_BENCH_RUNS sets the number of runs (9).
#include "app/startuptrace.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

const QString kApp = QStringLiteral(VELQUIN_STAGE_DIR "/velquin");
const QString kBare = QStringLiteral(VELQUIN_STAGE_DIR "/velquin-bare-window");

int runCount()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("VELQUIN_BENCH_RUNS", &ok);
    return ok && n > 0 ? n : 9;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Phase {
    std::string name;
    double ms = 0; // since the parent started the process
    double rssMb = 0;
};

struct TracedRun {
    bool ok = false;
    std::vector<Phase> phases;
    std::string error;

    const Phase* first(const std::string& name) const
    {
        for (const Phase& p : phases)
            if (p.name == name)
                return &p;
        return nullptr;
    }
};

QProcessEnvironment traceEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("VELQUIN_TRACE_STARTUP"), QStringLiteral("1"));
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    return env;
}

void parseTrace(const QString& text, double startMs, TracedRun& run)
{
    static const QRegularExpression line(
        QStringLiteral(R"(^velquin-trace: (.+): [\d.]+ ms \(\+[\d.]+ ms\) @([\d.]+) rss ([\d.]+) MB$)"),
        QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        run.phases.push_back(
            {m.captured(1).toStdString(), m.captured(2).toDouble() - startMs, m.captured(3).toDouble()});
    }
}

// Runs a program to its end, the clock noted just before it is started.
TracedRun runTraced(const QString& program, const QStringList& arguments)
{
    TracedRun run;
    QProcess process;
    process.setProcessEnvironment(traceEnvironment());
    process.setStandardOutputFile(QProcess::nullDevice());
    const double startMs = velquin::trace::nowMs();
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        process.kill();
        process.waitForFinished();
        run.error = (program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError()))
                        .toStdString();
        return run;
    }
    parseTrace(QString::fromLocal8Bit(process.readAllStandardError()), startMs, run);
    run.ok = true;
    return run;
}

bool haveDisplay(benchmark::State& state)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("needs an X display: run under xvfb-run");
        return false;
    }
    if (!QFile::exists(kApp) || !QFile::exists(kBare)) {
        state.SkipWithError("velquin or velquin-bare-window is not built");
        return false;
    }
    return true;
}

// A later start (the device record exists) at 540 x 960 pixels, density class 240.
QStringList appArguments(const QTemporaryDir& storage)
{
    return {QStringLiteral("--size"), QStringLiteral("540x960"),       QStringLiteral("--density"),
            QStringLiteral("240"),    QStringLiteral("--storage-dir"), storage.path()};
}

// Process start to the saved screenshot of the first complete frame, and the phases on the way:
// application object, QML loaded, first frame.
void BM_StartToHomeScreen(benchmark::State& state)
{
    if (!haveDisplay(state))
        return;
    QTemporaryDir storage;
    const QString shot = QDir(storage.path()).filePath(QStringLiteral("shot.png"));
    QStringList app = appArguments(storage) << QStringLiteral("--screenshot") << shot;
    if (const TracedRun first = runTraced(kApp, app); !first.ok) // the first start makes the record
        return state.SkipWithError(first.error.c_str());

    const char* phases[] = {"application object", "QML loaded", "first frame", "screenshot saved"};
    std::map<std::string, std::vector<double>> bare, home;
    std::vector<double> bareRss, homeRss;
    for (auto _ : state) {
        for (int i = 0; i < runCount(); ++i) {
            const TracedRun b = runTraced(kBare, {shot});
            const TracedRun a = runTraced(kApp, app);
            if (!b.ok || !a.ok)
                return state.SkipWithError((b.ok ? a.error : b.error).c_str());
            for (const char* phase : phases) {
                const Phase* pb = b.first(phase);
                const Phase* pa = a.first(phase);
                if (!pb || !pa)
                    return state.SkipWithError((std::string("no trace of ") + phase).c_str());
                bare[phase].push_back(pb->ms);
                home[phase].push_back(pa->ms);
            }
            bareRss.push_back(b.first("screenshot saved")->rssMb);
            homeRss.push_back(a.first("screenshot saved")->rssMb);
        }
        state.SetIterationTime(median(home["screenshot saved"]) / 1e3);
    }
    const double bareShot = median(bare["screenshot saved"]);
    const double homeShot = median(home["screenshot saved"]);
    state.counters["bare_shot_ms"] = bareShot;
    state.counters["home_shot_ms"] = homeShot;
    state.counters["ratio"] = homeShot / bareShot;
    state.counters["bare_app_ms"] = median(bare["application object"]);
    state.counters["home_app_ms"] = median(home["application object"]);
    state.counters["bare_qml_ms"] = median(bare["QML loaded"]);
    state.counters["home_qml_ms"] = median(home["QML loaded"]);
    state.counters["bare_frame_ms"] = median(bare["first frame"]);
    state.counters["home_frame_ms"] = median(home["first frame"]);
    state.counters["bare_rss_mb"] = median(bareRss);
    state.counters["home_rss_mb"] = median(homeRss);
}
BENCHMARK(BM_StartToHomeScreen)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

double residentMbOf(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    return 0;
}

// Starts a program that stays open, waits for the trace phase, lets it rest, and reads its
// resident memory.
double restingResidentMb(const QString& program, const QStringList& arguments, const QString& phase)
{
    QProcess process;
    process.setProcessEnvironment(traceEnvironment());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setReadChannel(QProcess::StandardError);
    process.start(program, arguments);
    QString err;
    while (!err.contains(QStringLiteral("velquin-trace: ") + phase + QLatin1Char(':'))) {
        if (!process.waitForReadyRead(20000)) {
            process.kill();
            process.waitForFinished();
            return 0;
        }
        err += QString::fromLocal8Bit(process.readAllStandardError());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const double mb = residentMbOf(process.processId());
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
    return mb;
}

// The home screen at rest next to the bare window at rest, and a topic menu once the web engine
// has started behind it (which it does at a quiet moment once the user has left the home screen).
void BM_HomeScreenMemoryAtRest(benchmark::State& state)
{
    if (!haveDisplay(state))
        return;
    QTemporaryDir storage;
    const QStringList menu = appArguments(storage) << QStringLiteral("--route") << QStringLiteral("Manning");
    std::vector<double> bare, home, menuWithEngine;
    for (auto _ : state) {
        for (int i = 0; i < std::min(runCount(), 5); ++i) {
            bare.push_back(restingResidentMb(kBare, {QStringLiteral("-")}, QStringLiteral("first frame")));
            home.push_back(restingResidentMb(kApp, appArguments(storage), QStringLiteral("first frame")));
            menuWithEngine.push_back(restingResidentMb(kApp, menu, QStringLiteral("web engine started")));
            if (bare.back() <= 0 || home.back() <= 0 || menuWithEngine.back() <= 0)
                return state.SkipWithError("a program did not reach its resting state");
        }
        state.SetIterationTime(0);
    }
    state.counters["bare_rss_mb"] = median(bare);
    state.counters["home_rss_mb"] = median(home);
    state.counters["over_bare_mb"] = median(home) - median(bare);
    state.counters["menu_engine_rss_mb"] = median(menuWithEngine);
}
BENCHMARK(BM_HomeScreenMemoryAtRest)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Tap to the first frame that shows the page drawn: the first page after a start, then later
// pages after going back.
void BM_TapToPagePainted(benchmark::State& state)
{
    if (!haveDisplay(state))
        return;
    QTemporaryDir storage;
    const QString shot = QDir(storage.path()).filePath(QStringLiteral("page.png"));
    const QStringList app = appArguments(storage)
                            << QStringLiteral("--route")
                            << QStringLiteral("Manning/Manning Formula/</Manning Friction Factors/</Manning Formula")
                            << QStringLiteral("--screenshot") << shot;
    std::vector<double> first, later;
    for (auto _ : state) {
        for (int i = 0; i < runCount(); ++i) {
            const TracedRun run = runTraced(kApp, app);
            if (!run.ok)
                return state.SkipWithError(run.error.c_str());
            // Each page's tap is the last tap before its "page painted".
            double tap = -1;
            int pages = 0;
            for (const Phase& p : run.phases) {
                if (p.name.rfind("tap ", 0) == 0)
                    tap = p.ms;
                else if (p.name == "page painted" && tap >= 0)
                    (pages++ ? later : first).push_back(p.ms - tap);
            }
            if (pages != 3)
                return state.SkipWithError("the route did not paint its three pages");
        }
        state.SetIterationTime(median(first) / 1e3);
    }
    state.counters["first_page_ms"] = median(first);
    state.counters["later_page_ms"] = median(later);
}
BENCHMARK(BM_TapToPagePainted)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// GUI-thread stalls on a walk through the screens (home, a topic menu, a design table, back, a
// page, back), with the app's stall probe (VELQUIN_TRACE_STALLS=1): the longest gap of the event
// loop from the first tap to the screenshot of the last screen (the start's first frame and the
// screenshot's own grab and save left out), the longest of those that held up a tap or a
// transition, and the page's tap to its first paint. The argument is the route's rest on each
// screen before its next tap: 800 ms as a user reading it, 0 for taps as soon as each screen is
// drawn (the page is then tapped before the web engine has started in the background).
void BM_WalkStalls(benchmark::State& state)
{
    if (!haveDisplay(state))
        return;
    QTemporaryDir storage;
    const QString shot = QDir(storage.path()).filePath(QStringLiteral("menu.png"));
    const QStringList app = appArguments(storage)
                            << QStringLiteral("--route")
                            << QStringLiteral("Hazen Williams/Hazen-Williams Design Table/</Hazen-Williams Formula/<")
                            << QStringLiteral("--route-pause") << QString::number(state.range(0))
                            << QStringLiteral("--screenshot") << shot;
    static const QRegularExpression stallLine(QStringLiteral(R"(^velquin-stall: ([\d.]+) ms @([\d.]+)(.*)$)"),
                                              QRegularExpression::MultilineOption);
    std::vector<double> worstGaps, navigatingGaps, paints;
    for (auto _ : state) {
        for (int i = 0; i < runCount(); ++i) {
            QProcess process;
            QProcessEnvironment env = traceEnvironment();
            env.insert(QStringLiteral("VELQUIN_TRACE_STALLS"), QStringLiteral("1"));
            process.setProcessEnvironment(env);
            process.setStandardOutputFile(QProcess::nullDevice());
            const double startMs = velquin::trace::nowMs();
            process.start(kApp, app);
            if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
                || process.exitCode() != 0) {
                process.kill();
                process.waitForFinished();
                return state.SkipWithError("the walk failed");
            }
            const QString err = QString::fromLocal8Bit(process.readAllStandardError());
            TracedRun run;
            parseTrace(err, startMs, run);
            const Phase* firstTap = nullptr;
            double pageTap = -1;
            double paint = -1;
            for (const Phase& p : run.phases) {
                if (p.name.rfind("tap ", 0) == 0) {
                    firstTap = firstTap ? firstTap : &p;
                    pageTap = paint < 0 ? p.ms : pageTap;
                } else if (p.name == "page painted" && paint < 0) {
                    paint = p.ms;
                }
            }
            if (!firstTap || paint < 0)
                return state.SkipWithError("the walk did not reach its page's paint");
            double worst = 0;
            double navigating = 0;
            for (auto it = stallLine.globalMatch(err); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                const double gap = m.captured(1).toDouble();
                const double end = m.captured(2).toDouble() - startMs;
                const QString context = m.captured(3);
                const QString during = context.section(QLatin1String(" after: "), 0, 0);
                if (end <= firstTap->ms || during.contains(QLatin1String("first frame"))
                    || during.contains(QLatin1String("screenshot saved")))
                    continue;
                worst = std::max(worst, gap);
                if (context.contains(QLatin1String(" in a transition")) || during.contains(QLatin1String("tap ")))
                    navigating = std::max(navigating, gap);
            }
            worstGaps.push_back(worst);
            navigatingGaps.push_back(navigating);
            paints.push_back(paint - pageTap);
        }
        state.SetIterationTime(median(worstGaps) / 1e3);
    }
    state.counters["worst_gap_median_ms"] = median(worstGaps);
    state.counters["worst_gap_max_ms"] = *std::max_element(worstGaps.begin(), worstGaps.end());
    state.counters["navigating_gap_median_ms"] = median(navigatingGaps);
    state.counters["navigating_gap_max_ms"] = *std::max_element(navigatingGaps.begin(), navigatingGaps.end());
    state.counters["page_paint_median_ms"] = median(paints);
    state.counters["page_paint_max_ms"] = *std::max_element(paints.begin(), paints.end());
}
BENCHMARK(BM_WalkStalls)->Arg(800)->Arg(0)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
