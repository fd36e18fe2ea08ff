#include "ErrorReport.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <sstream>
#include <vector>

#include "ErrorReportThrow.h"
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

std::string formatFrames(void* const* frames, int n, int skipFrames) {
  // Each frame is a return address, which lies past the call; after a call that never returns
  // (a throw) that is already the next function. One byte back is inside the call.
  std::vector<void*> calls(frames, frames + n);
  for (void*& call : calls) call = static_cast<char*>(call) - 1;
  std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(calls.data(), n), std::free);
  std::ostringstream out;
  for (int i = skipFrames; i < n; ++i) {
    if (i > skipFrames) out << '\n';
    out << "  #" << (i - skipFrames) << ' ' << (symbols ? demangleFrame(symbols.get()[i]) : std::string("?"));
  }
  return out.str();
}

// The object of the exception being handled. libstdc++'s exception_ptr is the thrown object's
// address and nothing else.
const void* currentExceptionObject() {
  static_assert(sizeof(std::exception_ptr) == sizeof(void*));
  const std::exception_ptr current = std::current_exception();
  const void* object = nullptr;
  std::memcpy(&object, &current, sizeof object);
  return object;
}

}  // namespace

std::string currentStackTrace(int skipFrames) {
  void* frames[kMaxFrames];
  return formatFrames(frames, backtrace(frames, kMaxFrames), skipFrames);
}

std::string thrownStackTrace() {
  const void* object = currentExceptionObject();
  if (const ThrowSite* site = throwSiteOf(object)) return formatFrames(site->frames, site->count, 1);
  return currentStackTrace(2);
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

