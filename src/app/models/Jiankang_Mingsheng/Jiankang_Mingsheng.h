// The weekly status step: the suicide check on low health, then the random losses of health
// (shown as mood) and reputation with their warnings and news, then the status labels.
#pragma once

class Stage;

class Jiankang_Mingsheng {
 public:
  // checkEffect, Jiankang_change, Mingsheng_change, then the labels.
  static void change(Stage& stage);
  // Below 90 a certain suicide, 90-92 one in five, 93-95 one in ten, from 96 none.
  static void checkEffect(Stage& stage);
  static void zisha(Stage& stage);
  // One in four: health - 1, its risk warning and one of four news.
  static void Jiankang_change(Stage& stage);
  static void checkJiankang_PopAlert(Stage& stage);
  // One in eight: reputation - 1, the date warning and one of two news.
  static void Mingsheng_change(Stage& stage);
  static void checkMingsheng_PopAlert(Stage& stage);
};
