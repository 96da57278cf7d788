// Reference pages rendered by the app itself at phone size: the staged program walks a route to
// a page, measures the page against its web view and saves a screenshot. Needs an X display
// (ctest runs it under xvfb-run); the screenshots are kept in the build tree for review.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <vector>

#include "data/sqlite.h"

namespace {

const QString kProgram = QStringLiteral(VELQUIN_STAGE_DIR "/velquin");
const QString kArtifacts = QStringLiteral(VELQUIN_ARTIFACT_DIR);
constexpr int kPhoneWidth = 360;
constexpr int kPhoneHeight = 640;
constexpr int kRunTimeoutMs = 120 * 1000;

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the app with exactly these arguments on the given platform. The web engine's sandbox
// flag is left to the app (it adds it when running as root), so it is cleared here.
Run runProgram(const QStringList& arguments, const QString& platform = QStringLiteral("xcb"),
               const QProcessEnvironment& extra = {})
{
    Run run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.remove(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"));
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    env.remove(QStringLiteral("QT_LOGGING_RULES"));
    env.remove(QStringLiteral("VELQUIN_DEBUG_WEB"));
    env.insert(extra);
    QProcess app;
    app.setProcessEnvironment(env);
    app.start(kProgram, arguments);
    if (!app.waitForFinished(kRunTimeoutMs)) {
        app.kill();
        app.waitForFinished();
        run.err = QStringLiteral("the app did not finish: ") + QString::fromLocal8Bit(app.readAllStandardError());
        return run;
    }
    run.exitCode = app.exitStatus() == QProcess::NormalExit ? app.exitCode() : -1;
    run.out = QString::fromLocal8Bit(app.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(app.readAllStandardError());
    return run;
}

// Runs the app at phone size with its own fresh storage directory.
Run runApp(const QStringList& options)
{
    QTemporaryDir storage;
    if (!storage.isValid()) {
        Run run;
        run.err = QStringLiteral("no temporary storage directory");
        return run;
    }
    return runProgram(QStringList{QStringLiteral("--size"), QStringLiteral("%1x%2").arg(kPhoneWidth).arg(kPhoneHeight),
                                  QStringLiteral("--density"), QStringLiteral("240"), QStringLiteral("--storage-dir"),
                                  storage.path()}
                      + options);
}

struct PageWidth {
    bool found = false;
    bool overflow = false;
    int overflowPx = 0;
    int page = 0;
    int view = 0;
};

// The app's report: "page-width: ok (page P px, view V px)" or
// "page-width: overflow N px (page P px, view V px)".
PageWidth parsePageWidth(const QString& out)
{
    static const QRegularExpression line(
        QStringLiteral(R"(^page-width: (ok|overflow (\d+) px) \(page (\d+) px, view (\d+) px\)$)"),
        QRegularExpression::MultilineOption);
    PageWidth width;
    const QRegularExpressionMatch m = line.match(out);
    if (!m.hasMatch())
        return width;
    width.found = true;
    width.overflow = m.captured(1) != QLatin1String("ok");
    width.overflowPx = m.captured(2).toInt();
    width.page = m.captured(3).toInt();
    width.view = m.captured(4).toInt();
    return width;
}

// A page installed alone in a fresh installation folder.
bool installPage(const QTemporaryDir& install, const QString& path, const QByteArray& content)
{
    const QString file = install.filePath(path);
    QFile page(file);
    return QDir().mkpath(QFileInfo(file).absolutePath()) && page.open(QIODevice::WriteOnly)
           && page.write(content) == content.size();
}

// A web view that drew nothing leaves the lower half in one colour; a page has text there.
bool lowerHalfDrawn(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = image.height() / 2; y < image.height() && colours.size() < 3; y += 2)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours.size() >= 3;
}

// The start-up trace's phases, in order.
QStringList tracePhases(const QString& err)
{
    static const QRegularExpression line(QStringLiteral(R"(^velquin-trace: (.+): [\d.]+ ms \(\+)"),
                                         QRegularExpression::MultilineOption);
    QStringList phases;
    for (auto it = line.globalMatch(err); it.hasNext();)
        phases << it.next().captured(1);
    return phases;
}

} // namespace

class PageRenderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pageFitsPhone_data();
    void pageFitsPhone();
    void screenshotShowsPage_data();
    void screenshotShowsPage();
    void wideContentIsReported();
    void quietStart_data();
    void quietStart();
    void routeFailures_data();
    void routeFailures();
    void routeThroughTwoOverflowMenus();
    void density_data();
    void density();
    void webEngineStart_data();
    void webEngineStart();
    void exitUnderLoad_data();
    void exitUnderLoad();
    void signalEndsCleanly_data();
    void signalEndsCleanly();
};

