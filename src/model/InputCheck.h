#pragma once

#include <string>

// Why the inputs now in ModelState can give no meaningful result (a chemical
// type other than 1 or 2, a temperature at or below absolute zero, solids
// that would fill more than the whole volume), as a message for the user; the
// empty text when they can be computed.
std::string MeaninglessInputMessage();
