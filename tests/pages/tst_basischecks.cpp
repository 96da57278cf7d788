// The basis-and-checks page: every design table has its section, the screens' info buttons
// point at sections that exist, and the app's figures in the cross-check tables are the ones the
// calculation core gives now. A figure that moves fails here until the page's account of it
// (and this list) is looked at again. The sections and the navigation follow the registry; a
// table without a text of its own still gets a whole section.

#include "basistables.h"
#include "crosschecks.h"
#include "logic/designtables.h"
#include "logic/sizinglogic.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include <filesystem>

namespace {

const QString kPage = QStringLiteral(VELQUIN_STAGE_DIR "/velquinmobile/html/BasisAndChecks.htm");

struct PageContent {
    QString error;
    QSet<QString> ids;                // every id attribute
    QHash<QString, QString> appCells; // data-app key -> the cell's text
    QHash<QString, QString> rowTable; // data-check key -> id of the section above it
    QStringList sections;             // ids of the section headings, in order
    QHash<QString, QString> headings; // section id -> its heading's text
    QStringList navigation;           // the targets of the navigation's links, in order
};

const PageContent& page()
{
    static const PageContent content = [] {
        PageContent c;
        QFile file(kPage);
        if (!file.open(QIODevice::ReadOnly)) {
            c.error = kPage + QStringLiteral(": cannot be read");
            return c;
        }
        QXmlStreamReader xml(file.readAll());
        QString section;
        QString cell;
        QString text;
        bool inNavigation = false;
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::StartElement) {
                const QString id = xml.attributes().value(QLatin1String("id")).toString();
                if (!id.isEmpty()) {
                    c.ids.insert(id);
                    section = id;
                }
                if (xml.name() == QLatin1String("nav"))
                    inNavigation = true;
                if (inNavigation && xml.name() == QLatin1String("a"))
                    c.navigation << xml.attributes().value(QLatin1String("href")).toString();
                if (xml.name() == QLatin1String("h2") && !id.isEmpty()) {
                    c.sections << id;
                    c.headings.insert(id, xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified());
                    continue;
                }
                const QString check = xml.attributes().value(QLatin1String("data-check")).toString();
                if (!check.isEmpty())
                    c.rowTable.insert(check, section);
                cell = xml.attributes().value(QLatin1String("data-app")).toString();
                text.clear();
            } else if (token == QXmlStreamReader::Characters && !cell.isEmpty()) {
                text += xml.text();
            } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("nav")) {
                inNavigation = false;
            } else if (token == QXmlStreamReader::EndElement && !cell.isEmpty()) {
                c.appCells.insert(cell, text.simplified());
                cell.clear();
            }
        }
        if (xml.hasError())
            c.error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return c;
    }();
    return content;
}