void PageRenderTest::initTestCase()
{
    QVERIFY2(QFileInfo(kProgram).isExecutable(), qPrintable(kProgram + QStringLiteral(" is not built")));
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "no X display: run under xvfb-run");
    QVERIFY(QDir().mkpath(kArtifacts));
}

void PageRenderTest::pageFitsPhone_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("artifact");

    QTest::newRow("formula") << QStringLiteral("Manning/Manning Formula") << QStringLiteral("manning-formula.png");
    QTest::newRow("wide table") << QStringLiteral("Appendix/Periodic Table") << QStringLiteral("periodic-table.png");
    QTest::newRow("property table") << QStringLiteral("Domestic Hot Water/Water Properties")
                                    << QStringLiteral("water-properties.png");
    QTest::newRow("home page") << QStringLiteral("About ORLIX") << QStringLiteral("about-orlix.png");
}

void PageRenderTest::pageFitsPhone()
{
    QFETCH(QString, route);
    QFETCH(QString, artifact);
    const QString shot = QDir(kArtifacts).filePath(artifact);
    QFile::remove(shot);

    const Run run = runApp(
        {QStringLiteral("--route"), route, QStringLiteral("--check-page-width"), QStringLiteral("--screenshot"), shot});
    QVERIFY2(run.exitCode == 0, qPrintable(QStringLiteral("exit %1: %2").arg(run.exitCode).arg(run.err)));

    const PageWidth width = parsePageWidth(run.out);
    QVERIFY2(width.found, qPrintable(QStringLiteral("no page-width report in: ") + run.out));
    // The measure means something only if the page was laid out at phone width.
    QVERIFY2(width.view > kPhoneWidth / 2 && width.view <= kPhoneWidth,
             qPrintable(QStringLiteral("view %1 px wide").arg(width.view)));
    QVERIFY2(!width.overflow, qPrintable(QStringLiteral("page scrolls sideways by %1 px").arg(width.overflowPx)));

    QVERIFY2(QFileInfo(shot).size() > 0, qPrintable(shot + QStringLiteral(" is missing or empty")));
    QImage image;
    QVERIFY2(image.load(shot, "PNG"), qPrintable(shot + QStringLiteral(" is not a PNG")));
    QCOMPARE(image.size(), QSize(kPhoneWidth, kPhoneHeight));
    QVERIFY2(lowerHalfDrawn(image), "the page area of the screenshot is blank");
}

// A plain screenshot of a page (no measuring first) shows the page, not the empty web view
// that the engine shows until it has composited the loaded page.
void PageRenderTest::screenshotShowsPage_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("theme");
    QTest::newRow("page of a topic menu") << QStringLiteral("Manning/Manning Formula") << QStringLiteral("light");
    QTest::newRow("page of a sub-menu") << QStringLiteral(
        "Stack Drainage Systems/Drainage Fixture Unit Values/Uniform Plumbing Code")
                                        << QStringLiteral("light");
    // A page opened after going back from another page, in a web view of its own.
    QTest::newRow("page after going back")
        << QStringLiteral("Manning/Manning Formula/</Manning Friction Factors") << QStringLiteral("light");
    // A dark page is dark from its first paint, never light first: the screenshot is taken at it.
    QTest::newRow("dark page") << QStringLiteral("Manning/Manning Formula") << QStringLiteral("dark");
    QTest::newRow("dark page after going back")
        << QStringLiteral("Manning/Manning Formula/</Manning Friction Factors") << QStringLiteral("dark");
}

