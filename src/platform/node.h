#pragma once

#include "platform/draw_list.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sporivex {

class Group;
class Node;
class Picture;

enum class Phase : std::uint8_t { began, moved, ended, cancelled };

struct Touch {
    Phase phase;
    Point position;
    Point start;
    Node& target;

    Point displacement() const { return position - start; }
    bool isRelease() const { return phase == Phase::ended || phase == Phase::cancelled; }
};

/// How near, in units of the screen, a picture's drawn pixels must lie to a finger for it to take the touch.
inline constexpr double fingertip = 6;

/// Hit areas stand at this alpha: nobody could see them, so they cost no drawing, and they take touches
/// over their whole shape.
inline constexpr double invisibleAlpha = 0.01;

/// Answers true to keep the touch from what lies beneath.
using TouchListener = std::function<bool(const Touch&)>;

/// A mask that any number of pictures can carry.
struct Mask {
    MaskKind kind = MaskKind::none;
    std::string_view picture;
    Size size;

    /// Hides what lies inside a rectangle of the given size.
    static Mask covering(std::string_view picture, Size size);
    /// Shows only what the picture, at its own size, lets through.
    static Mask fromPicture(std::string_view picture);
};

/// Values for some of a node's animatable properties.
struct Pose {
    std::optional<double> x, y, xScale, yScale, rotation, alpha, maskX, maskY, maskScaleX, maskScaleY;

    bool isEmpty() const;
};

/// Refers to a node without keeping it: null once the node is gone.
class NodeRef {
public:
    NodeRef() = default;
    Node* get() const { return cell_ ? *cell_ : nullptr; }

private:
    friend class Node;
    std::shared_ptr<Node*> cell_;
};

/// Anything in the display list.
class Node {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    Point position; ///< of the anchor, in the parent's frame
    Point scale{1, 1};
    double rotation = 0; ///< degrees, clockwise
    double alpha = 1;
    Point anchor{0.5, 0.5}; ///< fractions of the bounds
    Color fill;
    bool isVisible = true;
    bool takesTouchesWhileHidden = false;
    std::string name;

    Mask mask;
    Point maskOffset;
    Point maskScale{1, 1};
    /// How far inside its edges a hiding mask fades in what it covers, in the node's own units; unset, a few
    /// pixels of the screen.
    std::optional<double> maskFeather;

    // Start states, written in a chain where the node is made.
    Node& hidden() { return faded(0); }
    Node& faded(double toAlpha);
    Node& scaled(double factor) { return scaled(factor, factor); }
    Node& scaled(double across, double down);
    Node& mirrored() { return scaled(-1, 1); }
    Node& turned(double degrees);
    Node& tinted(Color color);
    Node& anchored(Point fractions);
    Node& named(std::string_view newName);
    Node& masked(const Mask& newMask, Point offset = {}, double newScale = 1);
    Node& posed(const Pose& pose);
    /// The present values of the properties that `which` names.
    Pose poseOf(const Pose& which) const;
    /// Takes the pose that lies `progress` of the way between two that name the same properties.
    void blend(const Pose& from, const Pose& to, double progress);

    Group* parent() const { return parent_; }
    NodeRef ref() const { return self_; }
    Node& toFront();
    Node& toBack();
    /// Destroys the node, which must have a parent.
    void removeSelf();

    /// A node holds one listener; a second replaces the first.
    void listen(TouchListener listener);
    void stopListening() { listener_.reset(); }
    bool isListening() const { return listener_ != nullptr; }
    /// Answers what the listener answers, or false without one. The listener may destroy the node.
    bool deliver(const Touch& touch);

    /// In the node's own frame.
    virtual Rect bounds() const = 0;
    /// Whether the node's shape holds a point of its own frame.
    virtual bool holds(Point point) const { return bounds().contains(point); }
    /// Whether a finger at a point of the node's own frame lands on it; `toScreen` maps that frame to the
    /// screen. Most nodes take it by their whole shape.
    virtual bool isTouchedAt(Point point, const Affine& /*toScreen*/) const { return holds(point); }
    virtual const Group* asGroup() const { return nullptr; }
    virtual const Picture* asPicture() const { return nullptr; }
    /// From the node's own frame to its parent's.
    Affine transform() const;
    /// From the node's own frame to the logical screen.
    Affine screenTransform() const;
    /// Where the mask lies in the node's own frame.
    Rect maskBox() const;
    /// The node's alpha times its ancestors'; 0 when any of them is hidden.
    double screenAlpha() const;

    /// Appends what shows of the node to the list.
    void draw(DrawList& list, const Affine& parentTransform = {}, double parentAlpha = 1) const;

protected:
    virtual Point anchorPoint() const { return bounds().at(anchor); }
    virtual void drawContent(DrawList& list, const Affine& toScreen, double opacity) const = 0;
    /// An item with the node's place, size, colour and mask filled in.
    DrawItem item(DrawItem::Kind kind, const Affine& toScreen, double opacity) const;

private:
    friend class Group;
    Group* parent_ = nullptr;
    NodeRef self_;
    std::shared_ptr<TouchListener> listener_;
};

/// Owns its children and draws them in order, later ones on top.
class Group : public Node {
public:
    template <std::derived_from<Node> T> T& insert(std::unique_ptr<T> child) {
        T& added = *child;
        adopt(std::move(child));
        return added;
    }
    template <std::derived_from<Node> T, class... Args> T& add(Args&&... args) {
        return insert(std::make_unique<T>(std::forward<Args>(args)...));
    }
    /// Takes a child out and hands it over.
    std::unique_ptr<Node> take(Node& child);

    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

    /// From now on the group's position is the centre of its children's bounds; nothing moves.
    void anchorOnChildren();

    Rect bounds() const override;
    const Group* asGroup() const override { return this; }

protected:
    Point anchorPoint() const override { return anchorsOnChildren_ ? Node::anchorPoint() : Point{}; }
    void drawContent(DrawList& list, const Affine& toScreen, double opacity) const override;

private:
    friend class Node;
    void adopt(std::unique_ptr<Node> child);
    std::vector<std::unique_ptr<Node>>::iterator find(const Node& child);

    std::vector<std::unique_ptr<Node>> children_;
    bool anchorsOnChildren_ = false;
};

/// Calls `visit` for everything but groups in a tree, hidden or not, in drawing order.
void forEachLeaf(const Node& root, const std::function<void(const Node&)>& visit);

/// A copy of the text that lasts for the whole run; equal texts share one.
std::string_view intern(std::string_view text);

} // namespace sporivex
