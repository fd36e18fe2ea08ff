// Single-instance news pop-up (market and financial news): dropped while one is open.
#pragma once
#include <optional>
#include <string>

#include "platform/Node.h"

class Stage;

// Everything is static and shares one flag, so whichever news opens first blocks the other kind
// too.
class UniqueNewsDialog {
 public:
  static bool isDialogShown();
  static void setDialogShown();
  static void setDialogNotShown();
  // Does nothing unless a run is in play. Without `zOder` the dialog goes on DialogLayer1.
  static void show(Stage& stage, const std::string& title, const std::string& imageId_,
                   const std::string& neirong = "", std::optional<int> zOder = std::nullopt);
  static void updateImageBasedId(const platform::Node::Ptr& Image1, const platform::Node::Ptr& Image_id,
                                 const std::string& imageId_);
  // Expects a goods name followed by its price digit in `imageId_`.
  static void processShichangNews(const platform::Node::Ptr& Image1, const platform::Node::Ptr& Image_id,
                                  const std::string& imageId_);
};