void PageRenderTest::screenshotShowsPage()
{
    QFETCH(QString, route);
    QFETCH(QString, theme);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString shot = dir.filePath(QStringLiteral("page.png"));
    // At the size of the review screenshots, where the empty view was seen.
    const Run run =
        runProgram({QStringLiteral("--size"), QStringLiteral("540x960"), QStringLiteral("--density"),
                    QStringLiteral("240"), QStringLiteral("--storage-dir"), dir.path(), QStringLiteral("--theme"),
                    theme, QStringLiteral("--route"), route, QStringLiteral("--screenshot"), shot});
    QVERIFY2(run.exitCode == 0, qPrintable(QStringLiteral("exit %1: %2").arg(run.exitCode).arg(run.err)));
    QImage image;
    QVERIFY(image.load(shot, "PNG"));
    QVERIFY2(lowerHalfDrawn(image), "the page area of the screenshot is blank");
    // The page's background fills most of its lower half: its mean lightness tells the theme.
    double lightness = 0;
    int count = 0;
    for (int y = image.height() / 2; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4, ++count)
            lightness += QColor(image.pixel(x, y)).lightness();
    lightness /= count;
    if (theme == QLatin1String("dark"))
        QVERIFY2(lightness < 96, qPrintable(QStringLiteral("a light page (lightness %1)").arg(lightness)));
    else
        QVERIFY2(lightness > 160, qPrintable(QStringLiteral("a dark page (lightness %1)").arg(lightness)));
}

// The measure itself: a page with a block wider than the phone must be reported, by the amount
// it sticks out.
void PageRenderTest::wideContentIsReported()
{
    QTemporaryDir install;
    QVERIFY(install.isValid());
    QVERIFY(installPage(install, QStringLiteral("velquinmobile/Manning/ManningEquation.htm"),
                        "<!DOCTYPE html><html><head><meta name=\"viewport\" content=\"width=device-width\"/>"
                        "<title>Wide</title></head><body style=\"margin:0\">"
                        "<div style=\"width:900px;height:40px;background:#c00\"></div></body></html>"));
    const QString shot = QDir(kArtifacts).filePath(QStringLiteral("wide-fixture.png"));

    const Run run = runApp({QStringLiteral("--install-dir"), install.path(), QStringLiteral("--route"),
                            QStringLiteral("Manning/Manning Formula"), QStringLiteral("--check-page-width"),
                            QStringLiteral("--screenshot"), shot});
    QVERIFY2(run.exitCode == 0, qPrintable(QStringLiteral("exit %1: %2").arg(run.exitCode).arg(run.err)));
    const PageWidth width = parsePageWidth(run.out);
    QVERIFY2(width.found, qPrintable(QStringLiteral("no page-width report in: ") + run.out));
    QVERIFY(width.overflow);
    QCOMPARE(width.page, 900);
    QCOMPARE(width.overflowPx, 900 - width.view);
}

void PageRenderTest::quietStart_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<bool>("debug");
    QTest::newRow("page from a menu") << QStringLiteral("Manning/Manning Formula") << false;
    QTest::newRow("page from the home screen") << QStringLiteral("About ORLIX") << false;
    QTest::newRow("page from the search") << QStringLiteral("?lavatories/Fixture Temperatures") << false;
    QTest::newRow("with the web engine's diagnostics") << QStringLiteral("Manning/Manning Formula") << true;
}

