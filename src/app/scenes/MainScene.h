// The screen every run is played on: week counter, market, warehouse and player panels, the
// bottom bar (start, market or end), six work buttons and settings. It is the stage of every
// in-run dialog; the panel models write into its nodes once it has handed them over.
#pragma once
#include <memory>

#include "app/scenes/MainSceneSub/BottomBar.h"
#include "app/scenes/Stage.h"
#include "platform/Button.h"

class MainScene : public Stage {
 public:
  using Ptr = std::shared_ptr<MainScene>;
  static constexpr const char* kBottomBar = "Panel_bot_buttons";
  static constexpr const char* kSettingsButton = "Button_settings_main";
  static constexpr const char* kPanels = "Image_1";
  // Below this visible width the panel column shrinks to fit (the column is this wide).
  static constexpr float kPanelsWidth = 540;

  // Builds the whole screen (the buttons keep weak links to the scene, so it is built once owned).
  static Ptr create();

  void showBottom_kaishi() override { bar_.showBottom_kaishi(); }
  void showBottom_shichang() override { bar_.showBottom_shichang(); }
  void showBottom_jieshu() override { bar_.showBottom_jieshu(); }
  void setWorkButtonsEnable() override { bar_.setWorkButtonsEnable(); }
  void setWorkButtonsDisable() override { bar_.setWorkButtonsDisable(); }

  // The bottom bar spans the visible width: scaled by width / 720.
  void initButtonsPos(const platform::Node::Ptr& layout);
  void onEnterScene() override;  // the main music
  void onScreenResized(float oldWidth) override;

 private:
  void build();
  void bindPanels(const platform::Node::Ptr& layout);
  void wireButtons(const platform::Node::Ptr& layout);
  // The market button in PLAY: one week passes.
  void weekTick();
  // The settings button sits 40 units in from the top-right corner on any width.
  void placeSettingsButton();
  // The panel column keeps its size down to kPanelsWidth and shrinks below it.
  void fitPanels();

  BottomBar bar_;
  std::weak_ptr<platform::Node> layout_;
  std::weak_ptr<platform::Button> settings_;
};
