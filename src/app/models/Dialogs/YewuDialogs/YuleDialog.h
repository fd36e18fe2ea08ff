// The leisure dialog: nine paid activities, each once per run, that buy back mood (health) and
// reputation. Each is confirmed in QuedingxiaofeiDialog before anything happens.
#pragma once
#include <array>

class Stage;

class YuleDialog {
 public:
  static constexpr int COUNT = 9;
  static constexpr const char* NOT_AFFORDABLE = "你的钱不够。";

  struct Activity {
    const char* button;
    double cost;
    int health;
    int reputation;
    const char* confirmation;
    const char* doneRefusal;
  };
  // Activity i is entry i - 1.
  static const std::array<Activity, COUNT> ACTIVITIES;

  static bool isDialogShown();
  static void setDialogShown();
  static void setDialogNotShown();
  static void show(Stage& stage);
  // Done mark i shown exactly when activity i was done in this run (while the dialog is open).
  static void updateYiwanMark();
  // Carries out activity index (1..9); the confirmation's OK calls it.
  static void processByIndex(int index);
};