// A start and a page opened print nothing on stderr; VELQUIN_DEBUG_WEB brings the web engine's
// own diagnostics back.
void PageRenderTest::quietStart()
{
    QFETCH(QString, route);
    QFETCH(bool, debug);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A private runtime folder, as a desktop session has one (Qt warns without it).
    const QString runtime = dir.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    if (debug)
        extra.insert(QStringLiteral("VELQUIN_DEBUG_WEB"), QStringLiteral("1"));
    const Run run = runProgram({QStringLiteral("--size"), QStringLiteral("540x960"), QStringLiteral("--density"),
                                QStringLiteral("240"), QStringLiteral("--storage-dir"), dir.filePath("store"),
                                QStringLiteral("--route"), route, QStringLiteral("--screenshot"),
                                dir.filePath(QStringLiteral("page.png"))},
                               QStringLiteral("xcb"), extra);
    QVERIFY2(run.exitCode == 0, qPrintable(QStringLiteral("exit %1: %2").arg(run.exitCode).arg(run.err)));
    if (debug)
        QVERIFY2(run.err.contains(QLatin1String("qt.webenginecontext")), qPrintable(run.err));
    else
        QCOMPARE(run.err, QString());
}

void PageRenderTest::routeFailures_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<bool>("checkWidth");
    QTest::addColumn<QString>("message");

    QTest::newRow("unknown topic") << QStringLiteral("Plumbing/Manning Formula") << false
                                   << QStringLiteral("no entry \"Plumbing\" on the screen \"ORLIX Velquin\"");
    QTest::newRow("unknown entry") << QStringLiteral("Manning/Manning Equation") << false
                                   << QStringLiteral("no entry \"Manning Equation\" on the screen \"Manning\"");
    QTest::newRow("label of another menu") << QStringLiteral("Manning/Hazen-Williams Formula") << false
                                           << QStringLiteral("no entry \"Hazen-Williams Formula\"");
    QTest::newRow("label case differs") << QStringLiteral("manning") << false << QStringLiteral("no entry \"manning\"");
    QTest::newRow("back from the home screen")
        << QStringLiteral("<") << false << QStringLiteral("no back button on the screen \"ORLIX Velquin\"");
    QTest::newRow("width of a menu") << QStringLiteral("Manning") << true << QStringLiteral("shows no web page");
    // The install folder below holds only the Manning formula page.
    QTest::newRow("page not installed") << QStringLiteral("Appendix/Periodic Table") << true
                                        << QStringLiteral("the page did not load");
}

void PageRenderTest::routeFailures()
{
    QFETCH(QString, route);
    QFETCH(bool, checkWidth);
    QFETCH(QString, message);

    QTemporaryDir install;
    QVERIFY(install.isValid());
    QVERIFY(installPage(install, QStringLiteral("velquinmobile/Manning/ManningEquation.htm"),
                        "<!DOCTYPE html><html><head><title>M</title></head><body><p>M</p></body></html>"));
    const QString shot = install.filePath(QStringLiteral("shot.png"));
    QStringList options{QStringLiteral("--install-dir"), install.path(),
                        QStringLiteral("--route"),       route,
                        QStringLiteral("--screenshot"),  shot};
    if (checkWidth)
        options << QStringLiteral("--check-page-width");

    const Run run = runApp(options);
    QVERIFY2(run.exitCode == 1, qPrintable(QStringLiteral("exit %1: %2").arg(run.exitCode).arg(run.err)));
    QVERIFY2(run.err.contains(QStringLiteral("velquin: ")) && run.err.contains(message),
             qPrintable(QStringLiteral("stderr lacks '") + message + QStringLiteral("': ") + run.err));
    QVERIFY2(!QFileInfo::exists(shot), "a screenshot was saved after a failure");
}

