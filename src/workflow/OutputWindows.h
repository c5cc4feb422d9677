#pragma once

// The output windows and the print dialog, each shown modally from the main
// window; each returns when its window has closed.
void openChemicalParameters();
void openEnvironmentParameters();
void openResults();
void openDiagram();
void openPrintDialog();
