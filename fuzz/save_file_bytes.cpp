// The save file as raw bytes on the disk, read by the game at start: any bytes at all.
#include <cstdint>
#include <string>

#include "SaveOracle.h"
#include "build_settings.h"
#include "platform/Xxtea.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string stored(reinterpret_cast<const char*>(data), size);
  // An independent reading: the bytes decrypt under the key into a document, or they do not.
  const auto text = platform::xxtea::decrypt(stored, build_settings::kSaveCipherKey);
  const bool readable = text && fuzz::isSaveDocument(*text);
  fuzz::loadAndCheck(stored, readable, readable ? *text : "{}");
  return 0;
}
