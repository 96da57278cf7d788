// Every menu and table screen of the staged installation, the sizing screens the tables link to
// and the search screen with a query typed, opened from the home screen as a user would, in the
// four layout states: each screen's item tree is walked for touch targets under 48 dp (grid rows,
// which a tap picks, among them), controls a screen reader cannot name, text under 12 sp,
// elided, clipped or overflowing text, grid columns shown cut, and grids scrolling sideways
// where the screen could hold them whole. Each drop-down's list is opened and walked too.
// Each screen with result grids must show its answer at first sight: enough of the grids' own
// rows wholly in view, with enough of their columns, and a sizing screen its picked row whole.
// The first table screen's save dialog is walked open over a documents folder with content, and
// so is the question it asks before it replaces a file.
#include "Packages/appcontext.h"
#include "logic/designtables.h"
#include "logic/menucatalog.h"
#include "logic/menulogic.h"
#include "logic/screeninputs.h"
#include "logic/screenlogic.h"

#include "../support/appwindow.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

Q_IMPORT_QML_PLUGIN(VelquinPlugin)

using namespace velquin;

namespace {

// Application units are pixels at 240 DPI: a dp is 1.5 units.
constexpr double kUnitsPerDp = 240.0 / 160.0;
constexpr double kMinTarget = 48 * kUnitsPerDp;
constexpr double kMinText = 12 * kUnitsPerDp;
constexpr double kSlack = 1.0;
constexpr int kSettleMs = 150;

struct Route {
    QStringList labels;
    QString screen;
    // Followed from the screen's overflow menu once the labels have led to it.
    bool followLink = false;
    // Typed into the search screen, opened from the home screen.
    QString query = {};
};

// Every menu and table screen below the home screen, depth first in the menus' order.
void collectRoutes(const QString& menu, const QStringList& path, QList<Route>& out)
{
    out.append({path, menu});
    const logic::MenuInfo* info = logic::findMenu(menu);
    if (!info)
        return;
    for (const logic::MenuEntry& entry : info->entries) {
        if (entry.kind != logic::EntryKind::Screen)
            continue;
        if (logic::findMenu(entry.target))
            collectRoutes(entry.target, path + QStringList{entry.label}, out);
        else
            out.append({path + QStringList{entry.label}, entry.target});
    }
}

bool isA(const QObject* object, const char* className)
{
    return object->inherits(className);
}

QRectF sceneRect(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

double effectiveOpacity(const QQuickItem* item)
{
    double opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

// The part of the scene an item can paint into: the window, cut by every clipping ancestor.
// flickable is set to the nearest clipping Flickable whose content the item belongs to.
QRectF clipRect(const QQuickItem* item, const QQuickWindow* window, const QQuickItem** flickable)
{
    QRectF rect(0, 0, window->width(), window->height());
    *flickable = nullptr;
    for (const QQuickItem* a = item->parentItem(); a; a = a->parentItem()) {
        if (a->clip()) {
            rect &= sceneRect(a);
            if (!*flickable && isA(a, "QQuickFlickable"))
                *flickable = a;
        }
    }
    return rect;
}

bool isText(const QQuickItem* item)
{
    return isA(item, "QQuickText") || isA(item, "QQuickTextInput") || isA(item, "QQuickTextEdit");
}

double fontPixels(const QQuickItem* item)
{
    const QFont font = item->property("font").value<QFont>();
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

// Where a text item paints its text, in its own coordinates.
QRectF paintedRect(const QQuickItem* item)
{
    const double w = item->property("contentWidth").toDouble();
    const double h = item->property("contentHeight").toDouble();
    if (!isA(item, "QQuickText"))
        return QRectF(0, 0, w, h);
    const int hAlign = item->property("effectiveHorizontalAlignment").toInt();
    const int vAlign = item->property("verticalAlignment").toInt();
    const double x = hAlign == Qt::AlignRight     ? item->width() - w
                     : hAlign == Qt::AlignHCenter ? (item->width() - w) / 2
                                                  : 0;
    const double y = vAlign == Qt::AlignBottom    ? item->height() - h
                     : vAlign == Qt::AlignVCenter ? (item->height() - h) / 2
                                                  : 0;
    return QRectF(x, y, w, h);
}

// A control of its own: a drop-down's text is part of the drop-down.
bool isControl(const QQuickItem* item)
{
    return isA(item, "QQuickAbstractButton") || isA(item, "QQuickComboBox")
           || (isA(item, "QQuickTextField") && !(item->parentItem() && isA(item->parentItem(), "QQuickComboBox")));
}

// An item that takes taps through a handler of its own, as a grid's cells do (not the content
// item of a view, which carries the view's own handlers).
bool isTappable(const QQuickItem* item)
{
    const QQuickItem* parent = item->parentItem();
    if (parent && parent->property("contentItem").value<QQuickItem*>() == item)
        return false;
    const auto children = item->children();
    return std::any_of(children.begin(), children.end(),
                       [](const QObject* child) { return child->inherits("QQuickTapHandler"); });
}

bool inGrid(const QQuickItem* item)
{
    for (const QQuickItem* a = item->parentItem(); a; a = a->parentItem()) {
        if (isA(a, "QQuickTableView"))
            return true;
    }
    return false;
}

// What a screen reader announces for the item.
QString accessibleName(QQuickItem* item)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item);
    return iface ? iface->text(QAccessible::Name).trimmed() : QString();
}

QString describe(const QQuickItem* item)
{
    QString name = item->objectName();
    for (const QQuickItem* a = item; name.isEmpty() && a; a = a->parentItem())
        name = a->objectName();
    QString text = item->property("text").toString();
    if (text.size() > 40)
        text = text.left(40) + QStringLiteral("…");
    return QStringLiteral("%1 [%2] \"%3\"").arg(QString::fromLatin1(item->metaObject()->className()), name, text);
}

struct Findings {
    QStringList cut;
    QStringList small;
    QStringList tinyText;
    QStringList grids;
    QStringList unnamed;
    QStringList answers;
    // What a save dialog leaves undone.
    QStringList dialogs;
};

void walk(QQuickItem* item, const QQuickWindow* window, Findings& out)
{
    if (!item->isVisible() || effectiveOpacity(item) < 0.01)
        return;
    const QRectF rect = sceneRect(item);
    const QQuickItem* flickable = nullptr;
    const QRectF clip = clipRect(item, window, &flickable);
    const QRectF shown = rect & clip;
    // Wholly scrolled or clipped away: not on the screen at all.
    if (rect.width() > 0 && rect.height() > 0 && shown.isEmpty())
        return;

    const bool control = isControl(item);
    if ((control || isTappable(item)) && item->isEnabled() && rect.width() > 0) {
        // A grid cell is a slice of its row, the row being the target: only its height counts.
        const bool rowSlice = !control && inGrid(item);
        if ((!rowSlice && rect.width() + kSlack < kMinTarget) || rect.height() + kSlack < kMinTarget)
            out.small << QStringLiteral("%1 %2x%3 dp")
                             .arg(describe(item))
                             .arg(rect.width() / kUnitsPerDp, 0, 'f', 0)
                             .arg(rect.height() / kUnitsPerDp, 0, 'f', 0);
    }
    if (control && accessibleName(item).isEmpty())
        out.unnamed << describe(item);

    if (isText(item) && !item->property("text").toString().isEmpty()) {
        if (fontPixels(item) + 0.01 < kMinText)
            out.tinyText
                << QStringLiteral("%1 %2 sp").arg(describe(item)).arg(fontPixels(item) / kUnitsPerDp, 0, 'f', 1);
        const QRectF painted = item->mapRectToScene(paintedRect(item));
        const bool truncated = item->property("truncated").toBool();
        const bool overflows = painted.width() > rect.width() + kSlack || painted.height() > rect.height() + kSlack;
        bool cutByClip = false;
        bool cutColumn = false;
        if (!painted.isEmpty() && !clip.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(painted)) {
            // In scrolled content a line half out of view is expected; a grid cell cut at the
            // side shows a number with digits missing.
            const bool sideways = painted.left() + kSlack < clip.left() || painted.right() > clip.right() + kSlack;
            if (!flickable)
                cutByClip = true;
            else if (sideways && isA(flickable, "QQuickTableView"))
                cutColumn = true;
            else if (sideways && !isA(flickable, "QQuickListView"))
                cutByClip = true;
        }
        if (truncated || overflows || cutByClip)
            out.cut << QStringLiteral("%1%2").arg(describe(item),
                                                  truncated ? QStringLiteral(" elided") : QStringLiteral(" clipped"));
        // One finding per column, not per cell: the cell's place in the grid's content.
        if (cutColumn) {
            const QQuickItem* cell = item->parentItem();
            out.grids << QStringLiteral("cut column: %1 at x=%2")
                             .arg(flickable->parentItem()->objectName())
                             .arg(cell ? cell->x() : 0, 0, 'f', 0);
        }
    }

    // A grid that scrolls sideways must not have room for all of its columns.
    if (isA(item, "QQuickTableView") && !isA(item, "QQuickHeaderViewBase")) {
        const double contentWidth = item->property("contentWidth").toDouble();
        const QVariant fits = item->parentItem() ? item->parentItem()->property("fitsWhole") : QVariant();
        if (contentWidth > item->width() + kSlack && fits.isValid() && fits.toBool())
            out.grids << QStringLiteral("grid scrolls though it fits: %1").arg(describe(item));
    }

    const auto children = item->childItems();
    for (QQuickItem* child : children)
        walk(child, window, out);
}

// What a layout state's first sight must hold of a screen's result grids: this many leading
// rows (all rows where there are fewer; the grids of a screen together), every column of a
// grid of up to six columns and at least wideColumns of a wider one (-1: all).
struct AnswerGoal {
    int rows;
    int wideColumns;
};

// One result grid as it shows: the rows wholly in view, the columns whose cells show whole,
// and whether its marked row (a sizing screen's pick) shows whole with every column.
struct GridSight {
    QString name;
    int rows = 0;
    int columns = 0;
    int rowsWhole = 0;
    int columnsWhole = 0;
    int markedRow = -1;
    bool markedWhole = false;
};

// The nearest table view the item belongs to; a header's cells belong to none.
const QQuickItem* cellView(const QQuickItem* item)
{
    for (const QQuickItem* a = item->parentItem(); a; a = a->parentItem()) {
        if (isA(a, "QQuickTableView"))
            return isA(a, "QQuickHeaderViewBase") ? nullptr : a;
    }
    return nullptr;
}

void collectCells(QQuickItem* item, QList<QQuickItem*>& out)
{
    for (QQuickItem* child : item->childItems()) {
        if (child->property("marked").isValid() && child->property("row").isValid() && cellView(child))
            out << child;
        else
            collectCells(child, out);
    }
}

GridSight sightOf(QQuickItem* grid, const QQuickWindow* window)
{
    GridSight sight;
    sight.name = grid->objectName();
    auto* model = grid->property("model").value<QAbstractItemModel*>();
    if (!model)
        return sight;
    sight.rows = model->rowCount();
    sight.columns = model->columnCount();
    sight.markedRow = grid->property("model").value<QObject*>()->property("markedRow").toInt();
    if (!grid->isVisible() || effectiveOpacity(grid) < 0.01)
        return sight;
    QList<QQuickItem*> cells;
    collectCells(grid, cells);
    // Cells whole across and whole up and down, by column and by row.
    std::set<int> columnsAcross;
    std::map<int, std::set<int>> rowColumns;
    for (const QQuickItem* cell : cells) {
        if (!cell->isVisible() || cell->width() <= 0 || effectiveOpacity(cell) < 0.01)
            continue;
        const QQuickItem* flickable = nullptr;
        const QRectF rect = sceneRect(cell);
        const QRectF clip = clipRect(cell, window, &flickable).adjusted(-kSlack, -kSlack, kSlack, kSlack);
        const int column = cell->property("column").toInt();
        const int row = cell->property("row").toInt();
        const bool across = rect.left() >= clip.left() && rect.right() <= clip.right();
        const bool upDown = rect.top() >= clip.top() && rect.bottom() <= clip.bottom();
        if (across)
            columnsAcross.insert(column);
        if (across && upDown)
            rowColumns[row].insert(column);
    }
    sight.columnsWhole = int(columnsAcross.size());
    // A row counts when every column in view shows its cell whole.
    for (const auto& [row, columns] : rowColumns) {
        if (columns.size() == columnsAcross.size())
            ++sight.rowsWhole;
    }
    if (sight.markedRow >= 0) {
        const auto marked = rowColumns.find(sight.markedRow);
        sight.markedWhole = marked != rowColumns.end() && int(marked->second.size()) == sight.columns;
    }
    return sight;
}

// The grids of a screen against the goal: empty when the answer shows, else what falls short.
QStringList answerShortfall(const QList<GridSight>& grids, AnswerGoal goal)
{
    QStringList out;
    int rows = 0;
    int rowsWhole = 0;
    for (const GridSight& g : grids) {
        rows += g.rows;
        rowsWhole += g.rowsWhole;
        const int wantColumns = g.columns <= 6 || goal.wideColumns < 0 ? g.columns : goal.wideColumns;
        // A grid with no rows yet (waiting for a value) has no figures to show.
        if (g.rows > 0 && g.columnsWhole < wantColumns)
            out << QStringLiteral("%1 shows %2 of %3 columns").arg(g.name).arg(g.columnsWhole).arg(g.columns);
        if (g.markedRow >= 0 && !g.markedWhole)
            out << QStringLiteral("%1 picked row %2 not whole in view").arg(g.name).arg(g.markedRow);
    }
    if (rowsWhole < std::min(rows, goal.rows))
        out << QStringLiteral("%1 of %2 rows whole in view (needs %3)")
                   .arg(rowsWhole)
                   .arg(rows)
                   .arg(std::min(rows, goal.rows));
    return out;
}

} // namespace

Q_DECLARE_METATYPE(AnswerGoal)

class TestScreenRules : public QObject {
    Q_OBJECT
    QTemporaryDir m_root;
    std::unique_ptr<QTemporaryDir> m_store;
    velquin::AppContext m_context;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;

