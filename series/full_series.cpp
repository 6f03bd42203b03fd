/*
 * Binds each planet's coefficient set to the shared evaluator eval_full, then layers the FK5
 * variants on top by passing the evaluator's result through __vsop_fk5, with the caller's array as
 * the only buffer.
 */
#include "series/full_series.hpp"

#include "series/planet_eval.hpp"
#include "series/vsop_fk5.hpp"

using skyvane::eval_full;

// t is handed on in Julian centuries; the division by 10 to tau is left to eval_full.
double *__mercury(double t, double out[3]) { return eval_full(skyvane::vsop87d_mercury, t, out); }
double *__venus(double t, double out[3]) { return eval_full(skyvane::vsop87d_venus, t, out); }
double *__earth(double t, double out[3]) { return eval_full(skyvane::vsop87d_earth, t, out); }
double *__mars(double t, double out[3]) { return eval_full(skyvane::vsop87d_mars, t, out); }
double *__jupiter(double t, double out[3]) { return eval_full(skyvane::vsop87d_jupiter, t, out); }
double *__saturn(double t, double out[3]) { return eval_full(skyvane::vsop87d_saturn, t, out); }
double *__uranus(double t, double out[3]) { return eval_full(skyvane::vsop87d_uranus, t, out); }
double *__neptune(double t, double out[3]) { return eval_full(skyvane::vsop87d_neptune, t, out); }

// The inner call runs first and fills out with R, L, B; __vsop_fk5 then overwrites the same three
// elements with x, y, z, so the spherical values do not survive.
double *_mercury(double t, double out[3]) { return __vsop_fk5(t, __mercury(t, out)); }
double *_venus(double t, double out[3]) { return __vsop_fk5(t, __venus(t, out)); }
double *_earth(double t, double out[3]) { return __vsop_fk5(t, __earth(t, out)); }
double *_mars(double t, double out[3]) { return __vsop_fk5(t, __mars(t, out)); }
double *_jupiter(double t, double out[3]) { return __vsop_fk5(t, __jupiter(t, out)); }
double *_saturn(double t, double out[3]) { return __vsop_fk5(t, __saturn(t, out)); }
double *_uranus(double t, double out[3]) { return __vsop_fk5(t, __uranus(t, out)); }
double *_neptune(double t, double out[3]) { return __vsop_fk5(t, __neptune(t, out)); }
