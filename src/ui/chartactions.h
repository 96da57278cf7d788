#pragma once
// Saving a design screen's chart as a PNG file: the file it is offered as, and the save itself,
// which the screen reports either way.

#include "logic/screenlogic.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQuickItemGrabResult;

namespace velquin {

class ChartActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The chart's file in the documents folder.
    Q_INVOKABLE QUrl suggestedFile(velquin::logic::ScreenLogic* logic) const;
    // Writes the grabbed chart whole to the file (nothing is left of a failed write) and tells
    // the screen where it went, or why it did not.
    Q_INVOKABLE bool savePng(velquin::logic::ScreenLogic* logic, QObject* grab, const QUrl& file) const;
    // The file name of a chart: the screen's title in lower case, words joined by "-".
    static QString fileName(const QString& title);
};

} // namespace velquin
