#include "addin/startup.hpp"

#include <ctime>

#include "addin/error_hook.hpp"
#include "addin/timezone.hpp"
#include "reduce/date_context.hpp"
#include "timecal/system_time.hpp"

void run_startup(std::uint16_t *count, std::uint16_t function_count) {
  install_error_hook();
  *count = function_count;
  // Re-read the runtime's zone rules, so the zone of now and the standard
  // offset both come from the current environment.
  tzset();
  keep_startup_zone(gettz());
  newobs(&fun->obs);
}
