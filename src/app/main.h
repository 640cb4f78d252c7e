#pragma once

#include "app/screens.h"
#include "globals/sound.h"
#include "platform/stage.h"

namespace sporivex {

inline constexpr Color defaultBackground{0, 0, 0.2};

/// The whole app. A host makes one, then feeds its stage with time, touches and events.
class App {
public:
    explicit App(Host& host, Settings settings = buildSettings());

    std::string_view screenName() const { return shell_.screens.currentName(); }

private:
    Stage stage_;
    SoundSystem sounds_;
    Subscription lifecycle_;
    Subscription backKey_;
    Shell shell_;
};

} // namespace sporivex
