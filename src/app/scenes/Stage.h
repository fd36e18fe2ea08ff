// The scene that dialogs, pages and models are shown on. The main scene overrides the bottom-bar
// and work-button operations; on other scenes (title, introduction) they do nothing.
#pragma once
#include <memory>

#include "platform/Node.h"

class Stage : public platform::Scene {
 public:
  using Ptr = std::shared_ptr<Stage>;
  virtual void showBottom_kaishi() {}
  virtual void showBottom_shichang() {}
  virtual void showBottom_jieshu() {}
  virtual void setWorkButtonsEnable() {}
  virtual void setWorkButtonsDisable() {}
};
