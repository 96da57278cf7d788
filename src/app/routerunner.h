#pragma once
// Walks a route of list labels from the home screen, as a user would tap them ("<" taps the
// back button, "?words" types the words into the search screen, "⋮" opens the action bar's
// overflow menu and the label after it chooses one of its actions), then saves the window as a PNG
// at the first frame that shows the last screen complete (its web page, if any, drawn), and quits.
// On request it first reports on stdout whether the page shown is wider than its web view. It
// works from the window's frames and the screens' signals, not from a clock (bar an optional rest
// on each screen, as a user reading it, before the next tap).

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QStringList>
#include <QTimer>

class QQuickWindow;
class QQuickItem;
class QQuickItemGrabResult;

namespace velquin {

class RouteRunner : public QObject {
    Q_OBJECT
public:
    RouteRunner(QQuickWindow* window, QStringList route, QString screenshot, bool checkPageWidth = false,
                QObject* parent = nullptr);
    // Rests this long on each drawn screen before tapping the next label, as a user reads it.
    void setPause(int ms);
    void start();

signals:
    // The route has ended: 0 once the screenshot is saved, 1 on a failure.
    void finished(int code);

private slots:
    void reportPageWidth(int pageWidth, int viewWidth);
    void advance();

private:
    enum class WidthCheck { Pending, Measuring, Done };

    void onFrame();
    void tap(QQuickItem* screen, const QString& label);
    bool openOverflowMenu();
    void chooseOverflowAction(QQuickItem* screen, const QString& label);
    void watchScreen(QQuickItem* screen);
    void noteLoaded(QQuickItem* screen);
    void lookForPaint(QQuickItem* screen);
    static bool showsPage(const QImage& view);
    void measurePageWidth(QQuickItem* screen);
    void save(const QImage& image);
    void fail(const QString& message);
    QQuickItem* currentScreen() const;
    bool stackBusy() const;

    QQuickWindow* m_window;
    QStringList m_route;
    QString m_screenshot;
    QTimer m_timeout;
    QTimer m_paintDeadline;                          // a page that never shows anything is shot as it is
    QTimer m_pause;                                  // the rest on a drawn screen before the next tap
    bool m_rested = false;                           // the rest before the next tap is over
    QPointer<QObject> m_waitingFor;                  // the screen that was on top when the last label was chosen
    QPointer<QQuickItem> m_watched;                  // the screen whose signals advance the route
    QPointer<QObject> m_loaded;                      // the last page seen loaded
    QPointer<QObject> m_drawn;                       // the last page seen drawn
    QPointer<QObject> m_openingMenu;                 // the overflow menu, once asked to open
    QPointer<QObject> m_closingMenu;                 // the overflow menu, once an action was chosen in it
    QSharedPointer<QQuickItemGrabResult> m_viewGrab; // a look at the page's web view, under way
    bool m_finished = false;
    bool m_inFrame = false;
    WidthCheck m_widthCheck;
};

} // namespace velquin
