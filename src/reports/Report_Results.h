#pragma once

namespace report {

class ReportWriter;

// The three pages of the RESULTS section, in the order PrintResults prints them.
void printResultsPage3(ReportWriter &out);
void printMassBalancesPage4(ReportWriter &out);
void printRateDetailsPage5(ReportWriter &out);

}
