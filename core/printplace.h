// Where the table prints put a right-aligned amount: positions counted in the printed width of a
// digit from a column's base x.
#pragma once

namespace kinrido {

// The digits from a column's base x to the start of an amount whose number text is L characters
// long, in a column of k0 digits: k − L, where k is k0 less half a digit per thousands separator
// of the amount (k0 for L of 4 or less, k0 − 0.5 for 5 to 7, k0 − 1 for 8 to 10, k0 − 1.5 for 11
// to 13, and so on).
double amountPad(double k0, int L);

// The digits from a column's base x to where its amounts end, a separator being half a digit
// wide: k0 − 1 (the blank of a number text that is not negative is not printed).
double amountEnd(double k0);

}  // namespace kinrido
