#include "reports/SaveCSV.h"

#include "ExportValues.h"
#include "common/DatabaseFiles.h"
#include "common/ReplaceSteps.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace {

constexpr platform::ReplaceResult Written = platform::ReplaceResult::Written;
constexpr platform::ReplaceResult NotWritten = platform::ReplaceResult::NotWritten;

std::string readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

void writeBytes(const QString &path, const std::string &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// Records as a reader of quoted cells sees them: a CR LF inside quotes
// belongs to its cell.
std::vector<std::string> records(const std::string &bytes)
{
    std::vector<std::string> result(1);
    bool quoted = false;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '"')
            quoted = !quoted;
        if (!quoted && bytes.compare(i, 2, "\r\n") == 0) {
            result.emplace_back();
            ++i;
            continue;
        }
        result.back() += bytes[i];
    }
    if (result.back().empty())
        result.pop_back();
    return result;
}

class SaveCSVTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString target(const QString &name = QStringLiteral("Sim1.csv")) const
    {
        return dir.filePath(name);
    }
    QStringList filesIn(const QString &folder) const
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden);
    }
    // A text member set to a value, and the line of the file that must hold it.
    struct TextCell
    {
        std::string ModelStateRecord::*member;
        std::string value;
        std::string line;
    };
    template <size_t N> void expectTextCells(const TextCell (&cells)[N])
    {
        for (const TextCell &c : cells) {
            SCOPED_TRACE(c.value);
            fillExportValues(1);
            ModelState.*c.member = c.value;
            ASSERT_EQ(SaveCSV(target()), Written);
            const std::vector<std::string> lines = records(readBytes(target()));
            EXPECT_EQ(lines.size(), 227u);
            EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end());
        }
    }
    QTemporaryDir dir;
};

// The date and time are the moment of saving: check their form, then stand
// the golden file's placeholders in for them. The date is the day the save
// began (`savedFrom`) or, where midnight came meanwhile, the day after.
std::string withDatePlaceholders(std::string bytes, const QDate &savedFrom)
{
    const size_t start = bytes.find("Date: ");
    const size_t end = bytes.find("\r\n", start);
    const QString line = QString::fromLatin1(bytes.substr(start, end - start));
    const QRegularExpression form(QStringLiteral("^Date: (.+)      Time: (.+)$"));
    const QRegularExpressionMatch match = form.match(line);
    EXPECT_TRUE(match.hasMatch()) << line.toStdString();
    const auto shown
        = [](const QDate &day) { return QLocale::system().toString(day, QLocale::ShortFormat); };
    EXPECT_TRUE(
        match.captured(1) == shown(savedFrom) || match.captured(1) == shown(QDate::currentDate()))
        << match.captured(1).toStdString();
    EXPECT_TRUE(match.captured(2).contains(QRegularExpression(QStringLiteral("\\d+:\\d\\d"))));
    return bytes.replace(start, end - start, "Date: DATE      Time: TIME");
}

TEST_F(SaveCSVTest, WritesTheGoldenFileOfEachChemicalType)
{
    for (const int16_t type : { int16_t(1), int16_t(2) }) {
        SCOPED_TRACE(testing::Message() << "chemical type " << type);
        fillExportValues(type);
        // an older, longer file of the same name is replaced entirely
        writeBytes(target(), std::string(40000, 'x'));
        QString error;
        const QDate savedFrom = QDate::currentDate();
        ASSERT_EQ(SaveCSV(target(), &error), Written) << error.toStdString();

        const std::string actual = withDatePlaceholders(readBytes(target()), savedFrom);
        const std::string golden
            = readBytes(QStringLiteral(TARNO_REPORTS_GOLDEN_DIR "/type%1.csv").arg(type));
        ASSERT_FALSE(golden.empty());
        const std::vector<std::string> actualLines = records(actual);
        const std::vector<std::string> goldenLines = records(golden);
        EXPECT_EQ(actualLines.size(), 227u);
        for (size_t i = 0; i < std::min(actualLines.size(), goldenLines.size()); ++i)
            EXPECT_EQ(actualLines[i], goldenLines[i]) << "line " << i + 1;
        EXPECT_EQ(actual, golden);
        EXPECT_EQ(filesIn(dir.path()), QStringList { QStringLiteral("Sim1.csv") });
    }
}

