// What the program says on standard error when it refuses or stops: a line that starts with
// "tavrel: " (and, for an unknown option, a second that says where to look), written at once
// where it fits. Across the program a reader returns true when it
// read, and a function named for a fault returns what is wrong, nullptr when nothing is.
#pragma once

// Refuses the command line: "tavrel: ", the format with each %s a text quoted from the command
// line, its control characters escaped, and a line feed; a line feed in the format starts a
// second line. Returns false, for a reader to return.
bool refuse(const char* format, ...);

// Says why the program stops: "tavrel: ", the format with each %s a text of its own or of the
// system (a reason from strerror) as it is, and a line feed.
void complain(const char* format, ...);
