#pragma once
// Command-line options of the app.

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

class QCommandLineParser;

namespace velquin {

struct StartOptions {
    std::optional<int> density; // 160, 240 or 320
    QString osName;
    QString storageDir;
    QString installDir;
    QSize size;
    QStringList route; // labels to choose from the home screen on
    QString screenshot;
    int routePauseMs = 0;        // time a route rests on each drawn screen before its next tap
    QString theme;               // "light", "dark" or "system"; empty: the setting ui/theme
    bool checkPageWidth = false; // report whether the last page scrolls sideways
    bool help = false;           // --help / -h: print the options and quit
    bool version = false;        // --version / -v: print the version and quit
};

// Qt's own options (-platform NAME, -reverse, ...) and the web engine's --no-sandbox, with their
// values: these are left to the application object and never read as the app's own.
bool isQtArgument(const QString& arg);
bool qtArgumentTakesValue(const QString& arg);

// The app's options, for parsing and for the help text.
void addStartOptions(QCommandLineParser& parser);

// Parses the arguments (the program name first) without an application object: the density
// must be known before one exists. Returns an error message, or an empty text.
QString parseStartOptions(const QStringList& args, StartOptions& options);
QString parseStartOptions(int argc, char* argv[], StartOptions& options);

} // namespace velquin