// The app's figure of each case as the page shows it, by the case's key.
const QList<std::pair<QString, QString>> kPinned = {
    {QStringLiteral("hw-1in-10gpm-loss"), QStringLiteral("5.08 psi/100 ft")},
    {QStringLiteral("hw-1in-10gpm-velocity"), QStringLiteral("3.65 ft/s")},
    {QStringLiteral("hw-2in-100gpm"), QStringLiteral("9.51 psi/100 ft")},
    {QStringLiteral("dw-crane-oil"), QStringLiteral("9.33 psi")},
    {QStringLiteral("manning-4in-quarter"), QStringLiteral("123.2 gpm")},
    {QStringLiteral("storm-6in-eighth"), QStringLiteral("21,444 ft²")},
    {QStringLiteral("ipc-2012-4in"), QStringLiteral("75.6 gpm")},
    {QStringLiteral("ipc-2021-4in"), QStringLiteral("75.6 gpm")},
    {QStringLiteral("leader-2"), QStringLiteral("22.71 gpm")},
    {QStringLiteral("leader-3"), QStringLiteral("66.95 gpm")},
    {QStringLiteral("leader-4"), QStringLiteral("144.19 gpm")},
    {QStringLiteral("leader-5"), QStringLiteral("261.44 gpm")},
    {QStringLiteral("leader-6"), QStringLiteral("425.12 gpm")},
    {QStringLiteral("leader-8"), QStringLiteral("915.56 gpm")},
    {QStringLiteral("leader-4-area"), QStringLiteral("13,879 ft²")},
    {QStringLiteral("stack-3"), QStringLiteral("66.95 gpm")},
    {QStringLiteral("stack-6"), QStringLiteral("425.12 gpm")},
    {QStringLiteral("gas-low-3-10"), QStringLiteral("1,769 ft³/h")},
    {QStringLiteral("gas-low-6-10"), QStringLiteral("2,574 ft³/h")},
    {QStringLiteral("gas-half-03-10"), QStringLiteral("129 ft³/h")},
    {QStringLiteral("gas-2psi-10"), QStringLiteral("6,195 ft³/h")},
    {QStringLiteral("gas-2psi-90"), QStringLiteral("1,887 ft³/h")},
    {QStringLiteral("gas-5psi-10"), QStringLiteral("12,897 ft³/h")},
    {QStringLiteral("gas-5psi-90"), QStringLiteral("3,929 ft³/h")},
    {QStringLiteral("pv-2in-gal"), QStringLiteral("17.43 gal")},
    {QStringLiteral("pv-1in-gal"), QStringLiteral("4.49 gal")},
    {QStringLiteral("pv-1in-lb"), QStringLiteral("37.43 lb")},
    {QStringLiteral("scfm-15-60"), QStringLiteral("2.01")},
    {QStringLiteral("scfm-20-60"), QStringLiteral("3.02")},
    {QStringLiteral("scfm-0-90"), QStringLiteral("1.06")},
    {QStringLiteral("scfm-atm-kpa"), QStringLiteral("101.42 kPa")},
    {QStringLiteral("scfm-20-at-25"), QStringLiteral("121.6 ACFM")},
    {QStringLiteral("mix-40-140-110"), QStringLiteral("0.70")},
    {QStringLiteral("temp-212.3-c"), QStringLiteral("100.2 °C")},
    {QStringLiteral("temp-212.3-k"), QStringLiteral("373.3 K")},
    {QStringLiteral("dfu-ipc-two-groups"), QStringLiteral("12 DFU")},
    {QStringLiteral("dfu-upc-house"), QStringLiteral("9 DFU")},
    {QStringLiteral("drain-ipc-tall-stack"), QStringLiteral("4 in")},
    {QStringLiteral("drain-upc-branch"), QStringLiteral("3 in")},
    {QStringLiteral("vent-ipc-4in-160"), QStringLiteral("3 in")},
    {QStringLiteral("demand-130-tank"), QStringLiteral("50.25 gpm")},
    {QStringLiteral("demand-130-valve"), QStringLiteral("75.00 gpm")},
};

// A page template with every marker but the tables' texts, which are given.
std::string pageTemplate(const QString& texts)
{
    return QStringLiteral("<p>What each of the <!--count:checked--> tables computes.</p>\n"
                          "<nav><ul>\n<!--navigation-->\n</ul></nav>\n<!--tables-->\n%1\n<!--/tables-->\n"
                          "<h2 id=\"sizing\">Sizing for a load</h2>\n<!--sizing-->\n<!--codetables-->\n")
        .arg(texts)
        .toStdString();
}

const std::string kDatabase = VELQUIN_STAGE_DIR "/data/orlix";

// The text of one section of a filled body: from its heading to the next heading.
QString sectionOf(const QString& body, const QString& id)
{
    const qsizetype from = body.indexOf(QStringLiteral("<h2 id=\"%1\">").arg(id));
    if (from < 0)
        return {};
    return body.mid(from, body.indexOf(QLatin1String("<h2 "), from + 1) - from);
}

QString shown(const velquin::checks::CrossCheck& check)
{
    const QString figure = QString::fromStdString(velquin::checks::formatFigure(check.app, check.decimals));
    return check.unit.empty() ? figure : figure + QLatin1Char(' ') + QString::fromStdString(check.unit);
}

} // namespace

