#include "tools/velquin-table/tablecommand.h"

#include "data/userstore.h"
#include "logic/designtables.h"
#include "logic/savedcalculations.h"
#include "logic/sizinglogic.h"
#include "logic/tableexport.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

namespace velquin::tools {

using namespace velquin::logic;

namespace {

const QStringList kFormats = {"text", "csv", "json"};
const QString kProgram = QStringLiteral("velquin-table");

// Writes a message to err with every line led by the program's name, as a terminal user reads
// it among other programs' messages.
void say(QTextStream& err, const QString& message)
{
    for (const QString& line : message.split(u'\n'))
        err << kProgram << ": " << line << '\n';
}

QString version()
{
    return QStringLiteral(VELQUIN_VERSION);
}

QString usageLines()
{
    return QStringLiteral("usage: velquin-table TABLE [--db PATH] [--format text|csv|json] [--grid NAME] "
                          "[--OPTION VALUE | --OPTION=VALUE]...\n"
                          "       velquin-table choices TABLE LIST [--db PATH] [--OPTION VALUE]...\n"
                          "       velquin-table saved [NAME] [--storage-dir DIR] [--db PATH] [--format FORMAT] "
                          "[--grid NAME]\n"
                          "       velquin-table TABLE --help | --help | -h | --version\n");
}

QStringList tableNames()
{
    QStringList names;
    for (const auto& t : designTables())
        names << t.name;
    return names;
}

// Edit distance with adjacent transpositions, letter case ignored.
qsizetype editDistance(const QString& a, const QString& b)
{
    const QString x = a.toCaseFolded();
    const QString y = b.toCaseFolded();
    std::vector<std::vector<qsizetype>> d(std::size_t(x.size() + 1), std::vector<qsizetype>(std::size_t(y.size() + 1)));
    for (qsizetype i = 0; i <= x.size(); ++i)
        d[std::size_t(i)][0] = i;
    for (qsizetype j = 0; j <= y.size(); ++j)
        d[0][std::size_t(j)] = j;
    for (qsizetype i = 1; i <= x.size(); ++i) {
        for (qsizetype j = 1; j <= y.size(); ++j) {
            const auto ui = std::size_t(i);
            const auto uj = std::size_t(j);
            const qsizetype cost = x[i - 1] == y[j - 1] ? 0 : 1;
            d[ui][uj] = std::min({d[ui - 1][uj] + 1, d[ui][uj - 1] + 1, d[ui - 1][uj - 1] + cost});
            if (i > 1 && j > 1 && x[i - 1] == y[j - 2] && x[i - 2] == y[j - 1])
                d[ui][uj] = std::min(d[ui][uj], d[ui - 2][uj - 2] + 1);
        }
    }
    return d[std::size_t(x.size())][std::size_t(y.size())];
}

// The offered names a misspelt one most likely meant: those within a few edits (more for a
// longer name, none for a short one such as a number), else those it begins. Empty when none is
// near.
QStringList nearest(const QString& given, const QStringList& offered)
{
    const qsizetype allowed = given.size() < 4 ? 0 : given.size() < 8 ? 1 : given.size() < 12 ? 2 : 3;
    QStringList best;
    qsizetype bestDistance = allowed + 1;
    for (const QString& name : offered) {
        const qsizetype d = editDistance(given, name);
        if (d > allowed)
            continue;
        if (d < bestDistance) {
            best = {name};
            bestDistance = d;
        } else if (d == bestDistance) {
            best << name;
        }
    }
    if (best.isEmpty() && given.size() >= 3) {
        for (const QString& name : offered) {
            if (name.startsWith(given, Qt::CaseInsensitive))
                best << name;
        }
    }
    return best.size() <= 3 ? best : QStringList{};
}

// "did you mean 'x'?" with the nearest of the offered names and alsoMeant (each shown by show),
// or the offered list.
QString hint(const QString& given, const QStringList& offered, const std::function<QString(const QString&)>& show,
             const QStringList& alsoMeant = {})
{
    const QStringList near = nearest(given, offered + alsoMeant);
    if (near.isEmpty())
        return offered.isEmpty() ? QStringLiteral("none is offered")
                                 : QStringLiteral("offered: ") + offered.join(QLatin1String(", "));
    QStringList shown;
    for (const QString& name : near)
        shown << show(name);
    const QString last = shown.takeLast();
    return QStringLiteral("did you mean %1?")
        .arg(shown.isEmpty() ? last : shown.join(QLatin1String(", ")) + QStringLiteral(" or ") + last);
}

QString quoted(const QString& name)
{
    return u'\'' + name + u'\'';
}

QString dashed(const QString& name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// The entry of offered that value names: the same text, else the one text equal to it in
// another letter case; empty when none (or several) is.
QString matchOffered(const QString& value, const QStringList& offered)
{
    if (offered.contains(value))
        return value;
    QStringList same;
    for (const QString& name : offered) {
        if (name.compare(value, Qt::CaseInsensitive) == 0)
            same << name;
    }
    return same.size() == 1 ? same.front() : QString();
}

void printHelp(QTextStream& out)
{
    out << usageLines() << '\n'
        << "Prints a design table of ORLIX Velquin, computed as its screen computes it. An option\n"
           "not given keeps the screen's first choice; `velquin-table TABLE --help` lists a table's\n"
           "options, `velquin-table choices TABLE LIST` what a list offers. `velquin-table saved`\n"
           "lists the calculations saved in the app, `velquin-table saved NAME` prints one.\n\n"
        << "tables:\n";
    qsizetype width = 0;
    for (const auto& t : designTables())
        width = std::max(width, t.name.size());
    for (const auto& t : designTables())
        out << "  " << t.name.leftJustified(width + 2) << t.description << '\n';
    out << "\ncommon options:\n"
           "  --db PATH             reference database in place of the installed one\n"
           "  --format FORMAT       text (default), csv or json\n"
           "  --grid NAME           only this grid of a table with several\n"
           "  --help, -h            this help, or with a table that table's options\n"
           "  --storage-dir DIR     the app's storage folder, where `saved` reads\n"
           "  --version, -V         the version\n"
           "  --                    no options after it\n\n"
           "exit status: 0 done, 2 bad usage (the message names what is offered or needed), 3 the\n"
           "reference database is missing or unreadable\n";
}

struct Parsed {
    bool listChoices = false;
    bool help = false;
    bool version = false;
    QString table;
    QString list;
    QString format = QStringLiteral("text");
    QString db;
    std::optional<QString> grid;
    std::map<QString, QString> options;
};

// The options every table takes, and the help and version options.
QStringList commonOptions()
{
    return {QStringLiteral("db"), QStringLiteral("format"),  QStringLiteral("grid"), QStringLiteral("help"),
            QStringLiteral("h"),  QStringLiteral("version"), QStringLiteral("V")};
}

// Every table input's option, for the parser; each table then takes only its own.
QStringList allInputOptions()
{
    QStringList names;
    for (const DesignTableInfo& table : designTables()) {
        const std::unique_ptr<ScreenLogic> logic = table.make();
        for (const ScreenInput* input : logic->inputs()) {
            if (!names.contains(input->option()))
                names << input->option();
        }
    }
    return names;
}

// Whether some table takes the option more than once.
bool repeatableOption(const QString& name)
{
    for (const DesignTableInfo& table : designTables()) {
        const std::unique_ptr<ScreenLogic> logic = table.make();
        for (const ScreenInput* input : logic->inputs()) {
            const auto* field = qobject_cast<const Field*>(input);
            if (field && field->repeatable() && field->option() == name)
                return true;
        }
    }
    return false;
}

// Returns an error message, or an empty text when the arguments parse. "--name=value" and "--"
// are the parser's own.
QString parse(const QStringList& args, Parsed& p)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"}, QStringLiteral("the options of TABLE, or this text"));
    const QCommandLineOption version({"V", "version"}, QStringLiteral("the version"));
    const QCommandLineOption db(QStringLiteral("db"), QStringLiteral("reference database file"),
                                QStringLiteral("PATH"));
    const QCommandLineOption format(QStringLiteral("format"), QStringLiteral("text, csv or json"),
                                    QStringLiteral("FORMAT"), QStringLiteral("text"));
    const QCommandLineOption grid(QStringLiteral("grid"), QStringLiteral("one grid"), QStringLiteral("NAME"));
    parser.addOptions({help, version, db, format, grid});
    const QStringList inputs = allInputOptions();
    for (const QString& name : inputs)
        parser.addOption(QCommandLineOption(name, {}, QStringLiteral("VALUE")));
    // The tool's arguments only: the parser wants a program name first.
    const bool parsed = parser.parse(QStringList{QStringLiteral("velquin-table")} + args);
    QStringList positional = parser.positionalArguments();
    if (!positional.isEmpty() && positional.front() == QLatin1String("choices")) {
        p.listChoices = true;
        positional.removeFirst();
    }
    p.help = parser.isSet(help);
    p.version = parser.isSet(version);
    if (!positional.isEmpty())
        p.table = positional.takeFirst();
    // An option no table has is reported with the table's own options, as one it lacks.
    if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty()) {
        if (!p.table.isEmpty() && findDesignTable(p.table))
            p.options[unknown.front()] = {};
        else {
            const QStringList known = commonOptions() + inputs;
            return QStringLiteral("unknown option %1; %2")
                .arg(dashed(unknown.front()), nearest(unknown.front(), known).isEmpty()
                                                  ? QStringLiteral("see velquin-table --help")
                                                  : hint(unknown.front(), known, dashed));
        }
    } else if (!parsed) {
        const QString missing = parser.errorText().section(u'\'', 1, 1);
        return missing.startsWith(QLatin1String("--")) ? QStringLiteral("option %1 needs a value").arg(missing)
                                                       : parser.errorText();
    }
    p.format = parser.value(format);
    p.db = parser.value(db);
    if (parser.isSet(grid))
        p.grid = parser.value(grid);
    if (p.help || p.version)
        return {};
    if (p.table.isEmpty())
        return usageLines() + QStringLiteral("tables: ") + tableNames().join(QLatin1String(", "));
    if (p.listChoices && !positional.isEmpty())
        p.list = positional.takeFirst();
    if (!positional.isEmpty() && parser.unknownOptionNames().isEmpty())
        return QStringLiteral("unexpected argument '%1'").arg(positional.front());
    for (const QString& name : inputs) {
        if (parser.isSet(name))
            p.options[name] = repeatableOption(name) ? parser.values(name).join(u'\n') : parser.value(name);
    }
    if (const QString format = matchOffered(p.format, kFormats); !format.isEmpty())
        p.format = format;
    else
        return QStringLiteral("unknown value '%1' for --format; %2").arg(p.format, hint(p.format, kFormats, quoted));
    return {};
}

// The options of a table's inputs in the order they apply; listsOnly: only the choices whose
// entries are named by their shown text (the ones `choices` lists).
QStringList optionNames(const ScreenLogic& logic, bool listsOnly)
{
    QStringList names;
    for (const ScreenInput* input : logic.inputs()) {
        const auto* choice = qobject_cast<const Choice*>(input);
        // An option given once per entry (a fixture and its count) is one name.
        if ((!listsOnly || (choice && choice->namedByText())) && !names.contains(input->option()))
            names << input->option();
    }
    return names;
}

QStringList gridNames(const ScreenLogic& logic)
{
    QStringList names;
    for (const Grid& grid : logic.grids())
        names << grid.name;
    return names;
}

// A table's options from its description: caption, unit, what it takes, the default. With a
// readable database (computed is true) the lists show their entries after the defaults.
void printTableHelp(const DesignTableInfo& info, const ScreenLogic& logic, bool computed, QTextStream& out)
{
    out << "usage: velquin-table " << info.name << " [--OPTION VALUE]...\n" << info.description << "\n\noptions:\n";
    if (logic.inputs().empty())
        out << "  none\n";
    for (const ScreenInput* input : logic.inputs()) {
        // A field given once per entry is told by the list that shares its option.
        if (const auto* field = qobject_cast<const Field*>(input); field && field->repeatable())
            continue;
        QString caption = input->caption();
        if (caption.isEmpty() && input->option() == QLatin1String("units"))
            caption = QStringLiteral("Unit System:");
        // "Caption: help", or "Caption; help" where the caption ends in its unit.
        if (!caption.isEmpty() && !caption.endsWith(u':'))
            caption += u';';
        out << "  --" << input->option() << '\n'
            << "      " << (caption.isEmpty() ? QString() : caption + u' ') << input->help() << '\n';
        if (const auto* choice = qobject_cast<const Choice*>(input)) {
            if (!choice->unit().isEmpty())
                out << "      unit: " << choice->unit() << '\n';
            if (!choice->namedByText() || computed)
                out << "      offered: " << choice->offered().join(QLatin1String(", ")) << '\n';
            else
                out << "      offered: see velquin-table choices " << info.name << ' ' << input->option() << '\n';
            if (choice->list()->hasCurrent() && !choice->promptSelected())
                out << "      default: "
                    << (choice->namedByText() ? choice->list()->currentText()
                                              : choice->offered().value(choice->list()->currentIndex()))
                    << '\n';
            else if (choice->promptSelected() && !choice->offered().isEmpty())
                out << "      default: " << choice->offered().front() << '\n';
        } else if (const auto* field = qobject_cast<const Field*>(input)) {
            if (!field->unit().isEmpty())
                out << "      unit: " << field->unit() << '\n';
            if (const QString need = field->refusal(QString()); !need.isEmpty())
                out << "      needs: " << need << '\n';
            out << "      default: " << field->text() << '\n';
        }
    }
    out << "\ngrids: " << gridNames(logic).join(QLatin1String(", ")) << '\n'
        << "common options: --db PATH, --format text|csv|json, --grid NAME\n";
}

bool unusable(const ScreenLogic& logic)
{
    return std::any_of(logic.damages().begin(), logic.damages().end(),
                       [](const data::Damage& d) { return d.kind != data::Damage::Kind::BadValue; });
}

// Text as roff prints it: dashes as minus signs.
QString roff(QString text)
{
    return text.replace(u'-', QLatin1String("\\-"));
}

// The caption and help of an input as --help prints them on one line.
QString captionAndHelp(const ScreenInput& input)
{
    QString caption = input.caption();
    if (caption.isEmpty() && input.option() == QLatin1String("units"))
        caption = QStringLiteral("Unit System:");
    if (!caption.isEmpty() && !caption.endsWith(u':'))
        caption += u';';
    return (caption.isEmpty() ? QString() : caption + u' ') + input.help();
}

} // namespace

