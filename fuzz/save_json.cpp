// The save file as the JSON text inside the cipher: any text, encrypted under the build's key
// as the game would, so that the fuzzer works on the document rather than on cipher bytes.
#include <cstdint>
#include <string>

#include "SaveOracle.h"
#include "build_settings.h"
#include "platform/Xxtea.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const bool readable = fuzz::isSaveDocument(text);
  fuzz::loadAndCheck(platform::xxtea::encrypt(text, build_settings::kSaveCipherKey), readable, readable ? text : "{}");
  return 0;
}
