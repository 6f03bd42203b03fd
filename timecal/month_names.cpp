#include "timecal/month_names.hpp"

namespace {

// The names equal in both languages are one shared text.
constexpr char kJan[] = "Jan", kFeb[] = "Feb", kApr[] = "Apr", kJun[] = "Jun", kJul[] = "Jul", kAug[] = "Aug",
               kSep[] = "Sep", kNov[] = "Nov";

}  // namespace

extern "C" {

const char *const mname[12] = {kJan, kFeb, "Mrz", kApr, "Mai", kJun, kJul, kAug, kSep, "Okt", kNov, "Dez"};
const char *const m2name[12] = {kJan, kFeb, "Mar", kApr, "May", kJun, kJul, kAug, kSep, "Oct", kNov, "Dec"};
}
