#pragma once
// What the overflow menu of a design-table screen does with its table: copy it or one row to the
// clipboard as tab-separated text, or save it as a CSV file or a PDF report in the file the save
// dialog names. The text and the file come from logic/tableexport.

#include "logic/resulttablemodel.h"
#include "logic/screenlogic.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace velquin {

// Writes bytes whole to the file the user chose; empty on success, else the reason.
QString writeChosenFile(const QUrl& file, const QByteArray& bytes);
// What a save tells the user: saved (savedText with the path, e.g. "Saved to %1") when error is
// empty, else "Could not save PATH: error".
QString saveMessage(const QUrl& file, const QString& error, const QString& savedText);

class TableActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Each puts its text on the clipboard and answers what it copied ("Copied 100 rows"; empty:
    // nothing to copy).
    Q_INVOKABLE QString copyTable(velquin::logic::ScreenLogic* logic) const;
    Q_INVOKABLE QString copyRow(velquin::logic::ResultTableModel* grid, int row) const;
    // The file the table would be saved as in the documents folder.
    Q_INVOKABLE QUrl suggestedFile(velquin::logic::ScreenLogic* logic) const;
    // Saves the table as CSV in the file and tells the screen where it went, or why it did not.
    Q_INVOKABLE bool saveCsv(velquin::logic::ScreenLogic* logic, const QUrl& file) const;
    // The report's file name in the documents folder, and the report saved as PDF (with the
    // grabbed chart when one is given), told as the CSV is.
    Q_INVOKABLE QUrl suggestedPdfFile(velquin::logic::ScreenLogic* logic) const;
    Q_INVOKABLE bool savePdf(velquin::logic::ScreenLogic* logic, const QUrl& file, QObject* chartGrab = nullptr) const;
};

} // namespace velquin