    QQuickItem* screen() const { return fixture::screenOf(m_window); }
    bool settled() const { return fixture::settled(m_window); }

    bool load(QSize size)
    {
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_window = fixture::loadWindow(*m_engine, m_context, size);
        // The rules judge each screen at rest; the slides between them only cost time here.
        return m_window != nullptr && m_window->setProperty("transitions", false);
    }

    // From the home screen, chooses each label in turn.
    bool open(const QStringList& labels)
    {
        QMetaObject::invokeMethod(m_window->findChild<QObject*>(QStringLiteral("homeButton")), "clicked");
        if (!settled())
            return false;
        for (const QString& label : labels) {
            auto* menu = screen()->property("viewsAC").value<logic::MenuLogic*>();
            const int index = menu ? menu->indexOfLabel(label) : -1;
            if (index < 0)
                return false;
            QQuickItem* before = screen();
            menu->onSampleSelect(index);
            if (!QTest::qWaitFor([&] { return screen() != before; }) || !settled())
                return false;
        }
        return true;
    }

    // Closes any message the screen shows on opening.
    void dismissMessages()
    {
        for (int i = 0; i < 5; ++i) {
            auto* box = screen()->findChild<QObject*>(QStringLiteral("messageBox"));
            if (!box || !box->property("opened").toBool())
                return;
            QMetaObject::invokeMethod(box, "accept");
            QTest::qWait(50);
        }
    }

