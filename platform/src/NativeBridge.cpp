/*
 * Records each call with its class, method and arguments in one shared list, in call order, and
 * carries none of them out.
 */
#include "platform/NativeBridge.h"

#include "platform/Log.h"

namespace platform {
namespace {

std::vector<NativeCall>& recorded() {
  static std::vector<NativeCall> calls;
  return calls;
}

}  // namespace

void NativeBridge::callStaticMethod(const std::string& className, const std::string& method,
                                    const nlohmann::json& args) {
  Log::debug("native call " + className + "." + method);
  recorded().push_back(NativeCall{className, method, args});
}

// A reference to the live list: later calls show up in it, and reset() empties it.
const std::vector<NativeCall>& NativeBridge::calls() { return recorded(); }

void NativeBridge::reset() { recorded().clear(); }

}  // namespace platform
