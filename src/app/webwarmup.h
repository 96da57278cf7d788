#pragma once
// Starts the web engine in the background at a quiet moment: no input and no frame for a while
// (nothing moves, nothing is touched), from the home screen on. What the first reference page
// would otherwise wait for at its tap, in one long task, comes in steps, each its own turn of the
// event loop and each waiting for quiet again, so that input and frames come between them: the
// engine's QML module and libraries, its context (one step that cannot be cut: it launches the
// engine's helper processes and waits for them), and a hidden web view on a blank page, which
// starts a page process. A page opened before they are done starts the engine itself, at once.

#include <QObject>
#include <QPointer>
#include <QTimer>

class QQmlEngine;
class QQuickWindow;

namespace velquin {

// Before the application object: the web engine's own diagnostics (Chromium's log, the report of
// its graphics context) stay off stderr unless VELQUIN_DEBUG_WEB is set (and not 0). The app's
// own messages and Qt's warnings are untouched.
void quietWebEngine();

class WebWarmUp : public QObject {
    Q_OBJECT
public:
    // The quiet a step waits for; the turn between two steps when nothing came in meanwhile.
    static constexpr int kQuietMs = 250;
    static constexpr int kStepGapMs = 30;

    WebWarmUp(QQmlEngine& engine, QQuickWindow& window);
    ~WebWarmUp() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void stackChanged();

private:
    enum class Step { Module, Context, View, Done };

    void activity();
    void runStep();
    void finish();
    bool stackBusy() const;

    QQmlEngine& m_engine;
    QQuickWindow& m_window;
    QPointer<QObject> m_stack;
    QTimer m_quiet;
    bool m_armed = false;
    Step m_step = Step::Module;
};

} // namespace velquin
