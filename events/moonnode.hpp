// Instants of the Moon's passages through its nodes in one draconic month.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// Times in Julian centuries of dynamical time from J2000.0.
struct moonnode_rec {
  double ascending_time;
  double descending_time;
};

// Ascending and descending node passages of draconic month k.
// Given:    k    month number, 0 = the ascending node of 2000 January 21 and
//                the descending node after it
// Returned: out  instants in Julian centuries TT
// Accuracy: vs Meeus' worked example 51.a (ascending node 1987 May 23): 6 s
//           earlier, the offset of this mean-node epoch (JD 2451565.16183 for
//           cycle 0, Meeus 2451565.1619)
// Notes:    mean instant polynomial, the terms in Omega, V and P, then 19
//           terms in D, M' and M (terms in M carry E^|m|). Uses rows 0..2 of
//           ms/mc
// Source:   Meeus, Astronomical Algorithms, 2nd ed., ch. 51
SKYVANE_API void moonnode(int k, moonnode_rec *out);

}  // extern "C"
