// The business dialogs on the main-screen stand-in of the model tests, with a real save file in
// the fixture's temporary folder, and the few things their tests read back.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "app/models/Dialogs/ErrorBigDialog.h"
#include "app/models/Dialogs/ErrorDialog.h"
#include "app/models/GameDataRW/SaveCallback.h"
#include "app/models/PlayerMoney/PlayerCunkuan.h"
#include "build_settings.h"
#include "model_fixture.h"
#include "platform/SaveFacility.h"

namespace business_test {

class BusinessFixture : public model_test::ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    platform::SaveFacility::init(saveCallback, "data.txt", std::string(build_settings::kSaveFacilityKey));
  }

  static void setMoney(double cash, double deposit) {
    PlayerMoney::setPlayerMoney(cash);
    PlayerCunkuan::setPlayerCunkuan(deposit);
  }

  // The message of the topmost open message box of that module ("" when it is not open).
  std::string messageBoxText(bool (*isShown)()) const {
    if (!isShown()) return "";
    const auto& children = stage->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      if (auto label = (*it)->find<platform::Label>("Label_error")) return label->text();
    return "";
  }
  std::string refusal() const { return messageBoxText(ErrorDialog::isDialogShown); }
  std::string bigRefusal() const { return messageBoxText(ErrorBigDialog::isDialogShown); }
  // Taps the open message box's OK, so the next refusal can show.
  void closeMessageBox() { ASSERT_TRUE(h.tap("Button_queding")); }

  // A label or node anywhere on the stage (dialogs included).
  std::string stageText(const std::string& name) const {
    auto label = h.find<platform::Label>(name);
    return label ? label->text() : "(no label " + name + ")";
  }
  bool shown(const std::string& name) const {
    auto node = h.find(name);
    return node && node->isVisible();
  }

  // What the save file holds now, read back from disk.
  static nlohmann::json saved() { return platform::SaveFacility::load().value_or(nlohmann::json::object()); }
};

}  // namespace business_test
