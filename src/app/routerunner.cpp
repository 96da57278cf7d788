#include "app/routerunner.h"

#include "app/startuptrace.h"
#include "logic/menulogic.h"
#include "logic/searchlogic.h"

#include <QCoreApplication>
#include <QJSValue>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QScopedValueRollback>
#include <QTextStream>

namespace velquin {

namespace {
constexpr int kTimeoutMs = 60 * 1000;
// A loaded page whose view still shows one flat colour after this long is shot as it is.
constexpr int kPaintDeadlineMs = 5 * 1000;
const QString kBack = QStringLiteral("<");
const QString kOverflow = QStringLiteral("\u22EE");
const QString kStar = QStringLiteral("\u2605");
} // namespace

RouteRunner::RouteRunner(QQuickWindow* window, QStringList route, QString screenshot, bool checkPageWidth,
                         QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_route(std::move(route))
    , m_screenshot(std::move(screenshot))
    , m_widthCheck(checkPageWidth ? WidthCheck::Pending : WidthCheck::Done)
{
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(kTimeoutMs);
    connect(&m_timeout, &QTimer::timeout, this, [this] { fail(QStringLiteral("route timed out")); });
    m_paintDeadline.setSingleShot(true);
    m_paintDeadline.setInterval(kPaintDeadlineMs);
    connect(&m_paintDeadline, &QTimer::timeout, m_window, &QQuickWindow::update);
    m_pause.setSingleShot(true);
    connect(&m_pause, &QTimer::timeout, this, [this] {
        m_rested = true;
        m_window->update();
    });
}

void RouteRunner::setPause(int ms)
{
    m_pause.setInterval(ms);
}

void RouteRunner::start()
{
    m_timeout.start();
    connect(m_window, &QQuickWindow::frameSwapped, this, &RouteRunner::onFrame);
    if (QObject* stack = m_window->findChild<QObject*>(QStringLiteral("stack"))) {
        connect(stack, SIGNAL(busyChanged()), this, SLOT(advance()), Qt::QueuedConnection);
        connect(stack, SIGNAL(currentItemChanged()), this, SLOT(advance()), Qt::QueuedConnection);
    }
    advance();
}

QQuickItem* RouteRunner::currentScreen() const
{
    QObject* stack = m_window->findChild<QObject*>(QStringLiteral("stack"));
    return stack ? stack->property("currentItem").value<QQuickItem*>() : nullptr;
}

bool RouteRunner::stackBusy() const
{
    QObject* stack = m_window->findChild<QObject*>(QStringLiteral("stack"));
    return !stack || stack->property("busy").toBool();
}

void RouteRunner::fail(const QString& message)
{
    m_finished = true;
    m_timeout.stop();
    QTextStream(stderr) << "velquin: " << message << '\n';
    emit finished(1);
}

// A page's load ends with no frame of its own; the next frame is then looked at.
void RouteRunner::watchScreen(QQuickItem* screen)
{
    if (m_watched == screen)
        return;
    m_watched = screen;
    if (screen->metaObject()->indexOfSignal("pageLoadedChanged()") >= 0)
        connect(screen, SIGNAL(pageLoadedChanged()), this, SLOT(advance()), Qt::QueuedConnection);
}

void RouteRunner::tap(QQuickItem* screen, const QString& label)
{
    trace::mark(qPrintable(QStringLiteral("tap %1").arg(label)));
    m_waitingFor = screen;
    if (label == kBack) {
        QObject* back = m_window->findChild<QObject*>(QStringLiteral("backButton"));
        if (!back || !back->property("visible").toBool())
            return fail(
                QStringLiteral("route: no back button on the screen \"%1\"").arg(screen->property("title").toString()));
        QMetaObject::invokeMethod(back, "clicked");
        return;
    }
    // The star pins the screen on top to the home screen (or unpins it); the screen stays.
    if (label == kStar) {
        m_waitingFor = nullptr;
        QObject* star = m_window->findChild<QObject*>(QStringLiteral("favouriteButton"));
        if (!star || !star->property("visible").toBool())
            return fail(
                QStringLiteral("route: no star on the screen \"%1\"").arg(screen->property("title").toString()));
        QMetaObject::invokeMethod(star, "clicked");
        m_window->update();
        return;
    }
    if (label == kOverflow) {
        m_waitingFor = nullptr;
        if (!openOverflowMenu())
            return fail(QStringLiteral("route: the screen \"%1\" has no overflow menu")
                            .arg(screen->property("title").toString()));
        return;
    }
    // "?words" types the words into the search screen, opened first from a screen that has a
    // search button.
    if (label.startsWith(QLatin1Char('?'))) {
        if (screen->property("searchQuery").isValid()) {
            screen->setProperty("searchQuery", label.mid(1));
            m_waitingFor = nullptr;
            m_window->update();
            return;
        }
        if (!QMetaObject::invokeMethod(screen, "openSearch"))
            return fail(
                QStringLiteral("route: the screen \"%1\" has no search").arg(screen->property("title").toString()));
        m_route.prepend(label);
        return;
    }
    // With the overflow menu open, a label chooses its action.
    if (m_openingMenu)
        return chooseOverflowAction(screen, label);
    // On the search screen a label opens the result of that title.
    if (auto* search = screen->findChild<logic::SearchLogic*>()) {
        const int row = search->indexOfTitle(label);
        if (row < 0)
            return fail(QStringLiteral("route: no result \"%1\" on the screen \"%2\"")
                            .arg(label, screen->property("title").toString()));
        search->open(row);
        return;
    }
    auto* menu = screen->property("viewsAC").value<logic::MenuLogic*>();
    const int index = menu ? menu->indexOfLabel(label) : -1;
    // The home screen's places above its topics.
    QVariant opened = false;
    if (index < 0 && screen->metaObject()->indexOfMethod("openPlaceLabelled(QVariant)") >= 0
        && QMetaObject::invokeMethod(screen, "openPlaceLabelled", Q_RETURN_ARG(QVariant, opened),
                                     Q_ARG(QVariant, label))
        && opened.toBool())
        return;
    if (index < 0)
        return fail(QStringLiteral("route: no entry \"%1\" on the screen \"%2\"")
                        .arg(label, screen->property("title").toString()));
    menu->onSampleSelect(index);
    // The entry's screen is shown once it is made, a few frames on.
    if (currentScreen() != screen || m_window->property("opening").toBool())
        return;
    // The support e-mail opens no screen and leaves this one on top: nothing to wait for.
    // Any other entry that leaves it on top failed to open its screen.
    m_waitingFor = nullptr;
    if (const logic::MenuEntry* entry = logic::findEntry(menu->menuName(), label);
        entry && entry->kind != logic::EntryKind::Mail)
        return fail(QStringLiteral("route: \"%1\" did not open its screen %2").arg(label, entry->target));
    m_window->update();
}

// Asks for a frame once the screen on top has settled (a page once it has loaded): the route
// moves on, and the last screen is shot, at the frame that shows the screen complete.
void RouteRunner::advance()
{
    if (m_finished)
        return;
    QQuickItem* screen = currentScreen();
    if (!screen || stackBusy() || screen == m_waitingFor)
        return;
    m_waitingFor = nullptr;
    watchScreen(screen);
    if (const QVariant loaded = screen->property("pageLoaded"); loaded.isValid()) {
        if (!loaded.toBool())
            return;
        noteLoaded(screen);
    }
    m_window->update();
}

void RouteRunner::noteLoaded(QQuickItem* screen)
{
    if (m_loaded == screen)
        return;
    m_loaded = screen;
    trace::mark("page loaded");
    m_paintDeadline.start();
}

// The empty web view, before the engine has composited its page into it, is one flat colour
// (or none); a drawn page is not.
bool RouteRunner::showsPage(const QImage& view)
{
    if (view.isNull())
        return false;
    const QRgb first = view.pixel(0, 0);
    for (int y = 0; y < view.height(); y += 2)
        for (int x = 0; x < view.width(); ++x)
            if (view.pixel(x, y) != first)
                return true;
    return false;
}

// A page's first paint is looked for in its web view alone, from the frame it is first shown
// in, while it still slides in.
void RouteRunner::lookForPaint(QQuickItem* screen)
{
    if (m_drawn == screen || m_viewGrab || !screen->property("pageLoaded").isValid())
        return;
    auto* view = screen->findChild<QQuickItem*>(QStringLiteral("webView2"));
    if (!view) {
        m_drawn = screen;
        return;
    }
    m_viewGrab = view->grabToImage();
    if (!m_viewGrab)
        return;
    connect(m_viewGrab.data(), &QQuickItemGrabResult::ready, this, [this, page = QPointer<QQuickItem>(screen)] {
        const QImage image = m_viewGrab->image();
        m_viewGrab.reset();
        if (page && page == currentScreen() && m_drawn != page && showsPage(image)) {
            m_drawn = page;
            trace::mark("page painted");
        }
        m_window->update();
    });
}

// Each label is tapped once its screen has been drawn, as a user would: a page once the engine's
// frame shows in its view and it has loaded. The last screen is saved at that frame.
void RouteRunner::onFrame()
{
    // Grabbing the window draws a frame, which the single-threaded render loop reports at once.
    if (m_finished || m_inFrame || m_widthCheck == WidthCheck::Measuring)
        return;
    const QScopedValueRollback inFrame(m_inFrame, true);
    QQuickItem* screen = currentScreen();
    if (!screen)
        return;
    lookForPaint(screen);
    if (stackBusy() || screen == m_waitingFor)
        return;
    // The overflow menu is shot once its opening transition is over, and the screen under it
    // once its closing one is, after an action was chosen.
    if (m_openingMenu && !m_openingMenu->property("opened").toBool())
        return;
    if (m_closingMenu && m_closingMenu->property("visible").toBool())
        return;
    // Closed: the same menu opened again later is waited for as it opens.
    m_closingMenu = nullptr;
    m_waitingFor = nullptr;
    watchScreen(screen);
    if (const QVariant loaded = screen->property("pageLoaded"); loaded.isValid()) {
        if (!loaded.toBool())
            return;
        noteLoaded(screen);
        // A page that failed to load is not waited for; one that never shows anything is taken
        // as it is once the deadline has passed.
        if (m_drawn != screen && !screen->property("pageFailed").toBool()) {
            if (m_paintDeadline.isActive())
                return;
            m_drawn = screen;
        }
        m_paintDeadline.stop();
    }
    if (!m_route.isEmpty()) {
        if (m_pause.interval() > 0 && !m_rested) {
            if (!m_pause.isActive())
                m_pause.start();
            return;
        }
        m_rested = false;
        return tap(screen, m_route.takeFirst());
    }
    if (m_widthCheck == WidthCheck::Pending)
        return measurePageWidth(screen);
    if (m_screenshot.isEmpty()) {
        m_finished = true;
        m_timeout.stop();
        return;
    }
    save(m_window->grabWindow());
}

void RouteRunner::save(const QImage& image)
{
    m_finished = true;
    if (image.isNull() || !image.save(m_screenshot, "PNG"))
        return fail(QStringLiteral("could not save the screenshot to %1").arg(m_screenshot));
    trace::mark("screenshot saved");
    emit finished(0);
}

bool RouteRunner::openOverflowMenu()
{
    auto* button = m_window->findChild<QQuickItem*>(QStringLiteral("overflowButton"));
    QObject* menu = m_window->findChild<QObject*>(QStringLiteral("overflowMenu"));
    if (!button || !button->isVisible() || !menu)
        return false;
    m_openingMenu = menu;
    // The transition's last frame may come before the menu counts as opened: one more then.
    connect(menu, SIGNAL(openedChanged()), m_window, SLOT(update()));
    return QMetaObject::invokeMethod(menu, "open");
}

void RouteRunner::chooseOverflowAction(QQuickItem* screen, const QString& label)
{
    QObject* menu = m_openingMenu;
    m_openingMenu = nullptr;
    m_closingMenu = menu;
    QObject* action = nullptr;
    for (QObject* item : menu->findChildren<QObject*>()) {
        if (item->inherits("QQuickMenuItem") && item->property("text").toString() == label)
            action = item->property("action").value<QObject*>();
    }
    QMetaObject::invokeMethod(menu, "close");
    if (!action)
        return fail(QStringLiteral("route: no action \"%1\" in the overflow menu of \"%2\"")
                        .arg(label, screen->property("title").toString()));
    QMetaObject::invokeMethod(action, "trigger", Q_ARG(QObject*, nullptr));
    if (currentScreen() == screen)
        m_waitingFor = nullptr;
    m_window->update();
}

// The page viewer measures its page in the web view (an asynchronous call into the page) and
// answers with pageWidthMeasured(page width, view width) in CSS pixels.
void RouteRunner::measurePageWidth(QQuickItem* screen)
{
    if (screen->metaObject()->indexOfMethod("measurePageWidth()") < 0)
        return fail(QStringLiteral("--check-page-width: the screen \"%1\" shows no web page")
                        .arg(screen->property("title").toString()));
    if (screen->property("pageFailed").toBool())
        return fail(QStringLiteral("--check-page-width: the page did not load"));
    m_widthCheck = WidthCheck::Measuring;
    connect(screen, SIGNAL(pageWidthMeasured(int, int)), this, SLOT(reportPageWidth(int, int)));
    QMetaObject::invokeMethod(screen, "measurePageWidth");
}

void RouteRunner::reportPageWidth(int pageWidth, int viewWidth)
{
    if (m_widthCheck != WidthCheck::Measuring)
        return;
    m_widthCheck = WidthCheck::Done;
    QTextStream out(stdout);
    out << "page-width: ";
    if (pageWidth > viewWidth)
        out << "overflow " << pageWidth - viewWidth << " px";
    else
        out << "ok";
    out << " (page " << pageWidth << " px, view " << viewWidth << " px)\n";
    out.flush();
    m_window->update();
}

} // namespace velquin
