// The main window's Save To File in a process of its own, for the case of
// SaveToFileTest that needs a user's rights. Arguments: the settings
// (ProbeSettings), then "save-twice" and a file's name. The main window is
// set up as that test's fixture sets it up (Lake Ontario and lindane,
// computed); Save To File is clicked with the name answered, then again,
// cancelled. It writes what the user saw, fields split by "|": the number of
// message boxes, each box's title, style and text, the save count, whether
// the focus stayed on Save To File, and the name proposed last.
#include "common/ProbeSettings.h"
#include "common/WorkflowFixture.h"

#include "model/EngineTestInputs.h"
#include "model/ModelState.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>

#include <cstdio>
#include <cstring>

namespace {

class SavingUser : public WorkflowTest
{
public:
    std::string saveTwice(const QString &path, const ProbeSettings &settings)
    {
        SetUp();
        engine_test::setLakeOntario(ModelState);
        engine_test::setLindane(ModelState);
        compute();
        main().Save_To_File->setFocus();
        if (const std::string failed = settings.apply(); !failed.empty())
            return failed;
        saveDialog.answerNext(path);
        main().Save_To_File->click();
        main().Save_To_File->click();
        std::string seen = std::to_string(messages.recorded().size());
        for (const ScriptedMessages::Box &box : messages.recorded())
            seen += "|" + box.title + "|" + std::to_string(box.style) + "|" + box.text;
        seen += "|count " + std::to_string(ModelState.SaveCount);
        seen += focused() == main().Save_To_File ? "|focus kept" : "|focus moved";
        seen += "|next " + saveDialog.requests().back().fileName.toStdString();
        TearDown();
        return seen;
    }

private:
    void TestBody() override { }
};

}

int main(int argc, char **argv)
{
    const ProbeSettings settings = ProbeSettings::take(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3 || std::strcmp(argv[1], "save-twice") != 0)
        return 2;
    const std::string seen = SavingUser().saveTwice(QFile::decodeName(argv[2]), settings);
    std::fwrite(seen.data(), 1, seen.size(), stdout);
    std::fflush(stdout);
    return 0;
}
