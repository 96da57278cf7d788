// The file a typed name makes in a folder: the extension added unless the name carries it, the
// name trimmed, and no file at all (with the reason) for a name no file system would take as a
// file in that folder.
#include "ui/saveplace.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using velquin::SavePlace;

class TestSavePlace : public QObject {
    Q_OBJECT

private slots:
    void fileIn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("problem");
        QTest::newRow("extension added") << "riser 3"
                                         << "riser 3.csv" << QString();
        QTest::newRow("extension kept") << "riser-3.csv"
                                        << "riser-3.csv" << QString();
        QTest::newRow("extension in capitals kept") << "RISER.CSV"
                                                    << "RISER.CSV" << QString();
        QTest::newRow("another extension kept, ours added") << "notes.txt"
                                                            << "notes.txt.csv" << QString();
        QTest::newRow("dots in the name") << "rev 1.2"
                                          << "rev 1.2.csv" << QString();
        QTest::newRow("spaces around trimmed") << "  riser  "
                                               << "riser.csv" << QString();
        QTest::newRow("longest name") << QString(251, u'x') << QString(251, u'x') + ".csv" << QString();
        QTest::newRow("empty") << "" << QString() << "Type a file name";
        QTest::newRow("only spaces") << "   " << QString() << "Type a file name";
        QTest::newRow("only the extension") << ".csv" << QString() << "Type a file name";
        QTest::newRow("a slash") << "../riser" << QString() << "A file name cannot contain /";
        QTest::newRow("the folder above")
            << ".." << QString() << QStringLiteral("\u201C..\u201D names a folder, not a file");
        QTest::newRow("a line break") << "riser\n3" << QString()
                                      << "A file name cannot contain line breaks or control characters";
        QTest::newRow("too long") << QString(252, u'x') << QString() << "The name is too long";
        // 86 three-byte signs are 262 bytes with the extension, though 90 characters.
        QTest::newRow("too long in bytes") << QString(86, QChar(0x20AC)) << QString() << "The name is too long";
    }
    void fileIn()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QFETCH(QString, problem);
        const SavePlace place;
        const QUrl folder = QUrl::fromLocalFile(QStringLiteral("/home/site/Documents"));
        QCOMPARE(place.nameProblem(name, QStringLiteral("csv")), problem);
        QCOMPARE(place.fileIn(folder, name, QStringLiteral("csv")),
                 file.isEmpty() ? QUrl() : QUrl::fromLocalFile(QStringLiteral("/home/site/Documents/") + file));
    }

    // Up from a folder and back into it, to the top of the file system and no further.
    void folders()
    {
        const SavePlace place;
        const QUrl file = QUrl::fromLocalFile(QStringLiteral("/home/site/Documents/riser.csv"));
        QCOMPARE(place.folderOf(file), QUrl::fromLocalFile(QStringLiteral("/home/site/Documents")));
        QCOMPARE(place.nameOf(file), QStringLiteral("riser.csv"));
        QCOMPARE(place.folderOf(QUrl::fromLocalFile(QStringLiteral("/home/site/"))),
                 QUrl::fromLocalFile(QStringLiteral("/home")));
        QVERIFY(!place.isTop(QUrl::fromLocalFile(QStringLiteral("/home"))));
        QVERIFY(place.isTop(place.folderOf(QUrl::fromLocalFile(QStringLiteral("/home")))));
        QVERIFY(place.isTop(QUrl(QStringLiteral("https://example.com/x/"))));
    }

    // Only a file is replaced by a save; a folder of that name is not one.
    void isFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const SavePlace place;
        QFile file(dir.filePath(QStringLiteral("riser.csv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("jobs.csv")));
        QVERIFY(place.isFile(QUrl::fromLocalFile(file.fileName())));
        QVERIFY(!place.isFile(QUrl::fromLocalFile(dir.filePath(QStringLiteral("jobs.csv")))));
        QVERIFY(!place.isFile(QUrl::fromLocalFile(dir.filePath(QStringLiteral("none.csv")))));
    }
};

QTEST_GUILESS_MAIN(TestSavePlace)
#include "tst_saveplace.moc"