    // Opens each drop-down's list and walks it.
    void walkPopups(Findings& out)
    {
        const auto boxes = screen()->findChildren<QQuickItem*>();
        for (QQuickItem* box : boxes) {
            if (!isA(box, "QQuickComboBox") || !box->isVisible())
                continue;
            auto* popup = box->property("popup").value<QObject*>();
            if (!popup)
                continue;
            QMetaObject::invokeMethod(popup, "open");
            if (!QTest::qWaitFor([&] { return popup->property("opened").toBool(); }))
                continue;
            m_window->grabWindow();
            auto* content = popup->property("contentItem").value<QQuickItem*>();
            if (content) {
                walk(content, m_window, out);
                // Four entries in view (all of a shorter list), each whole.
                const int count = box->property("count").toInt();
                const QRectF view = sceneRect(content);
                int whole = 0;
                auto* entries = content->property("contentItem").value<QQuickItem*>();
                for (QQuickItem* e : entries ? entries->childItems() : QList<QQuickItem*>()) {
                    if (isA(e, "QQuickItemDelegate") && e->isVisible()
                        && view.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(sceneRect(e)))
                        ++whole;
                }
                if (whole < std::min(count, 4))
                    out.cut << QStringLiteral("%1 list shows %2 whole entries").arg(describe(box)).arg(whole);
            }
            QMetaObject::invokeMethod(popup, "close");
            QVERIFY(QTest::qWaitFor([&] { return !popup->property("visible").toBool(); }));
        }
    }

