/*
 * Tests which help viewer each help code opens, what title and text it shows, and which window
 * titles regain their colour when it closes; it also checks that the delivered help files parse
 * and contain certain sentences. The fixture drives a chain of scripted modal shows. askFrom greys
 * two titles and shows BelowAsker, whose script opens HelpAsker, which sets the topic and calls
 * showHelp. The viewer's script records what it shows and clicks its close button, and askFrom
 * then reads both title colours. The Topics table is checked against what the viewers show and,
 * entry by entry, against the program's helpTopics(); the DeliveredHelpFilesTest cases read files
 * under TARNO_DATA_DIR instead of the fixture's TempDataDir and use no fixture.
 */
#include "workflow/HelpViewers.h"
#include "common/ScriptedServices.h"
#include "common/TempDataDir.h"
#include "model/ModelState.h"
#include "platform/controls/Colours.h"
#include "platform/text/RichText.h"
#include "platform/windows/HelpService.h"
#include "workflow/Main.h"
#include "workflow/frmHelpLarge.h"
#include "workflow/frmHelpNoScroll.h"
#include "workflow/frmHelpSmall.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <span>
#include <string>

using platform::HelpViewer;

namespace {

// A window with a title label that asks for help, as every Help button does.
class HelpAsker : public platform::Form
{
public:
    // Gives the window a lblTitle, the label whose back colour askFrom greys and later reads; the
    // text only tells the two windows apart.
    HelpAsker() { lblTitle = new QLabel(QStringLiteral("Asker"), this); }
    std::string code;
    HelpViewer viewer = HelpViewer::Large;
    void askForHelp()
    {
        // The topic is set before showHelp, which the viewer tests expect to find it and to have
        // cleared it again once it returns.
        ModelState.HelpTopic = code;
        platform::showHelp(viewer);
    }
};

// The window below it, to show that Close touches only the opener.
class BelowAsker : public platform::Form
{
public:
    BelowAsker() { lblTitle = new QLabel(QStringLiteral("Below"), this); }
};

// What a viewer showed, and the state while it was open.
struct Seen
{
    std::string viewer;
    QString title;
    QString text;
    std::string topicWhileOpen;
};

class HelpViewersTest : public testing::Test
{
protected:
    // Registers the viewer forms so showHelp can open them; which scripts answer their modal shows
    // is set per test, by scriptViewers or by the test itself.
    void SetUp() override { registerHelpViewers(); }

    // Scripts the viewers to record what they show and close, and the two
    // askers to open help; tests with scripts of their own do without.
    void scriptViewers()
    {
        // Set first, so askFrom registers these scripts once per test even when called in a loop.
        m_scripted = true;
        // The viewers' close buttons differ: cmdClose on the large one, Command1 on the small and
        // no-scroll ones; look clicks the one passed to it.
        modals.on<frmHelpLarge>([this](frmHelpLarge &v) { look("large", v, v.cmdClose); });
        modals.on<frmHelpSmall>([this](frmHelpSmall &v) { look("small", v, v.Command1); });
        modals.on<frmHelpNoScroll>(
            [this](frmHelpNoScroll &v) { look("no-scroll", v, v.Command1); });
        // Opening the asker from BelowAsker's show makes the asker the opener and BelowAsker the
        // window below it; m_code and m_viewer are read when the show runs, so each askFrom call's
        // values apply.
        modals.on<BelowAsker>([this](BelowAsker &) {
            HelpAsker &asker = platform::form<HelpAsker>();
            asker.code = m_code;
            asker.viewer = m_viewer;
            platform::showModal(asker);
        });
        modals.on<HelpAsker>([](HelpAsker &f) { f.askForHelp(); });
    }
    void TearDown() override
    {
        // Unloading every form, the viewers included, keeps loaded windows and their title colours
        // from carrying into the next test.
        platform::unloadAllForms();
        ModelState.HelpTopic.clear();
    }

