/*
 * Builds node trees from JSON. readNode finds the reader for a node's `type` in kReaders, lets it
 * create the node and apply what is special to that type, then sets the members all nodes share
 * and recurses into the children. An AssetError at any depth abandons the whole tree and is logged
 * in loadSceneFile. loadLayout builds on that, but insists on a widget at the root and falls back
 * to an empty panel.
 */
#include "engine/ui/layout.h"

#include "engine/core/files.h"
#include "engine/core/json_shapes.h"
#include "engine/core/log.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/armature.h"

namespace velmora {
namespace {

constexpr std::pair<std::string_view, Align> kAligns[] = {
    {"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}};
constexpr std::pair<std::string_view, VerticalAlign> kVerticalAligns[] = {
    {"center", VerticalAlign::Center}, {"top", VerticalAlign::Top}, {"bottom", VerticalAlign::Bottom}};
constexpr std::pair<std::string_view, Axis> kAxes[] = {{"vertical", Axis::Vertical}, {"horizontal", Axis::Horizontal}};
constexpr float kLargestFontSize = 400;

// Starts from the style the text already has, so absent members keep their values; a button's
// caption, for one, stays centred without `align`. `member` names the entry with the wording,
// because a button keeps its caption under `title` beside its own members.
void readText(Text& text, const Json& json, std::string_view member) {
    TextStyle style = text.style();
    style.fontSize = json["fontSize"].asFloat(style.fontSize);
    style.outlineWidth = json["outlineWidth"].asFloat(style.outlineWidth);
    // Stated as a negated range so that NaN, which fails every comparison, is refused as well. The
    // outline may be as wide as the font size at most: 20 with an outline of 21 throws.
    if (!(style.fontSize >= 1 && style.fontSize <= kLargestFontSize && style.outlineWidth >= 0 &&
          style.outlineWidth <= style.fontSize)) {
        throw AssetError("a font size or an outline is out of range");
    }
    if (json.has("textColor")) style.color = shapes::color(json["textColor"]);
    if (json.has("outline")) style.outline = shapes::color(json["outline"]);
    if (json.has("align")) style.align = shapes::choice(json["align"], kAligns);
    text.setStyle(style);
    // Looked up even when the file has no `valign`, unlike `align` above.
    text.setVerticalAlign(shapes::choice(json["valign"], kVerticalAligns));
    text.setText(json[member].asString());
}

// Returns the concrete type, so that readButton can go on to call Button's own setters.
template <class View>
Ref<View> readImageView(const Json& json) {
    auto view = make<View>(json["image"].asString());
    if (json.has("slice")) view->setSlice(shapes::rect(json["slice"]));
    return view;
}

template <class View>
Ref<View> readPanel(const Json& json) {
    auto panel = make<View>();
    if (json.has("fill")) panel->setFill(shapes::color(json["fill"]), json["fillOpacity"].asInt(kOpaque));
    // Left alone when absent, because scroll views turn clipping on in their constructor and share
    // this reader.
    if (json.has("clip")) panel->setClipping(json["clip"].asBool());
    return panel;
}

template <class View>
Ref<View> readScrollView(const Json& json) {
    auto view = readPanel<View>(json);
    // Set before the content size, since setContentSize also places the content, and does so along
    // the current axis.
    view->setAxis(shapes::choice(json["direction"], kAxes));
    view->setBounce(json["bounce"].asBool());
    // The view still has no size here. When readNode sets one, ScrollView::setSize widens the
    // content where needed: content of 100 by 500 in a view of 200 by 300 becomes 200 by 500.
    if (json.has("contentSize")) view->setContentSize(shapes::size(json["contentSize"]));
    return view;
}

Ref<Node> readSprite(const Json& json) {
    auto sprite = make<Sprite>(json["image"].asString());
    sprite->setAdditive(json["additive"].asBool());
    return sprite;
}

Ref<Node> readButton(const Json& json) {
    auto button = readImageView<Button>(json);
    button->setPressedImage(json["pressedImage"].asString());
    button->setDisabledImage(json["disabledImage"].asString());
    // readNode sets the size as well, but too late for the caption, which title() centres by the
    // size the button has when it is first called.
    if (json.has("size")) button->setSize(shapes::size(json["size"]));
    if (json.has("title")) readText(button->title(), json, "title");
    return button;
}

Ref<Node> readTextWidget(const Json& json) {
    auto text = make<Text>();
    readText(*text, json, "text");
    return text;
}

Ref<Node> readField(const Json& json) {
    auto field = make<TextField>();
    field->setPlaceholder(json["placeholder"].asString());
    field->setMaxLength(json["maxLength"].asInt());
    readText(*field, json, "text");
    return field;
}

Ref<Node> readDigits(const Json& json) {
    auto digits = make<DigitText>(json["text"].asString(), json["image"].asString(), shapes::size(json["cell"]),
                                  json["first"].asString("0")[0]);
    if (json.has("advance")) digits->setAdvance(shapes::number(json["advance"]));
    return digits;
}

Ref<Node> readBar(const Json& json) {
    auto bar = make<ProgressBar>(json["image"].asString());
    bar->setPercent(json["percent"].asFloat(100));
    bar->setFromRight(json["fromRight"].asBool());
    return bar;
}

Ref<Node> readList(const Json& json) {
    auto list = readScrollView<ListView>(json);
    // In place before readNode adds the rows.
    list->setMargin(json["margin"].asFloat());
    return list;
}

using Reader = Ref<Node> (*)(const Json&);
// A function pointer has to match in its return type, so readers that return a more specific Ref
// are wrapped in lambdas that return Ref<Node>. `pages` goes through readPanel and not
// readScrollView, which leaves the horizontal axis and the bounce from PageView's constructor
// untouched.
constexpr std::pair<std::string_view, Reader> kReaders[] = {
    {"node", [](const Json&) { return make<Node>(); }},
    {"sprite", readSprite},
    {"armature",
     [](const Json& json) -> Ref<Node> {
         return make<Armature>(json["armature"].asString(), json["movement"].asString());
     }},
    {"panel", [](const Json& json) -> Ref<Node> { return readPanel<Panel>(json); }},
    {"image", [](const Json& json) -> Ref<Node> { return readImageView<ImageView>(json); }},
    {"button", readButton},
    {"text", readTextWidget},
    {"field", readField},
    {"digits", readDigits},
    {"bitmapText",
     [](const Json& json) -> Ref<Node> { return make<BitmapText>(json["text"].asString(), json["font"].asString()); }},
    {"bar", readBar},
    {"scroll", [](const Json& json) -> Ref<Node> { return readScrollView<ScrollView>(json); }},
    {"list", readList},
    {"pages", [](const Json& json) -> Ref<Node> { return readPanel<PageView>(json); }}};

Ref<Node> readNode(const Json& json) {
    if (!json.has("type")) throw AssetError("a node has no type");
    Ref<Node> node = shapes::choice(json["type"], kReaders)(json);
    node->setName(json["name"].asString());
    // The members from here to `visible` are written even when absent, so their defaults replace
    // whatever the reader had set. Those after it are applied when present.
    node->setTag(json["tag"].asInt(kNoTag));
    node->setZ(json["z"].asInt());
    node->setOpacity(json["opacity"].asInt(kOpaque));
    node->setVisible(json["visible"].asBool(true));
    if (json.has("position")) node->setPosition(shapes::point(json["position"]));
    // Comes after the reader, so it overrides the size an image view took from its picture.
    if (json.has("size")) node->setSize(shapes::size(json["size"]));
    if (json.has("anchor")) node->setAnchor(shapes::point(json["anchor"]));
    if (json.has("rotation")) node->setRotation(shapes::number(json["rotation"]));
    if (json.has("color")) node->setColor(shapes::color(json["color"]));
    // An array scales x and y separately, a single value scales both alike, and an absent member
    // leaves the scale as it is.
    if (const Json& scale = json["scale"]; scale.isArray()) {
        node->setScale(shapes::point(scale));
    } else if (!scale.isNull()) {
        node->setScale(shapes::number(scale));
    }
    if (auto* widget = dynamic_cast<Widget*>(node.get())) {
        // The fallback is the current state, so buttons and scroll views, touchable from
        // construction, stay so unless the file says otherwise.
        widget->setTouchable(json["touchable"].asBool(widget->isTouchable()));
    }
    // Children come last because containers arrange them by their own size: a PageView 300 wide
    // puts its pages at 0, 300 and 600, but with no size yet they would all land at 0.
    for (const Json& child : json["children"].items()) node->add(readNode(child));
    return node;
}

}  // namespace

Ref<Node> loadSceneFile(std::string_view file) {
    const Json json = readJsonAsset(file);
    if (json.isNull()) return nullptr;
    try {
        Ref<Node> root = readNode(json);
        // So that the error for a missing widget names the file.
        if (root->name().empty()) root->setName(std::string(file));
        return root;
    } catch (const AssetError& error) {
        logError("{}: {}", file, error.what());
        return nullptr;
    }
}

Ref<Widget> loadLayout(std::string_view file) {
    const Ref<Node> root = loadSceneFile(file);
    // The returned Ref is made from the raw pointer before `root` lets go of the tree.
    if (auto* widget = dynamic_cast<Widget*>(root.get())) return widget;
    // A null root has already been reported as a load error, so just the wrong kind is logged
    // here.
    if (root) logError("{}: the root of a layout must be a widget", file);
    return make<Panel>();
}

}  // namespace velmora
