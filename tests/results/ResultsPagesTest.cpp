#include "ResultsFixture.h"

#include <QLabel>
#include <QRadioButton>

namespace {
const QString Cube = QStringLiteral("\u00B3");
}

TEST_F(ResultsTest, FandCPageForAFugacityChemical)
{
    const ModelStateRecord &m = ModelState;
    Results_Form &f = open();
    const platform::OutputGrid *g = f.Grid2;
    EXPECT_EQ(f.lblGrid2[0]->text(), "Fugacity");
    EXPECT_EQ(g->topTwips(), (4935 - 3600) / 2 + 250);
    expectCells({
        { g, 0, 1, "   Pa", "fugacity unit" },
        { g, 0, 2, " mol/m" + Cube + "Pa", "Z unit" },
        { g, 0, 3, "kg/m" + Cube, "concentration unit" },
        { g, 0, 6, "mol/(m" + Cube + " of bulk)", "sorbed unit" },
        { g, 2, 0, "   Air vapour", "label" },
        { g, 13, 0, "   Resuspended Solids", "label" },
        { g, 1, 1, fv(m.Fugacities[4]), "air fugacity" },
        { g, 4, 1, fv(m.Fugacities[1]), "water fugacity" },
        { g, 7, 1, fv(m.Fugacities[3]), "inflow fugacity" },
        { g, 10, 1, fv(m.Fugacities[2]), "sediment fugacity" },
        { g, 14, 1, fv(m.Fugacities[4]), "rain repeats the air" },
        { g, 1, 2, fv(m.BulkZValues[4]), "bulk air Z" },
        { g, 2, 2, fv(m.ZValues[4][4]), "vapour Z" },
        { g, 3, 2, fv(m.ZValues[4][2]), "aerosol Z" },
        { g, 6, 2, fv(m.ZValues[1][2]), "water particles Z" },
        { g, 9, 2, fv(m.ZValues[3][2]), "inflow particles Z" },
        { g, 13, 2, fv(m.ZValues[1][5]), "resuspended Z" },
        { g, 8, 2, "", "inflow water has no Z" },
        { g, 11, 2, "", "pore water has no Z" },
        { g, 14, 2, "", "rain has no Z" },
        { g, 1, 3, fv(m.BulkConcentrationsKg[4]), "bulk air kg" },
        { g, 8, 3, fv(m.PhaseConcentrationsKg[3][1]), "inflow water kg" },
        { g, 11, 3, fv(m.PhaseConcentrationsKg[2][1]), "pore water kg" },
        { g, 14, 3, fv(m.RainConcentrationKg), "rain kg" },
        { g, 13, 3, "", "resuspended has no concentration" },
        { g, 1, 4, fv(m.BulkConcentrationsNg[4]), "air ng" },
        { g, 1, 5, " ng/m" + Cube, "air ng unit" },
        { g, 6, 4, fv(m.PhaseConcentrationsNg[1][2]), "water particles ng" },
        { g, 6, 5, " ng/g", "ng/g unit" },
        { g, 10, 4, fv(m.BulkConcentrationsNg[2]), "sediment ng" },
        { g, 11, 4, fv(m.PhaseConcentrationsNg[2][1]), "pore water ng" },
        { g, 11, 5, " ng/L", "ng/L unit" },
        { g, 14, 4, fv(m.RainConcentrationNg), "rain ng" },
        { g, 3, 6, fv(m.SorbedConcentrations[4]), "air sorbed" },
        { g, 9, 6, fv(m.SorbedConcentrations[3]), "inflow sorbed" },
        { g, 12, 6, fv(m.SorbedConcentrations[2]), "sediment sorbed" },
    });
}

