// The table actions in the application window: every design table offers Copy table and Save
// as CSV… behind ⋮ in the action bar (menus offer nothing), copying puts the table's text on the
// clipboard, a long press on a row copies that row, and saving through the save dialog writes
// the file or says why it could not, leaving nothing behind; so do Save as PDF… and Save chart as
// PNG…. The dialog goes into and up out of folders, saves the typed name in the folder shown,
// asks before it replaces a file and writes nothing when cancelled. Any warning fails the case.
#include "Packages/appcontext.h"
#include "logic/designtables.h"
#include "logic/menucatalog.h"
#include "logic/screenlogic.h"
#include "ui/navigator.h"

#include "../support/appwindow.h"
#include "../support/smalldisk.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJSValue>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <algorithm>
#include <memory>

Q_IMPORT_QML_PLUGIN(VelquinPlugin)

using namespace velquin::logic;

class TestTableActions : public fixture::AppWindowTest {
    Q_OBJECT

    velquin::Navigator* navigator() const { return fixture::navigatorOf(*m_engine); }
    QQuickItem* screen() const { return fixture::screenOf(m_window); }
    ScreenLogic* logic() const { return screen()->property("logic").value<ScreenLogic*>(); }
    QQuickItem* overflowButton() const { return m_window->findChild<QQuickItem*>(QStringLiteral("overflowButton")); }
    bool open(const QString& name) { return fixture::openScreen(*m_engine, m_window, name); }
    void click(QQuickItem* item) const
    {
        QTest::mouseClick(m_window, Qt::LeftButton, {}, item->mapToScene(item->boundingRect().center()).toPoint());
    }
    // Opens ⋮ and chooses the entry of that name.
    bool choose(const QString& action)
    {
        click(overflowButton());
        auto* menu = m_window->findChild<QObject*>(QStringLiteral("overflowMenu"));
        if (!QTest::qWaitFor([menu] { return menu->property("opened").toBool(); }))
            return false;
        for (QQuickItem* item : m_window->contentItem()->window()->findChildren<QQuickItem*>(action)) {
            if (item->inherits("QQuickMenuItem")) {
                click(item);
                return QTest::qWaitFor([menu] { return !menu->property("visible").toBool(); });
            }
        }
        return false;
    }
    QObject* saveDialog() const { return screen()->findChild<QObject*>(QStringLiteral("saveDialog")); }
    // The save dialog's entry for a folder or file of that name, once its folder is listed.
    QQuickItem* entry(QObject* dialog, const QString& name) const
    {
        auto* list = dialog->findChild<QQuickItem*>(QStringLiteral("folderList"));
        QQuickItem* found = nullptr;
        const bool listed = list && QTest::qWaitFor([&] {
                                const auto items = list->property("contentItem").value<QQuickItem*>()->childItems();
                                const auto it = std::find_if(items.begin(), items.end(), [&](QQuickItem* i) {
                                    return i->property("text").toString() == name;
                                });
                                found = it == items.end() ? nullptr : *it;
                                return found != nullptr;
                            });
        return listed ? found : nullptr;
    }
    // Types the name into the save dialog's name field in place of what it holds.
    void typeName(QObject* dialog, const QString& name)
    {
        auto* field = dialog->findChild<QQuickItem*>(QStringLiteral("fileName"));
        QVERIFY(field && QTest::qWaitFor([dialog] { return dialog->property("opened").toBool(); }));
        click(field);
        QVERIFY(field->hasActiveFocus());
        QTest::keySequence(m_window, QKeySequence::SelectAll);
        QTest::keyClick(m_window, Qt::Key_Delete);
        for (const QChar c : name)
            QTest::keyClick(m_window, c.toLatin1());
    }
    QStringList documentsEntries(const QString& folder = {}) const
    {
        const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        return QDir(documents.filePath(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    // Taps the button of that name once the dialog (or its question) is open.
    bool tap(QObject* dialog, const QString& button)
    {
        auto* item = dialog ? dialog->findChild<QQuickItem*>(button) : nullptr;
        if (!item || !QTest::qWaitFor([dialog] { return dialog->property("opened").toBool(); }) || !item->isEnabled())
            return false;
        click(item);
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(installApp());
        qputenv("HOME", m_root.path().toLocal8Bit());
    }

    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }

    void everyTableOffersItsActions_data()
    {
        QTest::addColumn<QString>("screenName");
        for (const DesignTableInfo& table : designTables())
            QTest::newRow(qPrintable(table.name)) << table.screen;
    }
    void everyTableOffersItsActions()
    {
        QFETCH(QString, screenName);
        QVERIFY(!overflowButton()->isVisible());
        QVERIFY(open(screenName));
        QVERIFY(overflowButton()->isVisible());
        QVERIFY(overflowButton()->height() >= 72 && overflowButton()->width() >= 72);
        click(overflowButton());
        auto* menu = m_window->findChild<QObject*>(QStringLiteral("overflowMenu"));
        QVERIFY(QTest::qWaitFor([menu] { return menu->property("opened").toBool(); }));
        QStringList texts;
        for (int i = 0; i < menu->property("count").toInt(); ++i) {
            QQuickItem* item = nullptr;
            QVERIFY(QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, i)));
            QVERIFY(item && item->height() >= 72);
            texts << item->property("text").toString();
        }
        // The table's entries first; a screen's chart and own entries follow them, then the link
        // of a design table the catalogue links to a sizing screen, and Reset to defaults last.
        QCOMPARE(texts.mid(0, 4), (QStringList{"Copy table", QStringLiteral("Save as CSV\u2026"),
                                               QStringLiteral("Save as PDF\u2026"), "Save calculation"}));
        QCOMPARE(texts.last(), QStringLiteral("Reset to defaults"));
        if (const ScreenLink* link = findLink(screenName))
            QCOMPARE(texts.at(texts.size() - 2), link->label);
    }

