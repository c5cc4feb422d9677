-- The delivered chemical database: table "Table1", one record per chemical.
-- Type 1 chemicals carry vapour pressure, solubility, log Kow and melting
-- point; their partition-coefficient columns stay empty.
CREATE TABLE "Table1" (
    "ChemName" TEXT,
    "Type" SMALLINT,
    "Temperature" DOUBLE,
    "MolecularMass" DOUBLE,
    "HLWater" DOUBLE,
    "HLSediment" DOUBLE,
    "VapourPressure" DOUBLE,
    "Solubility" DOUBLE,
    "LKOW" DOUBLE,
    "MeltingPoint" DOUBLE,
    "AirWaterKaw" DOUBLE,
    "AerosolWaterKQW" DOUBLE,
    "SedimentWater" DOUBLE,
    "SuspendedSedimentWater" DOUBLE,
    "Resuspended" DOUBLE
);
INSERT INTO "Table1" ("ChemName", "Type", "Temperature", "MolecularMass", "VapourPressure", "Solubility", "LKOW", "MeltingPoint", "HLWater", "HLSediment") VALUES ('Benzene', 1, 25, 78.11, 12700, 1780, 2.13, 5.5, 240, 2700);
INSERT INTO "Table1" ("ChemName", "Type", "Temperature", "MolecularMass", "VapourPressure", "Solubility", "LKOW", "MeltingPoint", "HLWater", "HLSediment") VALUES ('Toluene', 1, 25, 92.14, 3790, 526, 2.73, -95, 240, 1340);
INSERT INTO "Table1" ("ChemName", "Type", "Temperature", "MolecularMass", "VapourPressure", "Solubility", "LKOW", "MeltingPoint", "HLWater", "HLSediment") VALUES ('Naphthalene', 1, 25, 128.17, 11, 31, 3.3, 80.2, 240, 2400);
INSERT INTO "Table1" ("ChemName", "Type", "Temperature", "MolecularMass", "VapourPressure", "Solubility", "LKOW", "MeltingPoint", "HLWater", "HLSediment") VALUES ('Pyrene', 1, 25, 202.25, 6.0E-4, 0.135, 4.88, 151, 5000, 20000);
INSERT INTO "Table1" ("ChemName", "Type", "Temperature", "MolecularMass", "VapourPressure", "Solubility", "LKOW", "MeltingPoint", "HLWater", "HLSediment") VALUES ('Benzo[a]pyrene', 1, 25, 252.31, 7.3E-7, 0.00162, 6.13, 179, 3000, 30000);
INSERT INTO "Table1" ("ChemName", "Type", "Temperature", "MolecularMass", "VapourPressure", "Solubility", "LKOW", "MeltingPoint", "HLWater", "HLSediment") VALUES ('Lindane', 1, 25, 290.83, 5.6E-3, 7.3, 3.72, 112.5, 8000, 4000);
INSERT INTO "Table1" ("ChemName", "Type", "Temperature", "MolecularMass", "VapourPressure", "Solubility", "LKOW", "MeltingPoint", "HLWater", "HLSediment") VALUES ('p,p''-DDT', 1, 25, 354.49, 2.5E-5, 0.0055, 6.91, 108.5, 8760, 50000);
INSERT INTO "Table1" ("ChemName", "Type", "Temperature", "MolecularMass", "VapourPressure", "Solubility", "LKOW", "MeltingPoint", "HLWater", "HLSediment") VALUES ('Dieldrin', 1, 25, 380.91, 7.9E-4, 0.195, 5.4, 176, 10000, 30000);
INSERT INTO "Table1" ("ChemName", "Type", "Temperature", "MolecularMass", "VapourPressure", "Solubility", "LKOW", "MeltingPoint", "HLWater", "HLSediment") VALUES ('Hexachlorobenzene', 1, 25, 284.78, 2.3E-3, 0.0062, 5.73, 231, 25000, 50000);
INSERT INTO "Table1" ("ChemName", "Type", "Temperature", "MolecularMass", "VapourPressure", "Solubility", "LKOW", "MeltingPoint", "HLWater", "HLSediment") VALUES ('PCB-28', 1, 25, 257.54, 1.3E-2, 0.11, 5.66, 57, 10000, 30000);
INSERT INTO "Table1" ("ChemName", "Type", "Temperature", "MolecularMass", "VapourPressure", "Solubility", "LKOW", "MeltingPoint", "HLWater", "HLSediment") VALUES ('PCB-52', 1, 25, 291.99, 2.9E-3, 0.034, 5.94, 87, 15000, 50000);
INSERT INTO "Table1" ("ChemName", "Type", "Temperature", "MolecularMass", "VapourPressure", "Solubility", "LKOW", "MeltingPoint", "HLWater", "HLSediment") VALUES ('Atrazine', 1, 25, 215.68, 3.9E-5, 34.7, 2.61, 175, 17500, 8760);
