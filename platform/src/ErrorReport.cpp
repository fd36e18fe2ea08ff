#include "ErrorReport.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>
#include <sstream>

#include "platform/Log.h"

namespace platform {
namespace {

// "binary(_ZN3fooEv+0x12) [0x4005]" -> "binary(foo()+0x12) [0x4005]"
std::string demangleFrame(const std::string& frame) {
  auto open = frame.find('(');
  auto plus = frame.find('+', open == std::string::npos ? 0 : open);
  if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return frame;
  std::string mangled = frame.substr(open + 1, plus - open - 1);
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                              std::free);
  if (status != 0 || !name) return frame;
  return frame.substr(0, open + 1) + name.get() + frame.substr(plus);
}

}  // namespace

std::string currentStackTrace(int skipFrames) {
  void* frames[64];
  int n = backtrace(frames, 64);
  std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, n), std::free);
  std::ostringstream out;
  for (int i = skipFrames; i < n; ++i) {
    if (i > skipFrames) out << '\n';
    out << "  #" << (i - skipFrames) << ' ' << (symbols ? demangleFrame(symbols.get()[i]) : std::string("?"));
  }
  return out.str();
}

void logErrorReport(const std::string& message, const std::string& stackTrace) {
  const std::string dashes(40, '-');
  Log::print(dashes);
  Log::print("error: " + message);
  Log::print("");
  std::istringstream lines(stackTrace);
  for (std::string line; std::getline(lines, line);) Log::print(line);
  Log::print(dashes);
}

}  // namespace platform
