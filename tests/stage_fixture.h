#pragma once

#include "page/layer.h"
#include "platform/stage.h"
#include "probe/virtual_host.h"

#include <gmock/gmock.h>

namespace sporivex {

using testing::ElementsAre;
using testing::IsEmpty;

/// An empty stage on the virtual clock, and a diary for callbacks to write in.
class OnStage : public testing::Test {
protected:
    OnStage() { resetGlobals(false); }

    Node& square(Point centre = {}, double side = 20) {
        return layer.insert(Shape::rectangle(centre, {side, side}));
    }
    void wait(Millis time) { running.timeline.advance(time); }

    /// Writes "`what`@time".
    Action note(const std::string& what) {
        return [this, what] { diary.push_back(what + "@" + std::to_string(running.timeline.now().count())); };
    }

    probe::VirtualHost host{probe::deviceShaped("3:2")};
    Stage running{host};
    Layer& layer = running.root.add<Layer>(LoaderSettings{"folder/"});
    Scheduler scheduler;
    std::vector<std::string> diary;
};

} // namespace sporivex
