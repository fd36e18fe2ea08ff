// Settings fixed once at start and read by the platform and the whole game.
#pragma once
#include <string_view>

namespace config {

inline constexpr int DEBUG = 1;  // 0 none, 1 reduced, 2 verbose
inline constexpr bool DEBUG_FPS = false;
inline constexpr bool DEBUG_MEM = false;
inline constexpr bool LOAD_DEPRECATED_API = false;
inline constexpr bool LOAD_SHORTCODES_API = true;
inline constexpr std::string_view CONFIG_SCREEN_ORIENTATION = "portrait";
inline constexpr int CONFIG_SCREEN_WIDTH = 720;
inline constexpr int CONFIG_SCREEN_HEIGHT = 960;
inline constexpr std::string_view CONFIG_SCREEN_AUTOSCALE = "FIXED_HEIGHT";
// On Android the SDK aggregator starts only when this is not false.
inline constexpr bool ENABLE_ANDROID = true;

// Background music, looped. Paths are relative to "res/".
struct MusicTable {
  std::string_view loginMusic = "sound/loginMusic.mp3";
  std::string_view login_sad = "sound/login_sad.mp3";
};
// Sound effects, played once.
struct SoundTable {
  std::string_view click = "sound/click.mp3";
  std::string_view click_soft = "sound/click_soft.mp3";
  std::string_view dalei = "sound/dalei.mp3";
  std::string_view shengli = "sound/shengli.mp3";
  std::string_view shibai = "sound/shibai.mp3";
};
inline constexpr MusicTable MUSIC{};
inline constexpr SoundTable SOUND{};

}  // namespace config
