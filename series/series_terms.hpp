// Records of the periodic series: argument combinations, integer-amplitude
// terms, planetary terms and the rectangular VSOP-type series.
//
// A multiplier is read from the low 7 bits of its field as a signed 7-bit
// number (bit 7 and the higher bits of an int32 field are ignored); the j-th
// multiplier of a record belongs to row j of the multiple-angle tables
// `ms`/`mc`. 0: the row takes no part; v > 0: cos(v x) + i sin(v x) from
// column v; v < 0: column |v| with the sine negated. Usable range -63..63.
//
// The records hold room for a multiplier on every row of the tables; a table
// of m-row combinations fills mult[0..m-1] and leaves the rest zero, and the
// evaluator's row count m says how many are read.
#pragma once

#include <cstdint>

#include "numeric/export.hpp"

// Rows of the multiple-angle tables, and so the room for multipliers in a record.
inline constexpr int series_rows = 12;
// Columns of the multiple-angle tables: multiples 0..63.
inline constexpr int series_columns = 64;

extern "C" {

// One argument combination evaluated by __peval.
struct peval_comb {
  std::int8_t mult[series_rows];  // multiplier per row (7-bit signed)
};

// One term of a planetary series summed by __psum:
// cos_amp cos(theta) + sin_amp sin(theta), theta the angle of combination `comb`.
struct psum_term {
  double cos_amp;     // unit of the coordinate (rad or AU)
  double sin_amp;     // unit of the coordinate (rad or AU)
  std::int32_t comb;  // index into the combination table __peval evaluated
};

// One term of an integer-amplitude series (__eval, __eval2, __eval3, __eval4).
// The amplitudes are in units of the caller's scale: amp[0] for __eval2,
// amp[0..1] for __eval and __eval3, amp[0..5] for __eval4.
struct eval_term {
  std::int32_t mult[series_rows];  // multiplier per row (low 7 bits, signed)
  std::int32_t amp[6];             // integer amplitudes
};

// One term A cos(B + C tau) of a rectangular series, tau in Julian millennia.
struct vsop_term {
  double A;  // AU
  double B;  // rad
  double C;  // rad per Julian millennium
};

// One series: `count` consecutive terms from `terms` (count may be 0).
// A series set is an array [power 0..5][coordinate x, y, z] of descriptors.
struct vsop_series {
  const vsop_term *terms;
  std::int32_t count;
};

}  // extern "C"
