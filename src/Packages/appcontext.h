#pragma once
// What the running app is given at start: where it is installed, where it keeps its own files,
// the operating-system name and display figures to use, and the look. Built once in main from the
// start options and handed to the objects that need it; a QML engine carries it for the objects
// it makes.

#include "core/layoutstate.h"

#include <QMetaType>
#include <QString>

class QQmlEngine;

namespace velquin {

// The display the interface is laid out for. The density class and the window size given on
// the command line (--density, --size) stand in for the screen's own, which is used where a
// figure is 0. Without a given class, the start probes the screen for its class and for the
// platform's own scaling, which the class replaces.
struct DisplayFigures {
    int densityClass = 0; // 160, 240 or 320 (--density); 0: the screen's
    int width = 0;        // physical pixels (--size); 0: the screen's
    int height = 0;
    // The screen's class and the platform's own pixel ratio, as probed (kept at these without a
    // probe).
    int screenDensityClass = int(core::kApplicationDpi);
    double devicePixelRatio = 1.0;

    // The class the interface is scaled by: the given one, else the screen's.
    int layoutDensityClass() const { return densityClass > 0 ? densityClass : screenDensityClass; }
};

struct AppContext {
    QString installDir; // read-only: the descriptor, the settings, data/, velquinmobile/
    QString storageDir; // private and writable: the device record and page copies
    QString osName;     // "Linux 6.1.0-18-amd64", or the name given on the command line
    DisplayFigures display;
    QString theme;

    QString installFile(const QString& relative) const;
    QString storageFile(const QString& relative) const;
    // The reference database in the installation.
    QString databaseFile() const;
};

// The context of a program started without options: installed where its files are found from
// the program's location, the platform's storage folder, the live system name.
AppContext defaultAppContext();

// The live operating-system name: the system's name and version.
QString liveOsName();

// True for a Linux-family name: its first five characters are exactly "Linux".
bool isLinuxFamily(const QString& osName);

// The context the engine's objects get; an engine given none gives defaultAppContext().
void setAppContext(QQmlEngine& engine, const AppContext& context);
AppContext appContext(const QQmlEngine* engine);

} // namespace velquin

Q_DECLARE_METATYPE(velquin::AppContext)
