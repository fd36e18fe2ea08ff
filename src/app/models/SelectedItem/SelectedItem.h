// The goods last tapped in the market (for the buy dialog) and in the warehouse (for the sell
// dialog). Never cleared: a tap replaces the value, and it survives the end of a run.
#pragma once
#include "app/models/ItemBase/ItemBase.h"

class SelectedItem {
 public:
  static void setSelectedItem(const ItemBase::Ptr& item) { item_ = item; }
  static ItemBase::Ptr getSelectedItem() { return item_; }
  static void setCangkuSelectedItem(const ItemBase::Ptr& cangkuitem) { cangkuitem_ = cangkuitem; }
  static ItemBase::Ptr getCangkuSelectedItem() { return cangkuitem_; }
  // The warehouse slot 1..5, which is also the goods' index in the held-goods lists; 0 = none yet.
  static void setCangkuSelectedItemIndex(int cangkuItemIndex) { cangkuItemIndex_ = cangkuItemIndex; }
  static int getCangkuSelectedItemIndex() { return cangkuItemIndex_; }

 private:
  static inline ItemBase::Ptr item_;
  static inline ItemBase::Ptr cangkuitem_;
  static inline int cangkuItemIndex_ = 0;
};
