#include "ui/chartactions.h"

#include "logic/tableexport.h"
#include "ui/saveplace.h"
#include "ui/tableactions.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QQuickItemGrabResult>

namespace velquin {

QString ChartActions::fileName(const QString& title)
{
    QString name;
    for (const QChar c : title.trimmed().toLower()) {
        if (c.isLetterOrNumber())
            name += c;
        else if (!name.isEmpty() && !name.endsWith(QLatin1Char('-')))
            name += QLatin1Char('-');
    }
    while (name.endsWith(QLatin1Char('-')))
        name.chop(1);
    return (name.isEmpty() ? QStringLiteral("chart") : name + QStringLiteral("-chart")) + QStringLiteral(".png");
}

QUrl ChartActions::suggestedFile(logic::ScreenLogic* logic) const
{
    const QString name = fileName(logic ? logic->title() : QString());
    return QUrl::fromLocalFile(QDir(SavePlace::documentsFolder().toLocalFile()).filePath(name));
}

bool ChartActions::savePng(logic::ScreenLogic* logic, QObject* grab, const QUrl& file) const
{
    const auto* result = qobject_cast<QQuickItemGrabResult*>(grab);
    QString error;
    if (!result || result->image().isNull()) {
        error = QStringLiteral("the chart could not be drawn");
    } else if (!file.isLocalFile()) {
        error = QStringLiteral("not a local file");
    } else {
        QByteArray png;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) || !result->image().save(&buffer, "PNG"))
            error = QStringLiteral("the image could not be encoded");
        else
            error = writeChosenFile(file, png);
    }
    if (logic)
        logic->tell(saveMessage(file, error, QStringLiteral("Chart saved to %1")));
    return error.isEmpty();
}

} // namespace velquin
