#include "app/scenes/MainSceneSub/TeachScenes/TeachPages.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/models/Animations/Dianjijixu_Animation.h"
#include "app/models/Dialogs/DialogFrame.h"
#include "app/models/GameConstant/GameConstant.h"
#include "app/models/GameState/GameState.h"
#include "app/models/TeachState/TeachState.h"
#include "app/scenes/Stage.h"

namespace TeachPages {
namespace {

enum class Kind {
  Choice,  // step 1: teach me or skip
  Wait,    // closed from outside by the step's hook
  Tap,     // goes on at a tap anywhere
  End,     // the end page
};

struct PageInfo {
  Kind kind;
  std::string_view marker;   // where the pointer stands; empty: no pointer
  std::string_view control;  // the main-screen control the marker names, followed when present
};

// Index = page number (0 is no page).
constexpr std::array<PageInfo, kEndPage + 1> kPages{{
    {Kind::End, "", ""},
    {Kind::Choice, "", ""},
    {Kind::Wait, "Image_kaishi_youxi", "Button_kaishi_youxi"},
    // The start dialog opens after this page, so its marker keeps its place in the layout.
    {Kind::Wait, "Image_kaishi", ""},
    {Kind::Tap, "Image_dianji_pingmu", ""},
    {Kind::Wait, "Image_mairu", "Label_huowu_1_name"},
    {Kind::Wait, "Image_shichang_diaoyan", "Button_shichang"},
    {Kind::Wait, "Image_maichu", "Label_wuhuo_1_name"},
    {Kind::Tap, "Image_dianji_pingmu", ""},
    {Kind::Tap, "Image_dianji_pingmu", ""},
    {Kind::Tap, "Image_dianji_pingmu", ""},
    {Kind::Tap, "Image_dianji_pingmu", ""},
    {Kind::Tap, "Image_dianji_pingmu", ""},
    {Kind::Tap, "Image_dianji_pingmu", ""},
    {Kind::End, "", ""},
}};

// The step whose pointer goes onto the scene, above the start dialog that opens over its page;
// the start dialog's start, which closes it, starts the tutorial run.
constexpr int kPointerOnSceneStep = 3;
constexpr int kRunStartStep = 3;

std::array<bool, kEndPage + 1> shown_{};
// The node of each shown page, so that hooks and buttons can remove it.
std::array<std::weak_ptr<platform::Node>, kEndPage + 1> pageNodes_;

bool valid(int page) { return page >= 1 && page <= kEndPage; }

std::string moduleName(int page) {
  return page == kEndPage ? "TeachScene_jieshu" : "TeachScene_" + std::to_string(page);
}

// The bottom bar scales with the screen width and the panels shrink on narrow screens, so a
// marker at its place in the 720-wide layout would miss its control: it moves onto the live one.
void followControl(Stage& stage, const platform::Node::Ptr& marker, std::string_view controlName) {
  if (controlName.empty()) return;
  auto control = stage.findByName(controlName);
  auto parent = marker->parent();
  if (!control || !parent) return;
  const platform::Rect box = control->boundingBoxInWorld();
  marker->setPosition(parent->convertToNodeSpace({box.x + box.width / 2, box.y + box.height / 2}));
  // No larger than the control, so that a marker on an edge control stays on the screen too.
  const platform::Rect ring = marker->boundingBoxInWorld();
  if (ring.width > 0 && ring.height > 0)
    marker->setScale(std::min({1.0f, box.width / ring.width, box.height / ring.height}) * marker->scaleX());
}

void playPointer(Stage& stage, const platform::Node::Ptr& root, int page) {
  const PageInfo& info = kPages[page];
  if (info.marker.empty()) return;
  auto marker = root->findByName(info.marker);
  if (!marker) return;
  followControl(stage, marker, info.control);
  const platform::Vec2 at = marker->parent()->convertToWorldSpace(marker->position());
  if (page == kPointerOnSceneStep) {
    const platform::Vec2 onStage = stage.convertToNodeSpace(at);
    Dianjijixu_Animation::play(stage, onStage.x, onStage.y);
  } else {
    const platform::Vec2 inPage = root->convertToNodeSpace(at);
    Dianjijixu_Animation::play(*root, inPage.x, inPage.y);
  }
}

// Takes the page off the screen: its flag, its pointer, then its node.
void hide(int page) {
  shown_[page] = false;
  Dianjijixu_Animation::removeAnimation();
  if (auto node = pageNodes_[page].lock()) node->removeFromParent();
  pageNodes_[page].reset();
}

// Runs `action` on the stage from a page's button, as long as the stage still exists.
void onButton(Stage& stage, const platform::Node::Ptr& root, std::string_view button,
              std::function<void(Stage&)> action) {
  std::weak_ptr<platform::Node> weakStage = stage.weak_from_this();
  DialogFrame::wireButton(root, button, [weakStage, action = std::move(action)] {
    if (auto node = weakStage.lock()) action(static_cast<Stage&>(*node));
  });
}

void teachMe(Stage& stage) {
  hide(1);
  show(stage, 2);
  stage.showBottom_kaishi();
}

void skip(Stage& stage) {
  hide(1);
  show(stage, kEndPage);
}

void finish(Stage& stage) {
  hide(kEndPage);
  TeachState::set(false);
  GameState::setGamePause();
  stage.showBottom_kaishi();
}

void wireButtons(Stage& stage, const platform::Node::Ptr& root, int page) {
  switch (kPages[page].kind) {
    case Kind::Choice:
      onButton(stage, root, "Button_butaiqingchu", teachMe);
      onButton(stage, root, "Button_dangranzhidao", skip);
      break;
    case Kind::Tap:
      onButton(stage, root, "Button_all_bg", [page](Stage& s) {
        hide(page);
        show(s, page + 1);
      });
      break;
    case Kind::End:
      onButton(stage, root, "Button_haode", finish);
      break;
    case Kind::Wait:
      break;
  }
}

}  // namespace

bool isShown(int page) { return valid(page) && shown_[page]; }

void setShown(int page, bool shown) {
  if (valid(page)) shown_[page] = shown;
}

void show(Stage& stage, int page) {
  if (!valid(page) || shown_[page]) return;
  const int layer = page == kEndPage ? GameConstant::DialogLayer1 : GameConstant::HelpLayer1;
  auto root = DialogFrame::open(stage, moduleName(page), layer);
  root->setName(moduleName(page));  // scripts and tests find the page by its module
  pageNodes_[page] = root;
  shown_[page] = true;
  wireButtons(stage, root, page);
  playPointer(stage, root, page);
}

void closeWaitingStep(Stage& stage, int step) {
  if (!valid(step) || kPages[step].kind != Kind::Wait || !shown_[step]) return;
  hide(step);
  // The tutorial run keeps the work buttons off until its end page brings the start state back:
  // money spent or holds given up in their dialogs could leave step 5's purchase impossible,
  // and the tutorial could never be finished.
  if (step == kRunStartStep) stage.setWorkButtonsDisable();
  show(stage, step + 1);
}

}  // namespace TeachPages
