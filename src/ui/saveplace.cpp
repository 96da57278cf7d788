#include "ui/saveplace.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace velquin {

namespace {

// The longest file name the usual file systems take, in bytes of UTF-8.
constexpr qsizetype kMaxNameBytes = 255;

// The name with the extension, when it makes a file at all.
QString fullName(const QString& name, const QString& suffix)
{
    QString full = name.trimmed();
    const QString extension = QLatin1Char('.') + suffix;
    if (!suffix.isEmpty() && !full.endsWith(extension, Qt::CaseInsensitive))
        full += extension;
    return full;
}

} // namespace

QUrl SavePlace::documentsFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    QDir().mkpath(folder);
    return QUrl::fromLocalFile(folder);
}

QString SavePlace::nameProblem(const QString& name, const QString& suffix) const
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed.compare(QLatin1Char('.') + suffix, Qt::CaseInsensitive) == 0)
        return QStringLiteral("Type a file name");
    if (trimmed.contains(QLatin1Char('/')))
        return QStringLiteral("A file name cannot contain /");
    if (std::any_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return QStringLiteral("A file name cannot contain line breaks or control characters");
    if (trimmed == QLatin1String(".") || trimmed == QLatin1String(".."))
        return QStringLiteral("\u201C%1\u201D names a folder, not a file").arg(trimmed);
    if (fullName(trimmed, suffix).toUtf8().size() > kMaxNameBytes)
        return QStringLiteral("The name is too long");
    return {};
}

QUrl SavePlace::fileIn(const QUrl& folder, const QString& name, const QString& suffix) const
{
    if (!folder.isLocalFile() || !nameProblem(name, suffix).isEmpty())
        return {};
    return QUrl::fromLocalFile(QDir(folder.toLocalFile()).filePath(fullName(name, suffix)));
}

QUrl SavePlace::folderOf(const QUrl& file) const
{
    return file.isLocalFile() ? QUrl::fromLocalFile(QFileInfo(QDir::cleanPath(file.toLocalFile())).absolutePath())
                              : QUrl();
}

QString SavePlace::nameOf(const QUrl& file) const
{
    return file.isLocalFile() ? QFileInfo(file.toLocalFile()).fileName() : QString();
}

bool SavePlace::isTop(const QUrl& folder) const
{
    return !folder.isLocalFile() || QDir(folder.toLocalFile()).isRoot();
}

QString SavePlace::shownPath(const QUrl& folder) const
{
    return folder.isLocalFile() ? QDir::toNativeSeparators(folder.toLocalFile()) : folder.toString();
}

bool SavePlace::isFile(const QUrl& file) const
{
    return file.isLocalFile() && QFileInfo(file.toLocalFile()).isFile();
}

} // namespace velquin