TEST_F(ResultsTest, ConcentrationSwitchRewritesColumnThreeOnly)
{
    const ModelStateRecord &m = ModelState;
    Results_Form &f = open();
    const platform::OutputGrid *g = f.Grid2;
    const auto opened = snapshot(g);

    f.optUnits[1]->click();
    expectCells({
        { g, 0, 3, "mol/m" + Cube, "unit" },
        { g, 1, 3, fv(m.BulkConcentrationsMol[4]), "bulk air" },
        { g, 3, 3, fv(m.PhaseConcentrationsMol[4][2]), "aerosols" },
        { g, 5, 3, fv(m.PhaseConcentrationsMol[1][1]), "water solution" },
        { g, 10, 3, fv(m.BulkConcentrationsMol[2]), "bulk sediment" },
        { g, 12, 3, fv(m.PhaseConcentrationsMol[2][2]), "sediment solids" },
        { g, 14, 3, fv(m.RainConcentrationMol), "rain" },
        { g, 13, 3, "", "resuspended" },
        { g, 12, 6, fv(m.SorbedConcentrations[2]), "sorbed stays per m3 of bulk" },
    });
    auto changed = snapshot(g);
    for (size_t i = 0; i < opened.size(); ++i) {
        if (static_cast<int>(i) % g->columnCount() != 3) {
            EXPECT_EQ(changed[i], opened[i]) << "cell " << i << " is not in column 3";
        }
    }

    f.optUnits[0]->click();
    EXPECT_EQ(snapshot(g), opened);
}

TEST_F(ResultsTest, ChemicalTypeTextsOnFandCAndDValues)
{
    struct Case
    {
        int16_t type;
        QString label;
        QString fugacityUnit;
        QString zUnit;
        QString dUnit;
    };
    const Case cases[] = {
        { 1, "Fugacity", "   Pa", " mol/m" + Cube + "Pa", "mol/Pa.h" },
        { 2, "Aquivalence", "   mol/m" + Cube, "", "m" + Cube + "/h" },
        { 3, "Fugacity", "   Pa", " mol/m" + Cube + "Pa", "mol/Pa.h" },
        { 7, "Fugacity", "", "", "" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "chemical type " << c.type);
        ModelState.ChemicalType = c.type;
        fillDistinct(c.type * 1000);
        Results_Form &f = open();
        EXPECT_EQ(f.lblGrid2[0]->text(), c.label);
        expectCells({
            { f.Grid2, 0, 1, c.fugacityUnit, "fugacity unit" },
            { f.Grid2, 0, 2, c.zUnit, "Z unit" },
            { f.Grid2, 4, 1, fv(ModelState.Fugacities[1]), "values whatever the type" },
            { f.Grid2, 4, 2, fv(ModelState.BulkZValues[1]), "Z value" },
            { f.Grid6, 2, 1, c.dUnit, "D unit" },
            { f.Grid6, 9, 1, fv(ModelState.DValues[8]), "D value" },
            { f.Grid6, 2, 2, "years", "response unit" },
            { f.GridMassBalances[1], 0, 1, "mol/h", "mass balance heading" },
            { f.Grid5[0], 0, 1, "mol ", "amount heading" },
            { f.Grid3, 0, 0, "Emission to Water", "rate label" },
        });
        closeWithOk(f);
    }
}