// The window is given in physical pixels and laid out in application units of pixels x 240 /
// density class; the home screen's first sizing, which the first start writes into the device
// record, shows which. Without --density the class is the display's own: the offscreen
// platform reports about 100 dots per inch, class 160.
// The overflow menu, opened again on a later screen of the same route, is waited for as it opens
// (it used to be taken for the menu still closing from its first use, and the route hung).
void PageRenderTest::routeThroughTwoOverflowMenus()
{
    QTemporaryDir storage;
    QVERIFY(storage.isValid());
    const Run run =
        runApp({QStringLiteral("--route"),
                QStringLiteral("Hazen Williams/Hazen-Williams Design Table/\u22EE/Size for a load\u2026/</</</"
                               "Fuel Gas/Design Table/\u22EE/Size for a load\u2026"),
                QStringLiteral("--screenshot"), storage.filePath(QStringLiteral("shot.png"))});
    QVERIFY2(run.exitCode == 0, qPrintable(QStringLiteral("exit %1: %2").arg(run.exitCode).arg(run.err)));
    QVERIFY(QFileInfo(storage.filePath(QStringLiteral("shot.png"))).size() > 0);
}

void PageRenderTest::density_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("density");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<int>("isTablet");

    QTest::newRow("320: 720 x 1280 is a 540 x 960 phone") << "xcb"
                                                          << "320" << QSize(720, 1280) << 0;
    QTest::newRow("240: 720 x 1280 is a tablet") << "xcb"
                                                 << "240" << QSize(720, 1280) << 1;
    QTest::newRow("160: 600 x 1000 is a tablet") << "xcb"
                                                 << "160" << QSize(600, 1000) << 1;
    QTest::newRow("240: 600 x 1000 is a phone") << "xcb"
                                                << "240" << QSize(600, 1000) << 0;
    QTest::newRow("display's own class: 600 x 1000 is a tablet") << "offscreen" << QString() << QSize(600, 1000) << 1;
}

void PageRenderTest::density()
{
    QFETCH(QString, platform);
    QFETCH(QString, density);
    QFETCH(QSize, pixels);
    QFETCH(int, isTablet);

    QTemporaryDir storage;
    QVERIFY(storage.isValid());
    const QString shot = storage.filePath(QStringLiteral("home.png"));
    QStringList arguments{
        QStringLiteral("--size"),        QStringLiteral("%1x%2").arg(pixels.width()).arg(pixels.height()),
        QStringLiteral("--storage-dir"), storage.path(),
        QStringLiteral("--screenshot"),  shot};
    if (!density.isEmpty())
        arguments << QStringLiteral("--density") << density;
    const Run run = runProgram(arguments, platform);
    QVERIFY2(run.exitCode == 0, qPrintable(QStringLiteral("exit %1: %2").arg(run.exitCode).arg(run.err)));

    QImage image;
    QVERIFY(image.load(shot, "PNG"));
    QCOMPARE(image.size(), pixels);
    using velquin::data::SqliteConnection;
    SqliteConnection db(storage.filePath(QStringLiteral("ORLIXdata")).toStdString(), SqliteConnection::Mode::ReadOnly);
    const auto rows = db.run("SELECT isTablet FROM ORLIXMobile WHERE id = 1").rows;
    QCOMPARE(rows.size(), std::size_t(1));
    QCOMPARE(velquin::data::fieldNumber(rows.front(), "isTablet"), double(isTablet));
}

// The web engine starts in the background only once the user has left the home screen and the
// app has been quiet for a moment (no input, no frame), in three steps; a page tapped before that
// starts it itself, and no hidden view is made after it.
void PageRenderTest::webEngineStart_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<int>("pauseMs");
    QTest::addColumn<QString>("startedBefore"); // the tap before which it has started; empty: not before the shot

    // Taps as soon as each screen is drawn: the menu's first complete frame is shot.
    QTest::newRow("not while the user moves on") << QStringLiteral("Manning") << 0 << QString();
    QTest::newRow("at rest on the home screen") << QStringLiteral("Manning") << 1500 << QStringLiteral("tap Manning");
    QTest::newRow("a page tapped first") << QStringLiteral("Manning/Manning Formula") << 0 << QString();
}

