#pragma once

// Gives every result member of ModelState that the output windows and the
// printed report read its own value, counting up from start + 1, so a cell
// that shows the wrong member, element or unit shows a different number.
void fillDistinctResults(float start);
