// velquin: the ORLIX Velquin app.
#include "Packages/appcontext.h"
#include "app/options.h"
#include "app/routerunner.h"
#include "app/shutdown.h"
#include "app/stallprobe.h"
#include "app/startuptrace.h"
#include "app/webwarmup.h"
#include "core/displayscale.h"
#include "core/layoutstate.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScreen>
#include <QTextStream>
#include <QtQml/QQmlExtensionPlugin>

#include <unistd.h>

#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(VelquinPlugin)

namespace {

constexpr const char* kAppId = "com.orlix.velquin";

// Fills in the primary display's density class and pixel ratio. Qt takes its scale factor only
// when the application object is made, so a short-lived one asks the platform for the display
// first, without the user's own factors, which are applied on top of the class.
void probeDisplay(int argc, char* argv[], velquin::DisplayFigures& display)
{
    const QByteArray userGlobal = qgetenv("QT_SCALE_FACTOR");
    const QByteArray userScreens = qgetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    {
        std::vector<char*> args(argv, argv + argc);
        args.push_back(nullptr);
        int count = argc;
        QGuiApplication probe(count, args.data());
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            display.screenDensityClass = velquin::core::densityClassFor(screen->physicalDotsPerInch());
            display.devicePixelRatio = screen->devicePixelRatio();
        }
    }
    if (!userGlobal.isNull())
        qputenv("QT_SCALE_FACTOR", userGlobal);
    if (!userScreens.isNull())
        qputenv("QT_SCREEN_SCALE_FACTORS", userScreens);
}

// --help and --version print to stdout and end the program.
int printHelpOrVersion(int argc, char* argv[], const velquin::StartOptions& options)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velquin"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELQUIN_VERSION));
    QTextStream out(stdout);
    if (options.help) {
        QCommandLineParser parser;
        velquin::addStartOptions(parser);
        out << parser.helpText() << "\nQt's own options (-platform NAME, -reverse, ...) are passed to Qt.\n";
    } else {
        out << "velquin " << VELQUIN_VERSION << '\n';
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    velquin::trace::mark("main");
    velquin::StartOptions options;
    if (const QString error = velquin::parseStartOptions(argc, argv, options); !error.isEmpty()) {
        QTextStream(stderr) << "velquin: " << error << '\n';
        return 2;
    }
    if (options.help || options.version)
        return printHelpOrVersion(argc, argv, options);
    // The interface is laid out at 240 DPI and scaled by density class / 240 (the class given on
    // the command line, else the display's own), times the user's own QT_SCALE_FACTOR. Qt
    // multiplies the user's per-screen factors with that.
    velquin::DisplayFigures display;
    display.densityClass = options.density.value_or(0);
    if (options.size.isValid()) {
        display.width = options.size.width();
        display.height = options.size.height();
    }
    if (!options.density) {
        probeDisplay(argc, argv, display);
        velquin::trace::mark("display probed");
    }
    const double userScale = velquin::core::userScaleFactor(qgetenv("QT_SCALE_FACTOR").toStdString());
    const double scale =
        velquin::core::appScaleFactor(display.layoutDensityClass(), display.devicePixelRatio, userScale);
    if (scale != 1.0 || qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", QByteArray::number(scale, 'g', 17));
    // The web engine refuses to start its sandbox as root; it needs no flag otherwise.
    if (geteuid() == 0) {
        QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        if (!flags.contains("--no-sandbox"))
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --no-sandbox").trimmed());
    }
    velquin::quietWebEngine();
    // The web view shares the window's graphics context: the application object is made with
    // that set (the display's probe needs no context), or the web engine finds none to share.
    // With these two set the engine needs nothing before the application object, and is loaded
    // only once the window is up.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    velquin::trace::mark("application object");
    QGuiApplication::setOrganizationName(QStringLiteral("ORLIX"));
    QGuiApplication::setApplicationName(QStringLiteral("Velquin"));
    QGuiApplication::setApplicationVersion(QStringLiteral(VELQUIN_VERSION));
    QGuiApplication::setDesktopFileName(QLatin1String(kAppId));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(kAppId))));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    velquin::AppContext context = velquin::defaultAppContext();
    if (!options.installDir.isEmpty())
        context.installDir = QDir(options.installDir).absolutePath();
    if (!options.storageDir.isEmpty())
        context.storageDir = QDir(options.storageDir).absolutePath();
    if (!options.osName.isEmpty())
        context.osName = options.osName;
    context.theme = options.theme;
    context.display = display;

    // Deleted by tearDown() below, before the application object.
    auto* engine = new QQmlApplicationEngine;
    velquin::trace::mark("QML engine");
    velquin::setAppContext(*engine, context);
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QObject::connect(
        engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    if (options.size.isValid()) {
        // The size is in physical pixels; the window's own size is in scaled units. It is given
        // before the window is made, so that the home screen's first sizing (and the tablet flag
        // of the first start's record) is that of this size.
        using velquin::core::unitsFromPixels;
        engine->setInitialProperties(
            {{QStringLiteral("width"), int(unitsFromPixels(display.width, display.layoutDensityClass()) / userScale)},
             {QStringLiteral("height"),
              int(unitsFromPixels(display.height, display.layoutDensityClass()) / userScale)}});
    }
    engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Velquin/ORLIXVelquinMobile.qml")));
    auto* window =
        engine->rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine->rootObjects().front());
    if (!window) {
        velquin::tearDown(nullptr, engine);
        return 1;
    }
    velquin::trace::mark("QML loaded");
    // Screens are made in steps between frames; made at once in the tap's task for comparison.
    if (qEnvironmentVariable("VELQUIN_SCREENS_IN_STEPS") == QLatin1String("0"))
        window->setProperty("makesInSteps", false);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [] { velquin::trace::mark("first frame"); },
        Qt::SingleShotConnection);
    velquin::OrderlyExit orderlyExit;
    orderlyExit.watchWindow(window);
    std::unique_ptr<velquin::StallProbe> stallProbe;
    if (velquin::StallProbe::requested())
        stallProbe = std::make_unique<velquin::StallProbe>(*window);
    int code = 0;
    {
        velquin::WebWarmUp webWarmUp(*engine, *window);
        velquin::RouteRunner route(window, options.route, options.screenshot, options.checkPageWidth);
        route.setPause(options.routePauseMs);
        QObject::connect(&route, &velquin::RouteRunner::finished, &orderlyExit, &velquin::OrderlyExit::request);
        if (!options.route.isEmpty() || !options.screenshot.isEmpty() || options.checkPageWidth)
            route.start();
        code = app.exec();
    }
    stallProbe.reset();
    velquin::tearDown(window, engine);
    return code;
}
