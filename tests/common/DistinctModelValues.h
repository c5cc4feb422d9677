#pragma once

// Gives every result member of ModelState that the output windows and the
// printed report read its own value, so a cell that shows the wrong member,
// element or unit shows a different text.
//
// The n-th member filled (n = start + 1, start + 2, ...) carries the three
// digits of n in the band that n modulo 5 picks:
//   0: n              " 105"
//   1: n * 1000       "1.06E+05"
//   2: n / 10         " 10.70"
//   3: n / 1000       "0.1080"
//   4: n / 100000     "1.09E-03"
// The double-precision Z values lie just below half a unit of their last
// shown digit above that, so their single-precision form shows one more in
// the last digit: at n = 168, 0.168 + 0.00004999999 shows "0.1680" as a
// double and "0.1681" as a float. Two members break the pattern:
// BulkZValues(1) is 0.01 ("0.0100"; as a float "1.00E-02") and
// RainConcentrationNg is 0 ("0").
//
// n must stay below 1000 for the texts to stay distinct: start at most 600.
void fillDistinctResults(int start);