TEST_F(ResultsTest, AmountsPage)
{
    const ModelStateRecord &m = ModelState;
    Results_Form &f = open();
    const platform::OutputGrid *a = f.Grid5[0];
    const platform::OutputGrid *s = f.Grid5[1];
    EXPECT_EQ(a->widthTwips(), 4690);
    EXPECT_EQ(a->heightTwips(), 2150);
    EXPECT_EQ(s->heightTwips(), 1200);
    expectCells({
        { a, 0, 0, "", "corner" },
        { a, 0, 1, "mol ", "heading" },
        { a, 0, 2, "kg  ", "heading" },
        { a, 0, 3, "%  ", "heading" },
        { a, 3, 0, "   Water Particles", "label" },
        { a, 1, 1, fv(m.AmountsMol[1]), "bulk water mol" },
        { a, 2, 2, fv(m.PhaseAmountsKg[1][1]), "water solution kg" },
        { a, 3, 3, fv(m.PhaseAmountsPercent[1][2]), "water particles %" },
        { a, 4, 2, fv(m.AmountsKg[2]), "bulk sediment kg" },
        { a, 5, 1, fv(m.PhaseAmountsMol[2][1]), "pore water mol" },
        { a, 6, 3, fv(m.PhaseAmountsPercent[2][2]), "sediment solids %" },
        { a, 7, 0, "", "spacer" },
        { a, 7, 1, "", "spacer" },
        { a, 8, 0, "System Total", "label" },
        { a, 8, 1, fv(m.TotalAmountMol), "total mol" },
        { a, 8, 2, fv(m.TotalAmountKg), "total kg" },
        { a, 8, 3, fv(m.TotalAmountPercent), "total %" },
        { s, 0, 0, "", "corner" },
        { s, 0, 1, "%  ", "heading" },
        { s, 2, 0, "Sediment", "label" },
        { s, 1, 1, fv(m.SorbedPercents[1]), "water" },
        { s, 3, 1, fv(m.SorbedPercents[3]), "inflow" },
        { s, 4, 1, fv(m.SorbedPercents[4]), "air" },
    });
}

TEST_F(ResultsTest, MassBalanceGrids)
{
    const ModelStateRecord &m = ModelState;
    Results_Form &f = open();
    const platform::OutputGrid *sys = f.GridMassBalances[1];
    const platform::OutputGrid *wat = f.GridMassBalances[2];
    const platform::OutputGrid *sed = f.GridMassBalances[3];
    EXPECT_EQ(sys->rowCount(), 16);
    EXPECT_EQ(wat->rowCount(), 14);
    EXPECT_EQ(sed->rowCount(), 11);
    EXPECT_EQ(sys->widthTwips(), 5850);
    EXPECT_EQ(sys->heightTwips(), 3830);
    EXPECT_EQ(sed->heightTwips(), 2600);
    const QString heading = "Residence Time (not including water-sediment exchange as a loss)";
    expectCells({
        { sys, 0, 1, "mol/h", "heading" },
        { sys, 0, 2, "kg/year", "heading" },
        { sys, 1, 1, fv(m.SystemInputsMol), "system inputs mol" },
        { sys, 1, 2, fv(m.SystemInputsKg), "system inputs kg" },
        { sys, 2, 0, "     Emission", "label" },
        { sys, 2, 1, fv(m.EmissionMol), "emission mol" },
        { sys, 4, 2, fv(m.AirToWaterKg), "air to water kg" },
        { sys, 5, 0, "", "spacer" },
        { sys, 6, 1, fv(m.SystemLossesMol), "system losses" },
        { sys, 9, 2, fv(m.TotalTransformationKg), "transformation" },
        { sys, 10, 1, fv(m.ProcessRatesMol[1]), "burial" },
        { sys, 12, 0, heading, "merged heading" },
        { sys, 12, 3, heading, "merged heading" },
        { sys, 13, 1, fv(m.ResidenceTimeWaterNoExchangeH) + "  h", "water hours" },
        { sys, 14, 2, fv(m.ResidenceTimeSedimentNoExchangeD) + "  d", "sediment days" },
        { sys, 15, 3, fv(m.ResidenceTimeSystemNoExchangeY) + "  y", "system years" },
        { wat, 1, 1, fv(m.WaterInputsMol), "water inputs" },
        { wat, 5, 2, fv(m.SedimentToWaterKg), "sediment to water" },
        { wat, 6, 0, "", "spacer" },
        { wat, 7, 2, fv(m.WaterLossesKg), "water losses" },
        { wat, 10, 1, fv(m.WaterToSedimentMol), "water to sediment" },
        { wat, 11, 0, "     Transformation in water", "label" },
        { wat, 11, 2, fv(m.ProcessRatesKg[7]), "water transformation" },
        { wat, 13, 0, "Residence Time", "label" },
        { wat, 13, 1, fv(m.ResidenceTimeWaterH) + "  h", "water hours" },
        { wat, 13, 3, fv(m.ResidenceTimeWaterY) + "  y", "water years" },
        { sed, 1, 2, fv(m.SedimentInputsKg), "sediment inputs" },
        { sed, 4, 1, fv(m.SedimentLossesMol), "sediment losses" },
        { sed, 6, 1, fv(m.ProcessRatesMol[2]), "sediment transformation" },
        { sed, 7, 2, fv(m.ProcessRatesKg[1]), "burial" },
        { sed, 9, 2, fv(m.ResidenceTimeSedimentD) + "  d", "sediment days" },
        { sed, 10, 0, "", "spacer" },
    });
    EXPECT_EQ(sys->columnSpan(12, 0), 4);
    EXPECT_EQ(wat->columnSpan(13, 1), 1);
}