    // Reads the title, text and topic while the viewer is still up, then closes it by its own
    // button, so the restore and the clearing of the topic run as they do after a user's click.
    void look(const char *viewer, frmHelpBase &v, QPushButton *close)
    {
        seen = { viewer, v.Label1->text(), v.RichTextBox1->toPlainText(), ModelState.HelpTopic };
        close->click();
    }

    // Opens help from a window whose title, and that of the window below it,
    // were greyed; gives back whether each title got its colour back.
    std::pair<bool, bool> askFrom(const std::string &code, HelpViewer viewer)
    {
        if (!m_scripted)
            scriptViewers();
        m_code = code;
        m_viewer = viewer;
        // Both titles are greyed before the show, and these same references are read after it, so
        // the returned pair says only what closing the viewer changed.
        BelowAsker &below = platform::form<BelowAsker>();
        HelpAsker &asker = platform::form<HelpAsker>();
        platform::setBackColour(below.lblTitle, platform::GreyedTitleBackColour);
        platform::setBackColour(asker.lblTitle, platform::GreyedTitleBackColour);
        // The whole chain runs inside this call, below, then asker, then the viewer, which its
        // script closes, so the colours are read only after everything has closed.
        platform::showModal(below);
        // Only this exact colour counts as restored; a title still grey, or any other colour,
        // gives false.
        const QColor title(0, 64, 64); // &H00404000&
        return { platform::backColour(asker.lblTitle) == title,
            platform::backColour(below.lblTitle) == title };
    }

    // The viewers read their files from this folder; tests compare the shown text with files in
    // it, and one removes a file from it.
    TempDataDir data;
    ScriptedModals modals;
    ScriptedMessages messages;
    // Overwritten by every viewer show and never reset, so each check reads the latest show.
    Seen seen;
    std::string m_code;
    HelpViewer m_viewer = HelpViewer::Large;
    bool m_scripted = false;
};

// restoresTitle says whether closing this topic's viewer gives the opener's title its colour back.
struct Topic
{
    const char *code;
    HelpViewer viewer;
    const char *viewerName;
    const char *title;
    const char *file;
    bool restoresTitle;
};

// Kept in the program's table order, since TheProgramsTableMatchesTheTopics compares entry by
// entry. The chemical and lake database entries share titles but not files.
const Topic Topics[] = {
    { "MAIN", HelpViewer::Large, "large", "Help  -  General Program Information", "General.rtf",
        false },
    { "CHEMPROP", HelpViewer::Large, "large", "Help  -  Chemical Properties", "ChemProp.rtf",
        true },
    { "NEWCHEM", HelpViewer::Large, "large", "Help  -  New Chemical", "NewChem.rtf", true },
    { "ENVPROP", HelpViewer::Large, "large", "Help  -  Environmental Properties", "EnvProp.rtf",
        true },
    { "NEWENV", HelpViewer::Large, "large", "Help  -  New Lake", "NewEnv.rtf", true },
    { "CHEMPARA", HelpViewer::Large, "large", "Help  -  Chemical Parameters", "ChemPara.rtf",
        true },
    { "RESULTS", HelpViewer::Large, "large", "Help  -  Results", "Results.rtf", true },
    { "PRINT", HelpViewer::Large, "large", "Help  -  Print Simulation", "Print.rtf", true },
    { "NEWFEAT", HelpViewer::Large, "large", "Help  -  New Features", "NewFeat.rtf", false },
    { "SIMID", HelpViewer::Small, "small", "Help  -  Simulation ID", "SimID.rtf", false },
    { "EMISS", HelpViewer::Small, "small", "Help  -  Emissions and Inflows", "Emis.rtf", true },
    { "ENVPARA", HelpViewer::Small, "small", "Help  -  Environment Parameters", "EnvPara.rtf",
        true },
    { "DIAG", HelpViewer::Small, "small", "Help  -  Diagram", "Diag.rtf", false },
    { "DBMessS", HelpViewer::NoScroll, "no-scroll", "Help  -  Database Message (Save)",
        "DBMessChemS.rtf", true },
    { "DBMessD", HelpViewer::NoScroll, "no-scroll", "Help  -  Database Message (Delete)",
        "DBMessChemD.rtf", true },
    { "DB_OP", HelpViewer::NoScroll, "no-scroll", "Help  -  Database Addition/Change/Deletion",
        "DBOpsChem.rtf", true },
    { "DBMessEnvS", HelpViewer::NoScroll, "no-scroll", "Help  -  Database Message (Save)",
        "DBMessEnvS.rtf", true },
    { "DBMessEnvD", HelpViewer::NoScroll, "no-scroll", "Help  -  Database Message (Delete)",
        "DBMessEnvD.rtf", true },
    { "DB_OPEnv", HelpViewer::NoScroll, "no-scroll", "Help  -  Database Addition/Change/Deletion",
        "DBOpsEnv.rtf", true },
};

// Each file's text as the reader gives it, to compare with what a viewer shows.
QString textOf(const QString &path)
{
    // A failed open is reported but does not stop the test: readAll then returns no bytes, and the
    // comparison that follows fails with the path already logged.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QTextDocument document;
    platform::readRichText(file.readAll(), document);
    return document.toPlainText();
}

}

