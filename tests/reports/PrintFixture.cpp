/*
 * Gives PrintTest its model, printers and dialog driving. SetUp resets ModelState to known values,
 * installs the two recorders, registers a handler that runs the current script whenever frmPrint
 * is shown modally, and records help topics. TearDown undoes these and unloads all forms.
 * showDialog stores the script before the form is shown so the handler can find it. has, find and
 * lineOf read the texts recorded on the first recorder's pages.
 */
#include "reports/PrintFixture.h"

#include "common/TestPrinters.h"
#include "model/MessageCatalogue.h"
#include "model/ModelState.h"
#include "platform/windows/Form.h"
#include "platform/windows/HelpService.h"
#include "platform/windows/Modal.h"
#include "reports/frmPrint.h"

#include <QCheckBox>
#include <QPushButton>

#include <algorithm>
#include <map>

namespace {

void fillModel()
{
    // The record is reset first, so values from an earlier test never carry over.
    ModelState = ModelStateRecord();
    ModelStateRecord &m = ModelState;
    m.SuperscriptTwo = "²";
    m.SuperscriptThree = "³";
    m.VersionText = "Version 3.10";
    m.SimulationID = "Run 7";
    m.SimulationComments = "Spring case";
    m.ChemicalName = "Benzene";
    m.LakeName = "Lake Ontario";
    m.ChemicalType = 1;
    m.MolarMass = 78.11f;
    m.TemperatureC = 25;
    m.LogKow = 5;
    m.MeltingPointC = -5.5f;
    // Distinct whole numbers of 100 and more print as distinct " 0" texts.
    float next = 100;
    // next starts at 100, so the fields get 101, 102 and so on in this order, each one different.
    for (float *x :
        { &m.TemperatureK, &m.Solubility, &m.SolubilityMol, &m.VapourPressure, &m.MeltingPointK,
            &m.FugacityRatio, &m.SubCooledVapourPressure, &m.HenrysLawConstant, &m.Kaw, &m.Koc,
            &m.AerosolWaterKQW, &m.PartitionCoefficients[1][1], &m.PartitionCoefficients[2][1],
            &m.PartitionCoefficients[5][1], &m.PartitionCoefficients[4][2],
            &m.PartitionCoefficientsLPerKg[1][1], &m.PartitionCoefficientsLPerKg[2][1],
            &m.PartitionCoefficientsLPerKg[5][1], &m.HalfLives[1], &m.RateConstants[1],
            &m.RateConstants[2], &m.Areas[1], &m.Areas[2], &m.Depths[1], &m.Depths[2],
            &m.Volumes[1], &m.Volumes[2], &m.SubcompartmentVolumes[2][1],
            &m.SubcompartmentVolumes[2][2], &m.VolatilizationMTCAir, &m.VolatilizationMTCWater,
            &m.ScavengingRatio, &m.AerosolDepositionRate })
        *x = ++next;
    for (int i : { 1, 3, 6, 10, 11, 12, 13, 14, 15, 16 })
        m.GValues[i] = ++next;
    for (int i = 1; i <= 5; ++i)
        m.Densities[i] = ++next;
    for (int i : { 1, 3, 4 })
        m.SolidsConcentrations[i] = ++next;
    for (int i = 1; i <= 4; ++i)
        m.VolumeFractions[i] = ++next;
    for (int i : { 1, 3, 4, 6, 12, 14 })
        m.RateParameters[i] = ++next;
    m.HalfLives[2] = 1e11f; // negligible degradation
    m.OCFractions[1] = 0.02f;
    m.OCFractions[2] = 0.04f;
    m.OCFractions[3] = 0.06f;
    m.OCFractions[5] = 0.05f;
}
}

void PrintTest::SetUp()
{
    LoadErrMsgs();
    fillModel();
    platform::installTestPrinters({ &printer, &other });
    // Runs while the dialog is shown modally; with no script set, the showing is left to run on
    // its own.
    modals.on<frmPrint>([this](frmPrint &f) {
        if (m_script)
            m_script(f);
    });
    platform::setHelpOpener(
        [this](platform::HelpViewer) { helpTopics.push_back(ModelState.HelpTopic); });
}

void PrintTest::TearDown()
{
    platform::setHelpOpener(nullptr);
    platform::installTestPrinters({});
    platform::unloadAllForms();
}

void PrintTest::showDialog(const std::function<void(frmPrint &)> &script)
{
    m_script = script;
    platform::form<frmPrint>().showFromMain();
}

// Both ticks are set explicitly, so a tick left from an earlier showing never carries over.
void PrintTest::print(frmPrint &f, bool tables, bool diagram)
{
    f.chkPrint[0]->setChecked(tables);
    f.chkPrint[1]->setChecked(diagram);
    f.cmdOKPrint->click();
}

// The print must leave the dialog open; Cancel then closes it so showDialog returns.
void PrintTest::printStayingOpen(
    bool tables, bool diagram, const std::function<void(frmPrint &)> &first)
{
    showDialog([tables, diagram, first](frmPrint &f) {
        if (first)
            first(f);
        print(f, tables, diagram);
        EXPECT_TRUE(f.isVisible());
        f.Command2->click();
    });
}

bool PrintTest::has(int page, const QString &text) const
{
    // A page past the last one recorded holds no text.
    if (page >= int(printer.pages().size()))
        return false;
    const auto &texts = printer.pages()[page].texts;
    return std::any_of(texts.begin(), texts.end(), [&](const auto &t) { return t.text == text; });
}

const platform::PrinterRecorder::Text &PrintTest::find(int page, const QString &text) const
{
    // Returned after a recorded failure, with -1 coordinates, so callers can still read its
    // fields.
    static const platform::PrinterRecorder::Text missing { -1, -1, QStringLiteral("<missing>"),
        {} };
    if (page >= int(printer.pages().size())) {
        // Pages are counted from one in failure messages.
        ADD_FAILURE() << "no page " << page + 1;
        return missing;
    }
    for (const auto &t : printer.pages()[page].texts) {
        if (t.text == text)
            return t;
    }
    ADD_FAILURE() << "not on page " << page + 1 << ": \"" << text.toStdString() << "\"";
    return missing;
}

std::vector<QString> PrintTest::lineOf(int page, const QString &text) const
{
    // Every text on the same y as the found one, ordered by x; a multimap keeps texts that share
    // an x.
    const int y = find(page, text).y;
    std::multimap<int, QString> line;
    if (page < int(printer.pages().size())) {
        for (const auto &t : printer.pages()[page].texts) {
            if (t.y == y)
                line.emplace(t.x, t.text);
        }
    }
    std::vector<QString> texts;
    for (const auto &[x, t] : line)
        texts.push_back(t);
    return texts;
}

// Column 1 is at 0; for example, column 5 at size 10 gives 4 * 10 * 10 = 400.
int PrintTest::columnX(int column, double size)
{
    // The recorder's characters are half an em wide.
    return int((column - 1) * size * 10);
}
