/*
 * Evaluates the short series by handing one planet's table to eval_short, which fills the caller's
 * array and gives back the pointer that is returned. The rectangular planet functions run their
 * spherical counterpart first and then convert with cart, using the same array as source and
 * destination. The two Sun functions start from the matching Earth result and reverse its
 * direction in place.
 */
#include "series/short_series.hpp"

#include "numeric/constants.hpp"
#include "numeric/vectors.hpp"
#include "series/planet_eval.hpp"

using skyvane::eval_short;

double *__mercury3(double t, double out[3]) { return eval_short(skyvane::short_mercury, t, out); }
double *__venus3(double t, double out[3]) { return eval_short(skyvane::short_venus, t, out); }
double *__earth3(double t, double out[3]) { return eval_short(skyvane::short_earth, t, out); }
double *__mars3(double t, double out[3]) { return eval_short(skyvane::short_mars, t, out); }
double *__jupiter3(double t, double out[3]) { return eval_short(skyvane::short_jupiter, t, out); }
double *__saturn3(double t, double out[3]) { return eval_short(skyvane::short_saturn, t, out); }
double *__uranus3(double t, double out[3]) { return eval_short(skyvane::short_uranus, t, out); }
double *__neptune3(double t, double out[3]) { return eval_short(skyvane::short_neptune, t, out); }

double *_mercury3(double t, double out[3]) { return cart(__mercury3(t, out), out); }
double *_venus3(double t, double out[3]) { return cart(__venus3(t, out), out); }
double *_earth3(double t, double out[3]) { return cart(__earth3(t, out), out); }
double *_mars3(double t, double out[3]) { return cart(__mars3(t, out), out); }
double *_jupiter3(double t, double out[3]) { return cart(__jupiter3(t, out), out); }
double *_saturn3(double t, double out[3]) { return cart(__saturn3(t, out), out); }
double *_uranus3(double t, double out[3]) { return cart(__uranus3(t, out), out); }
double *_neptune3(double t, double out[3]) { return cart(__neptune3(t, out), out); }

double *__sun3(double t, double out[3]) {
  __earth3(t, out);
  // Half a turn is added without reduction, so an Earth longitude of 6.0 rad gives about 9.14,
  // beyond one turn.
  out[1] += _pi;
  out[2] = -out[2];
  return out;
}

double *_sun3(double t, double out[3]) {
  _earth3(t, out);
  // Reversing the Sun-to-Earth vector gives the Earth-to-Sun vector.
  out[0] = -out[0];
  out[1] = -out[1];
  out[2] = -out[2];
  return out;
}
