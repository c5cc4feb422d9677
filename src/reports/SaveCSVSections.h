#pragma once

#include <string>

class CsvWriter;

// The sections of the export, in file order; each reads ModelState only.
void writeExportHeader(CsvWriter &out, const std::string &date, const std::string &time);
void writeChemicalParameters(CsvWriter &out);
void writeEnvironmentParameters(CsvWriter &out);
void writeChemicalInputAndConcentrations(CsvWriter &out);
void writeAmounts(CsvWriter &out);
void writeMassBalances(CsvWriter &out);
void writeRateDetails(CsvWriter &out);
void writeDValuesAndResponseTimes(CsvWriter &out);
