// Cash label of the main screen; writes the text it is given.
#pragma once
#include <memory>
#include <string>

#include "platform/Label.h"

class PlayerInfo_xianjin {
 public:
  static void setLabel(const platform::Label::Ptr& Label_xianjin) { Label_xianjin_ = Label_xianjin; }
  static void setContent(const std::string& text) {
    if (auto label = Label_xianjin_.lock()) label->setString(text);
  }

 private:
  static inline std::weak_ptr<platform::Label> Label_xianjin_;
};