TEST_F(ResultsTest, MassBalanceSwitchShowsOneEnvelope)
{
    Results_Form &f = open();
    const auto system = snapshot(f.GridMassBalances[1]);
    struct Case
    {
        int option;
        int shown;
    };
    for (const Case c : { Case { 0, 1 }, Case { 2, 3 }, Case { 1, 2 }, Case { 0, 1 } }) {
        SCOPED_TRACE(testing::Message() << "option " << c.option);
        f.optMassBalance[c.option]->click();
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(f.lblMassBalance[i]->isHidden(), i != c.shown) << "label " << i;
            EXPECT_EQ(f.GridMassBalances[i]->isHidden(), i != c.shown) << "grid " << i;
        }
    }
    EXPECT_EQ(f.lblMassBalance[3]->text(), "In the Sediment");
    EXPECT_EQ(snapshot(f.GridMassBalances[1]), system);
}

TEST_F(ResultsTest, RateDetailsInBothUnits)
{
    const ModelStateRecord &m = ModelState;
    Results_Form &f = open();
    const platform::OutputGrid *g = f.Grid3;
    EXPECT_EQ(g->widthTwips(), 7000);
    EXPECT_EQ(g->topTwips(), (4935 - 3100) / 2);
    struct Rate
    {
        int row;
        int column;
        const char *label;
        int process; // 0: the emission
    };
    const Rate rates[] = {
        { 0, 0, "Emission to Water", 0 },
        { 1, 0, "Water Inflow", 15 },
        { 5, 0, "Aerosol Deposition - Wet", 13 },
        { 8, 0, "Absorption", 9 },
        { 12, 0, "Sediment Resuspension", 3 },
        { 1, 3, "Sediment to Water Diffusion", 5 },
        { 4, 3, "Sediment Transformation", 2 },
        { 9, 3, "Particle Outflow", 11 },
    };
    const auto opened = snapshot(g);
    for (int unit : { 0, 1, 0 }) {
        SCOPED_TRACE(unit == 0 ? "kg/year" : "mol/h");
        f.OptProcessUnits[unit]->click();
        const auto &values = unit == 0 ? m.ProcessRatesKg : m.ProcessRatesMol;
        const float emission = unit == 0 ? m.EmissionKg : m.EmissionMol;
        for (const Rate &r : rates) {
            SCOPED_TRACE(r.label);
            EXPECT_EQ(g->text(r.row, r.column), r.label);
            EXPECT_EQ(g->text(r.row, r.column + 1), fv(r.process ? values[r.process] : emission));
        }
        for (int row : { 3, 7, 10 })
            EXPECT_EQ(g->text(row, 1), "") << "row " << row;
        for (int row : { 2, 5, 7, 10, 11, 12 })
            EXPECT_EQ(g->text(row, 4), "") << "row " << row;
        for (int row = 0; row < 13; ++row)
            EXPECT_EQ(g->text(row, 2), "") << "row " << row;
    }
    EXPECT_EQ(snapshot(g), opened);
}

