#pragma once

#include "page/families/carry.h"

namespace sporivex {

/// Where a dropped piece counts, in the frame of its parent. A drop exactly on an edge misses.
struct Slot {
    Rect box;
    /// When set, a piece that takes the slot glides there in 200 ms.
    std::optional<Point> snap;

    /// Less than `reach` from `centre` on each axis.
    static Slot around(Point centre, Size reach);
    /// Between two values on one axis, anywhere on the other.
    static Slot xBetween(double low, double high);
    static Slot yBetween(double low, double high);
    Slot snapping(Point offsetFromCentre = {}) const;

    bool holds(Point place) const;
};

/// Something to drag to its own slot.
struct Piece {
    /// They move as one; the position of the first is the one tested.
    Nodes parts;
    Slot slot;
    Script placed;
    /// Run at the press, at each move, and after a miss.
    Script pressed;
    Script dragged;
    Script missed;
};

/// Identical copies, any of which takes the first free slot that holds it.
struct Stack {
    Nodes copies;
    std::vector<Slot> slots;
};

struct DragOptions {
    /// How long a missed piece takes to get home; zero is a jump.
    Millis glideHome{};
    Axis axis = Axis::both;
    bool raisesPiece = false;
    Used placed = Used::letsTouchesThrough;
};

/// The drag-to-target, drag-to-slot and drag-copies-to-slots pages and the drag question: done when
/// every slot is taken. Every other drop is a mistake.
class DropTask : public Task {
public:
    DropTask(TouchPage& page, const std::vector<Piece>& pieces, Script closing, DragOptions options);
    DropTask(TouchPage& page, const std::vector<Stack>& stacks, Script closing, DragOptions options);

    void press(const Touch& touch) override;
    void drag(const Touch& touch) override;
    void release(const Touch& touch) override;

private:
    /// A piece fits the slots of its kind.
    struct Movable {
        Piece piece;
        std::size_t kind;
    };
    struct Vacancy {
        Slot slot;
        std::size_t kind;
    };
    const Movable& movableOf(const Node& part) const;

    std::vector<Movable> movables_;
    std::vector<Vacancy> vacancies_;
    Script closing_;
    DragOptions options_;
    Carry carry_{page_};
};

} // namespace sporivex
