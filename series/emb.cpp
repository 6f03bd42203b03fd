// The heliocentric Earth-Moon barycentre (VSOP87A).
#include "series/emb.hpp"

#include "series/eval_vsop.hpp"
#include "series/generated/vsop87_bary.hpp"
#include "series/vsop_fk5.hpp"

double *__emb(double t, double out[6]) { return __eval_vsop(t, out, vsop87::vsop87a_emb); }

double *_emb(double t, double out[6]) { return __vsop_fk5_ecl_j2000(__emb(t, out)); }

double *earthmoon(double t, double out[3]) {
  // _emb writes six doubles while out has room for three, so the state goes to a local array and
  // the velocity is dropped.
  double s[6];
  _emb(t, s);
  for (int i = 0; i < 3; ++i) out[i] = s[i];
  return out;
}
