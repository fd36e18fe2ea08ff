#include "platform/Layout.h"

#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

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

constexpr Size kDesignSize{720, 960};

// Parsed files by full path; a null entry is a file that did not parse.
std::map<std::string, std::shared_ptr<const json>>& cache() {
  static std::map<std::string, std::shared_ptr<const json>> c;
  return c;
}

// Reads the members of one widget, logging (and ignoring) members of the wrong type.
class Reader {
 public:
  Reader(const json& obj, const std::string& source) : obj_(obj), source_(source) {}

  const json* member(const char* key) const {
    auto it = obj_.find(key);
    return it == obj_.end() || it->is_null() ? nullptr : &*it;
  }

  void wrongType(const char* key, const char* expected) const {
    std::string name = obj_.contains("name") && obj_["name"].is_string() ? obj_["name"].get<std::string>() : "?";
    Log::print("layout " + source_ + ": \"" + key + "\" of widget \"" + name + "\" should be " + expected +
               "; ignored");
  }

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

  std::optional<float> number(const char* key) const {
    const json* v = member(key);
    if (!v) return std::nullopt;
    if (!v->is_number()) {
      wrongType(key, "a number");
      return std::nullopt;
    }
    return v->get<float>();
  }

  std::optional<Vec2> pair(const char* key) const {
    const json* v = member(key);
    if (!v) return std::nullopt;
    if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number()) {
      wrongType(key, "a pair of numbers");
      return std::nullopt;
    }
    return Vec2{(*v)[0].get<float>(), (*v)[1].get<float>()};
  }

  std::optional<Color> color(const char* key) const {
    auto s = string(key);
    if (!s) return std::nullopt;
    unsigned r = 0, g = 0, b = 0, a = 255;
    int n = 0;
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
  const json& obj_;
  const std::string& source_;
};

Node::Ptr emptyRoot() {
  auto root = Node::create();
  root->setAnchor({0, 0});
  root->setSize(kDesignSize);
  return root;
}

Node::Ptr build(const json& obj, const std::string& source, bool isRoot);

Node::Ptr makeNode(const std::string& type, const std::string& source) {
  if (type == "Image") return ImageView::create();
  if (type == "Button") return Button::create();
  if (type == "Label") return Label::create();
  if (type == "ScrollView") return ScrollView::create();
  if (type == "Panel") return Panel::create();
  if (type != "Node") Log::print("layout " + source + ": unknown widget type \"" + type + "\"; built as a Node");
  return Node::create();
}

void applyCommon(Node& n, const Reader& r, bool isRoot) {
  if (auto name = r.string("name")) n.setName(*name);
  if (auto p = r.pair("pos")) n.setPosition(*p);
  n.setAnchor(isRoot ? Vec2{0, 0} : Vec2{0.5f, 0.5f});
  if (auto a = r.pair("anchor")) n.setAnchor(*a);
  if (auto s = r.pair("size")) n.setSize({s->x, s->y});
  if (const json* sc = r.member("scale")) {
    if (sc->is_number())
      n.setScale(sc->get<float>());
    else if (auto p = r.pair("scale"))
      n.setScale(p->x, p->y);
  }
  if (auto v = r.boolean("visible")) n.setVisible(*v);
  if (auto o = r.number("opacity")) n.setOpacity(*o);
  if (auto t = r.boolean("touch")) n.setTouchEnabled(*t);
  if (auto s = r.boolean("swallow")) n.setSwallowTouches(*s);
}

TextAlign parseAlign(const Reader& r) {
  auto a = r.string("align");
  if (!a || *a == "center") return TextAlign::Center;
  if (*a == "left") return TextAlign::Left;
  if (*a == "right") return TextAlign::Right;
  r.wrongType("align", "\"left\", \"center\" or \"right\"");
  return TextAlign::Center;
}

void applyType(Node& n, const Reader& r) {
  if (auto* img = dynamic_cast<ImageView*>(&n)) {
    if (auto path = r.string("image")) img->loadTexture(*path);
  } else if (auto* b = dynamic_cast<Button*>(&n)) {
    b->loadTextures(r.string("image").value_or(""), r.string("pressed").value_or(""),
                    r.string("disabled").value_or(""));
    if (auto e = r.boolean("enabled")) b->setEnabled(*e);
    if (auto t = r.string("text")) b->setTitle(*t);
    b->setTitleFont(r.string("font").value_or(""), r.number("fontSize").value_or(24));
    if (auto c = r.color("color")) b->setTitleColor(*c);
  } else if (auto* l = dynamic_cast<Label*>(&n)) {
    if (auto t = r.string("text")) l->setString(*t);
    if (auto f = r.string("font")) l->setFont(*f);
    if (auto s = r.number("fontSize")) l->setFontSize(*s);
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
    auto inner = r.pair("inner");
    s->setInnerSize(inner ? Size{inner->x, inner->y} : s->size());
  } else if (auto* p = dynamic_cast<Panel*>(&n)) {
    if (auto c = r.color("color")) p->setColor(*c);
  }
}

Node::Ptr build(const json& obj, const std::string& source, bool isRoot) {
  if (!obj.is_object()) {
    Log::print("layout " + source + ": a widget should be an object; ignored");
    return nullptr;
  }
  Reader r(obj, source);
  auto node = makeNode(r.string("type").value_or("Node"), source);
  applyCommon(*node, r, isRoot);
  applyType(*node, r);
  if (const json* kids = r.member("children")) {
    if (!kids->is_array()) {
      r.wrongType("children", "an array");
    } else {
      auto* scroll = dynamic_cast<ScrollView*>(node.get());
      for (const auto& k : *kids) {
        auto child = build(k, source, false);
        if (!child) continue;
        int z = 0;
        if (k.contains("z")) {
          if (k["z"].is_number_integer())
            z = k["z"].get<int>();
          else
            Reader(k, source).wrongType("z", "a whole number");
        }
        if (scroll)
          scroll->addContent(child, z);
        else
          node->addChild(child, z);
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
  auto root = build(doc["root"], source, true);
  if (!root) return emptyRoot();
  if (!doc["root"].contains("size")) {
    auto s = r.pair("size");
    root->setSize(s ? Size{s->x, s->y} : kDesignSize);
  }
  return root;
}

std::shared_ptr<const json> parse(const std::string& text, const std::string& source) {
  json doc = json::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
  if (doc.is_discarded()) {
    Log::print("layout " + source + ": not valid JSON");
    return nullptr;
  }
  return std::make_shared<const json>(std::move(doc));
}

}  // namespace

Node::Ptr Layout::load(const std::string& path) {
  auto full = FileUtils::fullPath(path);
  if (!full) {
    Log::print("layout " + path + ": file not found");
    return emptyRoot();
  }
  auto it = cache().find(*full);
  if (it == cache().end()) {
    auto text = FileUtils::readFile(*full);
    it = cache().emplace(*full, text ? parse(*text, path) : nullptr).first;
  }
  if (!it->second) return emptyRoot();
  return buildDocument(*it->second, path);
}

Node::Ptr Layout::fromString(const std::string& text) {
  auto doc = parse(text, "(text)");
  return doc ? buildDocument(*doc, "(text)") : emptyRoot();
}

void Layout::clearCache() { cache().clear(); }

}  // namespace platform