class BasisChecksTest : public QObject {
    Q_OBJECT

private slots:
    // The sizing examples' answers on the page are those of the sizing screens on the shipped
    // reference data, which reads the code's tables where it has them.
    void sizingExamplesAreTheScreens()
    {
        QVERIFY2(page().error.isEmpty(), qPrintable(page().error));
        int compared = 0;
        for (const velquin::checks::SizingCheck& check : velquin::checks::sizingChecks()) {
            const QString key = QString::fromStdString(check.key);
            QCOMPARE(page().appCells.value(key), QString::fromStdString(check.app));
            if (check.sizingTable.empty())
                continue;
            const velquin::logic::DesignTableInfo* table =
                velquin::logic::findDesignTable(QString::fromStdString(check.sizingTable));
            QVERIFY(table);
            const auto logic = table->make();
            logic->setDatabaseFile(std::filesystem::path(VELQUIN_STAGE_DIR) / "data" / "orlix");
            logic->create();
            QVariantMap inputs;
            for (const auto& [option, value] : check.inputs)
                inputs.insert(QString::fromStdString(option), QString::fromStdString(value));
            logic->applyInputValues(inputs);
            const auto* sizing = qobject_cast<const velquin::logic::SizingLogic*>(logic.get());
            QVERIFY(sizing);
            QVERIFY2(sizing->pick() == QString::fromStdString(check.app), qPrintable(key + ": " + sizing->pick()));
            ++compared;
        }
        QCOMPARE(compared, 14);
    }

    // The app's figure of each published case, as the page shows it.
    void appFigureHolds_data()
    {
        QTest::addColumn<QString>("figure");
        for (const auto& [key, figure] : kPinned)
            QTest::newRow(qPrintable(key)) << figure;
    }
    void appFigureHolds()
    {
        QFETCH(QString, figure);
        const std::string key = QTest::currentDataTag();
        int found = 0;
        for (const auto& check : velquin::checks::crossChecks()) {
            if (check.key == key) {
                ++found;
                QCOMPARE(shown(check), figure);
            }
        }
        QCOMPARE(found, 1);
    }

    // No case was added or dropped without this list and the page being looked at.
    void everyCaseListed()
    {
        QSet<QString> generated;
        for (const auto& check : velquin::checks::crossChecks())
            generated.insert(QString::fromStdString(check.key));
        QSet<QString> listed;
        for (const auto& entry : kPinned)
            listed.insert(entry.first);
        QCOMPARE(generated, listed);
    }

    // The built page carries the generated figures, each in its own table's section.
    void pageShowsTheCore()
    {
        const PageContent& content = page();
        QVERIFY2(content.error.isEmpty(), qPrintable(content.error));
        for (const std::string& table : velquin::checks::checkedTables())
            QVERIFY2(content.ids.contains(QString::fromStdString(table)), table.c_str());
        for (const auto& check : velquin::checks::crossChecks()) {
            const QString key = QString::fromStdString(check.key);
            QCOMPARE(content.appCells.value(key), shown(check));
            QCOMPARE(content.rowTable.value(key), QString::fromStdString(check.table));
        }
    }

    // Each design table names a basis and opens a section the page has: its own, or for a
    // table computed from another's rows (the sizing tables), that table's.
    void screensPointAtSections()
    {
        const PageContent& content = page();
        QVERIFY2(content.error.isEmpty(), qPrintable(content.error));
        QSet<QString> checked;
        for (const std::string& table : velquin::checks::checkedTables())
            checked.insert(QString::fromStdString(table));
        QSet<QString> sections;
        for (const auto& table : velquin::logic::designTables()) {
            const auto logic = table.make();
            QVERIFY2(!logic->basis().isEmpty(), qPrintable(table.name));
            if (checked.contains(table.name))
                QCOMPARE(logic->basisSection(), table.name);
            else
                QVERIFY2(checked.contains(logic->basisSection()), qPrintable(table.name));
            QVERIFY2(content.ids.contains(logic->basisSection()), qPrintable(table.name));
            sections.insert(logic->basisSection());
        }
        QCOMPARE(sections, checked);
    }

    // The sections are the registry's checked tables in its order and under its headings, then
    // the page's own; the navigation links every section in the same order.
    void sectionsFollowTheRegistry()
    {
        const PageContent& content = page();
        QVERIFY2(content.error.isEmpty(), qPrintable(content.error));
        QStringList tables;
        for (const auto& table : velquin::logic::designTables()) {
            if (table.basisHeading.isEmpty())
                continue;
            tables << table.name;
            QCOMPARE(content.headings.value(table.name), table.basisHeading);
        }
        QCOMPARE(content.sections.mid(0, tables.size()), tables);
        QStringList targets;
        for (const QString& id : content.sections)
            targets << QLatin1Char('#') + id;
        QCOMPARE(content.navigation, targets);
    }

