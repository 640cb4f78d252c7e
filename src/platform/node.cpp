/*
 * Keeps the tree of things on display, in which groups own their children and each child points
 * back at its group. Drawing walks down, multiplying transforms and opacities, until leaves add
 * their items; screenTransform and screenAlpha climb from a node to the root instead. Poses set,
 * read and blend a node's values through one shared table of properties.
 */
#include "platform/node.h"

#include "platform/stage.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <set>

namespace sporivex {
namespace {

/// Calls `visit` with each member of Pose and the node's value that it stands for.
template <class AnyNode, class Visit> void forEachProperty(AnyNode& node, Visit visit) {
    visit(&Pose::x, node.position.x);
    visit(&Pose::y, node.position.y);
    visit(&Pose::xScale, node.scale.x);
    visit(&Pose::yScale, node.scale.y);
    visit(&Pose::rotation, node.rotation);
    visit(&Pose::alpha, node.alpha);
    visit(&Pose::maskX, node.maskOffset.x);
    visit(&Pose::maskY, node.maskOffset.y);
    visit(&Pose::maskScaleX, node.maskScale.x);
    visit(&Pose::maskScaleY, node.maskScale.y);
}

} // namespace

// The views last because a set never moves its strings and none is erased here; equal texts share
// one copy.
std::string_view intern(std::string_view text) {
    static std::set<std::string, std::less<>> pool;
    const auto known = pool.find(text);
    return known != pool.end() ? *known : *pool.emplace(text).first;
}

Mask Mask::covering(std::string_view picture, Size size) { return {MaskKind::hidesInside, intern(picture), size}; }

Mask Mask::fromPicture(std::string_view picture) {
    Host& host = stage().host;
    const auto size = host.pictureSize(picture);
    if (!size) return {};
    host.preparePicture(intern(picture));
    return {MaskKind::showsThrough, intern(picture), *size};
}

// A member set to 0 still counts as set.
bool Pose::isEmpty() const {
    return !(x || y || xScale || yScale || rotation || alpha || maskX || maskY || maskScaleX || maskScaleY);
}

Node::Node() { self_.cell_ = std::make_shared<Node*>(this); }

// The cell is shared and can outlive the node; whoever still holds it then reads null, not a
// dangling pointer.
Node::~Node() { *self_.cell_ = nullptr; }

Node& Node::faded(double toAlpha) {
    alpha = toAlpha;
    return *this;
}

Node& Node::scaled(double across, double down) {
    scale = {scale.x * across, scale.y * down};
    return *this;
}

Node& Node::turned(double degrees) {
    rotation += degrees;
    return *this;
}

Node& Node::tinted(Color color) {
    fill = color;
    return *this;
}

Node& Node::anchored(Point fractions) {
    anchor = fractions;
    return *this;
}

Node& Node::named(std::string_view newName) {
    name = newName;
    return *this;
}

Node& Node::masked(const Mask& newMask, Point offset, double newScale) {
    mask = newMask;
    maskOffset = offset;
    maskScale = {newScale, newScale};
    return *this;
}

Node& Node::posed(const Pose& pose) {
    forEachProperty(*this, [&](auto property, double& value) { value = (pose.*property).value_or(value); });
    return *this;
}

// `which` only selects: its values are ignored and the node's current ones returned. Given a
// target pose, this yields the matching start for blend.
Pose Node::poseOf(const Pose& which) const {
    Pose pose;
    forEachProperty(*this, [&](auto property, double value) {
        if (which.*property) pose.*property = value;
    });
    return pose;
}

void Node::blend(const Pose& from, const Pose& to, double progress) {
    forEachProperty(*this, [&](auto property, double& value) {
        const auto& first = from.*property;
        const auto& last = to.*property;
        // A value set in only one of the poses is left alone. From 10 to 20, progress 0.25 gives
        // 12.5; at 1 the last value is taken as it is, free of rounding.
        if (first && last) value = progress == 1 ? *last : *first + (*last - *first) * progress;
    });
}

// Later children are drawn on top. The rotation keeps the order of the others: moving b in a, b, c
// gives a, c, b. The node must have a parent.
Node& Node::toFront() {
    const auto place = parent_->find(*this);
    std::rotate(place, place + 1, parent_->children_.end());
    return *this;
}

Node& Node::toBack() {
    const auto place = parent_->find(*this);
    std::rotate(parent_->children_.begin(), place, place + 1);
    return *this;
}

// Dropping the returned pointer destroys the node, so nothing may use it after this call.
void Node::removeSelf() { parent_->take(*this); }

void Node::listen(TouchListener listener) { listener_ = std::make_shared<TouchListener>(std::move(listener)); }

bool Node::deliver(const Touch& touch) {
    // The listener may replace itself or destroy its node while it runs; this copy keeps it alive
    // until it returns.
    const auto keptAlive = listener_;
    return keptAlive && (*keptAlive)(touch);
}

Affine Node::transform() const {
    // Applied from right to left: the anchor point moves to the origin, is scaled and turned about
    // there, and lands on the position.
    return Affine::placement(position, rotation, scale) * Affine::translation(-anchorPoint());
}

Affine Node::screenTransform() const { return parent_ ? parent_->screenTransform() * transform() : transform(); }

double Node::screenAlpha() const {
    if (!isVisible) return 0;
    return parent_ ? alpha * parent_->screenAlpha() : alpha;
}

void Node::draw(DrawList& list, const Affine& parentTransform, double parentAlpha) const {
    const double opacity = alpha * parentAlpha;
    // Returning here leaves out everything beneath the node as well.
    if (!isVisible || opacity <= invisibleAlpha || scale.x == 0 || scale.y == 0) return;
    drawContent(list, parentTransform * transform(), opacity);
}

DrawItem Node::item(DrawItem::Kind kind, const Affine& toScreen, double opacity) const {
    DrawItem item{.kind = kind, .transform = toScreen, .size = bounds().size(), .color = fill};
    item.color.alpha *= opacity;
    if (mask.kind != MaskKind::none) {
        item.maskKind = mask.kind;
        item.maskPicture = mask.picture;
        item.maskBox = maskBox();
        const Point stretch = toScreen.stretch();
        if (mask.kind == MaskKind::hidesInside && stretch.x * stretch.y > 0) {
            item.maskFeather =
                std::min({maskFeather.value_or(maskFeatherOnScreen / std::sqrt(stretch.x * stretch.y)),
                          item.maskBox.width() / 2, item.maskBox.height() / 2});
        }
    }
    return item;
}

Rect Node::maskBox() const {
    return Rect::around(maskOffset,
                        {mask.size.width * std::abs(maskScale.x), mask.size.height * std::abs(maskScale.y)});
}

void Group::adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
}

