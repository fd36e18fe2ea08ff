/*
 * Writes a status text to its label and derives the warning mark from the number in that text.
 */
#include "app/models/PlayerInfo/MarkedStatusLabel.h"

#include <charconv>

void MarkedStatusLabel::setLabel(const platform::Label::Ptr& label, const platform::Node::Ptr& mark) {
  label_ = label;
  mark_ = mark;
}

void MarkedStatusLabel::setContent(const std::string& text) {
  if (auto label = label_.lock()) label->setString(text);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must parse: "1,0000" stops at the comma and leaves the mark alone.
  if (error != std::errc() || end != text.data() + text.size()) return;  // no number: the mark stays
  if (auto mark = mark_.lock()) mark->setVisible(value <= MARK_AT_OR_BELOW);
}
