/*
 * Routes a launch either straight to the main scene or through the sign-in dialog, depending on
 * the time since the last claim.
 */
#include "app/models/QiandaoManager/QiandaoManager.h"

#include "app/models/Dialogs/QiandaoDialog.h"
#include "app/models/GameDataRW/GameDataRW.h"
#include "app/models/LoginDay/LoginDay.h"
#include "platform/Application.h"
#include "platform/Audio.h"
#include "platform/Device.h"

void QiandaoManager::checkQiandaoDialog(Stage& stage) {
  if (!LoginDay::isTimeIntervalMoreThanOneDay()) {
    enterMainScene();
    return;
  }
  // A broken series is reset before addOneDay, so counting resumes from 1.
  if (LoginDay::isTimeIntervalMoreThanTwoDay()) LoginDay::set(1);
  QiandaoDialog::show(stage);
  LoginDay::setGiftTime_(platform::Device::wallClockSeconds());
  LoginDay::addOneDay();
  // Saved last, after claim time and day have both changed.
  GameDataRW::writeLoginDay();
}

void QiandaoManager::enterMainScene() {
  platform::Audio::stopMusic(true);
  if (auto* app = platform::Application::instance()) app->enterScene("MainScene", {}, "crossFade", 0.1f);
}
