#pragma once

#include <iosfwd>
#include <string>

namespace velko {

class Driver;

/// Carries out a script, one command a line; blank lines and those that begin with "#" are skipped. Throws a
/// `DriveError` that names the line of a command that cannot be done.
void runScript(Driver& driver, std::istream& script, std::ostream& output);

/// A line on each command.
std::string commandHelp();

}  // namespace velko
