// Stacking news pop-up: every call opens one more, shown only while the run is in PLAY.
#pragma once
#include <optional>
#include <string>

#include "platform/Node.h"

class Stage;

class NewsDialog {
 public:
  static bool isDialogShown();
  static void setDialogShown();
  static void setDialogNotShown();
  // zOder: the layer, or nullopt for DialogLayer1.
  static void show(Stage& stage, const std::string& title, const std::string& imageId_,
                   const std::string& neirong = "", std::optional<int> zOder = std::nullopt);
  static void updateImageBasedId(const platform::Node::Ptr& Image1, const platform::Node::Ptr& Image_id,
                                 const std::string& imageId_);
};