TEST_F(HelpViewersTest, EachCodeShowsItsTitleAndFileAndRestoresOnlyItsOpener)
{
    // Forms are unloaded after each topic, so every code starts with a freshly loaded viewer and
    // freshly greyed titles.
    for (const Topic &t : Topics) {
        SCOPED_TRACE(t.code);
        const auto [openerRestored, belowRestored] = askFrom(t.code, t.viewer);
        EXPECT_EQ(seen.viewer, t.viewerName);
        EXPECT_EQ(seen.title, t.title);
        // The expected text goes through the same reader the viewer uses, so this checks which
        // file was shown, not how the reader renders it.
        EXPECT_EQ(seen.text, textOf(data.file(QString("HelpFiles/") + t.file)));
        EXPECT_EQ(seen.topicWhileOpen, t.code);
        EXPECT_EQ(openerRestored, t.restoresTitle);
        // BelowAsker never asked for help, so its title stays grey for every topic.
        EXPECT_FALSE(belowRestored);
        EXPECT_EQ(ModelState.HelpTopic, "");
        platform::unloadAllForms();
    }
}

TEST_F(HelpViewersTest, TheProgramsTableMatchesTheTopics)
{
    // The program's paths carry a leading /HelpFiles/ that this table leaves off.
    ASSERT_EQ(helpTopics().size(), std::size(Topics));
    for (size_t i = 0; i < std::size(Topics); ++i) {
        SCOPED_TRACE(Topics[i].code);
        EXPECT_STREQ(helpTopics()[i].code, Topics[i].code);
        EXPECT_EQ(std::string(helpTopics()[i].file), std::string("/HelpFiles/") + Topics[i].file);
    }
}

TEST_F(HelpViewersTest, AnUnknownCodeGivesAnEmptyViewerThatRestoresNothing)
{
    struct Case
    {
        const char *code;
        HelpViewer viewer;
    };
    // codes of another viewer, in another case, or none at all
    const Case cases[] = { { "SIMID", HelpViewer::Large }, { "CHEMPROP", HelpViewer::Small },
        { "main", HelpViewer::Large }, { "DB_OP", HelpViewer::Small },
        { "EMISS", HelpViewer::NoScroll }, { "", HelpViewer::NoScroll } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        // For these codes the viewer still opens, empty, and closing it still clears the topic but
        // leaves both titles grey.
        const auto [openerRestored, belowRestored] = askFrom(c.code, c.viewer);
        EXPECT_EQ(seen.title, "");
        EXPECT_EQ(seen.text, "");
        EXPECT_FALSE(openerRestored);
        EXPECT_FALSE(belowRestored);
        EXPECT_EQ(ModelState.HelpTopic, "");
        platform::unloadAllForms();
    }
}

