#include "app/models/GameDataRW/SaveCallback.h"

#include <string>

#include "build_settings.h"
#include "platform/Xxtea.h"

namespace {

constexpr int kMaxDepth = 64;

std::optional<nlohmann::json> encode(const nlohmann::json& table) {
  // Strings in the table came from a parsed document or from the game, so they are UTF-8;
  // replacing bad bytes anyway keeps a save from failing over one of them.
  const std::string text = table.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return nlohmann::json{{"data", platform::xxtea::encrypt(text, build_settings::kSaveCipherKey)}};
}

std::optional<nlohmann::json> decode(const nlohmann::json& record) {
  if (!record.is_object()) return std::nullopt;
  const auto data = record.find("data");
  if (data == record.end() || !data->is_string()) return std::nullopt;
  const auto text = platform::xxtea::decrypt(data->get_ref<const std::string&>(), build_settings::kSaveCipherKey);
  if (!text) return std::nullopt;
  // Our documents are two levels deep; a far deeper one is damaged, and writing it back
  // (which recurses) could exhaust the stack.
  bool tooDeep = false;
  auto table = nlohmann::json::parse(
      *text,
      [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > kMaxDepth) tooDeep = true;
        return !tooDeep;
      },
      /*allow_exceptions=*/false);
  if (tooDeep || !table.is_object()) return std::nullopt;  // a parse failure is "discarded"
  return table;
}

}  // namespace

std::optional<nlohmann::json> saveCallback(const platform::SaveEvent& event) {
  if (event.errorCode) return std::nullopt;
  if (event.name == "save") return encode(event.values);
  if (event.name == "load") return decode(event.values);
  return std::nullopt;
}
