// Reading a window size written as "WxH" on the command line (the game and the screenshot runner).
#pragma once
#include <string>

// Sets width and height from "WxH" (1 to 16384 pixels each); false, leaving them, otherwise.
bool parseWindowSize(const std::string& text, int& width, int& height);
