// romplan's report on its console. It is printed as it is made, except where a
// line depends on names the list gives later (a fixed file's name must never
// be a listed one): from that line on the report is held until the list has
// passed, so that the list is read once, from a file or a pipe alike.
#pragma once

namespace romplan {

#if defined(__GNUC__)
#define ROMPLAN_REPORT_PRINTF __attribute__((format(printf, 1, 2)))
#else
#define ROMPLAN_REPORT_PRINTF
#endif

void report_text(const char* text);
void report_format(const char* format, ...) ROMPLAN_REPORT_PRINTF;

// A part of the report that put_late(which) prints once the list has passed;
// the report is held from here on.
void report_later(void (*put_late)(unsigned which), unsigned which);

// Prints what was held, each later part in its place. Runs once the list has
// passed, and before a failure ends the run, so that the report comes first.
void release_report();

}  // namespace romplan
