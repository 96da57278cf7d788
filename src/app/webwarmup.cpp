#include "app/webwarmup.h"

#include "app/startuptrace.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace velquin {

namespace {

QtMessageHandler g_previousHandler = nullptr;

bool webDebug()
{
    const QByteArray value = qgetenv("VELQUIN_DEBUG_WEB");
    return !value.isEmpty() && value != "0";
}

// The engine's own notices, none of which the user can act on: its plugin, loaded after the
// application object rather than before it, says so once (the shared context it needs was set
// up with the application object, AA_ShareOpenGLContexts, which is what its late set-up checks
// for); and its QML module warns of three value types it registers. With VELQUIN_DEBUG_WEB they
// are kept.
bool engineNotice(QtMsgType type, const QString& message)
{
    static const QRegularExpression qmlTypeNotice(
        QStringLiteral("^QWebEngine\\w+ is neither a QObject, nor default- and copy-constructible\\. You should not "
                       "use it as a QML type\\.$"));
    return type == QtWarningMsg
           && (message.startsWith(QLatin1String("QtWebEngineQuick::initialize() called with QCoreApplication object"))
               || (!webDebug() && qmlTypeNotice.match(message).hasMatch()));
}

void dropEngineNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (engineNotice(type, message))
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

void quietWebEngine()
{
    if (webDebug())
        return;
    // Chromium logs only what is fatal, unless the user's own flags ask for its log.
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--log-level") && !flags.contains("--enable-logging"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --log-level=3").trimmed());
    // The report of the engine's graphics context at its start; QT_LOGGING_RULES still overrides.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
}

WebWarmUp::WebWarmUp(QQmlEngine& engine, QQuickWindow& window)
    : m_engine(engine)
    , m_window(window)
    , m_stack(window.findChild<QObject*>(QStringLiteral("stack")))
{
    g_previousHandler = qInstallMessageHandler(dropEngineNotices);
    m_quiet.setSingleShot(true);
    connect(&m_quiet, &QTimer::timeout, this, &WebWarmUp::runStep);
    if (m_stack) {
        connect(m_stack, SIGNAL(busyChanged()), this, SLOT(stackChanged()));
        connect(m_stack, SIGNAL(currentItemChanged()), this, SLOT(stackChanged()));
    }
    // From the home screen on, as soon as the app is quiet.
    stackChanged();
}

WebWarmUp::~WebWarmUp()
{
    qInstallMessageHandler(g_previousHandler);
}

bool WebWarmUp::stackBusy() const
{
    return m_stack && m_stack->property("busy").toBool();
}

void WebWarmUp::stackChanged()
{
    if (m_step == Step::Done)
        return;
    // A page starts the engine itself, at once, with its own view.
    const auto* screen = m_stack->property("currentItem").value<QObject*>();
    if (screen && screen->property("pageLoaded").isValid())
        return finish();
    if (m_armed || !screen || stackBusy())
        return;
    m_armed = true;
    // Every frame (something moves) and every input put the next step off.
    connect(&m_window, &QQuickWindow::afterAnimating, this, &WebWarmUp::activity);
    m_window.installEventFilter(this);
    activity();
}

bool WebWarmUp::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        activity();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void WebWarmUp::activity()
{
    m_quiet.start(kQuietMs);
}

void WebWarmUp::finish()
{
    m_step = Step::Done;
    m_quiet.stop();
    disconnect(&m_window, &QQuickWindow::afterAnimating, this, &WebWarmUp::activity);
    m_window.removeEventFilter(this);
    if (m_stack)
        disconnect(m_stack, nullptr, this, nullptr);
}

void WebWarmUp::runStep()
{
    if (m_step == Step::Done)
        return;
    if (stackBusy())
        return activity();
        // The module, the context of the default profile, and the same kind of view as the page
        // viewer's, on that profile.
#ifdef VELQUIN_WEB_ENGINE
    static constexpr const char* kModule = "import QtQuick\nimport QtWebEngine\nQtObject {}";
    static constexpr const char* kContext =
        "import QtQuick\nimport QtWebEngine\nQtObject { readonly property var profile: WebEngine.defaultProfile }";
    static constexpr const char* kView = "import QtQuick\nimport QtWebEngine\n"
                                         "WebEngineView { visible: false; width: 1; height: 1; url: \"about:blank\" }";
#else
    static constexpr const char* kModule = "import QtQuick\nimport QtWebView\nQtObject {}";
    static constexpr const char* kContext = nullptr;
    static constexpr const char* kView = "import QtQuick\nimport QtWebView\n"
                                         "WebView { visible: false; width: 1; height: 1; url: \"about:blank\" }";
#endif
    const Step step = m_step;
    const char* source = step == Step::Module ? kModule : step == Step::Context ? kContext : kView;
    m_step = step == Step::Module    ? (kContext ? Step::Context : Step::View)
             : step == Step::Context ? Step::View
                                     : Step::Done;
    QQmlComponent component(&m_engine);
    component.setData(source, QUrl());
    std::unique_ptr<QObject> made(component.create());
    if (!made) {
        finish();
        std::fprintf(stderr, "velquin: the web engine did not start: %s\n", qPrintable(component.errorString()));
        return;
    }
    if (step != Step::View) {
        trace::mark(step == Step::Module ? "web engine: module loaded" : "web engine: context made");
        m_quiet.start(kStepGapMs);
        return;
    }
    auto* item = qobject_cast<QQuickItem*>(made.get());
    if (item) {
        item->setParent(&m_window);
        item->setParentItem(m_window.contentItem());
        made.release();
    }
    finish();
    trace::mark("web engine started");
}

} // namespace velquin
