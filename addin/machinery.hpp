// The shared machinery of the worksheet functions: keyword matching, object
// names and the shared reduction request, zone texts, the observer, the event
// time filter, the cache rule, the failure values and the host copy.
#pragma once

#include "addin/call_cache.hpp"
#include "addin/event_time.hpp"
#include "addin/failure.hpp"
#include "addin/host_interface.hpp"
#include "addin/keyword.hpp"
#include "addin/object_name.hpp"
#include "addin/observer.hpp"
#include "addin/timezone.hpp"