TEST_F(HelpViewersTest, AMissingFileStillOpensWithItsTitleAndALineNamingTheFile)
{
    // Only the temporary folder's copy is removed; the ASSERT stops the test if there was no file
    // to remove.
    ASSERT_TRUE(QFile::remove(data.file("HelpFiles/EnvPara.rtf")));
    const auto [openerRestored, belowRestored] = askFrom("ENVPARA", HelpViewer::Small);
    EXPECT_EQ(seen.title, "Help  -  Environment Parameters");
    EXPECT_TRUE(seen.text.startsWith("The file ")) << seen.text.toStdString();
    // Only the start and the file name at the end are checked, not the path between them.
    EXPECT_TRUE(seen.text.endsWith("EnvPara.rtf could not be read."));
    EXPECT_TRUE(openerRestored);
    EXPECT_EQ(ModelState.HelpTopic, "");
    // Closing unloads the viewer even when its file could not be read.
    EXPECT_FALSE(platform::isLoaded<frmHelpSmall>());
}

TEST_F(HelpViewersTest, EachOpeningLoadsTheViewerAfresh)
{
    // a viewer left loaded by a show that ended otherwise is not reused
    ModelState.HelpTopic = "PRINT";
    platform::form<frmHelpLarge>();
    askFrom("CHEMPROP", HelpViewer::Large);
    EXPECT_EQ(seen.title, "Help  -  Chemical Properties");
}

TEST_F(HelpViewersTest, EnterClosesTheViewer)
{
    // Only the large viewer is scripted here, with no button click, so the Return key alone has to
    // close it for showHelp to return with the viewer unloaded.
    modals.on<frmHelpLarge>([](frmHelpLarge &v) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(&v, &enter);
    });
    ModelState.HelpTopic = "RESULTS";
    platform::showHelp(HelpViewer::Large);
    EXPECT_FALSE(platform::isLoaded<frmHelpLarge>());
    EXPECT_EQ(ModelState.HelpTopic, "");
}

TEST_F(HelpViewersTest, HelpOnMainLeavesTheFocusOnQuit)
{
    Main &main = platform::form<Main>();
    main.show();
    main.activateWindow();
    // Moving the focus to Help while the viewer is up makes the check below show that focus is put
    // on Quit after the close, not merely left there.
    modals.on<frmHelpLarge>([&](frmHelpLarge &v) {
        seen.title = v.Label1->text();
        main.Help->setFocus();
        v.cmdClose->click();
    });
    main.Help->click();
    EXPECT_EQ(seen.title, "Help  -  General Program Information");
    EXPECT_EQ(main.focusWidget(), main.Quit);
    EXPECT_EQ(ModelState.HelpTopic, "");
}

TEST(DeliveredHelpFilesTest, EveryFileParsesWholeWithNoTextSkipped)
{
    // Every file in the program's table, plus Calcs.rtf, which has no entry in it.
    QStringList files;
    for (const HelpTopicEntry &topic : helpTopics())
        files.append(QString::fromLatin1(topic.file));
    files.append("/HelpFiles/Calcs.rtf");
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        // The table's paths start with a slash, so they append directly to the data folder.
        QFile file(QStringLiteral(TARNO_DATA_DIR) + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)); // the name's letter case counts
        QTextDocument document;
        const platform::RichTextResult result = platform::readRichText(file.readAll(), document);
        EXPECT_TRUE(result.complete);
        // A file fails if it is reported incomplete or if any text was skipped; the message lists
        // the skipped pieces, joined by commas.
        EXPECT_TRUE(result.skippedText.isEmpty()) << result.skippedText.join(", ").toStdString();
        EXPECT_FALSE(document.toPlainText().trimmed().isEmpty());
    }
}

