// The add-in's start-up, run by every call of GetFunctionCount.
#pragma once

#include <cstdint>

// In this order: installs _popup as the math-error hook (Linux build), writes
// function_count to *count, makes the system's local zone the current one
// (gettz) and keeps its name and offset for the "actual" zone keyword and as
// the zone between worksheet calls, keeps the system's standard offset for
// the "system" keyword, and derives the observer's geocentric terms for the
// current observer (newobs). The process's locale is left as the host has it.
void run_startup(std::uint16_t *count, std::uint16_t function_count);
