// Numbers inside texts, read alike in every locale.
#pragma once

// The number at the start of s, read with strtod's grammar in the C locale
// (leading white space, a sign, decimal digits with an exponent, hexadecimal
// digits with a binary exponent, "inf", "infinity", "nan", "nan(...)"), except
// that the decimal separator is '.' or ',' whatever the process's locale:
// "-5,5" and "-5.5" are both -5.5, and "1,5e3" is 1500.
// Returned: the value, and in *end the position after the number (s itself,
//           with the value 0, when no number stands there).
// Notes:    a number with a decimal comma of more than 255 characters (longer
//           than any host text) reads as no number.
double read_number(const char *s, const char **end);

// White space as the C locale has it (space, \t, \n, \v, \f, \r), in every
// locale: the one white space of the texts the add-in reads.
inline bool is_c_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