std::vector<std::unique_ptr<Node>>::iterator Group::find(const Node& child) {
    const auto place = std::find_if(children_.begin(), children_.end(),
                                    [&](const auto& candidate) { return candidate.get() == &child; });
    assert(place != children_.end());
    return place;
}

std::unique_ptr<Node> Group::take(Node& child) {
    const auto place = find(child);
    // Moved out first, for erasing the slot would otherwise destroy the child.
    auto taken = std::move(*place);
    children_.erase(place);
    taken->parent_ = nullptr;
    return taken;
}

void Group::anchorOnChildren() {
    // Uses the transform as it stands before the position and the flag change.
    position = transform()(bounds().at(anchor));
    anchorsOnChildren_ = true;
}

Rect Group::bounds() const {
    // Starting from nothing, not from an empty rectangle, keeps the origin out of the union.
    // Hidden children count too.
    std::optional<Rect> all;
    for (const auto& child : children_) {
        const Rect box = child->transform()(child->bounds());
        all = all ? all->united(box) : box;
    }
    return all.value_or(Rect{});
}

void Group::drawContent(DrawList& list, const Affine& toScreen, double opacity) const {
    for (const auto& child : children_) child->draw(list, toScreen, opacity);
}

void forEachLeaf(const Node& root, const std::function<void(const Node&)>& visit) {
    if (const Group* group = root.asGroup()) {
        for (const auto& child : group->children()) forEachLeaf(*child, visit);
    } else {
        visit(root);
    }
}

} // namespace sporivex