void printManTables(QTextStream& out)
{
    for (const DesignTableInfo& info : designTables()) {
        const auto logic = info.make();
        // Without a database: the lists a table fills from constants alone show their entries.
        logic->create();
        const bool computed = !unusable(*logic);
        QString description = info.description;
        if (!description.isEmpty())
            description[0] = description[0].toUpper();
        out << ".SS " << roff(info.name) << '\n' << roff(description) << ".\n";
        if (logic->inputs().empty())
            out << "No options.\n";
        for (const ScreenInput* input : logic->inputs()) {
            // A field given once per entry is told by the list that shares its option.
            if (const auto* field = qobject_cast<const Field*>(input); field && field->repeatable())
                continue;
            QString text = captionAndHelp(*input);
            out << ".TP\n";
            if (const auto* choice = qobject_cast<const Choice*>(input); choice && choice->listOnly()) {
                out << ".BI " << roff(QStringLiteral("--") + input->option()) << " \" NAME=COUNT\"\n";
                text += QStringLiteral("; NAME an entry of \\fBvelquin-table choices %1 %2\\fR")
                            .arg(info.name, input->option());
            } else if (const auto* choice = qobject_cast<const Choice*>(input);
                       choice && (!choice->namedByText() || computed)) {
                out << ".BR " << roff(QStringLiteral("--") + input->option()) << " \" "
                    << roff(choice->offered().join(u'|')) << "\"\n";
            } else if (choice) {
                out << ".BI " << roff(QStringLiteral("--") + input->option()) << " \" entry\"\n";
                text +=
                    QStringLiteral("; an entry of \\fBvelquin-table choices %1 %2\\fR").arg(info.name, input->option());
            } else {
                const auto* field = qobject_cast<const Field*>(input);
                out << ".BI " << roff(QStringLiteral("--") + input->option()) << " \" number\"\n";
                if (!field->unit().isEmpty())
                    text += QStringLiteral("; in ") + field->unit();
                if (const QString need = field->refusal(QString()); !need.isEmpty())
                    text += QStringLiteral("; needs ") + need;
            }
            out << roff(text) << ".\n";
        }
        for (const QStringList& group : logic->exclusiveOptions())
            out << ".PP\nGive at most one of " << roff(QStringLiteral("--") + group.join(QLatin1String(" and --")))
                << ".\n";
        out << ".PP\nGrids: " << gridNames(*logic).join(QLatin1String(", ")) << ".\n";
    }
}

