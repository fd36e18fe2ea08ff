// Where a news pop-up puts its picture: on the panel, at the placeholder, which then hides.
#pragma once
#include <string>

#include "platform/Node.h"

namespace NewsPicture {

// The name the placed picture carries, so the pop-up can find it again when it closes.
inline constexpr const char* kName = "Image_news_picture";

// Hides the placeholder and adds the picture to the panel at the placeholder's position.
// Missing nodes (a damaged layout) place nothing.
void place(const platform::Node::Ptr& panel, const platform::Node::Ptr& placeholder, const std::string& picture);

}  // namespace NewsPicture
