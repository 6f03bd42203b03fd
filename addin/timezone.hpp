// The zone texts of the worksheet functions and the start-up zone.
#pragma once

// Sets tzone, tname and deltat from a zone text; returns 1 when tzone now
// differs from its value before the call, else 0 (a change of the name or of
// deltat alone gives 0). Keys on the first character: "A" (actual) the zone
// of the last start-up; "K", "N", "U" (keine, none, UT) "UT" with offset 0;
// "S" (system) the runtime's standard zone and its name; "T" (TD) offset 0
// named "TD" with a Delta T override of 1e-300, so results come out in
// dynamical time. Any other text is a number of hours west (read_number: '.'
// or ',' as the decimal separator) followed by a name of at most 8
// characters; hours beyond +-14 or not finite give offset 0 named "Err:502".
// Every text but a "T" one sets deltat back to 0 (the model).
int parse_timezone(const char *text);

// The zone of one worksheet call. The constructor parses the zone text as
// parse_timezone does; the destructor, when the call ends, puts back the
// start-up zone (tzone, tname) and the model's Delta T (deltat 0), so a zone
// text holds only within the call that gave it: no other call, of any
// function, sees it.
class call_zone {
 public:
  explicit call_zone(const char *text);
  ~call_zone();
  call_zone(const call_zone &) = delete;
  call_zone &operator=(const call_zone &) = delete;

  // True when the hour value was refused (beyond +-14 hours or not finite):
  // the call answers its failure value.
  bool refused() const { return refused_; }

 private:
  bool refused_;
};

// Called by the start-up: keeps the zone that gettz has just made current
// (its name copied into the add-in's own storage, tname pointing there) and
// the runtime's standard offset; tzone and tname hold it between calls.
void keep_startup_zone(const char *name);
