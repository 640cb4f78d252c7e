// On every activity and question, a press on what the student sees of a piece or target takes it, and a
// tap on the empty background inside its box does not. The pictures' own pixels are the judge.

#include "platform/stage.h"
#include "probe/run.h"
#include "walkthroughs/walkthrough.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace sporivex::probe {
namespace {

/// The alpha of a picture at places of its box, from its file at the lowest resolution.
class Alphas {
public:
    explicit Alphas(std::string_view path) : pixels_(sharedResources().decodePicture(path)) {}

    explicit operator bool() const { return pixels_ != nullptr; }
    /// From 0 to 1, at a place given in fractions of the box; 0 outside it.
    double at(Point fraction) const {
        const int x = static_cast<int>(std::floor(fraction.x * pixels_->w));
        const int y = static_cast<int>(std::floor(fraction.y * pixels_->h));
        if (x < 0 || y < 0 || x >= pixels_->w || y >= pixels_->h) return 0;
        const auto* row =
            static_cast<const std::uint8_t*>(pixels_->pixels) + static_cast<std::ptrdiff_t>(y) * pixels_->pitch;
        return row[4 * x + 3] / 255.0;
    }
    /// The most opaque pixel in a disc given in fractions of the box.
    double mostWithin(Point centre, Point radius) const {
        double most = 0;
        const Point step{0.5 / pixels_->w, 0.5 / pixels_->h};
        for (double dy = -radius.y; dy <= radius.y; dy += step.y) {
            for (double dx = -radius.x; dx <= radius.x; dx += step.x) {
                if (std::hypot(dx / radius.x, dy / radius.y) <= 1)
                    most = std::max(most, at(centre + Point{dx, dy}));
            }
        }
        return most;
    }

private:
    Surface pixels_;
};

const Alphas& alphasOf(std::string_view path) {
    static std::map<std::string, Alphas, std::less<>> known;
    const auto found = known.find(path);
    return found != known.end() ? found->second : known.emplace(std::string(path), Alphas(path)).first->second;
}

/// A listening node and the leaves that it takes touches by.
struct Target {
    const Node* node;
    std::vector<const Node*> leaves;
};

bool takesTouches(const Node& node) {
    for (const Node* up = &node; up; up = up->parent()) {
        if (up->takesTouchesWhileHidden) return true;
    }
    return node.screenAlpha() > 0;
}

/// The coverage counts a pixel as drawn from this alpha up.
constexpr double faintest = 32 / 255.0;

/// In drawing order, bottom first.
std::vector<Target> targetsOf(const Node& root) {
    std::vector<Target> found;
    forEachLeaf(root, [&](const Node& leaf) {
        if (!takesTouches(leaf)) return;
        for (const Node* up = &leaf; up; up = up->parent()) {
            if (!up->isListening()) continue;
            const auto known =
                std::find_if(found.begin(), found.end(), [&](const Target& t) { return t.node == up; });
            if (known != found.end()) {
                known->leaves.push_back(&leaf);
            } else {
                found.push_back({up, {&leaf}});
            }
        }
    });
    return found;
}

/// Where a screen point lies on a picture, in fractions of its box; and the fingertip there.
struct OnPicture {
    Point fraction;
    Point reach;
};

OnPicture onPicture(const Picture& picture, Point onScreen, double radius) {
    const Affine toScreen = picture.screenTransform();
    const Affine back = *toScreen.inverse();
    const Rect box = picture.bounds();
    const Point own = back(onScreen);
    const Point stretch = toScreen.stretch();
    return {{(own.x - box.left) / box.width(), (own.y - box.top) / box.height()},
            {radius / stretch.x / box.width(), radius / stretch.y / box.height()}};
}

/// How much of a leaf is drawn near a point of the screen: 1 for a shape or text that holds it.
double drawnNear(const Node& leaf, Point onScreen, double radius) {
    const auto toOwn = leaf.screenTransform().inverse();
    if (!toOwn) return 0;
    const auto* picture = dynamic_cast<const Picture*>(&leaf);
    if (!picture || leaf.screenAlpha() <= invisibleAlpha) return leaf.holds((*toOwn)(onScreen)) ? 1 : 0;
    if (!leaf.bounds().contains((*toOwn)(onScreen))) return 0;
    const Alphas& alphas = alphasOf(picture->path());
    if (!alphas) return 1;
    const OnPicture seen = onPicture(*picture, onScreen, radius);
    return radius > 0 ? alphas.mostWithin(seen.fraction, seen.reach) : alphas.at(seen.fraction);
}

class TouchTargets : public testing::TestWithParam<std::string_view> {};

TEST_P(TouchTargets, TakeTouchesWhereTheyAreDrawn) {
    PageRun run(pageNamed(GetParam()));
    run.execute(wait(3s));
    const std::vector<Target> targets = targetsOf(*run.subject());
    const Rect screen = stage().host.device().visibleScreen;
    // What the coverage rounds off: a cell is two units square.
    constexpr double slack = 3;

    int bodies = 0;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        for (const Node* leaf : targets[i].leaves) {
            const auto* picture = dynamic_cast<const Picture*>(leaf);
            // Pictures that nobody can see are hit areas, which take touches over their whole box.
            if (!picture || picture->mask.kind != MaskKind::none || picture->screenAlpha() <= invisibleAlpha ||
                !alphasOf(picture->path()))
                continue;
            const Affine toScreen = picture->screenTransform();
            const Rect box = picture->bounds();
            const double step = 3 / std::max(toScreen.stretch().x, toScreen.stretch().y);
            int misses = 0;
            for (double y = box.top + step / 2; y < box.bottom; y += step) {
                for (double x = box.left + step / 2; x < box.right; x += step) {
                    const Point place = toScreen(Point{x, y});
                    if (!screen.contains(place)) continue;
                    const std::vector<NodeRef> reached = stage().touches.listenersAt(place);
                    const auto takes = [&](const Node* node) {
                        return std::any_of(reached.begin(), reached.end(),
                                           [&](const NodeRef& r) { return r.get() == node; });
                    };
                    const double here = drawnNear(*leaf, place, 0);
                    if (here >= 0.5) {
                        // Nothing listening above it is drawn within reach.
                        bool isClear = true;
                        for (std::size_t above = i + 1; above < targets.size() && isClear; ++above) {
                            for (const Node* other : targets[above].leaves) {
                                if (drawnNear(*other, place, fingertip + slack) >= faintest) isClear = false;
                            }
                        }
                        if (!isClear) continue;
                        ++bodies;
                        if (reached.empty() || reached.front().get() != targets[i].node) {
                            if (++misses <= 3)
                                ADD_FAILURE() << GetParam() << " " << picture->path() << ": a press on its body at "
                                              << place.x << " " << place.y << " goes elsewhere";
                        }
                    } else if (drawnNear(*leaf, place, fingertip + slack) < faintest && takes(targets[i].node) &&
                               targets[i].leaves.size() == 1) {
                        if (++misses <= 3)
                            ADD_FAILURE() << GetParam() << " " << picture->path() << ": the empty place " << place.x
                                          << " " << place.y << " in its box takes touches";
                    }
                }
            }
        }
    }
    RecordProperty("bodies", bodies);
}

std::vector<std::string_view> activitiesAndQuestions() {
    std::vector<std::string_view> names;
    for (const Listing& listing : allPages()) {
        if (listing.section != Section::learn) names.push_back(listing.module.name);
    }
    return names;
}

INSTANTIATE_TEST_SUITE_P(, TouchTargets, testing::ValuesIn(activitiesAndQuestions()),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace sporivex::probe
