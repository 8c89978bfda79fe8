// The catalogue tool as a command: every kind of input ends at once with exit 1 and what
// failed, and the exit status tells whether every puzzle could be graded.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <unistd.h>

namespace {

// A shell command gets this long; the inputs that never end must stop well before.
constexpr int CommandMilliseconds = 30000;

QByteArray shippedCatalogue()
{
    QFile file(QStringLiteral(QUIMBEL_SHIPPED_CATALOGUE));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", QUIMBEL_SHIPPED_CATALOGUE);
    return file.readAll();
}

// The shipped catalogue with the printed 5 x 5 block's lines from `from` on replaced.
QByteArray withFiveLines(int from, const QList<QByteArray>& lines)
{
    QList<QByteArray> all = shippedCatalogue().split('\n');
    const int header = int(all.indexOf(QByteArray("[5-1")));
    for (int i = 0; i < lines.size(); ++i)
        all[header + from + i] = lines[i];
    return all.join('\n');
}

}  // namespace

class CatalogueCommandTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    void write(const QString& name, const QByteArray& text)
    {
        QFile file(dir_.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(text), text.size());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        write("shipped.txt", shippedCatalogue());
        // Walls that close the top left 4 x 4 into one region of 16 cells.
        write("region16.txt", withFiveLines(1, QList<QByteArray>(10, "4")));
        write("given9.txt", withFiveLines(16, {"34=9"}));
        write("samecell.txt", withFiveLines(16, {"34=3", "34=3"}));
    }

    void command_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("says");

        // Input that is not a catalogue: each ends at once, and says why.
        QTest::newRow("missing file") << "$TOOL check none.txt" << 1
                                      << "none.txt: cannot open the file: No such file or directory";
        QTest::newRow("folder") << "$TOOL check ." << 1 << ".: is a folder, not a catalogue file";
        QTest::newRow("sparse 65 MB file") << "truncate -s 65M sparse && $TOOL check sparse" << 1
                                           << "sparse: more than 64 MB";
        // Under a memory limit, so that reading without one fails at once rather than late.
        QTest::newRow("endless pipe")
            << QStringLiteral("yes | (%1 exec $TOOL check /dev/stdin)").arg(QUIMBEL_SANITIZED ? "" : "ulimit -v 400000;")
            << 1 << "/dev/stdin: more than 64 MB";
        QTest::newRow("endless device") << "$TOOL check /dev/zero" << 1 << "/dev/zero: more than 64 MB";
        QTest::newRow("random device") << "$TOOL check /dev/urandom" << 1
                                       << "/dev/urandom: more than 64 MB";
        QTest::newRow("unreadable file") << "$TOOL check /proc/self/mem" << 1
                                         << "/proc/self/mem: cannot read the file: Input/output error";

        // Exit codes: a puzzle that cannot be graded fails every command that grades it.
        QTest::newRow("check, shipped") << "$TOOL check shipped.txt" << 0 << "all rules kept";
        QTest::newRow("grade, shipped") << "$TOOL grade shipped.txt" << 0
                                        << "#8: 2 easy, 2 medium, 2 hard, 0 too hard";
        QTest::newRow("grade, a region of 16 cells")
            << "$TOOL grade region16.txt" << 1
            << "region16.txt:3: [5-1: the region at column 1, row 1 has 16 cells, more than the "
               "digits 1 to 9 can fill";
        QTest::newRow("grade lists the puzzle it left out")
            << "$TOOL grade region16.txt 2>/dev/null" << 1
            << "5-1  not graded: the region at column 1, row 1 has 16 cells";
        QTest::newRow("grade, a given of 9 in a 5 x 5")
            << "$TOOL grade given9.txt" << 1
            << "given9.txt:19: [5-1: given 34=9 cannot stand in the region at column 3, row 4, "
               "which has 4 cells\ngiven9.txt: 1 puzzle breaks the rules and has no grade";
        QTest::newRow("grade, two givens on one cell")
            << "$TOOL grade samecell.txt" << 1
            << "samecell.txt:20: [5-1: given 34=3 names the same cell as line 19";
        QTest::newRow("check, a given of 9") << "$TOOL check given9.txt" << 1
                                             << "given 34=9 differs from the solution digit 3";
        QTest::newRow("solve, a given of 9") << "$TOOL solve given9.txt [5-1" << 1
                                             << "given 34=9 cannot stand in";
        QTest::newRow("solve, shipped") << "$TOOL solve shipped.txt [6-21" << 0
                                        << "[6-21: 1 solution (counted up to 2)";

        // generate's count: the final one wherever stderr goes, and on a terminal at once.
        QTest::newRow("generate, count at the end")
            << "$TOOL generate 6 e 1 >/dev/null" << 0 << "generate: 1 of 1 puzzle, ";
        QTest::newRow("generate on a terminal")
            << "script -qec '$TOOL generate 6 e 1 >/dev/null' /dev/null" << 0
            << "\rgenerate: 0 of 1 puzzle, 1 layout tried, 0 s";
    }

    void command()
    {
        QFETCH(QString, command);
        QFETCH(int, status);
        QFETCH(QString, says);
        QProcess shell;
        shell.setWorkingDirectory(dir_.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TOOL", QStringLiteral(QUIMBEL_CATALOGUE_TOOL));
        shell.setProcessEnvironment(environment);
        shell.setProcessChannelMode(QProcess::MergedChannels);
        // A group of its own, so that a command that does not end is stopped whole.
        shell.setChildProcessModifier([] { ::setpgid(0, 0); });
        shell.start("sh", {"-c", command});
        QVERIFY(shell.waitForStarted());
        if (!shell.waitForFinished(CommandMilliseconds)) {
            ::kill(-pid_t(shell.processId()), SIGKILL);
            QFAIL(qPrintable(command + " did not end"));
        }
        const QString output = QString::fromUtf8(shell.readAll());
        QVERIFY2(output.contains(says), qPrintable(output.left(2000)));
        QCOMPARE(shell.exitStatus(), QProcess::NormalExit);
        QCOMPARE(shell.exitCode(), status);
    }
};

QTEST_GUILESS_MAIN(CatalogueCommandTest)
#include "catalogue_command_test.moc"
