// Every throw passes here on its way to the C++ runtime, so that the error report can show where
// an error came from once the stack has unwound to the handler that caught it. Only the raw
// addresses are kept (names are looked up when a report needs them), so a throw stays cheap.
//
// This file includes no C++ library header: the compiler's own declaration of the runtime's
// throw call takes its type as a plain pointer, and so does this one.
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>

#include "ErrorReportThrow.h"

namespace platform {
namespace {
// A handler may throw and catch errors of its own before it throws one on (or rethrows it), so
// a few are kept, the latest in `tNext - 1`.
constexpr int kKept = 8;
thread_local ThrowSite tSites[kKept];
thread_local int tNext = 0;

ThrowSite& nextThrowSite() {
  ThrowSite& site = tSites[tNext];
  tNext = (tNext + 1) % kKept;
  return site;
}
}  // namespace

const ThrowSite* throwSiteOf(const void* object) {
  if (!object) return nullptr;
  for (int back = 1; back <= kKept; ++back) {  // the latest first: an address may be reused
    const ThrowSite& site = tSites[(tNext - back + kKept) % kKept];
    if (site.object == object) return &site;
  }
  return nullptr;
}

}  // namespace platform

extern "C" [[noreturn]] void __cxa_throw(void* object, void* type, void (*destroy)(void*)) {
  using Throw = void (*)(void*, void*, void (*)(void*));
  static const Throw runtimeThrow = reinterpret_cast<Throw>(dlsym(RTLD_NEXT, "__cxa_throw"));
  platform::ThrowSite& site = platform::nextThrowSite();
  site.object = object;
  site.count = backtrace(site.frames, platform::kMaxFrames);
  if (!runtimeThrow) std::abort();
  runtimeThrow(object, type, destroy);
  __builtin_unreachable();
}
