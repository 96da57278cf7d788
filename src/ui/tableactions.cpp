#include "ui/tableactions.h"

#include "logic/tableexport.h"
#include "ui/pdfreport.h"
#include "ui/saveplace.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QQuickItemGrabResult>

namespace velquin {

namespace {

QString copiedRows(int rows)
{
    return rows == 1 ? QStringLiteral("Copied 1 row") : QStringLiteral("Copied %1 rows").arg(rows);
}

} // namespace

QString TableActions::copyTable(logic::ScreenLogic* logic) const
{
    if (!logic)
        return {};
    QGuiApplication::clipboard()->setText(
        logic::joinRows(logic::tableRows(*logic, QDate::currentDate()), logic::Separator::Tab));
    int rows = 0;
    for (const logic::Grid& grid : logic->grids())
        rows += grid.model->rows();
    return copiedRows(rows);
}

QString TableActions::copyRow(logic::ResultTableModel* grid, int row) const
{
    if (!grid || row < 0 || row >= grid->rows())
        return {};
    QGuiApplication::clipboard()->setText(logic::rowCopyText(*grid, row));
    return copiedRows(1);
}

QUrl TableActions::suggestedFile(logic::ScreenLogic* logic) const
{
    if (!logic)
        return {};
    return QUrl::fromLocalFile(
        QDir(SavePlace::documentsFolder().toLocalFile()).filePath(logic::exportFileName(*logic)));
}

QString writeChosenFile(const QUrl& file, const QByteArray& bytes)
{
    return file.isLocalFile() ? logic::writeWholeFile(file.toLocalFile(), bytes) : QStringLiteral("not a local file");
}

QString saveMessage(const QUrl& file, const QString& error, const QString& savedText)
{
    const QString path = QDir::toNativeSeparators(file.isLocalFile() ? file.toLocalFile() : file.toString());
    return error.isEmpty() ? savedText.arg(path) : QStringLiteral("Could not save %1: %2").arg(path, error);
}

namespace {

// Writes the bytes whole to the file and tells the screen where they went, or why not.
bool saveWhole(logic::ScreenLogic& logic, const QUrl& file, const QByteArray& bytes)
{
    const QString error = writeChosenFile(file, bytes);
    logic.tell(saveMessage(file, error, QStringLiteral("Saved to %1")));
    return error.isEmpty();
}

} // namespace

bool TableActions::saveCsv(logic::ScreenLogic* logic, const QUrl& file) const
{
    if (!logic)
        return false;
    const QString text = logic::joinRows(logic::tableRows(*logic, QDate::currentDate()), logic::Separator::Comma);
    return saveWhole(*logic, file, text.toUtf8());
}

QUrl TableActions::suggestedPdfFile(logic::ScreenLogic* logic) const
{
    QString name = suggestedFile(logic).toLocalFile();
    if (name.endsWith(QLatin1String(".csv")))
        name.chop(4);
    return name.isEmpty() ? QUrl() : QUrl::fromLocalFile(name + QStringLiteral(".pdf"));
}

bool TableActions::savePdf(logic::ScreenLogic* logic, const QUrl& file, QObject* chartGrab) const
{
    if (!logic)
        return false;
    const auto* grab = qobject_cast<QQuickItemGrabResult*>(chartGrab);
    const QByteArray pdf = pdfReport(*logic, QCoreApplication::applicationVersion(), QDateTime::currentDateTime(),
                                     grab ? grab->image() : QImage());
    return saveWhole(*logic, file, pdf);
}

} // namespace velquin
