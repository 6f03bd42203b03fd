/*
 * Answers with the text in tname, copied while a call_zone built from zone is alive, or directly
 * when zone is empty.
 */
#include "addin/fp_status.hpp"
#include "addin/host_interface.hpp"
#include "addin/timezone.hpp"
#include "addin/worksheet_functions.hpp"
#include "timecal/system_time.hpp"

extern "C" {

SKYVANE_HOST void EP_timezone(char *result, const char *zone) {
  begin_worksheet_call();
  if (zone[0] == '\0') {
    host_copy(result, tname);
    return;
  }
  const call_zone z(zone);
  host_copy(result, tname);
}
}
