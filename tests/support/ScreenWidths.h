// The window widths every screen is checked at: both ends of the supported range (540 and 1707
// units at 960 high) and the design width, each either opened there or opened at 720 and then
// resized to it. A table of cases, each with a `name`, becomes one parameter per case and width:
//
//   INSTANTIATE_TEST_SUITE_P(Dialogs, MyTest, ::testing::ValuesIn(test_support::atEveryWidth(kCases)),
//                            test_support::AtWidthName<Case>{});
#pragma once
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/AppHarness.h"
#include "support/ScreenStandard.h"

class Stage;

namespace test_support {

template <class Case>
struct AtWidth {
  const Case* item;
  int width;
  bool resized;  // opened at 720, then the window changed to `width`

  // The window the screen opens in.
  int openingWidth() const { return resized ? 720 : width; }
  std::string describe() const {
    return std::string(item->name) + " at " + std::to_string(width) + (resized ? " after a resize" : "");
  }
};

template <class Case, std::size_t N>
std::vector<AtWidth<Case>> atEveryWidth(const Case (&cases)[N]) {
  std::vector<AtWidth<Case>> out;
  for (const auto& c : cases) {
    for (int width : {540, 720, 1707}) out.push_back({&c, width, false});
    for (int width : {540, 1707}) out.push_back({&c, width, true});
  }
  return out;
}

template <class Case>
void PrintTo(const AtWidth<Case>& p, std::ostream* os) {
  *os << p.describe();
}

// The test name of a parameter: "<name>_<width>", with "_resized" when it was resized.
template <class Case>
struct AtWidthName {
  template <class Info>
  std::string operator()(const Info& info) const {
    const AtWidth<Case>& p = info.param;
    return std::string(p.item->name) + "_" + std::to_string(p.width) + (p.resized ? "_resized" : "");
  }
};

// Resizes to the parameter's width when it asks for a resize, then checks the screen.
void expectAfterResize(AppHarness& harness, int width, bool resized, const std::string& what,
                       const ScreenChecks& checks);

// Shows a dialog with `show` on a bare stand-in of the main screen (its own bar buttons hidden,
// since they are not part of the dialog) in the harness's window, then resizes when asked and
// checks the dialog against the standard without judging the empty stage behind it.
void expectDialogMeetsScreenStandard(AppHarness& harness, int width, bool resized, const std::string& what,
                                     const std::function<void(Stage&)>& show, std::vector<std::string> alsoInside);

}  // namespace test_support
