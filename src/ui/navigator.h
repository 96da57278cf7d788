#pragma once
// The stack of screens. Only the top screen exists: a covered screen is discarded, and made
// again from its entry (screen name and data) when the screens above it are popped.

#include "logic/screenlogic.h"

#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace velquin {

class Navigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int depth READ depth NOTIFY currentChanged)
    Q_PROPERTY(QString currentScreen READ currentScreen NOTIFY currentChanged)
    Q_PROPERTY(QVariant currentData READ currentData NOTIFY currentChanged)
    // The inputs the top screen was opened with (by command-line option), for it to apply once
    // it has made its lists; empty for most screens.
    Q_PROPERTY(QVariantMap currentInputs READ currentInputs NOTIFY currentChanged)
    // Set by the shell while it makes the top entry's screen: the stack stays as it is until the
    // screen is shown, so a tap meanwhile (a second entry, Back) changes nothing.
    Q_PROPERTY(bool opening READ opening WRITE setOpening NOTIFY openingChanged)

public:
    explicit Navigator(QObject* parent = nullptr);

    int depth() const { return int(m_entries.size()); }
    QString currentScreen() const;
    QVariant currentData() const;
    QVariantMap currentInputs() const;
    bool opening() const { return m_opening; }
    void setOpening(bool opening);
    // One input of the top screen's entry, by name (empty: not given).
    Q_INVOKABLE QString currentInput(const QString& name) const { return currentInputs().value(name).toString(); }

    // The QML file of a screen, by its class name.
    Q_INVOKABLE QUrl screenUrl(const QString& screen) const;
    // push(screen class, data): the data object is handed over to the entry. A screen without a
    // view is a programming error: it is not pushed, a warning names it, and push returns false.
    // While a screen is being made nothing is pushed either (false, without a warning); the data
    // object is then left to its owner.
    Q_INVOKABLE bool push(const QString& screen, const QVariant& data = {}, const QVariantMap& inputs = {});
    // The text of the action that the screen's overflow menu offers to open another screen
    // (empty: none).
    Q_INVOKABLE QString linkLabel(const QString& screen) const;
    // Opens the screen linked from the top screen with the data, handing it the inputs logic
    // shows with the link's own added.
    Q_INVOKABLE bool followLink(velquin::logic::ScreenLogic* logic, const QVariant& data);
    Q_INVOKABLE void pop();
    // Makes the top screen again as it first opens: without the inputs it was opened with.
    Q_INVOKABLE void reopen();
    Q_INVOKABLE void popToFirst();

signals:
    // The top entry changed; forward is true for a push.
    void currentChanged(bool forward);
    void openingChanged();

private:
    struct Entry {
        QString screen;
        QVariant data;
        QVariantMap inputs;
    };
    void release(Entry& entry);
    std::vector<Entry> m_entries;
    bool m_opening = false;
};

} // namespace velquin
