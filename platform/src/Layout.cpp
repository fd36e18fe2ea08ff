/*
 * Builds a tree of nodes from a JSON description of a screen. A load resolves the path, takes the
 * parsed document from a cache or reads and parses it once, then builds the widgets recursively
 * from "root". A Reader per widget checks types and ranges: a wrong type costs one member, a
 * number out of range costs the widget and everything below it. Failures are logged, and when no
 * root can be built the caller gets an empty one of the design size. The cache holds documents,
 * not nodes, so each load makes a new tree.
 */
#include "platform/Layout.h"

#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "LoadLimits.h"
#include "platform/Button.h"
#include "platform/FileUtils.h"
#include "platform/ImageView.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Panel.h"
#include "platform/ScrollView.h"

namespace platform {
namespace {

using nlohmann::json;

using namespace limits;

// The size of an empty root, and of a loaded root when neither it nor the document gives one.
constexpr Size kDesignSize{720, 960};
constexpr int kMaxWidgets = 10'000;  // our busiest screen has a few dozen

// Parsed files by full path; a null entry is a file that did not parse.
std::map<std::string, std::shared_ptr<const json>>& cache() {
  // Constructed on first use, so a load made while other static objects are being initialised
  // still finds it ready.
  static std::map<std::string, std::shared_ptr<const json>> c;
  return c;
}

// Reads the members of one widget, logging (and ignoring) members of the wrong type. A number
// out of its range refuses the whole widget: `refusal()` says which member, and why.
class Reader {
 public:
  // Both arguments are kept by reference and have to outlive the Reader.
  Reader(const json& obj, const std::string& source) : obj_(obj), source_(source) {}

  // An absent member and an explicit null are the same to the callers: "pos": null leaves the
  // default in place and logs nothing.
  const json* member(const char* key) const {
    auto it = obj_.find(key);
    return it == obj_.end() || it->is_null() ? nullptr : &*it;
  }

  std::string widgetName() const {
    const json* name = member("name");
    return name && name->is_string() ? name->get<std::string>() : "?";
  }

  // Only logs. The widget is still built, unlike after refuse(), which makes build() drop it.
  void wrongType(const char* key, const char* expected) const {
    Log::print("layout " + source_ + ": \"" + key + "\" of widget \"" + widgetName() + "\" should be " + expected +
               "; ignored");
  }

  const std::optional<std::string>& refusal() const { return refusal_; }

  std::optional<std::string> string(const char* key) const {
    const json* v = member(key);
    if (!v) return std::nullopt;
    if (!v->is_string()) {
      wrongType(key, "a string");
      return std::nullopt;
    }
    return v->get<std::string>();
  }

  std::optional<bool> boolean(const char* key) const {
    const json* v = member(key);
    if (!v) return std::nullopt;
    if (!v->is_boolean()) {
      wrongType(key, "true or false");
      return std::nullopt;
    }
    return v->get<bool>();
  }

  std::optional<float> number(const char* key, double lo, double hi) const {
    const json* v = member(key);
    if (!v) return std::nullopt;
    if (!v->is_number()) {
      wrongType(key, "a number");
      return std::nullopt;
    }
    return bounded(key, *v, lo, hi);
  }

  std::optional<Vec2> pair(const char* key, double lo, double hi) const {
    const json* v = member(key);
    if (!v) return std::nullopt;
    if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number()) {
      wrongType(key, "a pair of numbers");
      return std::nullopt;
    }
    // Both halves are tested before either is used, so a pair counts whole or not at all: "pos":
    // [5, 200000] sets no position and refuses the widget.
    auto x = bounded(key, (*v)[0], lo, hi);
    auto y = bounded(key, (*v)[1], lo, hi);
    if (!x || !y) return std::nullopt;
    return Vec2{*x, *y};
  }

