#pragma once

namespace platform {
class Printer;
}

// The report's page procedures. Each prints from the printer's current
// position and leaves the font at Arial 10 points, upright, not underlined.
// Page 1 below its heading: the chemical parameters.
void PrintChem(platform::Printer &printer);
// Page 2, after its page line: the environment parameters.
void PrintLake(platform::Printer &printer);
// Pages 3 to 5: page 3 after its page line and a 12-point blank line; starts
// pages 4 and 5 itself.
void PrintResults(platform::Printer &printer);
