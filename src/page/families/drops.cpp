/*
 * Ties draggable pieces to free slots by a kind number and judges each drop against the slots
 * still free. A press finds the piece that holds the touched node and gives its parts to the
 * carry, and moves shift them. The release either takes a slot or counts a mistake and sends the
 * parts home. A taken slot leaves the list, and the page is finished once the list is empty.
 */
#include "page/families/drops.h"

#include <limits>

namespace sporivex {
namespace {
constexpr double endless = std::numeric_limits<double>::infinity();
} // namespace

// The box is twice the reach on each axis: a reach of 30 by 20 gives a box of 60 by 40.
Slot Slot::around(Point centre, Size reach) { return {Rect::around(centre, reach * 2)}; }
Slot Slot::xBetween(double low, double high) { return {{low, -endless, high, endless}}; }
Slot Slot::yBetween(double low, double high) { return {{-endless, low, endless, high}}; }
Slot Slot::snapping(Point offsetFromCentre) const { return {box, box.centre() + offsetFromCentre}; }

bool Slot::holds(Point place) const {
    return place.x > box.left && place.x < box.right && place.y > box.top && place.y < box.bottom;
}

DropTask::DropTask(TouchPage& page, const std::vector<Piece>& pieces, Script closing, DragOptions options)
    : Task(page), closing_(std::move(closing)), options_(options) {
    for (std::size_t kind = 0; kind < pieces.size(); ++kind) {
        page.arm(pieces[kind].parts);
        movables_.push_back({pieces[kind], kind});
        vacancies_.push_back({pieces[kind].slot, kind});
    }
}

DropTask::DropTask(TouchPage& page, const std::vector<Stack>& stacks, Script closing, DragOptions options)
    : Task(page), closing_(std::move(closing)), options_(options) {
    for (std::size_t kind = 0; kind < stacks.size(); ++kind) {
        page.arm(stacks[kind].copies);
        // Copies and slots of one stack share a kind, so a copy fits whichever of these slots is
        // free but none of another stack's.
        for (Node& copy : stacks[kind].copies) movables_.push_back({{.parts = copy}, kind});
        for (const Slot& slot : stacks[kind].slots) vacancies_.push_back({slot, kind});
    }
}

const DropTask::Movable& DropTask::movableOf(const Node& part) const {
    return *std::find_if(movables_.begin(), movables_.end(),
                         [&](const Movable& movable) { return movable.piece.parts.contains(part); });
}

void DropTask::press(const Touch& touch) {
    const Piece& piece = movableOf(touch.target).piece;
    carry_.pickUp(piece.parts);
    if (options_.raisesPiece) {
        for (Node& part : piece.parts) part.toFront();
    }
    page_.run(piece.pressed);
}

void DropTask::drag(const Touch& touch) {
    carry_.follow(touch, options_.axis);
    page_.run(movableOf(touch.target).piece.dragged);
}

void DropTask::release(const Touch& touch) {
    const Movable& movable = movableOf(touch.target);
    const Piece& piece = movable.piece;
    const Point dropped = piece.parts[0].position;
    const auto taken = std::find_if(vacancies_.begin(), vacancies_.end(), [&](const Vacancy& vacancy) {
        return vacancy.kind == movable.kind && vacancy.slot.holds(dropped);
    });
    if (taken == vacancies_.end()) {
        page_.countMistake();
        carry_.sendHome(options_.glideHome);
        page_.run(piece.missed);
        return;
    }

    // The parts keep their spacing: with the first dropped at (100, 50), the second at (110, 50)
    // and a snap of (104, 52), they glide to (104, 52) and (114, 52).
    if (const auto snap = taken->slot.snap) {
        for (Node& part : piece.parts) page_.run(moveTo(part, *snap + (part.position - dropped)).over(200ms));
    }
    // This waits until the snap has been read, because erasing invalidates taken.
    vacancies_.erase(taken);
    page_.retire(piece.parts, options_.placed);
    page_.run(piece.placed);
    if (vacancies_.empty()) page_.finish(closing_);
}

} // namespace sporivex
