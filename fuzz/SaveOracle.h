// The save targets' shared oracle: load a data.txt through the game's own start-up path, then
// check what the save file promises.
#pragma once
#include <string>

namespace fuzz {

// Stores `stored` as data.txt and runs the game's load. Then: when `readable`, the file stays
// and the game's table is `expectedTable` (a JSON text); otherwise the file is moved aside byte
// for byte and the table is empty. Either way every record lies in its range, and a save
// followed by a load gives the table back.
void loadAndCheck(const std::string& stored, bool readable, const std::string& expectedTable);

// What the game's reader accepts as a document: a JSON object nested at most 64 levels deep.
bool isSaveDocument(const std::string& text);

}  // namespace fuzz
