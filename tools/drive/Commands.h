#pragma once

#include <iosfwd>

namespace tovrane {

class Driver;

/// Reads one command a line and answers each with one line of JSON, until the input ends or the game quits.
/// Blank lines and lines that start with "#" are skipped. Throws at the first command that cannot be done.
void runCommands(Driver& driver, std::istream& input, std::ostream& output);

}  // namespace tovrane