    // The overlay that holds the window's open dialogs and menus.
    QQuickItem* overlay() const
    {
        const auto items = m_window->contentItem()->childItems();
        const auto found =
            std::find_if(items.begin(), items.end(), [](const QQuickItem* i) { return isA(i, "QQuickOverlay"); });
        return found == items.end() ? nullptr : *found;
    }

    // Opens the save dialog through the action and walks it, then asks it to save over a file that
    // is there and walks the question it asks; both are closed again and nothing is written.
    void walkSaveDialog(QObject* action, Findings& out)
    {
        QVERIFY(QMetaObject::invokeMethod(action, "trigger"));
        auto* dialog = screen()->findChild<QObject*>(QStringLiteral("saveDialog"));
        QVERIFY(dialog && QTest::qWaitFor([&] { return dialog->property("visible").toBool(); }));
        // Judged once it has come in (a popup's opened; a dialog of another kind has no such
        // property) and its folder is listed.
        QVERIFY(QTest::qWaitFor([&] {
            const QVariant opened = dialog->property("opened");
            return !opened.isValid() || opened.toBool();
        }));
        auto* folder = dialog->findChild<QObject*>(QStringLiteral("folderList"));
        QVERIFY(!folder || QTest::qWaitFor([&] { return folder->property("count").toInt() > 0; }));
        QTest::qWait(kSettleMs);
        m_window->grabWindow();
        walk(overlay(), m_window, out);
        const QString file = dialog->property("selectedFile").toUrl().toLocalFile();
        QFile existing(file);
        QVERIFY2(existing.open(QIODevice::WriteOnly), qPrintable(file));
        existing.close();
        auto* question = dialog->findChild<QObject*>(QStringLiteral("replaceQuestion"));
        if (question && QMetaObject::invokeMethod(dialog, "save")
            && QTest::qWaitFor([&] { return question->property("opened").toBool(); })) {
            m_window->grabWindow();
            walk(overlay(), m_window, out);
            QVERIFY(QMetaObject::invokeMethod(question, "reject"));
        } else {
            out.dialogs << QStringLiteral("asks nothing before it replaces %1").arg(file);
        }
        QVERIFY(QMetaObject::invokeMethod(dialog, "reject"));
        QVERIFY(QTest::qWaitFor([&] { return !dialog->property("visible").toBool(); }));
        QCOMPARE(QFileInfo(file).size(), 0);
        QVERIFY(QFile::remove(file));
    }