// Texts are quoted only when a comma, quote or line break would otherwise
// shift the cells or split the line; everything else stands as typed.
TEST_F(SaveCSVTest, QuotesTextCellsThatWouldBreakTheLayout)
{
    const TextCell cases[] = {
        { &ModelStateRecord::ChemicalName, "1,2,4-trichlorobenzene",
            "Chemical,\"1,2,4-trichlorobenzene\"" },
        { &ModelStateRecord::SimulationComments, "the \"wet\" year",
            "Additional Comments,\"the \"\"wet\"\" year\"" },
        { &ModelStateRecord::SimulationComments, "first line\r\nsecond line",
            "Additional Comments,\"first line\r\nsecond line\"" },
        { &ModelStateRecord::SimulationID, "a\nb", "Simulation ID,\"a\nb\"" },
        { &ModelStateRecord::SimulationID, "cr\ronly", "Simulation ID,\"cr\ronly\"" },
        { &ModelStateRecord::LakeName, "\"", "Lake,\"\"\"\"" },
        { &ModelStateRecord::LakeName, "O'Hara Lake; north basin",
            "Lake,O'Hara Lake; north basin" },
        { &ModelStateRecord::SimulationID, " padded ", "Simulation ID, padded " },
        { &ModelStateRecord::SimulationID, "", "Simulation ID," },
        { &ModelStateRecord::SimulationComments, "", "Additional Comments," },
    };
    expectTextCells(cases);
}

// A result that is not finite is written as the windows show it, never as
// "inf" or "nan", which a spreadsheet would read as text of its own.
TEST_F(SaveCSVTest, ResultsThatAreNotFiniteAreWrittenAsNotAvailable)
{
    fillExportValues(1);
    ModelState.SubCooledVapourPressure = INFINITY;
    ModelState.Fugacities[1] = std::nanf("");
    ModelState.BulkZValues[1] = -HUGE_VAL;
    ASSERT_EQ(SaveCSV(target()), Written);
    const std::vector<std::string> lines = records(readBytes(target()));
    const std::string expected[] = {
        "   Sub-cooled Liquid V.P., n/a ,Pa",
        "Bulk Water, n/a , n/a , 106.3 , 106.4 , 106.5 ,ng/L",
    };
    for (const std::string &line : expected)
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

// The file is code page 1252, as its readers expect: a character of the page
// is its one byte, any other character one "?".
TEST_F(SaveCSVTest, WritesCharactersOutsideCodePage1252AsQuestionMarks)
{
    const TextCell cases[] = {
        { &ModelStateRecord::ChemicalName, "γ-HCH", "Chemical,?-HCH" },
        { &ModelStateRecord::LakeName, "Lac Ōkōchi", "Lake,Lac ?k?chi" },
        { &ModelStateRecord::LakeName, "Łódź",
            "Lake,?\xF3"
            "d?" },
        { &ModelStateRecord::SimulationID, "€ “wet” – 😀", "Simulation ID,\x80 \x93wet\x94 \x96 ?" },
        { &ModelStateRecord::SimulationComments, "α-, β-HCH", "Additional Comments,\"?-, ?-HCH\"" },
    };
    expectTextCells(cases);
}

// A folder that refuses new files even to root where the file system allows
// it, else through its permissions; undone when the test ends.
class LockedFolder
{
public:
    explicit LockedFolder(const QString &path)
        : m_path(path)
    {
        m_immutable = setImmutable(path, true);
        if (!m_immutable && geteuid() != 0)
            m_readOnly = ::chmod(QFile::encodeName(path).constData(), 0555) == 0;
    }
    ~LockedFolder()
    {
        if (m_immutable)
            setImmutable(m_path, false);
        if (m_readOnly)
            ::chmod(QFile::encodeName(m_path).constData(), 0755);
    }
    bool locked() const { return m_immutable || m_readOnly; }

private:
    QString m_path;
    bool m_immutable = false;
    bool m_readOnly = false;
};

TEST_F(SaveCSVTest, AMissingFolderFailsWithAReasonAndWritesNothing)
{
    fillExportValues(1);
    QString error;
    EXPECT_EQ(SaveCSV(dir.filePath(QStringLiteral("missing/Sim1.csv")), &error), NotWritten);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing/Sim1.csv"))));
    EXPECT_TRUE(filesIn(dir.path()).isEmpty());
}

// A folder holding the export of an earlier save, and values for a new one.
void previousExportIn(const QString &folder, const QString &path)
{
    fillExportValues(1);
    ASSERT_TRUE(QDir().mkdir(folder));
    writeBytes(path, "the previous export\r\n");
}

TEST_F(SaveCSVTest, AFolderAndFileThatCannotBeWrittenLeaveTheOldFileAsItWas)
{
    const QString folder = dir.filePath(QStringLiteral("locked"));
    const QString path = folder + QStringLiteral("/Sim1.csv");
    ASSERT_NO_FATAL_FAILURE(previousExportIn(folder, path));
    LockedFolder lock(folder);
    if (!lock.locked())
        GTEST_SKIP() << "no way to make a folder unwritable here";
    // as root only the folder's lock holds; permissions of the file do not
    QFile::setPermissions(path, QFileDevice::ReadOwner);

    QString error;
    EXPECT_EQ(SaveCSV(path, &error), NotWritten);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readBytes(path), "the previous export\r\n");
    EXPECT_EQ(filesIn(folder), QStringList { QStringLiteral("Sim1.csv") });
}