TEST_F(ResultsTest, DValuesAndResponseTimesInEachUnit)
{
    const ModelStateRecord &m = ModelState;
    Results_Form &f = open();
    const platform::OutputGrid *g = f.Grid6;
    EXPECT_EQ(g->heightTwips(), 4520);
    EXPECT_EQ(g->topTwips(), (4935 - 4520) / 2 + 100);
    expectCells({
        { g, 1, 1, "D Value", "heading" },
        { g, 2, 1, "mol/Pa.h", "D unit" },
        { g, 3, 0, "Burial", "label" },
        { g, 6, 0, "Water To Sediment Diffusion", "label" },
        { g, 10, 0, "    Volat. (air side)", "label" },
        { g, 18, 0, "Water Particle Inflow", "label" },
        { g, 3, 1, fv(m.DValues[1]), "burial D" },
        { g, 7, 1, fv(m.DValues[6]), "deposition D" },
        { g, 10, 1, fv(m.VolatilizationDAir), "air side D" },
        { g, 11, 1, fv(m.VolatilizationDWater), "water side D" },
        { g, 12, 1, fv(m.DValues[10]), "outflow D" },
        { g, 18, 1, fv(m.DValues[16]), "particle inflow D" },
    });

    struct Unit
    {
        int option;
        const char *text;
        const float *water;
        const float *sediment;
    };
    const Unit units[] = {
        { 0, "hours", m.ResponseTimesWaterH, m.ResponseTimesSedimentH },
        { 1, "days", m.ResponseTimesWaterD, m.ResponseTimesSedimentD },
        { 2, "years", m.ResponseTimesWaterY, m.ResponseTimesSedimentY },
    };
    const auto opened = snapshot(g);
    for (const Unit &u : units) {
        SCOPED_TRACE(u.text);
        f.OptResponse[u.option]->click();
        expectCells({
            { g, 0, 2, "Response Time", "heading" },
            { g, 1, 3, "of Sediment", "heading" },
            { g, 2, 2, u.text, "unit" },
            { g, 2, 3, u.text, "unit" },
            { g, 5, 2, fv(u.water[3]), "water resuspension" },
            { g, 9, 2, fv(u.water[8]), "water volatilization" },
            { g, 12, 2, fv(u.water[10]), "water outflow" },
            { g, 18, 2, fv(u.water[16]), "water particle inflow" },
            { g, 3, 3, fv(u.sediment[1]), "sediment burial" },
            { g, 7, 3, fv(u.sediment[6]), "sediment deposition" },
        });
        for (int row : { 3, 4, 10, 11 })
            EXPECT_EQ(g->text(row, 2), "") << "row " << row;
        for (int row = 8; row <= 18; ++row)
            EXPECT_EQ(g->text(row, 3), "") << "row " << row;
    }
    EXPECT_EQ(snapshot(g), opened) << "years again gives the opening texts";
}

// What the engine stores for a volatilization D value of 0, by its digits.
TEST_F(ResultsTest, NegligibleResponseTimeShowsInScientificForm)
{
    ModelState.DValues[8] = 0;
    ModelState.ResponseTimesWaterH[8] = 1e11f;
    ModelState.ResponseTimesWaterD[8] = 1e11f / 24;
    ModelState.ResponseTimesWaterY[8] = 1e11f / 8760;
    ModelState.ResidenceTimeWaterH = 2400;
    ModelState.ResidenceTimeWaterD = 100;
    ModelState.ResidenceTimeWaterY = 2400.0f / 8760;
    Results_Form &f = open();
    EXPECT_EQ(f.Grid6->text(9, 1), "0");
    EXPECT_EQ(f.Grid6->text(9, 2), "1.14E+07");
    f.OptResponse[1]->click();
    EXPECT_EQ(f.Grid6->text(9, 2), "4.17E+09");
    f.OptResponse[0]->click();
    EXPECT_EQ(f.Grid6->text(9, 2), "1.00E+11");
    EXPECT_EQ(f.GridMassBalances[2]->text(13, 1), " 2400  h");
    EXPECT_EQ(f.GridMassBalances[2]->text(13, 2), " 100  d");
    EXPECT_EQ(f.GridMassBalances[2]->text(13, 3), "0.2740  y");
}