    // The sight of every result grid on the screen.
    QList<GridSight> gridSights() const
    {
        QList<GridSight> sights;
        for (QQuickItem* item : screen()->findChildren<QQuickItem*>()) {
            if (item->isVisible() && item->property("fitsWhole").isValid() && item->property("model").isValid())
                sights << sightOf(item, m_window);
        }
        return sights;
    }
    static int rowsOf(const QList<GridSight>& sights)
    {
        int rows = 0;
        for (const GridSight& g : sights)
            rows += g.rows;
        return rows;
    }
    // Picks the first real entry of each list showing its prompt; false when none does.
    static bool pickPastPrompt(QQuickItem* screen)
    {
        auto* logic = screen->property("logic").value<logic::ScreenLogic*>();
        bool picked = false;
        for (logic::ScreenInput* input : logic ? logic->inputs() : std::vector<logic::ScreenInput*>{}) {
            auto* choice = qobject_cast<logic::Choice*>(input);
            if (!choice || !choice->promptSelected())
                continue;
            const QString prompt = choice->list()->currentText();
            for (int i = 0; i < choice->list()->count(); ++i) {
                if (choice->list()->textAt(i) != prompt) {
                    choice->pick(i);
                    picked = true;
                    break;
                }
            }
        }
        return picked;
    }

private slots:
    void initTestCase()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QVERIFY(m_root.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_root.path() + QStringLiteral("/user"));
        // A documents folder of the test's own, with folders and earlier saves in it.
        qputenv("HOME", m_root.path().toLocal8Bit());
        const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        QVERIFY(documents.path().startsWith(m_root.path()));
        for (const char* folder : {"Jobs", "Riser calculations for the east wing, third floor and above"})
            QVERIFY(documents.mkpath(QString::fromUtf8(folder)));
        for (const char* file : {"hazen-williams_us_steel-pipe-asme-b36-10m_sch-40_1-2.csv", "notes.txt"}) {
            QFile f(documents.filePath(QString::fromUtf8(file)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        m_context.installDir = QStringLiteral(VELQUIN_STAGE_DIR);
        m_context.osName = QStringLiteral("Linux 6.1.0");
    }

    void init()
    {
        m_store = std::make_unique<QTemporaryDir>();
        QVERIFY(m_store->isValid());
        m_context.storageDir = m_store->path();
    }

    void cleanup()
    {
        m_engine.reset();
        m_window = nullptr;
    }

    // Window sizes in application units: the four layout states' displays at their density.
    void everyScreen_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("allGridsWhole");
        QTest::addColumn<AnswerGoal>("goal");
        QTest::addColumn<int>("half");
        // Each row is a test of its own in CTest (tests/ui/CMakeLists.txt names the rows); each
        // state's walk is shared between two rows, every other screen each, so that the two run
        // side by side.
        const struct {
            const char* name;
            QSize size;
            bool allGridsWhole;
            AnswerGoal goal;
        } states[] = {
            {"portraitPhone", {540, 960}, false, {8, 4}},    // 540x960 at 240 DPI
            {"landscapePhone", {960, 540}, false, {5, 6}},   // 960x540 at 240 DPI
            {"portraitTablet", {900, 1440}, false, {14, 6}}, // 1200x1920 at 320 DPI
            {"landscapeTablet", {1440, 900}, true, {9, -1}}, // 1920x1200 at 320 DPI
        };
        for (const auto& state : states) {
            for (int half = 0; half < 2; ++half)
                QTest::newRow(qPrintable(QStringLiteral("%1-%2of2").arg(QLatin1String(state.name)).arg(half + 1)))
                    << state.size << state.allGridsWhole << state.goal << half;
        }
    }
    void everyScreen()
    {
        QFETCH(QSize, size);
        QFETCH(bool, allGridsWhole);
        QFETCH(AnswerGoal, goal);
        QFETCH(int, half);
        QVERIFY(load(size));
        QList<Route> routes;
        collectRoutes(logic::kHomeScreen, {}, routes);
        const qsizetype menuRoutes = routes.size();
        for (const logic::ScreenLink& link : logic::screenLinks()) {
            const auto from = std::find_if(routes.begin(), routes.begin() + menuRoutes,
                                           [&](const Route& r) { return r.screen == link.from; });
            QVERIFY2(from != routes.begin() + menuRoutes, qPrintable(link.from));
            routes.append({from->labels, link.target, true});
        }
        routes.append({{}, QStringLiteral("Search"), false, QStringLiteral("pipe")});
        // Every menu and every registered table is on the walk.
        for (const logic::MenuInfo& menu : logic::menus())
            QVERIFY2(std::any_of(routes.begin(), routes.end(), [&](const Route& r) { return r.screen == menu.name; }),
                     qPrintable(menu.name));
        for (const logic::DesignTableInfo& table : logic::designTables())
            QVERIFY2(
                std::any_of(routes.begin(), routes.end(), [&](const Route& r) { return r.screen == table.screen; }),
                qPrintable(table.screen));

        Findings all;
        int screens = 0;
        // Screens with result grids by name (a sizing screen linked from two tables counts once),
        // and whether each showed its answer every time.
        std::map<QString, bool> answerShown;
        QString dialogScreen;
        for (qsizetype i = half; i < routes.size(); i += 2) {
            const Route& route = routes[i];
            QVERIFY2(open(route.labels), qPrintable(route.labels.join('/')));
            dismissMessages();
            if (route.followLink) {
                QQuickItem* before = screen();
                auto* action = before->findChild<QObject*>(QStringLiteral("followLink"));
                QVERIFY2(action && QMetaObject::invokeMethod(action, "trigger"), qPrintable(route.screen));
                QVERIFY(QTest::qWaitFor([&] { return screen() != before; }) && settled());
                dismissMessages();
            }
            if (!route.query.isEmpty()) {
                QQuickItem* before = screen();
                QVERIFY(QMetaObject::invokeMethod(before, "openSearch"));
                QVERIFY(QTest::qWaitFor([&] { return screen() != before; }) && settled());
                QVERIFY(screen()->setProperty("searchQuery", route.query));
                auto* results = screen()->findChild<QObject*>(QStringLiteral("resultList"));
                QVERIFY(results && QTest::qWaitFor([&] { return results->property("count").toInt() > 0; }));
            }
            if (route.followLink || !route.query.isEmpty()) {
                const QString type = QString::fromLatin1(screen()->metaObject()->className());
                QVERIFY2(type.startsWith(route.screen + QLatin1Char('_')), qPrintable(type));
            }
            // The grids size their columns a moment after they are shown (a slide gave them that).
            QTest::qWait(kSettleMs);
            m_window->grabWindow();
            Findings found;
            walk(m_window->contentItem(), m_window, found);
            walkPopups(found);
            // A grid empty until a prompting list is chosen ("Select Temperature") is judged
            // again as the engineer's first pick shows it.
            QList<GridSight> sights = gridSights();
            if (!sights.isEmpty() && rowsOf(sights) == 0 && pickPastPrompt(screen())) {
                QTest::qWait(kSettleMs);
                m_window->grabWindow();
                walk(m_window->contentItem(), m_window, found);
                sights = gridSights();
                QVERIFY2(rowsOf(sights) > 0, qPrintable(route.screen));
            }
            if (allGridsWhole) {
                for (QQuickItem* item : screen()->findChildren<QQuickItem*>()) {
                    const QVariant fits = item->property("fitsWhole");
                    if (fits.isValid() && item->isVisible() && !fits.toBool())
                        found.grids << QStringLiteral("grid not whole: %1").arg(describe(item));
                }
            }
            if (!sights.isEmpty()) {
                const QStringList shortfall = answerShortfall(sights, goal);
                const auto [entry, added] = answerShown.try_emplace(route.screen, true);
                entry->second = entry->second && shortfall.isEmpty();
                found.answers = shortfall;
                QStringList seen;
                for (const GridSight& g : sights)
                    seen << QStringLiteral("%1 %2/%3 rows %4/%5 columns")
                                .arg(g.name)
                                .arg(g.rowsWhole)
                                .arg(g.rows)
                                .arg(g.columnsWhole)
                                .arg(g.columns);
                qInfo("%s: %s%s", qPrintable(route.screen), qPrintable(seen.join(QStringLiteral(", "))),
                      shortfall.isEmpty() ? "" : " (short of the goal)");
            }
            // Folded inputs are judged open too, as a tap on their line shows them.
            auto* fold = screen()->findChild<QQuickItem*>(QStringLiteral("inputsSummary"));
            if (fold && fold->isVisible()) {
                QVERIFY(QMetaObject::invokeMethod(fold, "clicked"));
                QTest::qWait(kSettleMs);
                m_window->grabWindow();
                Findings opened;
                walk(m_window->contentItem(), m_window, opened);
                walkPopups(opened);
                found.cut += opened.cut;
                found.small += opened.small;
                found.tinyText += opened.tinyText;
                found.unnamed += opened.unnamed;
                found.cut.removeDuplicates();
                found.small.removeDuplicates();
                found.tinyText.removeDuplicates();
                found.unnamed.removeDuplicates();
                QVERIFY(QMetaObject::invokeMethod(fold, "clicked"));
            }
            if (dialogScreen.isEmpty()) {
                if (auto* save = screen()->findChild<QObject*>(QStringLiteral("saveTable"))) {
                    dialogScreen = route.screen;
                    Findings dialog;
                    walkSaveDialog(save, dialog);
                    if (QTest::currentTestFailed())
                        return;
                    qInfo("save dialog on %s: %d cut texts, %d small targets, %d small texts, %d unnamed controls",
                          qPrintable(route.screen), int(dialog.cut.size()), int(dialog.small.size()),
                          int(dialog.tinyText.size()), int(dialog.unnamed.size()));
                    for (QStringList* list :
                         {&dialog.cut, &dialog.small, &dialog.tinyText, &dialog.unnamed, &dialog.dialogs}) {
                        for (QString& line : *list)
                            line.prepend(QStringLiteral("save dialog: "));
                    }
                    found.cut += dialog.cut;
                    found.small += dialog.small;
                    found.tinyText += dialog.tinyText;
                    found.unnamed += dialog.unnamed;
                    found.dialogs += dialog.dialogs;
                }
            }
            found.grids.removeDuplicates();
            const QString where = route.screen + QLatin1Char(' ');
            for (QStringList* list : {&found.cut, &found.small, &found.tinyText, &found.grids, &found.unnamed,
                                      &found.answers, &found.dialogs}) {
                for (QString& line : *list)
                    line.prepend(where);
            }
            all.cut += found.cut;
            all.small += found.small;
            all.tinyText += found.tinyText;
            all.grids += found.grids;
            all.unnamed += found.unnamed;
            all.answers += found.answers;
            all.dialogs += found.dialogs;
            ++screens;
        }
        for (const QStringList* list :
             {&all.cut, &all.small, &all.tinyText, &all.grids, &all.unnamed, &all.answers, &all.dialogs}) {
            for (const QString& line : *list)
                qInfo("%s", qPrintable(line));
        }
        qInfo("%d screens: %d cut texts, %d small targets, %d small texts, %d grid faults, %d unnamed controls",
              screens, int(all.cut.size()), int(all.small.size()), int(all.tinyText.size()), int(all.grids.size()),
              int(all.unnamed.size()));
        QVERIFY2(!dialogScreen.isEmpty(), "no table screen to open the save dialog on");
        qInfo("answer at first sight on %d of %d table and sizing screens",
              int(std::count_if(answerShown.begin(), answerShown.end(), [](const auto& e) { return e.second; })),
              int(answerShown.size()));
        QCOMPARE(all.cut, QStringList());
        QCOMPARE(all.small, QStringList());
        QCOMPARE(all.tinyText, QStringList());
        QCOMPARE(all.grids, QStringList());
        QCOMPARE(all.unnamed, QStringList());
        QCOMPARE(all.answers, QStringList());
        QCOMPARE(all.dialogs, QStringList());
    }
};

QTEST_MAIN(TestScreenRules)
#include "tst_screenrules.moc"
