#pragma once

#include "app/main.h"
#include "app/player_view.h"
#include "probe/virtual_host.h"

namespace sporivex::probe {

/// A page, and where it stands in the catalogues.
struct Listing {
    PageModule module;
    int topic = 1;
    Section section = Section::learn;
    PagePlace place;
};

/// Every page in catalogue order.
const std::vector<Listing>& allPages();
/// Throws std::invalid_argument for a name that is no page's.
const Listing& pageNamed(std::string_view name);

/// The real code on a virtual clock, driven by script lines. One exists at a time.
class Run {
public:
    explicit Run(Device device) : host(std::move(device)) {}
    virtual ~Run() = default;

    /// Carries out `wait`, a touch, `pause`, `resume` or `destroy`. Throws std::invalid_argument on
    /// anything else.
    void execute(std::string_view line);
    void execute(const std::vector<std::string>& lines);

    /// What a dump lists; null once a page has been destroyed.
    virtual const Node* subject() const = 0;
    /// The screen as the student sees it.
    Surface shot(double scale);

    VirtualHost host;
    /// Told of every line before it is carried out.
    std::function<void(std::string_view line)> onLine;

protected:
    virtual Page* page() const { return nullptr; }
    virtual bool takesPageCommands() const { return false; }
    /// Records the page ends of the running stage.
    void watchForEnds();

private:
    Subscription ends_;
};

/// One page, played at time 0 inside a player whose controls do nothing.
class PageRun : public Run {
public:
    explicit PageRun(const Listing& listing, Device device = deviceShaped("3:2"));

    const Node* subject() const override { return page(); }
    Page* page() const override { return frame_->page(); }
    const PlayerView& frame() const { return *frame_; }

    /// The times at which the page has ended: one at most, if it keeps its contract.
    std::vector<Millis> ends() const;

private:
    bool takesPageCommands() const override { return true; }

    Stage stage_{host};
    SoundSystem sounds_;
    std::optional<PlayerView> frame_;
    Subscription arrows_;
};

/// The whole app from start-up.
class AppRun : public Run {
public:
    explicit AppRun(Device device = deviceShaped("3:2"), Settings settings = buildSettings());

    const Node* subject() const override { return &stage().root; }

    App app;
};

} // namespace sporivex::probe
