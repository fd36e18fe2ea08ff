// The list of our other games: ten entries, each opening its store page.
#pragma once
#include <array>
#include <string_view>

class Stage;

class GengduoyouxiDialog {
 public:
  static constexpr int kGames = 10;
  // The store pages, entry 1 first.
  static const std::array<std::string_view, kGames>& IOS_game_();

  static bool isDialogShown();
  static void setDialogShown();
  static void setDialogNotShown();
  static void show(Stage& stage);
  // Opens store page `index` (1 to 10); the list stays open.
  static void xiazaiGame(int index);
};
