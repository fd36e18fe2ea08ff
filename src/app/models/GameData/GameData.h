// The whole content of the save file: one JSON object, filled from the file at start and
// afterwards changed only by the write operations of GameDataRW. Keys the game does not know
// stay in it and are saved back unchanged.
#pragma once
#include <nlohmann/json.hpp>

nlohmann::json& GameData();
