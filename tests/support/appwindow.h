#pragma once
// The application window as the UI tests open it: a small installation with the fixture
// database, ORLIXVelquinMobile.qml loaded from the QML module, and the screen stack's state.

#include "Packages/appcontext.h"
#include "ui/navigator.h"

#include "fixtureinstall.h"

#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace fixture {

// Below root: an installation with the fixture database, the user's settings and a private
// runtime directory; the context points at the installation and a store below root.
inline bool makeAppInstall(const QString& root, velquin::AppContext& context)
{
    const QString install = root + QStringLiteral("/install");
    if (!makeInstall(install) || !QDir().mkpath(install + QStringLiteral("/data"))
        || !QFile::copy(QStringLiteral(VELQUIN_FIXTURE_DB), install + QStringLiteral("/data/orlix")))
        return false;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, root + QStringLiteral("/user"));
    const QString runtime = root + QStringLiteral("/runtime");
    if (!QDir().mkpath(runtime))
        return false;
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    context.installDir = install;
    context.storageDir = root + QStringLiteral("/store");
    context.osName = QStringLiteral("Linux 6.1.0");
    return true;
}

// The staged installation (the build's pages and reference database), with the user's settings
// below root: the context points at it, and the test names its own store.
inline velquin::AppContext stagedContext(const QString& root)
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, root + QStringLiteral("/user"));
    velquin::AppContext context;
    context.installDir = QStringLiteral(VELQUIN_STAGE_DIR);
    context.storageDir = root + QStringLiteral("/store");
    context.osName = QStringLiteral("Linux 6.1.0");
    return context;
}

inline QObject* stackOf(QQuickWindow* window)
{
    return window->findChild<QObject*>(QStringLiteral("stack"));
}

inline QQuickItem* screenOf(QQuickWindow* window)
{
    return stackOf(window)->property("currentItem").value<QQuickItem*>();
}

// Waits until a screen is shown, none is being made and no transition runs.
inline bool settled(QQuickWindow* window)
{
    return QTest::qWaitFor([window] {
        return screenOf(window) && !window->property("opening").toBool() && !stackOf(window)->property("busy").toBool();
    });
}

// Loads the window into the engine, at the given size if any (as the app's --size does); the
// window once it is exposed and its first screen settled, otherwise null.
// The user's store is emptied first (each window starts as a first start of the app's user)
// unless keepUserData is set, as a restart of the app is.
inline QQuickWindow* loadWindow(QQmlApplicationEngine& engine, const velquin::AppContext& context, QSize size = {},
                                bool keepUserData = false)
{
    if (!keepUserData)
        QFile::remove(context.storageFile(QStringLiteral("user.sqlite")));
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    velquin::setAppContext(engine, context);
    if (size.isValid())
        engine.setInitialProperties({{"width", size.width()}, {"height", size.height()}});
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Velquin/ORLIXVelquinMobile.qml")));
    auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().front());
    return window && QTest::qWaitForWindowExposed(window) && settled(window) ? window : nullptr;
}

// The items of that name below item in the visual tree (delegates have no object parent).
inline QList<QQuickItem*> itemsNamed(QQuickItem* item, const QString& name)
{
    QList<QQuickItem*> found;
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == name)
            found << child;
        found << itemsNamed(child, name);
    }
    return found;
}

inline velquin::Navigator* navigatorOf(QQmlEngine& engine)
{
    return engine.singletonInstance<velquin::Navigator*>(qmlTypeId("Velquin", 1, 0, "Navigator"));
}

// Pushes a screen with the top screen's data, as a menu entry does.
inline bool openScreen(QQmlEngine& engine, QQuickWindow* window, const QString& name)
{
    velquin::Navigator* navigator = navigatorOf(engine);
    return navigator->push(name, screenOf(window)->property("screenData")) && settled(window)
           && navigator->currentScreen() == name;
}

// The set-up of the tests that open a fresh window over a small installation for each test
// function: the test's slots call installApp() once, openWindow() in init() (any warning fails the
// function) and closeWindow() in cleanup().
class AppWindowTest : public QObject {
protected:
    QTemporaryDir m_root;
    velquin::AppContext m_context;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;

    bool installApp()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        return m_root.isValid() && makeAppInstall(m_root.path(), m_context);
    }
    bool openWindow()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_window = loadWindow(*m_engine, m_context);
        return m_window != nullptr;
    }
    void closeWindow()
    {
        m_engine.reset();
        m_window = nullptr;
    }
};

} // namespace fixture