  std::optional<int> wholeNumber(const char* key, long long lo, long long hi) const {
    const json* v = member(key);
    if (!v) return std::nullopt;
    // The test is on how the number was written: 3 passes, while 3.0 is stored as a float and is
    // reported as the wrong type.
    if (!v->is_number_integer()) {
      wrongType(key, "a whole number");
      return std::nullopt;
    }
    // The parser stores non-negative integers as unsigned. Reading a huge one as long long first
    // would wrap it, 18446744073709551615 becoming -1 and passing. The unsigned branch skips the
    // lower bound, so `lo` must not be above zero.
    const bool inRange = v->is_number_unsigned() ? v->get<unsigned long long>() <= static_cast<unsigned long long>(hi)
                                                 : v->get<long long>() >= lo && v->get<long long>() <= hi;
    if (!inRange) {
      refuse(key, *v, static_cast<double>(lo), static_cast<double>(hi));
      return std::nullopt;
    }
    return static_cast<int>(v->get<long long>());
  }

  std::optional<Color> color(const char* key) const {
    auto s = string(key);
    if (!s) return std::nullopt;
    unsigned r = 0, g = 0, b = 0, a = 255;
    int n = 0;
    // The digits are checked first because %2x alone would also accept blanks and signs. "#ff8000"
    // scans three fields to 255, 128, 0 and leaves alpha at its preset 255; the nine-character
    // form fills the fourth.
    bool ok = (s->size() == 7 || s->size() == 9) && (*s)[0] == '#' &&
              s->find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (ok) n = std::sscanf(s->c_str() + 1, "%2x%2x%2x%2x", &r, &g, &b, &a);
    if (!ok || n < 3) {
      wrongType(key, "a colour \"#rrggbb\" or \"#rrggbbaa\"");
      return std::nullopt;
    }
    return Color{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
                 static_cast<std::uint8_t>(a)};
  }

 private:
  // The value as a float when it lies in [lo, hi] (which also rules out what a float cannot hold).
  std::optional<float> bounded(const char* key, const json& v, double lo, double hi) const {
    const double d = v.get<double>();
    // Written as a negated "inside" test so that a NaN, which fails every comparison, is refused
    // too.
    if (!(d >= lo && d <= hi)) {
      refuse(key, v, lo, hi);
      return std::nullopt;
    }
    return static_cast<float>(d);
  }

  void refuse(const char* key, const json& v, double lo, double hi) const {
    if (!refusal_) refusal_ = outOfRange(key, v, lo, hi);  // the first reason is enough
  }

