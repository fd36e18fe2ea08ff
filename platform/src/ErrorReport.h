// The default error report and the stack traces it shows.
#pragma once
#include <string>

namespace platform {

// The current call stack, one frame per line, names demangled where known.
std::string currentStackTrace(int skipFrames = 1);
// Inside a catch block: the call stack as it was where the exception being handled was thrown
// (rethrows keep it), or the current stack when that is not known.
std::string thrownStackTrace();
// Writes the report the game's error hook expects: 40 dashes, "error: " + message, an empty line,
// the stack trace and the dashes again.
void logErrorReport(const std::string& message, const std::string& stackTrace);

}  // namespace platform