void PageRenderTest::webEngineStart()
{
    QFETCH(QString, route);
    QFETCH(int, pauseMs);
    QFETCH(QString, startedBefore);
    QTemporaryDir storage;
    QVERIFY(storage.isValid());
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("VELQUIN_TRACE_STARTUP"), QStringLiteral("1"));
    QStringList options{QStringLiteral("--size"),        QStringLiteral("%1x%2").arg(kPhoneWidth).arg(kPhoneHeight),
                        QStringLiteral("--density"),     QStringLiteral("240"),
                        QStringLiteral("--storage-dir"), storage.path(),
                        QStringLiteral("--route"),       route,
                        QStringLiteral("--route-pause"), QString::number(pauseMs),
                        QStringLiteral("--screenshot"),  storage.filePath(QStringLiteral("shot.png"))};
    const Run run = runProgram(options, QStringLiteral("xcb"), extra);
    QVERIFY2(run.exitCode == 0, qPrintable(QStringLiteral("exit %1: %2").arg(run.exitCode).arg(run.err)));
    const QStringList phases = tracePhases(run.err);
    const auto at = [&phases](const QString& phase) { return phases.indexOf(phase); };
    const qsizetype firstFrame = at(QStringLiteral("first frame"));
    QVERIFY2(firstFrame > 0, qPrintable(phases.join(QLatin1String(" | "))));
    const qsizetype module = at(QStringLiteral("web engine: module loaded"));
    const qsizetype context = at(QStringLiteral("web engine: context made"));
    const qsizetype started = at(QStringLiteral("web engine started"));
    if (startedBefore.isEmpty()) {
        // Not a step before the last screen is shot (the app ends right after).
        const qsizetype shot = at(QStringLiteral("screenshot saved"));
        QVERIFY2(shot > firstFrame && (module < 0 || module > shot) && (context < 0 || context > shot)
                     && (started < 0 || started > shot),
                 qPrintable(phases.join(QLatin1String(" | "))));
    } else {
        const qsizetype tap = at(startedBefore);
        QVERIFY2(firstFrame < module && module < context && context < started && started < tap,
                 qPrintable(phases.join(QLatin1String(" | "))));
    }
    if (route.endsWith(QLatin1String("Formula")))
        QVERIFY2(phases.contains(QLatin1String("page painted")), qPrintable(phases.join(QLatin1String(" | "))));
}

// Every way out tears the window, the QML engine and the web engine down before the application
// object goes. A failing route used to leave while the web engine was still starting, and the
// render thread then posted into a half-destroyed window: a crash at exit now and then, more
// often with several apps starting at once. Several run here at once, each must end cleanly.
void PageRenderTest::exitUnderLoad_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<int>("exitCode");

    // The install folder below holds only the Manning formula page.
    QTest::newRow("page not installed") << QStringLiteral("Appendix/Periodic Table") << 1;
    QTest::newRow("page shown") << QStringLiteral("Manning/Manning Formula") << 0;
    QTest::newRow("no such entry") << QStringLiteral("Manning/Nothing") << 1;
}