namespace {

void printText(const ResultTableModel& grid, QTextStream& out)
{
    const TextRows rows = gridRows(grid, CellTexts::Shown);
    std::vector<qsizetype> widths(std::size_t(grid.columns()), 0);
    for (const QStringList& row : rows) {
        for (qsizetype c = 0; c < row.size(); ++c)
            widths[std::size_t(c)] = std::max(widths[std::size_t(c)], row[c].size());
    }
    for (const QStringList& row : rows) {
        QStringList cells;
        for (qsizetype c = 0; c < row.size(); ++c)
            cells << row[c].rightJustified(widths[std::size_t(c)]);
        out << cells.join(QLatin1String("  ")) << '\n';
    }
}

// Damage that leaves nothing sound to print: a file, table or column missing, or no rows.
// Names every damage seen, one line each, with SQLite's message or the value found; the status
// is CommandNoDatabase when there was any.
int reportDamage(const ScreenLogic& logic, QTextStream& err)
{
    for (const data::Damage& d : logic.damages()) {
        const QString file = QString::fromStdString(d.file);
        const QString where = d.table.empty() ? file : file + QLatin1String(": ") + QString::fromStdString(d.where());
        say(err, (d.kind == data::Damage::Kind::BadValue ? QStringLiteral("warning: ")
                                                         : QStringLiteral("reference data damaged: "))
                     + where + QStringLiteral(": ") + QString::fromStdString(d.message));
    }
    return logic.damages().empty() ? CommandOk : CommandNoDatabase;
}

// `saved [NAME]`: the list of saved calculations, or one of them printed as its table with
// the saved inputs, computed afresh.
int runSavedCommand(const QStringList& args, QTextStream& out, QTextStream& err, const QString& defaultDatabase,
                    const QString& defaultStorage)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption storage(QStringLiteral("storage-dir"), {}, QStringLiteral("DIR"));
    const QCommandLineOption db(QStringLiteral("db"), {}, QStringLiteral("PATH"));
    const QCommandLineOption format(QStringLiteral("format"), {}, QStringLiteral("FORMAT"), QStringLiteral("text"));
    const QCommandLineOption grid(QStringLiteral("grid"), {}, QStringLiteral("NAME"));
    parser.addOptions({storage, db, format, grid});
    if (!parser.parse(QStringList{kProgram} + args)) {
        err << parser.errorText() << "; see velquin-table --help\n";
        return CommandBadUsage;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        err << QStringLiteral("unexpected argument '%1'\n").arg(positional.at(1));
        return CommandBadUsage;
    }
    const QString fmt = parser.value(format);
    if (!kFormats.contains(fmt)) {
        err << QStringLiteral("unknown value '%1' for --format; offered: %2\n").arg(fmt, kFormats.join(", "));
        return CommandBadUsage;
    }
    const QString folder = parser.isSet(storage) ? parser.value(storage) : defaultStorage;
    const QString file = QDir(folder).filePath(QLatin1String(data::kUserStoreFile));
    // No store yet: nothing was saved (and none is made by a read).
    std::vector<data::UserStore::Saved> all;
    std::optional<data::UserStore::Saved> one;
    if (QFileInfo::exists(file)) {
        data::UserStore store(file.toStdString());
        if (!store.notice().empty())
            err << QString::fromStdString(store.notice()) << '\n';
        if (!store.isOpen())
            return CommandNoDatabase;
        if (positional.isEmpty())
            all = store.saved();
        else
            one = store.savedNamed(positional.front().toStdString());
    }
    if (positional.isEmpty()) {
        if (fmt == QLatin1String("csv")) {
            out << savedCsv(all);
        } else if (fmt == QLatin1String("json")) {
            QJsonArray list;
            for (const data::UserStore::Saved& s : all) {
                const QVariantMap inputs = readKept(QByteArray::fromStdString(s.inputs)).value_or(QVariantMap());
                list.append(QJsonObject{{"name", QString::fromStdString(s.name)},
                                        {"saved", QString::fromStdString(s.created)},
                                        {"table", QString::fromStdString(s.table)},
                                        {"inputs", QJsonObject::fromVariantMap(inputs)}});
            }
            out << QJsonDocument(list).toJson(QJsonDocument::Indented);
        } else {
            for (const data::UserStore::Saved& s : all)
                out << QString::fromStdString(s.created).replace(u'T', u' ') << "  " << QString::fromStdString(s.table)
                    << "  " << QString::fromStdString(s.name) << '\n';
        }
        return CommandOk;
    }
    const DesignTableInfo* info = one ? findDesignTable(QString::fromStdString(one->table)) : nullptr;
    if (!info) {
        err << QStringLiteral("no saved calculation named '%1'; see velquin-table saved\n").arg(positional.front());
        return CommandBadUsage;
    }
    // The saved inputs the table has as options; what else the screen kept (a velocity limit)
    // changes no figure of the table.
    const std::optional<QVariantMap> inputs = readKept(QByteArray::fromStdString(one->inputs));
    if (!inputs) {
        err << QStringLiteral("the inputs of the saved calculation '%1' cannot be read\n").arg(positional.front());
        return CommandNoDatabase;
    }
    const QStringList options = optionNames(*info->make(), false);
    QStringList tableArgs{info->name, QStringLiteral("--format=") + fmt};
    if (parser.isSet(db))
        tableArgs << QStringLiteral("--db=") + parser.value(db);
    if (parser.isSet(grid))
        tableArgs << QStringLiteral("--grid=") + parser.value(grid);
    for (auto it = inputs->begin(); it != inputs->end(); ++it) {
        if (options.contains(it.key()))
            tableArgs << QStringLiteral("--") + it.key() + u'=' + it.value().toString();
    }
    return runTableCommand(tableArgs, out, err, defaultDatabase);
}

} // namespace

