/*
 * Evaluates the truncated series by passing one planet's table to eval_truncated, which works into
 * the caller's array. The spherical functions return its result directly, while the rectangular
 * ones feed it to cart with the same array as destination.
 */
#include "series/truncated_series.hpp"

#include "numeric/vectors.hpp"
#include "series/planet_eval.hpp"

using skyvane::eval_truncated;

double *__mercury2(double t, double out[3]) { return eval_truncated(skyvane::truncated_mercury, t, out); }
double *__venus2(double t, double out[3]) { return eval_truncated(skyvane::truncated_venus, t, out); }
// __sun2 and, through _earth2, _sun2 build on this result, so a change of its units or component
// order reaches the Sun as well.
double *__earth2(double t, double out[3]) { return eval_truncated(skyvane::truncated_earth, t, out); }
double *__mars2(double t, double out[3]) { return eval_truncated(skyvane::truncated_mars, t, out); }
double *__jupiter2(double t, double out[3]) { return eval_truncated(skyvane::truncated_jupiter, t, out); }
double *__saturn2(double t, double out[3]) { return eval_truncated(skyvane::truncated_saturn, t, out); }
double *__uranus2(double t, double out[3]) { return eval_truncated(skyvane::truncated_uranus, t, out); }
double *__neptune2(double t, double out[3]) { return eval_truncated(skyvane::truncated_neptune, t, out); }

// The inner call has to finish first, because cart reads {R, L, B} from out and then replaces
// them; the spherical values are gone afterwards.
double *_mercury2(double t, double out[3]) { return cart(__mercury2(t, out), out); }
double *_venus2(double t, double out[3]) { return cart(__venus2(t, out), out); }
double *_earth2(double t, double out[3]) { return cart(__earth2(t, out), out); }
double *_mars2(double t, double out[3]) { return cart(__mars2(t, out), out); }
double *_jupiter2(double t, double out[3]) { return cart(__jupiter2(t, out), out); }
double *_saturn2(double t, double out[3]) { return cart(__saturn2(t, out), out); }
double *_uranus2(double t, double out[3]) { return cart(__uranus2(t, out), out); }
double *_neptune2(double t, double out[3]) { return cart(__neptune2(t, out), out); }