// A write that fails part-way, as on a full disk: the file size limit stops
// the write after a few bytes, for root too.
TEST_F(SaveCSVTest, AWriteThatFailsPartWayLeavesTheOldFileAsItWas)
{
    fillExportValues(1);
    writeBytes(target(), "the previous export\r\n");

    rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 1024;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    const platform::ReplaceResult savedOk = SaveCSV(target(), &error);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(savedOk, NotWritten);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readBytes(target()), "the previous export\r\n");
    EXPECT_EQ(filesIn(dir.path()), QStringList { QStringLiteral("Sim1.csv") });
}

// A window that counts its paints, for a thread that waits for one.
class PaintCounter : public QWidget
{
public:
    // Asks for a repaint and waits, within its own bound, until it has come.
    bool repaintedWithin(std::chrono::seconds bound)
    {
        std::unique_lock lock(m_mutex);
        const int before = m_paints;
        QMetaObject::invokeMethod(
            this, [this] { update(); }, Qt::QueuedConnection);
        return m_painted.wait_for(lock, bound, [&] { return m_paints > before; });
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        std::lock_guard lock(m_mutex);
        ++m_paints;
        m_painted.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_painted;
    int m_paints = 0;
};

// A slow stick or network folder: while the folder's sync takes its time the
// windows repaint, for the write and its syncs run off the GUI thread; the
// sync here lasts until a repaint asked for meanwhile has come.
TEST_F(SaveCSVTest, TheWindowsRepaintWhileTheFolderIsSynced)
{
    fillExportValues(1);
    PaintCounter window;
    window.resize(120, 60);
    window.show();
    bool onGuiThread = false, repainted = false;
    const ReplaceStepHook hook([&](platform::ReplaceStep step) {
        if (step != platform::ReplaceStep::FolderSync)
            return 0;
        onGuiThread = QThread::currentThread() == window.thread();
        // on the GUI thread no repaint can come: no wait for it
        repainted = !onGuiThread && window.repaintedWithin(std::chrono::seconds(30));
        return 0;
    });
    QString error;
    ASSERT_EQ(SaveCSV(target(), &error), Written) << error.toStdString();
    EXPECT_FALSE(onGuiThread);
    EXPECT_TRUE(repainted);
    EXPECT_EQ(records(readBytes(target())).size(), 227u);
}

}
