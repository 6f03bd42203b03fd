// The text catalogue: the display names and descriptions of the worksheet
// functions and of their parameters, in German and English (ISO 8859-1).
#pragma once

// Number of catalogue entries; indices run from 0 to catalogue_size - 1.
inline constexpr unsigned catalogue_size = 86;

// The German text of entry index while language is 1031, the English text for
// any other language; the empty text for an index past the last entry. The
// result is constant storage that lives as long as the library.
const char *catalogue_text(unsigned index);
