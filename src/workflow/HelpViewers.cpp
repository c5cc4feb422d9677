/*
 * Holds the program's help topics in one static table, each giving a code, the viewer kind that
 * shows it, a window title, a file path after the application path and a close action.
 * findHelpTopic walks that table for the entry matching both viewer and code. registerHelpViewers
 * hands the platform a callback that, for each viewer kind, unloads the matching help form and
 * then shows it modally. Main stores the topic code in ModelState.HelpTopic before it asks
 * platform::showHelp for a viewer.
 */
#include "workflow/HelpViewers.h"

#include "platform/windows/Form.h"
#include "platform/windows/Modal.h"
#include "workflow/frmHelpLarge.h"
#include "workflow/frmHelpNoScroll.h"
#include "workflow/frmHelpSmall.h"

using platform::HelpViewer;

const std::vector<HelpTopicEntry> &helpTopics()
{
    using enum HelpCloseAction;
    // Built once, on the first call, and kept for the program's life, so pointers returned by
    // findHelpTopic stay valid. All 19 codes are distinct; the two "Database Message (Save)"
    // titles, for example, belong to DBMessS and DBMessEnvS, which differ in file.
    static const std::vector<HelpTopicEntry> topics = {
        { "MAIN", HelpViewer::Large, "Help  -  General Program Information",
            "/HelpFiles/General.rtf", FocusQuit },
        { "CHEMPROP", HelpViewer::Large, "Help  -  Chemical Properties", "/HelpFiles/ChemProp.rtf",
            RestoreTitle },
        { "NEWCHEM", HelpViewer::Large, "Help  -  New Chemical", "/HelpFiles/NewChem.rtf",
            RestoreTitle },
        { "ENVPROP", HelpViewer::Large, "Help  -  Environmental Properties",
            "/HelpFiles/EnvProp.rtf", RestoreTitle },
        { "NEWENV", HelpViewer::Large, "Help  -  New Lake", "/HelpFiles/NewEnv.rtf", RestoreTitle },
        { "CHEMPARA", HelpViewer::Large, "Help  -  Chemical Parameters", "/HelpFiles/ChemPara.rtf",
            RestoreTitle },
        { "RESULTS", HelpViewer::Large, "Help  -  Results", "/HelpFiles/Results.rtf",
            RestoreTitle },
        { "PRINT", HelpViewer::Large, "Help  -  Print Simulation", "/HelpFiles/Print.rtf",
            RestoreTitle },
        { "NEWFEAT", HelpViewer::Large, "Help  -  New Features", "/HelpFiles/NewFeat.rtf",
            FocusAboutClose },
        { "SIMID", HelpViewer::Small, "Help  -  Simulation ID", "/HelpFiles/SimID.rtf", Nothing },
        { "EMISS", HelpViewer::Small, "Help  -  Emissions and Inflows", "/HelpFiles/Emis.rtf",
            RestoreTitle },
        { "ENVPARA", HelpViewer::Small, "Help  -  Environment Parameters", "/HelpFiles/EnvPara.rtf",
            RestoreTitle },
        { "DIAG", HelpViewer::Small, "Help  -  Diagram", "/HelpFiles/Diag.rtf", Nothing },
        { "DBMessS", HelpViewer::NoScroll, "Help  -  Database Message (Save)",
            "/HelpFiles/DBMessChemS.rtf", RestoreTitle },
        { "DBMessD", HelpViewer::NoScroll, "Help  -  Database Message (Delete)",
            "/HelpFiles/DBMessChemD.rtf", RestoreTitle },
        { "DB_OP", HelpViewer::NoScroll, "Help  -  Database Addition/Change/Deletion",
            "/HelpFiles/DBOpsChem.rtf", RestoreTitle },
        { "DBMessEnvS", HelpViewer::NoScroll, "Help  -  Database Message (Save)",
            "/HelpFiles/DBMessEnvS.rtf", RestoreTitle },
        { "DBMessEnvD", HelpViewer::NoScroll, "Help  -  Database Message (Delete)",
            "/HelpFiles/DBMessEnvD.rtf", RestoreTitle },
        { "DB_OPEnv", HelpViewer::NoScroll, "Help  -  Database Addition/Change/Deletion",
            "/HelpFiles/DBOpsEnv.rtf", RestoreTitle },
    };
    return topics;
}

const HelpTopicEntry *findHelpTopic(HelpViewer viewer, const std::string &code)
{
    // A linear scan; with every code unique, at most one entry matches. A code asked of the wrong
    // viewer, such as "SIMID" with HelpViewer::Large, gives nullptr, as does an unknown code.
    for (const HelpTopicEntry &topic : helpTopics()) {
        if (topic.viewer == viewer && code == topic.code)
            return &topic;
    }
    return nullptr;
}

namespace {
template <class Viewer> void openViewer()
{
    // Each opening loads the viewer afresh for the topic stored now.
    platform::unload<Viewer>();
    // Shown modally, so the opener's call returns only once the viewer is closed.
    platform::showModal(platform::form<Viewer>());
}
}

void registerHelpViewers()
{
    // The switch has no default, so a viewer value outside the three cases opens nothing.
    platform::setHelpOpener([](HelpViewer viewer) {
        switch (viewer) {
        case HelpViewer::Large:
            openViewer<frmHelpLarge>();
            break;
        case HelpViewer::Small:
            openViewer<frmHelpSmall>();
            break;
        case HelpViewer::NoScroll:
            openViewer<frmHelpNoScroll>();
            break;
        }
    });
}
