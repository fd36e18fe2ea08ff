// The one way the game plays music and sound effects; applies the player's two switches.
#pragma once
#include <string_view>

class MusicAndSound {
 public:
  static void setMusicOn_state(bool state);  // the save reader only; no audio call
  static void setSoundOn_state(bool state);
  static void setMusicHasPlayed();
  static bool isMusicOn();
  static bool isSoundOn();
  // Applies the music switch right after changeMusicState: pause, resume or first play.
  static void setMusicOn(std::string_view musicName);
  // Plays a MUSIC entry looped at volume 0.3, or stops the music when the switch is off.
  static void myPlayMusic(std::string_view musicName);
  // Plays a SOUND entry once at full volume, or stops all effects when the switch is off.
  static void myPlaySound(std::string_view soundName);
  static void changeMusicState();
  static void changeSoundState();
};