int runTableCommand(const QStringList& args, QTextStream& out, QTextStream& err, const QString& defaultDatabase,
                    const QString& defaultStorage)
{
    if (!args.isEmpty() && args.front() == QLatin1String("saved"))
        return runSavedCommand(args.mid(1), out, err, defaultDatabase, defaultStorage);
    Parsed p;
    if (const QString error = parse(args, p); !error.isEmpty()) {
        say(err, error);
        return CommandBadUsage;
    }
    if (p.version) {
        out << kProgram << ' ' << version() << '\n';
        return CommandOk;
    }
    if (p.help && p.table.isEmpty()) {
        printHelp(out);
        return CommandOk;
    }
    const DesignTableInfo* info = findDesignTable(p.table);
    if (!info) {
        say(err, QStringLiteral("unknown table '%1'; %2").arg(p.table, hint(p.table, tableNames(), quoted)));
        return CommandBadUsage;
    }
    std::unique_ptr<ScreenLogic> logic = info->make();
    logic->setDatabaseFile((p.db.isEmpty() ? defaultDatabase : p.db).toStdString());
    if (p.help) {
        // The lists show their entries where the database can fill them.
        logic->create();
        const bool readable = !unusable(*logic);
        printTableHelp(*info, *logic, readable, out);
        return CommandOk;
    }

    const QStringList offered = optionNames(*logic, false);
    for (const auto& [name, value] : p.options) {
        if (!offered.contains(name)) {
            say(err, QStringLiteral("unknown option --%1 for %2; %3")
                         .arg(name, info->name, hint(name, offered, dashed, commonOptions())));
            return CommandBadUsage;
        }
    }
    for (const QStringList& group : logic->exclusiveOptions()) {
        QStringList given;
        for (const QString& name : group) {
            if (p.options.count(name))
                given << QStringLiteral("--") + name;
        }
        if (given.size() > 1) {
            say(err, QStringLiteral("%1: give one of them, not both").arg(given.join(QLatin1String(" and "))));
            return CommandBadUsage;
        }
    }
    std::optional<std::size_t> onlyGrid;
    if (p.grid) {
        const QStringList grids = gridNames(*logic);
        const QString grid = matchOffered(*p.grid, grids);
        if (grid.isEmpty()) {
            say(err,
                QStringLiteral("unknown grid '%1' for %2; %3").arg(*p.grid, info->name, hint(*p.grid, grids, quoted)));
            return CommandBadUsage;
        }
        onlyGrid = std::size_t(grids.indexOf(grid));
    }
    const Choice* listed = nullptr;
    if (p.listChoices) {
        for (const ScreenInput* input : logic->inputs()) {
            const auto* choice = qobject_cast<const Choice*>(input);
            if (choice && choice->namedByText() && choice->option() == p.list)
                listed = choice;
        }
        const QStringList lists = optionNames(*logic, true);
        const QString offeredLists = lists.isEmpty() ? QStringLiteral("it has none") : hint(p.list, lists, quoted);
        if (p.list.isEmpty()) {
            say(err,
                QStringLiteral("choices %1 needs a LIST; %2")
                    .arg(info->name, lists.isEmpty() ? offeredLists : QStringLiteral("offered: ") + lists.join(", ")));
            return CommandBadUsage;
        }
        if (!listed) {
            say(err, QStringLiteral("unknown list '%1' for %2; %3").arg(p.list, info->name, offeredLists));
            return CommandBadUsage;
        }
    }
    logic->create();
    if (unusable(*logic))
        return reportDamage(*logic, err);

    // Each given option as the user would set it, in the screen's order; a list left on its
    // prompt takes its first entry.
    for (ScreenInput* input : logic->inputs()) {
        const auto given = p.options.find(input->option());
        if (auto* choice = qobject_cast<Choice*>(input)) {
            if (choice->listOnly())
                continue;
            if (given == p.options.end()) {
                if (choice->promptSelected() && !choice->offered().isEmpty() && choice != listed)
                    choice->pick(choice->indexOf(choice->offered().front()));
                continue;
            }
            const QStringList values = choice->offered();
            const QString value = matchOffered(given->second, values);
            const int index = value.isEmpty() ? -1 : choice->indexOf(value);
            if (index < 0) {
                if (unusable(*logic))
                    return reportDamage(*logic, err);
                say(err, QStringLiteral("--%1: '%2' is not offered; %3")
                             .arg(choice->option(), given->second, hint(given->second, values, quoted)));
                return CommandBadUsage;
            }
            choice->pick(index);
        } else if (auto* field = qobject_cast<Field*>(input); field && given != p.options.end()) {
            // Numbers are read strictly, in the range of the choices made before them (the unit
            // system, what the load is), before they are computed with.
            if (const QString need = field->refusal(given->second); !need.isEmpty()) {
                say(err, QStringLiteral("--%1: '%2' is not %3").arg(field->option(), given->second, need));
                return CommandBadUsage;
            }
            field->edit(given->second);
        }
        if (unusable(*logic))
            return reportDamage(*logic, err);
    }

    if (const QString error = logic->inputError(); !error.isEmpty() && !listed) {
        say(err, error);
        return CommandBadUsage;
    }
    if (listed) {
        for (const QString& text : listed->offered())
            out << text << '\n';
        return reportDamage(*logic, err);
    }

    if (p.format == QLatin1String("json")) {
        out << QJsonDocument(tableJson(*logic, version(), onlyGrid)).toJson(QJsonDocument::Indented);
        return reportDamage(*logic, err);
    }
    if (p.format == QLatin1String("csv")) {
        if (onlyGrid)
            out << joinRows(gridRows(*logic->grids()[*onlyGrid].model), Separator::Comma);
        else
            out << joinRows(gridsRows(*logic), Separator::Comma);
        return reportDamage(*logic, err);
    }
    bool first = true;
    for (std::size_t g = 0; g < logic->grids().size(); ++g) {
        if (onlyGrid && *onlyGrid != g)
            continue;
        if (!first)
            out << '\n';
        first = false;
        printText(*logic->grids()[g].model, out);
    }
    // A sizing table says under its grid what it picked, or why it picked nothing.
    if (const auto* sizing = qobject_cast<const SizingLogic*>(logic.get()))
        out << '\n' << sizing->verdict() << '\n';
    else if (const QString verdict = logic->results().value(QStringLiteral("verdict")).toString(); !verdict.isEmpty())
        out << '\n' << verdict << '\n';
    return reportDamage(*logic, err);
}

} // namespace velquin::tools
