/*
 * Keeps the one shared table in a function-local static, created as an empty object on first use.
 */
#include "app/models/GameData/GameData.h"

nlohmann::json& GameData() {
  static nlohmann::json table = nlohmann::json::object();
  return table;
}
