#pragma once
// Where the save dialog puts a file: the documents folder it opens in, the file a typed name
// makes in a folder (with the file type's extension), what is wrong with a name that makes
// none, and whether a file is already there to be replaced.

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace velquin {

class SavePlace : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The user's documents folder (the home folder where there is none), made if missing.
    static QUrl documentsFolder();

    // The file the name makes in the folder: the name trimmed, with ".suffix" added unless it
    // already ends so (in any letter case); empty where nameProblem finds fault with the name.
    Q_INVOKABLE QUrl fileIn(const QUrl& folder, const QString& name, const QString& suffix) const;
    // Why the name makes no file (e.g. "A file name cannot contain /"), empty when it makes one.
    Q_INVOKABLE QString nameProblem(const QString& name, const QString& suffix) const;
    // The folder a file (or folder) is in and its name there; whether a folder has none above it.
    Q_INVOKABLE QUrl folderOf(const QUrl& file) const;
    Q_INVOKABLE QString nameOf(const QUrl& file) const;
    Q_INVOKABLE bool isTop(const QUrl& folder) const;
    // A folder as the user reads it: the native path.
    Q_INVOKABLE QString shownPath(const QUrl& folder) const;
    // Whether a file (not a folder) is there: saving would replace it.
    Q_INVOKABLE bool isFile(const QUrl& file) const;
};

} // namespace velquin
