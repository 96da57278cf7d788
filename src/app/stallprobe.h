#pragma once
// GUI-thread stall probe: with VELQUIN_TRACE_STALLS=1 in the environment, a heartbeat timer on
// the GUI thread notes every gap between two beats longer than 50 ms (a task that held the event
// loop that long, so no input was handled and no frame was made meanwhile) and writes it to
// stderr as
//   velquin-stall: <gap> ms @<monotonic ms at its end> on "<screen>"[ in a transition]
//   [during: <phases marked in the gap>][ after: <the last phase before it>]
// The phases are those of the start-up trace (src/app/startuptrace.h): taps, page loads, the web
// engine's start. VELQUIN_TRACE_STALLS_MS=N (1 to 1000) writes the gaps longer than N ms instead,
// so that a measurement sees the longest task of each step even when it stays under 50 ms.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QQuickWindow;

namespace velquin {

class StallProbe : public QObject {
    Q_OBJECT
public:
    static bool requested();
    explicit StallProbe(QQuickWindow& window, QObject* parent = nullptr);
    ~StallProbe() override;

    static constexpr double kStallMs = 50;
    // The gap the probe writes from: kStallMs unless the environment sets another.
    static double threshold();

private:
    void beat();
    QString screenTitle() const;
    bool inTransition() const;

    QPointer<QObject> m_stack;
    QTimer m_heartbeat;
    double m_lastBeat = 0;
    double m_threshold = kStallMs;
};

} // namespace velquin
