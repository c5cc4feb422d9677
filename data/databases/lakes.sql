-- The delivered lake database: table "Table1", one record per lake, the
-- six built-in lakes. "Name" stands first: the name search reads it by
-- position; the other columns are reached by name.
CREATE TABLE "Table1" (
    "Name" TEXT,
    "Water_Surface_Area" DOUBLE,
    "Water_Volume" DOUBLE,
    "Sediment" DOUBLE,
    "Particles_Water_Column" DOUBLE,
    "Particles_Inflow" DOUBLE,
    "Aerosol_Particles" DOUBLE,
    "Volume_Fraction_Particles_Surface" DOUBLE,
    "Density_Particles_Water" DOUBLE,
    "Density_Sediment_Particles" DOUBLE,
    "Density_Aerosol_Particles" DOUBLE,
    "Fraction_OC_Water" DOUBLE,
    "Fraction_OC_Sediment" DOUBLE,
    "Fraction_OC_Inflow" DOUBLE,
    "Fraction_OC_Resuspended" DOUBLE,
    "River_Water_Inflow" DOUBLE,
    "Water_Outflow_Rate" DOUBLE,
    "Deposition_Rate" DOUBLE,
    "Burial_Rate_Solids" DOUBLE,
    "Resuspension_Rate" DOUBLE,
    "Aerosol_Dry_Deposition" DOUBLE,
    "Scavenging_Ratio" DOUBLE,
    "Rain_Rate" DOUBLE,
    "Vol_Mass_Trans_Coeff_Air" DOUBLE,
    "Vol_Mass_Transfer_Coeff_Water" DOUBLE,
    "Sediment-Water_Diffusion" DOUBLE
);
INSERT INTO "Table1" ("Name", "Water_Surface_Area", "Water_Volume", "Sediment", "Particles_Water_Column", "Particles_Inflow", "Aerosol_Particles", "Volume_Fraction_Particles_Surface", "Density_Particles_Water", "Density_Sediment_Particles", "Density_Aerosol_Particles", "Fraction_OC_Water", "Fraction_OC_Sediment", "Fraction_OC_Inflow", "Fraction_OC_Resuspended", "River_Water_Inflow", "Water_Outflow_Rate", "Deposition_Rate", "Burial_Rate_Solids", "Resuspension_Rate", "Aerosol_Dry_Deposition", "Scavenging_Ratio", "Rain_Rate", "Vol_Mass_Trans_Coeff_Air", "Vol_Mass_Transfer_Coeff_Water", "Sediment-Water_Diffusion") VALUES ('Lake Superior', 8.21E10, 1.21E13, 0.03, 0.5, 10, 15, 0.10, 2400, 2400, 1500, 0.20, 0.025, 0.04, 0.025, 5.8E6, 7.7E6, 0.5, 0.20, 0.30, 10, 2E5, 0.80, 5, 0.05, 1E-4);
INSERT INTO "Table1" ("Name", "Water_Surface_Area", "Water_Volume", "Sediment", "Particles_Water_Column", "Particles_Inflow", "Aerosol_Particles", "Volume_Fraction_Particles_Surface", "Density_Particles_Water", "Density_Sediment_Particles", "Density_Aerosol_Particles", "Fraction_OC_Water", "Fraction_OC_Sediment", "Fraction_OC_Inflow", "Fraction_OC_Resuspended", "River_Water_Inflow", "Water_Outflow_Rate", "Deposition_Rate", "Burial_Rate_Solids", "Resuspension_Rate", "Aerosol_Dry_Deposition", "Scavenging_Ratio", "Rain_Rate", "Vol_Mass_Trans_Coeff_Air", "Vol_Mass_Transfer_Coeff_Water", "Sediment-Water_Diffusion") VALUES ('Lake Michigan', 5.78E10, 4.92E12, 0.03, 1.5, 10, 25, 0.10, 2400, 2400, 1500, 0.15, 0.025, 0.04, 0.025, 4.0E6, 5.2E6, 1.5, 0.25, 1.25, 10, 2E5, 0.80, 5, 0.05, 1E-4);
INSERT INTO "Table1" ("Name", "Water_Surface_Area", "Water_Volume", "Sediment", "Particles_Water_Column", "Particles_Inflow", "Aerosol_Particles", "Volume_Fraction_Particles_Surface", "Density_Particles_Water", "Density_Sediment_Particles", "Density_Aerosol_Particles", "Fraction_OC_Water", "Fraction_OC_Sediment", "Fraction_OC_Inflow", "Fraction_OC_Resuspended", "River_Water_Inflow", "Water_Outflow_Rate", "Deposition_Rate", "Burial_Rate_Solids", "Resuspension_Rate", "Aerosol_Dry_Deposition", "Scavenging_Ratio", "Rain_Rate", "Vol_Mass_Trans_Coeff_Air", "Vol_Mass_Transfer_Coeff_Water", "Sediment-Water_Diffusion") VALUES ('Lake Huron (excluding Georgian Bay)', 4.46E10, 2.89E12, 0.03, 0.7, 2, 15, 0.10, 2400, 2400, 1500, 0.20, 0.02, 0.04, 0.02, 1.76E7, 1.87E7, 0.7, 0.18, 0.52, 10, 2E5, 0.80, 5, 0.05, 1E-4);
INSERT INTO "Table1" ("Name", "Water_Surface_Area", "Water_Volume", "Sediment", "Particles_Water_Column", "Particles_Inflow", "Aerosol_Particles", "Volume_Fraction_Particles_Surface", "Density_Particles_Water", "Density_Sediment_Particles", "Density_Aerosol_Particles", "Fraction_OC_Water", "Fraction_OC_Sediment", "Fraction_OC_Inflow", "Fraction_OC_Resuspended", "River_Water_Inflow", "Water_Outflow_Rate", "Deposition_Rate", "Burial_Rate_Solids", "Resuspension_Rate", "Aerosol_Dry_Deposition", "Scavenging_Ratio", "Rain_Rate", "Vol_Mass_Trans_Coeff_Air", "Vol_Mass_Transfer_Coeff_Water", "Sediment-Water_Diffusion") VALUES ('Georgian Bay', 1.50E10, 6.5E11, 0.03, 0.7, 2, 15, 0.10, 2400, 2400, 1500, 0.20, 0.02, 0.04, 0.02, 1.3E7, 1.3E7, 0.7, 0.15, 0.55, 10, 2E5, 0.90, 5, 0.05, 1E-4);
INSERT INTO "Table1" ("Name", "Water_Surface_Area", "Water_Volume", "Sediment", "Particles_Water_Column", "Particles_Inflow", "Aerosol_Particles", "Volume_Fraction_Particles_Surface", "Density_Particles_Water", "Density_Sediment_Particles", "Density_Aerosol_Particles", "Fraction_OC_Water", "Fraction_OC_Sediment", "Fraction_OC_Inflow", "Fraction_OC_Resuspended", "River_Water_Inflow", "Water_Outflow_Rate", "Deposition_Rate", "Burial_Rate_Solids", "Resuspension_Rate", "Aerosol_Dry_Deposition", "Scavenging_Ratio", "Rain_Rate", "Vol_Mass_Trans_Coeff_Air", "Vol_Mass_Transfer_Coeff_Water", "Sediment-Water_Diffusion") VALUES ('Lake Erie', 2.57E10, 4.84E11, 0.05, 8, 10, 30, 0.15, 2400, 2400, 1500, 0.05, 0.025, 0.03, 0.025, 2.02E7, 2.06E7, 8.0, 2.5, 5.5, 10, 2E5, 0.90, 5, 0.05, 1E-4);
INSERT INTO "Table1" ("Name", "Water_Surface_Area", "Water_Volume", "Sediment", "Particles_Water_Column", "Particles_Inflow", "Aerosol_Particles", "Volume_Fraction_Particles_Surface", "Density_Particles_Water", "Density_Sediment_Particles", "Density_Aerosol_Particles", "Fraction_OC_Water", "Fraction_OC_Sediment", "Fraction_OC_Inflow", "Fraction_OC_Resuspended", "River_Water_Inflow", "Water_Outflow_Rate", "Deposition_Rate", "Burial_Rate_Solids", "Resuspension_Rate", "Aerosol_Dry_Deposition", "Scavenging_Ratio", "Rain_Rate", "Vol_Mass_Trans_Coeff_Air", "Vol_Mass_Transfer_Coeff_Water", "Sediment-Water_Diffusion") VALUES ('Lake Ontario', 1.896E10, 1.64E12, 0.03, 1.5, 10, 25, 0.10, 2400, 2400, 1500, 0.15, 0.03, 0.04, 0.03, 2.37E7, 2.56E7, 1.5, 0.66, 0.84, 10, 2E5, 0.90, 5, 0.05, 1E-4);