    // A screen adds its own entries after the table's (and its chart's).
    void screenActionsFollow()
    {
        QQmlComponent component(m_engine.get());
        component.setData(
            "import QtQuick.Controls\nimport Velquin\n"
            "DesignScreen { logic: VacuumSCFMtoACFMLogic {}\n screenActions: [Action { text: \"Chart\" }] }",
            QUrl(QStringLiteral("qrc:/screenActionsFollow.qml")));
        const std::unique_ptr<QObject> screen(component.create());
        QVERIFY2(screen, qPrintable(component.errorString()));
        const QJSValue actions = screen->property("overflowActions").value<QJSValue>();
        QStringList texts;
        for (int i = 0; i < actions.property("length").toInt(); ++i)
            texts << actions.property(quint32(i)).toQObject()->property("text").toString();
        QCOMPARE(texts, (QStringList{"Copy table", QStringLiteral("Save as CSV\u2026"),
                                     QStringLiteral("Save as PDF\u2026"), "Save calculation", "Show chart",
                                     QStringLiteral("Save chart as PNG\u2026"), "Chart", "Reset to defaults"}));
    }

    void copyTable()
    {
        QVERIFY(open(QStringLiteral("HazenWilliamsDesignTable")));
        QGuiApplication::clipboard()->clear();
        QVERIFY(choose(QStringLiteral("copyTable")));
        const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
        QCOMPARE(lines.value(0), logic()->title().trimmed() + u'\t' + QDate::currentDate().toString(Qt::ISODate));
        QCOMPARE(lines.value(1), QStringLiteral("Unit System:\tUS Customary Units"));
        QCOMPARE(lines.indexOf(QString()), 7);
        QCOMPARE(lines.value(8), QStringLiteral("Flow Rate (gpm)\tVelocity (ft/sec)\tPressure Loss (psi/100 ft)"));
        QCOMPARE(lines.size(), 9 + 100 + 1);
        // The screen says what went onto the clipboard.
        auto* note = screen()->findChild<QObject*>(QStringLiteral("copyNote"));
        QVERIFY(note && QTest::qWaitFor([note] { return note->property("opened").toBool(); }));
        QCOMPARE(note->property("text").toString(), QStringLiteral("Copied 100 rows"));
    }

