// A status label with a warning mark beside it: the mark shows while the value is 95 or less.
// Before the main scene binds the nodes it does nothing.
#pragma once
#include <memory>
#include <string>

#include "platform/Label.h"

class MarkedStatusLabel {
 public:
  static constexpr int MARK_AT_OR_BELOW = 95;

  void setLabel(const platform::Label::Ptr& label, const platform::Node::Ptr& mark);
  // Sets the text unchanged, then shows or hides the mark by the text's value.
  void setContent(const std::string& text);

 private:
  std::weak_ptr<platform::Label> label_;
  std::weak_ptr<platform::Node> mark_;
};
