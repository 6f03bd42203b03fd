// Dispatch of the position theories by object and accuracy level.
#include "series/position.hpp"

#include "series/earth_bary.hpp"
#include "series/emb.hpp"
#include "series/moon.hpp"
#include "series/moon2.hpp"
#include "series/full_series.hpp"
#include "series/truncated_series.hpp"
#include "series/short_series.hpp"
#include "series/pluto.hpp"
#include "series/pluto2.hpp"
#include "series/sun.hpp"

namespace {

// Row 0 serves moonpos, row n + 1 object n; the column is the precision level.
// The Moon, Pluto and the barycentres have no short theory: level 2 repeats
// level 1 there (the barycentres are complete at every level).
constexpr theory_fn theory_table[14][3] = {
    {_moon, _moon2, _moon2},           {_earth, _earth2, _earth3},    {barycenter, barycenter, barycenter},
    {earthmoon, earthmoon, earthmoon}, {_sun, _sun2, _sun3},          {_mercury, _mercury2, _mercury3},
    {_venus, _venus2, _venus3},        {_mars, _mars2, _mars3},       {_jupiter, _jupiter2, _jupiter3},
    {_saturn, _saturn2, _saturn3},     {_uranus, _uranus2, _uranus3}, {_neptune, _neptune2, _neptune3},
    {_pluto, _pluto2, _pluto2},        {_moon, _moon2, _moon2},
};

constexpr theory_fn sun_theory_table[3] = {_sun, _sun2, _sun3};

}  // namespace

double *position(int object, double t, double out[3]) { return theory_table[object + 1][precision](t, out); }

double *sunpos(double t, double out[3]) { return sun_theory_table[precision](t, out); }