    // Go to a flow… (water-flow tables) and Go to a length… (fuel gas) take a typed value and
    // bring the row nearest it in the first column into view, selected.
    void goToValue_data()
    {
        QTest::addColumn<QString>("screenName");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("found");
        const QString flow = QStringLiteral("Go to a flow\u2026");
        const QString length = QStringLiteral("Go to a length\u2026");
        QTest::newRow("flow between two rows") << "HazenWilliamsDesignTable" << flow << "52"
                                               << "50";
        QTest::newRow("flow far down") << "HazenWilliamsDesignTable" << flow << "333"
                                       << "335";
        QTest::newRow("flow beyond the last") << "HazenWilliamsDesignTable" << flow << "99999"
                                              << "500";
        QTest::newRow("length between two rows") << "FuleGasDesignTable" << length << "104"
                                                 << "100";
        QTest::newRow("length far down") << "FuleGasDesignTable" << length << "1236"
                                         << "1240";
        QTest::newRow("length beyond the last") << "FuleGasDesignTable" << length << "99999"
                                                << "2000";
        QTest::newRow("length below the first") << "FuleGasDesignTable" << length << "0.5"
                                                << "10";
    }
    void goToValue()
    {
        QFETCH(QString, screenName);
        QFETCH(QString, label);
        QFETCH(QString, typed);
        QFETCH(QString, found);
        QVERIFY(open(screenName));
        QVERIFY(choose(QStringLiteral("jumpAction")));
        auto* dialog = screen()->findChild<QObject*>(QStringLiteral("jumpDialog"));
        QVERIFY(dialog && QTest::qWaitFor([dialog] { return dialog->property("opened").toBool(); }));
        QCOMPARE(dialog->property("title").toString() + QStringLiteral("\u2026"), label);
        ResultTableModel* grid = logic()->grids()[0].model;
        QCOMPARE(grid->selectedRow(), -1);
        for (const QChar c : typed)
            QTest::keyClick(m_window, c.toLatin1());
        QVERIFY(grid->selectedRow() >= 0);
        QCOMPARE(grid->cellText(grid->selectedRow(), 0), found);
        QQuickItem* table = screen()->findChild<QQuickItem*>(QStringLiteral("scrollingColumns"));
        QVERIFY(table);
        QTRY_VERIFY(table->property("topRow").toInt() <= grid->selectedRow()
                    && grid->selectedRow() <= table->property("bottomRow").toInt());
    }