namespace {

// A delivered help file's text with its blanks and breaks made single.
QString plainHelpText(const char *name)
{
    // simplified turns each run of blanks and line breaks into one space and trims the ends, so a
    // sentence wrapped over lines in the file still matches in one piece.
    return textOf(QStringLiteral(TARNO_DATA_DIR "/HelpFiles/") + QString::fromLatin1(name))
        .simplified();
}

// A sentence of a help file, and whether the file is to hold it.
struct Statement
{
    const char *file;
    const char *text;
    bool present;
};

void expectHelpSays(std::span<const Statement> statements)
{
    for (const Statement &s : statements) {
        SCOPED_TRACE(std::string(s.file) + ": " + s.text);
        const QString text = plainHelpText(s.file);
        // An unreadable file gives empty text, and every absent phrase would then pass; stopping
        // here prevents that, though the ASSERT leaves only this function and skips the remaining
        // statements.
        ASSERT_FALSE(text.isEmpty());
        EXPECT_EQ(text.contains(QString::fromUtf8(s.text)), s.present);
    }
}

}

TEST(DeliveredHelpFilesTest, TheGeneralHelpSaysWhatAFailedSaveLeavesOfAnOlderFile)
{
    const QString text = plainHelpText("General.rtf");
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.contains("takes its place only once it is whole, so a failed save leaves the "
                              "older file as it was."));
    EXPECT_TRUE(text.contains("In a folder that takes no new file, where the older file could only "
                              "be rewritten in place, nothing is written: the message names the "
                              "folder, and the older file stays as it was."));
    EXPECT_FALSE(text.contains("partly written"));
}

// What the help says of the Print dialog, the report's length and the shown
// entered values is what the program does.
TEST(DeliveredHelpFilesTest, TheHelpTellsHowPrintingAndShownValuesBehave)
{
    // Absent phrases are checked alongside present sentences, so a file must hold the new wording
    // and lack the old. Because contains matches substrings, an absent phrase fails wherever it
    // appears, even inside a longer sentence.
    const Statement statements[] = {
        { "Print.rtf", "five-page", false },
        { "Print.rtf", "first opening", false },
        { "Print.rtf", "first opened", false },
        { "Print.rtf", "correct them here too", false },
        { "Print.rtf",
            "At every opening the dialog proposes the simulation's current identifier "
            "and comment and the date and time of that opening.",
            true },
        { "Print.rtf", "When nothing is printed", true },
        { "Print.rtf", "counts the sheets actually printed", true },
        { "General.rtf", "five-page", false },
        { "General.rtf", "as you entered them", false },
        { "General.rtf",
            "a molar mass entered as 290.83 shows as 291, a half-life of 112.5 hours "
            "as 113",
            true },
        { "NewFeat.rtf", "five-page", false },
        { "ChemPara.rtf", "as entered", false },
        { "ChemPara.rtf",
            "a molar mass entered as 290.83 shows as 291, a half-life of 112.5 hours "
            "as 113",
            true },
    };
    expectHelpSays(statements);
}

// A typed huge half-life, the windows without a Help button, the solids flow and a cancelled
// PDF file name: the help says what the program does.
TEST(DeliveredHelpFilesTest, TheHelpTellsWhatTheProgramDoes)
{
    // Each absent phrase sits next to the present sentence covering the same point, so a file that
    // gained the new sentence but kept the old wording still fails.
    const Statement statements[] = {
        { "NewChem.rtf", "does not arrive", false },
        { "NewChem.rtf", "shows its own last half-life", false },
        { "NewChem.rtf",
            "A half-life of 1E+11 or more that is typed without the tick is taken as "
            "negligible too: it arrives in the Chemical Properties dialog as 1.00E+11 "
            "with the Negligible box ticked.",
            true },
        { "General.rtf", "Every dialog and output window has its own", false },
        { "General.rtf", "apart from the About box and the calculation notes, has its own", false },
        { "General.rtf",
            "Every dialog and output window, apart from the About box, the calculation notes "
            "and the two file dialogs (Save Simulation Data and Print to PDF File), has its own "
            "Help button",
            true },
        { "EnvPara.rtf", "flux * area / 24 / density", false },
        { "EnvPara.rtf", "flux * area / 24 / 1000 / density of the solids", true },
        { "Print.rtf", "so it does when you cancel the PDF file name", false },
        { "Print.rtf",
            "When you cancel the PDF file name, the dialog stays open too, without a "
            "message.",
            true },
    };
    expectHelpSays(statements);
}