    // A table the template has no text for gets its description and basis line; one it has a
    // text for gets that text alone. Either way the heading, the checks and a link.
    void sectionWithoutText_data()
    {
        QTest::addColumn<QString>("texts");
        QTest::addColumn<QString>("ownText"); // the table given a text ("": none)
        QTest::newRow("no table has a text") << QString() << QString();
        QTest::newRow("one table has a text")
            << QStringLiteral("<!--table:manning-->\n<p>Manning's own words.</p>") << QStringLiteral("manning");
    }
    void sectionWithoutText()
    {
        QFETCH(QString, texts);
        QFETCH(QString, ownText);
        const auto tables = velquin::checks::registryBasisTables();
        const QString body =
            QString::fromStdString(velquin::checks::fillBasisBody(pageTemplate(texts), tables, kDatabase));
        for (const velquin::checks::BasisTable& table : tables) {
            const QString name = QString::fromStdString(table.name);
            const QString section = sectionOf(body, name);
            QVERIFY2(section.startsWith(QStringLiteral("<h2 id=\"%1\">%2</h2>\n")
                                            .arg(name, QString::fromStdString(table.heading).toHtmlEscaped())),
                     qPrintable(name));
            QString description = QString::fromStdString(table.description);
            description[0] = description[0].toUpper();
            const QString generated =
                QStringLiteral("<p>%1.</p>\n<div class=\"formula\">%2</div>")
                    .arg(description.toHtmlEscaped(), QString::fromStdString(table.basis).toHtmlEscaped());
            QCOMPARE(section.contains(generated), name != ownText);
            QCOMPARE(section.contains(QStringLiteral("Manning's own words.")), name == ownText);
            QVERIFY2(body.contains(QStringLiteral("<li><a href=\"#%1\">").arg(name)), qPrintable(name));
            for (const auto& check : velquin::checks::crossChecks()) {
                if (check.table == table.name)
                    QVERIFY2(
                        section.contains(QStringLiteral("data-check=\"%1\"").arg(QString::fromStdString(check.key))),
                        check.key.c_str());
            }
        }
        QVERIFY(body.contains(QStringLiteral("<li><a href=\"#sizing\">Sizing for a load</a></li>")));
    }

    // A fault of the template or of the table list stops the build, named.
    void templateFaults_data()
    {
        QTest::addColumn<QString>("texts");
        QTest::addColumn<QString>("tables"); // how the registry's list is changed
        QTest::addColumn<QString>("fault");
        QTest::newRow("text of no table") << QStringLiteral("<!--table:no-such-table-->\n<p>x</p>") << QString()
                                          << QStringLiteral("a text for a table without a section: no-such-table");
        QTest::newRow("text of a table without a section")
            << QStringLiteral("<!--table:size-water-->\n<p>x</p>") << QString()
            << QStringLiteral("a text for a table without a section: size-water");
        QTest::newRow("two texts of one table")
            << QStringLiteral("<!--table:manning-->\n<p>x</p>\n<!--table:manning-->\n<p>y</p>") << QString()
            << QStringLiteral("two texts for the table manning");
        QTest::newRow("text outside a table") << QStringLiteral("<p>x</p>\n<!--table:manning-->\n<p>y</p>") << QString()
                                              << QStringLiteral("text before the first");
        QTest::newRow("checks of a table not listed")
            << QString() << QStringLiteral("drop") << QStringLiteral("checks of an unknown table: pipe-volume");
        QTest::newRow("listed table without checks")
            << QString() << QStringLiteral("add") << QStringLiteral("a checked table without checks: new-table");
    }
    void templateFaults()
    {
        QFETCH(QString, texts);
        QFETCH(QString, tables);
        QFETCH(QString, fault);
        auto list = velquin::checks::registryBasisTables();
        if (tables == QLatin1String("drop"))
            std::erase_if(list, [](const velquin::checks::BasisTable& t) { return t.name == "pipe-volume"; });
        else if (tables == QLatin1String("add"))
            list.push_back({"new-table", "New table", "a new table", "x = y"});
        try {
            velquin::checks::fillBasisBody(pageTemplate(texts), list, kDatabase);
            QFAIL("the template was filled");
        } catch (const std::runtime_error& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(fault), e.what());
        }
    }
};

QTEST_APPLESS_MAIN(BasisChecksTest)
#include "tst_basischecks.moc"