    // A long press on a cell offers Copy row, which copies the header line and that row.
    void copyRow()
    {
        QVERIFY(open(QStringLiteral("HazenWilliamsDesignTable")));
        auto* grid = screen()->findChild<QQuickItem*>(QStringLiteral("dgResults"));
        QVERIFY(grid);
        const QPoint secondRow = grid->mapToScene(QPointF(grid->width() / 2, 100)).toPoint();
        // The row whose cell is under the point.
        int pressedRow = -1;
        auto* table = grid->findChild<QQuickItem*>(QStringLiteral("scrollingColumns"));
        QVERIFY(table);
        for (QQuickItem* cell : table->property("contentItem").value<QQuickItem*>()->childItems()) {
            if (cell->isVisible() && cell->mapRectToScene(cell->boundingRect()).contains(secondRow))
                pressedRow = cell->property("row").toInt();
        }
        QVERIFY(pressedRow >= 0);
        QTest::mousePress(m_window, Qt::LeftButton, {}, secondRow);
        auto* menu = grid->findChild<QObject*>(QStringLiteral("rowMenu"));
        QVERIFY(menu);
        QVERIFY(QTest::qWaitFor([menu] { return menu->property("opened").toBool(); },
                                QGuiApplication::styleHints()->mousePressAndHoldInterval() * 4));
        QTest::mouseRelease(m_window, Qt::LeftButton, {}, secondRow);
        QGuiApplication::clipboard()->clear();
        QQuickItem* item = nullptr;
        QVERIFY(QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, 0)));
        QCOMPARE(menu->property("count").toInt(), 1);
        QVERIFY(item && item->height() >= 72);
        QCOMPARE(item->property("text").toString(), QStringLiteral("Copy row"));
        QVERIFY(item);
        click(item);
        QVERIFY(QTest::qWaitFor([] { return !QGuiApplication::clipboard()->text().isEmpty(); }));
        const int row = menu->property("row").toInt();
        QCOMPARE(row, pressedRow);
        QCOMPARE(logic()->grids()[0].model->selectedRow(), pressedRow);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("Flow Rate (gpm)\tVelocity (ft/sec)\tPressure Loss (psi/100 ft)\n%1\t%2\t%3\n")
                     .arg(logic()->grids()[0].model->cellText(row, 0), logic()->grids()[0].model->cellText(row, 1),
                          logic()->grids()[0].model->cellText(row, 2)));
        auto* note = grid->findChild<QObject*>(QStringLiteral("rowCopied"));
        QVERIFY(note && QTest::qWaitFor([note] { return note->property("opened").toBool(); }));
        QCOMPARE(note->property("text").toString(), QStringLiteral("Copied 1 row"));
    }

    void save_data()
    {
        QTest::addColumn<bool>("folderInTheWay");
        QTest::newRow("saved") << false;
        QTest::newRow("a folder in the way") << true;
    }
    // The dialog opens in the documents folder on the file name made from the table; accepting
    // it writes the file, and the screen says where it went or why it did not.
    void save()
    {
        QFETCH(bool, folderInTheWay);
        const QString name = QStringLiteral("storm-stack_us_1-24_cast-iron-no-hub.csv");
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(documents.startsWith(m_root.path()));
        const QString path = QDir(documents).filePath(name);
        QDir(documents).removeRecursively();
        if (folderInTheWay)
            QVERIFY(QDir().mkpath(path));
        QVERIFY(open(QStringLiteral("StormDrainageStackFlow")));
        QVERIFY(choose(QStringLiteral("saveTable")));
        QObject* dialog = saveDialog();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitFor([dialog] { return dialog->property("visible").toBool(); }));
        QCOMPARE(dialog->property("selectedFile").toUrl(), QUrl::fromLocalFile(path));
        QVERIFY(tap(dialog, QStringLiteral("saveButton")));
        QVERIFY(QTest::qWaitFor([this] { return !logic()->messages().isEmpty(); }));
        const QString message = logic()->messages().front();
        if (!folderInTheWay) {
            QCOMPARE(message, QStringLiteral("Saved to ") + path);
            const QByteArray csv = fixture::readFile(path);
            QVERIFY(csv.startsWith("\"Stack Flow, Storm Drainage\","));
            QVERIFY(csv.contains("\r\n\r\nNominal Size,Inside diameter (inch),Flow (gpm)\r\n"));
        } else {
            QVERIFY2(message.startsWith(QStringLiteral("Could not save ") + path + u':'), qPrintable(message));
            QVERIFY(QFileInfo(path).isDir());
        }
        QCOMPARE(QDir(documents).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{name});
    }

    // Saving over a file on a full disk: the old file stays whole, no temporary is left beside it,
    // and the screen says why nothing was saved. The documents folder is the full disk here.
    void saveOnFullDisk()
    {
        fixture::SmallDisk disk;
        if (!disk.mounted())
            QSKIP(qPrintable(disk.skipReason()));
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(documents.startsWith(m_root.path()));
        QDir(documents).removeRecursively();
        QVERIFY(QFile::link(disk.path(), documents));
        const auto restore = qScopeGuard([documents] { QFile::remove(documents); });
        const QString name = QStringLiteral("storm-stack_us_1-24_cast-iron-no-hub.csv");
        const QString path = QDir(documents).filePath(name);
        const QByteArray old("an earlier save\r\n");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(old) == old.size());
        }
        QVERIFY(disk.fill());
        QVERIFY(open(QStringLiteral("StormDrainageStackFlow")));
        QVERIFY(choose(QStringLiteral("saveTable")));
        QObject* dialog = saveDialog();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitFor([dialog] { return dialog->property("visible").toBool(); }));
        QCOMPARE(dialog->property("selectedFile").toUrl(), QUrl::fromLocalFile(path));
        QVERIFY(tap(dialog, QStringLiteral("saveButton")));
        QVERIFY(tap(dialog->findChild<QObject*>(QStringLiteral("replaceQuestion")), QStringLiteral("replaceButton")));
        QVERIFY(QTest::qWaitFor([this] { return !logic()->messages().isEmpty(); }));
        QCOMPARE(logic()->messages().front(), QStringLiteral("Could not save %1: No space left on device").arg(path));
        QCOMPARE(fixture::readFile(path), old);
        QCOMPARE(QDir(disk.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{QStringLiteral(".filler"), name}));
    }

    void savePdf_data()
    {
        QTest::addColumn<bool>("chartShown");
        QTest::newRow("table") << false;
        QTest::newRow("chart shown") << true;
    }
    // Save as PDF… goes through its dialog like the CSV; the report carries the chart only when
    // the chart is shown.
    void savePdf()
    {
        QFETCH(bool, chartShown);
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QDir(documents).removeRecursively();
        QVERIFY(open(QStringLiteral("HazenWilliamsDesignTable")));
        screen()->setProperty("chartShown", chartShown);
        QVERIFY(choose(QStringLiteral("savePdf")));
        QObject* dialog = screen()->findChild<QObject*>(QStringLiteral("pdfSaveDialog"));
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitFor([dialog] { return dialog->property("visible").toBool(); }));
        const QString path = dialog->property("selectedFile").toUrl().toLocalFile();
        QVERIFY2(path.startsWith(documents + u'/') && path.endsWith(QLatin1String(".pdf")), qPrintable(path));
        QVERIFY(tap(dialog, QStringLiteral("saveButton")));
        QVERIFY(QTest::qWaitFor([this] { return !logic()->messages().isEmpty(); }));
        QCOMPARE(logic()->messages().front(), QStringLiteral("Saved to ") + path);
        const QByteArray pdf = fixture::readFile(path);
        QVERIFY(pdf.startsWith("%PDF-"));
        QCOMPARE(pdf.contains("/Subtype /Image"), chartShown);
    }

    // The dialog opens in the documents folder; a folder tapped opens, Up goes back out of it,
    // and Save writes the typed name, with the extension, into the folder shown. An empty name
    // cannot be saved and says why.
    void saveIntoFolder()
    {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QDir(documents).removeRecursively();
        QVERIFY(QDir().mkpath(documents + QStringLiteral("/Jobs/Riser")));
        QVERIFY(open(QStringLiteral("HazenWilliamsDesignTable")));
        QVERIFY(choose(QStringLiteral("saveTable")));
        QObject* dialog = saveDialog();
        QVERIFY(dialog && QTest::qWaitFor([dialog] { return dialog->property("opened").toBool(); }));
        auto* path = dialog->findChild<QObject*>(QStringLiteral("folderPath"));
        QCOMPARE(path->property("text").toString(), documents);
        QQuickItem* jobs = entry(dialog, QStringLiteral("Jobs"));
        QVERIFY(jobs);
        click(jobs);
        QCOMPARE(path->property("text").toString(), documents + QStringLiteral("/Jobs"));
        QVERIFY(entry(dialog, QStringLiteral("Riser")));
        click(dialog->findChild<QQuickItem*>(QStringLiteral("upButton")));
        QCOMPARE(path->property("text").toString(), documents);
        click(entry(dialog, QStringLiteral("Jobs")));
        QVERIFY(entry(dialog, QStringLiteral("Riser")));

        typeName(dialog, QString());
        auto* save = dialog->findChild<QQuickItem*>(QStringLiteral("saveButton"));
        QVERIFY(!save->isEnabled());
        auto* hint = dialog->findChild<QQuickItem*>(QStringLiteral("nameHint"));
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->property("text").toString(), QStringLiteral("Type a file name"));
        typeName(dialog, QStringLiteral("riser 3"));
        QVERIFY(!hint->isVisible());
        const QString file = documents + QStringLiteral("/Jobs/riser 3.csv");
        QCOMPARE(dialog->property("selectedFile").toUrl(), QUrl::fromLocalFile(file));
        QVERIFY(tap(dialog, QStringLiteral("saveButton")));
        QVERIFY(QTest::qWaitFor([this] { return !logic()->messages().isEmpty(); }));
        QCOMPARE(logic()->messages().front(), QStringLiteral("Saved to ") + file);
        QVERIFY(!dialog->property("opened").toBool());
        QVERIFY(fixture::readFile(file).startsWith("\"Design Table, Hazen Williams\","));
        QCOMPARE(documentsEntries(QStringLiteral("Jobs")), (QStringList{QStringLiteral("Riser"), "riser 3.csv"}));
    }

    void replaceAsks_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("kept") << false;
        QTest::newRow("replaced") << true;
    }
    // A file of the folder tapped lends its name; saving over it asks first, and the file stays
    // as it was unless the user says Replace.
    void replaceAsks()
    {
        QFETCH(bool, replace);
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QDir(documents).removeRecursively();
        QVERIFY(QDir().mkpath(documents));
        const QString file = documents + QStringLiteral("/riser-3.csv");
        const QByteArray old("an earlier save\r\n");
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(old) == old.size());
        }
        QVERIFY(open(QStringLiteral("HazenWilliamsDesignTable")));
        QVERIFY(choose(QStringLiteral("saveTable")));
        QObject* dialog = saveDialog();
        QVERIFY(dialog && QTest::qWaitFor([dialog] { return dialog->property("opened").toBool(); }));
        QQuickItem* earlier = entry(dialog, QStringLiteral("riser-3.csv"));
        QVERIFY(earlier);
        click(earlier);
        QCOMPARE(dialog->property("selectedFile").toUrl(), QUrl::fromLocalFile(file));
        QVERIFY(tap(dialog, QStringLiteral("saveButton")));
        auto* question = dialog->findChild<QObject*>(QStringLiteral("replaceQuestion"));
        QVERIFY(question && QTest::qWaitFor([question] { return question->property("opened").toBool(); }));
        QVERIFY(question->findChild<QObject*>(QStringLiteral("replaceText"))
                    ->property("text")
                    .toString()
                    .startsWith(QStringLiteral("\u201Criser-3.csv\u201D is already in %1.").arg(documents)));
        QCOMPARE(fixture::readFile(file), old);
        QVERIFY(tap(question, replace ? QStringLiteral("replaceButton") : QStringLiteral("keepButton")));
        QVERIFY(QTest::qWaitFor([question] { return !question->property("visible").toBool(); }));
        if (replace) {
            QVERIFY(QTest::qWaitFor([this] { return !logic()->messages().isEmpty(); }));
            QCOMPARE(logic()->messages().front(), QStringLiteral("Saved to ") + file);
            QVERIFY(fixture::readFile(file).startsWith("\"Design Table, Hazen Williams\","));
        } else {
            // Back in the dialog, to choose another name; nothing was written.
            QVERIFY(dialog->property("opened").toBool());
            QTest::qWait(100);
            QVERIFY(logic()->messages().isEmpty());
            QCOMPARE(fixture::readFile(file), old);
        }
        QCOMPARE(documentsEntries(), QStringList{QStringLiteral("riser-3.csv")});
    }

    void cancelWritesNothing_data()
    {
        // The key pressed, none: the Cancel button tapped.
        QTest::addColumn<int>("key");
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("a phone's Back key") << int(Qt::Key_Back);
    }
    // Cancel, Escape or a phone's Back key closes the dialog: no file, no message, and the screen
    // stays.
    void cancelWritesNothing()
    {
        QFETCH(int, key);
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QDir(documents).removeRecursively();
        QVERIFY(open(QStringLiteral("HazenWilliamsDesignTable")));
        const int depth = navigator()->depth();
        QVERIFY(choose(QStringLiteral("saveTable")));
        QObject* dialog = saveDialog();
        QVERIFY(dialog && QTest::qWaitFor([dialog] { return dialog->property("opened").toBool(); }));
        if (key != 0)
            QTest::keyClick(m_window, Qt::Key(key));
        else
            QVERIFY(tap(dialog, QStringLiteral("cancelButton")));
        QVERIFY(QTest::qWaitFor([dialog] { return !dialog->property("visible").toBool(); }));
        QTest::qWait(100);
        QCOMPARE(navigator()->depth(), depth);
        QCOMPARE(navigator()->currentScreen(), QStringLiteral("HazenWilliamsDesignTable"));
        QVERIFY(logic()->messages().isEmpty());
        QCOMPARE(documentsEntries(), QStringList());
    }

    // The chart's save goes through the same dialog and writes a PNG.
    void saveChart()
    {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QDir(documents).removeRecursively();
        QVERIFY(open(QStringLiteral("HazenWilliamsDesignTable")));
        QVERIFY(choose(QStringLiteral("saveChart")));
        QObject* dialog = screen()->findChild<QObject*>(QStringLiteral("chartSaveDialog"));
        QVERIFY(dialog);
        typeName(dialog, QStringLiteral("riser chart"));
        QVERIFY(tap(dialog, QStringLiteral("saveButton")));
        const QString file = documents + QStringLiteral("/riser chart.png");
        QVERIFY(QTest::qWaitFor([this] { return !logic()->messages().isEmpty(); }));
        QCOMPARE(logic()->messages().front(), QStringLiteral("Chart saved to ") + file);
        QVERIFY(fixture::readFile(file).startsWith("\x89PNG\r\n"));
    }
};

QTEST_MAIN(TestTableActions)
#include "tst_tableactions.moc"
