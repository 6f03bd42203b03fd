// Keyword matching of the worksheet functions: a keyword text is recognised by
// its first one or two characters only, each with bit 5 (0x20) cleared, which
// folds the lower-case letters of ASCII and ISO 8859-1 (umlauts included) onto
// the upper-case ones and turns a blank and the terminator into 0. English and
// German keys stand side by side in one table; whatever follows the compared
// characters is ignored.
//
// Two-letter matching: "EA" matches every text that begins with ea, Ea, eA or
// EA. A one-letter key in a two-letter table ("M") matches a text that is that
// letter alone or that letter followed by a blank. No key matches an empty
// text. Umlaut keys hold the upper-case ISO 8859-1 letter ("\xC4" for A umlaut).
//
// One-letter matching compares the first character only: "A" matches every
// text that begins with a or A.
//
// No function here reads more than the first two bytes of a text, nor past its
// terminator.
#pragma once

#include <cstddef>
#include <cstdint>

// The first character of text with bit 5 cleared (0 for an empty text).
constexpr unsigned key_letter(const char *text) { return static_cast<unsigned char>(text[0]) & 0xDFu; }

// The first two characters of text with bit 5 cleared, as one 16-bit word, the
// first character in the low byte; a text shorter than two characters counts
// as followed by its terminator.
constexpr std::uint16_t key_word(const char *text) {
  const unsigned first = static_cast<unsigned char>(text[0]);
  if (first == 0) return 0;
  const unsigned second = static_cast<unsigned char>(text[1]);
  return static_cast<std::uint16_t>((first | second << 8) & 0xDFDFu);
}

// One row of a keyword table: key is one or two upper-case letters.
template <class T>
struct keyword {
  const char *key;
  T value;
};

// The value of the first key whose two letters match text, or null.
template <class T, std::size_t N>
constexpr const T *match_word(const char *text, const keyword<T> (&table)[N]) {
  const std::uint16_t word = key_word(text);
  if (word == 0) return nullptr;
  for (const keyword<T> &k : table)
    if (key_word(k.key) == word) return &k.value;
  return nullptr;
}

// The value of the first key whose letter matches the first character of
// text, or null.
template <class T, std::size_t N>
constexpr const T *match_letter(const char *text, const keyword<T> (&table)[N]) {
  const unsigned letter = key_letter(text);
  if (letter == 0) return nullptr;
  for (const keyword<T> &k : table)
    if (key_letter(k.key) == letter) return &k.value;
  return nullptr;
}
