#pragma once

#include "platform/events.h"
#include "platform/host.h"
#include "platform/timeline.h"
#include "platform/touches.h"

namespace sporivex {

/// The running platform: one display tree with its clock, touches and events. One exists at a time.
class Stage {
public:
    explicit Stage(Host& theHost);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    Host& host;
    Timeline timeline;
    EventBus events;
    Group root;
    TouchRouter touches{root};
    Color background = black;

    /// Brings the draw list up to date; answers whether it differs from the one before.
    bool refresh();
    /// A box on the screen around all that the last refresh changed; nothing when things came or went.
    std::optional<Rect> changedArea() const;
    const DrawList& drawList() const { return drawList_; }

    /// Saves the whole of a node as a picture in the documents folder.
    void save(const Node& node, std::string_view fileName);

private:
    DrawList drawList_;
    DrawList previous_;
};

Stage& stage();

} // namespace sporivex
