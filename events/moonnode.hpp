// Instants of the Moon's passages through its nodes in one draconic month.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// Times in Julian centuries of dynamical time from J2000.0.
struct moonnode_rec {
    double ascending_time;
    double descending_time;
};

// Ascending and descending node passages of draconic month k (k = 0: the
// ascending node of 2000 January 21). Meeus, Astronomical Algorithms, 2nd ed.,
// chapter 51. Uses rows 0..2 of ms/mc.
SKYVANE_API void moonnode(int k, moonnode_rec *out);

}  // extern "C"
