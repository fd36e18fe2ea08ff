// Deposit label of the main screen; writes the text it is given.
#pragma once
#include <memory>
#include <string>

#include "platform/Label.h"

class PlayerInfo_cunkuan {
 public:
  static void setLabel(const platform::Label::Ptr& Label_cunkuan) { Label_cunkuan_ = Label_cunkuan; }
  static void setContent(const std::string& text) {
    if (auto label = Label_cunkuan_.lock()) label->setString(text);
  }

 private:
  static inline std::weak_ptr<platform::Label> Label_cunkuan_;
};
