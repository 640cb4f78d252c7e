#pragma once

#include "page/script.h"

namespace sporivex {

/// Plays scripts. Whatever they have started ends with the runner.
class ScriptRunner {
public:
    ScriptRunner();
    ~ScriptRunner();

    void run(const Script& script);
    /// Brings a node that is gliding to the end of its glide.
    void finishMovesOf(Node& node) { scheduler_.finishMovesOf(node); }

private:
    class Playback;

    std::vector<std::unique_ptr<Playback>> playing_;
    Scheduler scheduler_;
};

} // namespace sporivex