void PageRenderTest::exitUnderLoad()
{
    QFETCH(QString, route);
    QFETCH(int, exitCode);
    constexpr int kAtOnce = 8;

    QTemporaryDir install;
    QVERIFY(install.isValid());
    QVERIFY(installPage(install, QStringLiteral("velquinmobile/Manning/ManningEquation.htm"),
                        "<!DOCTYPE html><html><head><title>M</title></head><body><p>M</p></body></html>"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"));
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    std::vector<std::unique_ptr<QTemporaryDir>> storage;
    std::vector<std::unique_ptr<QProcess>> apps;
    for (int i = 0; i < kAtOnce; ++i) {
        storage.push_back(std::make_unique<QTemporaryDir>());
        QVERIFY(storage.back()->isValid());
        auto& app = apps.emplace_back(std::make_unique<QProcess>());
        app->setProcessEnvironment(env);
        app->start(kProgram, {QStringLiteral("--size"), QStringLiteral("%1x%2").arg(kPhoneWidth).arg(kPhoneHeight),
                              QStringLiteral("--density"), QStringLiteral("240"), QStringLiteral("--storage-dir"),
                              storage.back()->path(), QStringLiteral("--install-dir"), install.path(),
                              QStringLiteral("--route"), route, QStringLiteral("--check-page-width"),
                              QStringLiteral("--screenshot"), storage.back()->filePath(QStringLiteral("shot.png"))});
    }
    for (int i = 0; i < kAtOnce; ++i) {
        QProcess& app = *apps[std::size_t(i)];
        if (!app.waitForFinished(kRunTimeoutMs)) {
            app.kill();
            app.waitForFinished();
            QFAIL(qPrintable(QStringLiteral("run %1 did not finish").arg(i)));
        }
        const QString err = QString::fromLocal8Bit(app.readAllStandardError());
        QVERIFY2(app.exitStatus() == QProcess::NormalExit,
                 qPrintable(QStringLiteral("run %1 crashed: %2").arg(i).arg(err)));
        QVERIFY2(app.exitCode() == exitCode,
                 qPrintable(QStringLiteral("run %1 exit %2: %3").arg(i).arg(app.exitCode()).arg(err)));
    }
}

// A signal ends the app as a route's end does, with 128 + the signal's number, once the home
// screen is up and once a page is loading.
void PageRenderTest::signalEndsCleanly_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("route");
    QTest::addColumn<QByteArray>("sendAfter");
    QTest::addColumn<int>("pauseMs");

    QTest::newRow("SIGTERM at home") << int(SIGTERM) << QString() << QByteArray("first frame") << 0;
    QTest::newRow("SIGINT at home") << int(SIGINT) << QString() << QByteArray("first frame") << 0;
    QTest::newRow("SIGHUP at home") << int(SIGHUP) << QString() << QByteArray("first frame") << 0;
    QTest::newRow("SIGTERM while a page loads")
        << int(SIGTERM) << QStringLiteral("Manning/Manning Formula") << QByteArray("tap Manning Formula") << 0;
    // The route rests on the menu long enough for the web engine's start to begin there.
    QTest::newRow("SIGTERM while the web engine starts")
        << int(SIGTERM) << QStringLiteral("Manning/Manning Formula") << QByteArray("web engine: module loaded") << 5000;
}

void PageRenderTest::signalEndsCleanly()
{
    QFETCH(int, signal);
    QFETCH(QString, route);
    QFETCH(QByteArray, sendAfter);
    QFETCH(int, pauseMs);

    QTemporaryDir storage;
    QVERIFY(storage.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("VELQUIN_TRACE_STARTUP"), QStringLiteral("1"));
    env.remove(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"));
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    QStringList arguments{QStringLiteral("--size"),        QStringLiteral("%1x%2").arg(kPhoneWidth).arg(kPhoneHeight),
                          QStringLiteral("--density"),     QStringLiteral("240"),
                          QStringLiteral("--storage-dir"), storage.path()};
    if (!route.isEmpty())
        arguments << QStringLiteral("--route") << route << QStringLiteral("--route-pause") << QString::number(pauseMs);
    QProcess app;
    app.setProcessEnvironment(env);
    app.start(kProgram, arguments);
    QVERIFY(app.waitForStarted());
    QByteArray err;
    while (!err.contains(sendAfter) && app.state() == QProcess::Running) {
        app.waitForReadyRead(1000);
        err += app.readAllStandardError();
    }
    QVERIFY2(err.contains(sendAfter), err.constData());
    ::kill(pid_t(app.processId()), signal);
    QVERIFY2(app.waitForFinished(kRunTimeoutMs), "the app did not end on the signal");
    err += app.readAllStandardError();
    QVERIFY2(app.exitStatus() == QProcess::NormalExit, err.constData());
    QCOMPARE(app.exitCode(), 128 + signal);
}

QTEST_GUILESS_MAIN(PageRenderTest)
#include "tst_pagerender.moc"