  const json& obj_;
  const std::string& source_;
  // Mutable because the const getters record a refusal as a side effect; build() looks at it once
  // the widget's members have been read.
  mutable std::optional<std::string> refusal_;
};

Node::Ptr emptyRoot() {
  auto root = Node::create();
  root->setAnchor({0, 0});
  root->setSize(kDesignSize);
  return root;
}


// An unknown type still gives a node, so the widget's common members and its children are kept.
Node::Ptr makeNode(const std::string& type, const std::string& source) {
  if (type == "Image") return ImageView::create();
  if (type == "Button") return Button::create();
  if (type == "Label") return Label::create();
  if (type == "ScrollView") return ScrollView::create();
  if (type == "Panel") return Panel::create();
  if (type != "Node") Log::print("layout " + source + ": unknown widget type \"" + type + "\"; built as a Node");
  return Node::create();
}

// The setters run before anyone looks at the refusal, so a refused node may be half configured.
// That does no harm because build() drops it before it joins the tree.
void applyCommon(Node& n, const Reader& r, bool isRoot) {
  if (auto name = r.string("name")) n.setName(*name);
  if (auto p = r.pair("pos", -kMaxCoordinate, kMaxCoordinate)) n.setPosition(*p);
  // The default goes in first, so that an "anchor" in the file replaces it: the corner for the
  // root, the centre for other widgets.
  n.setAnchor(isRoot ? Vec2{0, 0} : Vec2{0.5f, 0.5f});
  if (auto a = r.pair("anchor", -kMaxAnchor, kMaxAnchor)) n.setAnchor(*a);
  if (auto s = r.pair("size", 0, kMaxCoordinate)) n.setSize({s->x, s->y});
  if (const json* sc = r.member("scale")) {
    // One number scales both axes, a pair scales each. Anything else falls to pair(), which
    // reports the wrong type.
    if (sc->is_number()) {
      if (auto s = r.number("scale", -kMaxScale, kMaxScale)) n.setScale(*s);
    } else if (auto p = r.pair("scale", -kMaxScale, kMaxScale)) {
      n.setScale(p->x, p->y);
    }
  }
  if (auto v = r.boolean("visible")) n.setVisible(*v);
  if (auto o = r.number("opacity", 0, 1)) n.setOpacity(*o);
  if (auto t = r.boolean("touch")) n.setTouchEnabled(*t);
  if (auto s = r.boolean("swallow")) n.setSwallowTouches(*s);
}

// No "align", one that is not a string and an unknown word all end as Center; the last two are
// logged.
TextAlign parseAlign(const Reader& r) {
  auto a = r.string("align");
  if (!a || *a == "center") return TextAlign::Center;
  if (*a == "left") return TextAlign::Left;
  if (*a == "right") return TextAlign::Right;
  r.wrongType("align", "\"left\", \"center\" or \"right\"");
  return TextAlign::Center;
}

// Has to run after applyCommon, because the scroll view branch reads the size set there.
void applyType(Node& n, const Reader& r) {
  if (auto* img = dynamic_cast<ImageView*>(&n)) {
    if (auto path = r.string("image")) img->loadTexture(*path);
  } else if (auto* b = dynamic_cast<Button*>(&n)) {
    b->loadTextures(r.string("image").value_or(""), r.string("pressed").value_or(""),
                    r.string("disabled").value_or(""));
    if (auto e = r.boolean("enabled")) b->setEnabled(*e);
    if (auto t = r.string("text")) b->setTitle(*t);
    // Called even when the file names no font or size, then with "" and 24. The label branch below
    // instead leaves its values untouched when a member is absent.
    b->setTitleFont(r.string("font").value_or(""), r.number("fontSize", 0, kMaxFontSize).value_or(24));
    if (auto c = r.color("color")) b->setTitleColor(*c);
  } else if (auto* l = dynamic_cast<Label*>(&n)) {
    if (auto t = r.string("text")) l->setString(*t);
    if (auto f = r.string("font")) l->setFont(*f);
    if (auto s = r.number("fontSize", 0, kMaxFontSize)) l->setFontSize(*s);
    if (auto c = r.color("color")) l->setColor(*c);
    l->setAlign(parseAlign(r));
  } else if (auto* s = dynamic_cast<ScrollView*>(&n)) {
    if (auto d = r.string("direction")) {
      if (*d == "vertical")
        s->setDirection(ScrollDirection::Vertical);
      else if (*d == "horizontal")
        s->setDirection(ScrollDirection::Horizontal);
      else if (*d == "both")
        s->setDirection(ScrollDirection::Both);
      else
        r.wrongType("direction", "\"vertical\", \"horizontal\" or \"both\"");
    }
    auto inner = r.pair("inner", 0, kMaxCoordinate);
    // Without "inner" the content is as large as the view itself.
    s->setInnerSize(inner ? Size{inner->x, inner->y} : s->size());
  } else if (auto* p = dynamic_cast<Panel*>(&n)) {
    if (auto c = r.color("color")) p->setColor(*c);
  }
}

// One file being built: its name for the log, and the widgets made so far.
struct Build {
  // One Build is passed by reference through the whole recursion, so the widget limit covers the
  // document and not each level.
  const std::string& source;
  int widgets = 0;
  bool tooMany = false;
};

// Returns null when there is no widget to add: not an object, refused, or over the limit. Children
// are built only after the refusal check, so a refused widget takes its subtree with it.
Node::Ptr build(const json& obj, Build& b, bool isRoot) {
  if (!obj.is_object()) {
    Log::print("layout " + b.source + ": a widget should be an object; ignored");
    return nullptr;
  }
  // The 10,001st widget sets the flag, and it stays set: later calls return at once and
  // buildDocument gives up the whole document.
  if (++b.widgets > kMaxWidgets) b.tooMany = true;
  if (b.tooMany) return nullptr;
  Reader r(obj, b.source);
  auto node = makeNode(r.string("type").value_or("Node"), b.source);
  applyCommon(*node, r, isRoot);
  applyType(*node, r);
  // Read before the refusal check, so that a "z" out of range refuses the widget like any other
  // number.
  const auto z = r.wholeNumber("z", -kMaxZ, kMaxZ);
  if (r.refusal()) {
    Log::print("layout " + b.source + ": widget \"" + r.widgetName() + "\" is left out: " + *r.refusal());
    return nullptr;
  }
  node->setZOrder(z.value_or(0));
  if (const json* kids = r.member("children")) {
    if (!kids->is_array()) {
      r.wrongType("children", "an array");
    } else {
      auto* scroll = dynamic_cast<ScrollView*>(node.get());
      // Each child comes back with its own subtree complete and its z set, and is then attached at
      // that z. A null child is skipped and its siblings stay.
      for (const auto& k : *kids) {
        auto child = build(k, b, false);
        if (!child) continue;
        if (scroll)
          scroll->addContent(child, child->zOrder());
        else
          node->addChild(child, child->zOrder());
      }
    }
  }
  return node;
}

Node::Ptr buildDocument(const json& doc, const std::string& source) {
  if (!doc.is_object() || !doc.contains("root")) {
    Log::print("layout " + source + ": no \"root\" widget");
    return emptyRoot();
  }
  Reader r(doc, source);
  Build b{source};
  const json& rootWidget = doc["root"];
  auto root = build(rootWidget, b, true);
  // The tree is incomplete at this point, so it is dropped rather than returned in part.
  if (b.tooMany) {
    Log::print("layout " + source + ": more than " + std::to_string(kMaxWidgets) + " widgets; not loaded");
    return emptyRoot();
  }
  if (!root) return emptyRoot();
  // A "size" in the root widget wins, then one beside "root" in the document, then the design
  // size. The widget is known to be an object here, since build() returned a node for it.
  if (!rootWidget.contains("size")) {
    auto s = r.pair("size", 0, kMaxCoordinate);
    // Out of range costs only the size here; the screen is still shown.
    if (r.refusal()) Log::print("layout " + source + ": " + *r.refusal() + "; the design size is used");
    root->setSize(s ? Size{s->x, s->y} : kDesignSize);
  }
  return root;
}

std::shared_ptr<const json> parse(const std::string& text, const std::string& source) {
  auto parsed = limits::parseJson(text, /*allowComments=*/true);
  if (!parsed.doc) {
    Log::print("layout " + source + ": " + parsed.fault);
    return nullptr;
  }
  // Shared and const, so one cached document can serve any number of builds without being changed
  // by them.
  return std::make_shared<const json>(std::move(*parsed.doc));
}

}  // namespace

Node::Ptr Layout::load(const std::string& path) {
  auto full = FileUtils::fullPath(path);
  if (!full) {
    Log::print("layout " + path + ": file not found");
    return emptyRoot();
  }
  // The key is the resolved path, so two spellings that resolve to the same file share one entry.
  auto it = cache().find(*full);
  if (it == cache().end()) {
    auto read = limits::readResource(*full);
    if (!read.text) Log::print("layout " + path + ": " + read.fault);
    // A failure is stored as null too. It is logged once, and later loads return an empty root
    // without touching the disk until clearCache().
    it = cache().emplace(*full, read.text ? parse(*read.text, path) : nullptr).first;
  }
  if (!it->second) return emptyRoot();
  return buildDocument(*it->second, path);
}

// Parses on every call; the cache is neither read nor filled.
Node::Ptr Layout::fromString(const std::string& text) {
  auto doc = parse(text, "(text)");
  return doc ? buildDocument(*doc, "(text)") : emptyRoot();
}

// An edited file is picked up only after this. Trees already built stay as they are, since the
// Reader hands out copies of the values.
void Layout::clearCache() { cache().clear(); }

}  // namespace platform
