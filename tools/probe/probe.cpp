// A developer's tool: runs the real app on a virtual clock and prints one JSON object a line.

#include "probe/sighting.h"
#include "probe/tour.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cmath>
#include <iostream>

namespace sporivex::probe {
namespace {

using Json = nlohmann::ordered_json;

// Dumping without an indent keeps an object on one line; a line break inside a string comes out
// escaped, so it cannot split the record.
void print(const Json& line) { std::cout << line.dump() << '\n'; }

/// Three decimals, and none where they are all zero.
Json number(double value) {
    // 12.3456 becomes 12345.6, rounds to 12346 and ends as 12.346.
    const double rounded = std::round(value * 1000) / 1000;
    // Whole values go out as integers, so 20.0 prints as 20. This also turns a tiny negative such
    // as -0.0004, which rounds to minus zero, into a plain 0.
    return rounded == std::round(rounded) ? Json(std::llround(rounded)) : Json(rounded);
}

// The ordered JSON type keeps keys in the order they are assigned here. Empty strings are left
// out, but the text is an optional and is tested as one, so a text node that is empty still prints
// "text":"".
Json toJson(const Sighting& seen) {
    Json object;
    if (!seen.file.empty()) object["file"] = seen.file;
    if (seen.text) object["text"] = *seen.text;
    if (!seen.shape.empty()) object["shape"] = seen.shape;
    object["x"] = number(seen.centre.x);
    object["y"] = number(seen.centre.y);
    object["w"] = number(seen.size.width);
    object["h"] = number(seen.size.height);
    object["rotation"] = number(seen.rotation);
    object["alpha"] = number(seen.alpha);
    if (!seen.name.empty()) object["name"] = seen.name;
    return object;
}

// Prints what the host has recorded since the last call. The exchange empties the host's list as
// it takes it, so calling this after every script line prints nothing twice.
void printHappenings(VirtualHost& host) {
    using enum Happening::Kind;
    for (const Happening& happening : std::exchange(host.happenings, {})) {
        Json line{{"t", happening.time.count()}};
        switch (happening.kind) {
        case endOfPage:
            line["event"] = ENDOFPAGE;
            // Tests whether there is a count, not its value, so a test page ended without mistakes
            // still prints 0.
            if (happening.incorrectNum) line["incorrectNum"] = *happening.incorrectNum;
            break;
        case console: line["console"] = happening.text; break;
        case sound: line["sound"] = happening.text; break;
        case mail:
            line["mail"] = {{"subject", happening.mail.subject},
                            {"body", happening.mail.htmlBody},
                            {"attachment", happening.mail.attachment}};
            break;
        // The remaining kinds (post, savedPicture, musicStopped, quit) print nothing. The continue
        // belongs to the loop and skips the print below, yet they have already left the host's
        // list.
        default: continue;
        }
        print(line);
    }
}

// A failed write becomes an exception, which main reports with exit status 1.
void save(const Surface& picture, const std::filesystem::path& file) {
    if (!writePng(*picture, file)) throw std::runtime_error("cannot write " + file.string());
}

void list() {
    // Indexed by the value of Section, so the order here must match the enumeration's; at() throws
    // if a section falls outside the three.
    constexpr std::array sections{"learn", "interact", "test"};
    VirtualHost host(deviceShaped("3:2"));
    const Stage stage(host);
    resetGlobals(false);
    for (const Listing& listing : allPages()) {
        // The page is made but not played: label, font size and narration are already in the visit
        // that make returns.
        const PageVisit visit = listing.module.make();
        print({{"page", listing.module.name},
               {"topic", listing.topic},
               {"section", sections.at(static_cast<std::size_t>(listing.section))},
               {"label", visit.label},
               {"small", visit.smallFont},
               {"narration", visit.narration}});
    }
}

// Carries out standard input line by line, printing after each line what it caused. The run may be
// a temporary of the caller, which lives until this returns.
void runScript(Run&& run, double scale) {
    // Setting up the run may already have recorded something; printing it here keeps it ahead of
    // the first line's results.
    printHappenings(run.host);
    for (std::string line; std::getline(std::cin, line);) {
        line = CLI::detail::trim_copy(line);
        if (line == "dump") {
            Json objects = Json::array();
            // After a destroy the subject is null, sightings returns nothing, and the dump shows
            // an empty list.
            for (const Sighting& seen : sightings(run.subject())) objects.push_back(toJson(seen));
            print({{"t", stage().timeline.now().count()}, {"objects", objects}});
        } else if (line.starts_with("shot ")) {
            // Dropping the five characters of "shot " leaves the path, which may contain spaces. A
            // bare "shot" does not match after trimming and goes to execute, which rejects it.
            save(run.shot(scale), CLI::detail::trim_copy(line.substr(5)));
        } else {
            run.execute(line);
        }
        printHappenings(run.host);
    }
}

void sheets(const std::filesystem::path& folder, const std::vector<std::string>& names, const Device& device,
            double scale) {
    std::vector<Listing> pages = names.empty() ? allPages() : std::vector<Listing>();
    // Names are looked up before the folder is created, so a misspelt one throws with nothing
    // written.
    for (const std::string& name : names) pages.push_back(pageNamed(name));
    std::filesystem::create_directories(folder);
    for (const Listing& listing : pages) {
        const auto file = folder / (std::string(listing.module.name) + ".png");
        save(contactSheet(listing, device, scale), file);
        print({{"page", listing.module.name}, {"sheet", file.string()}});
    }
}

/// `picture` is a path, or the end of one from a "/" on, with or without ".png".
void uses(std::string picture, const Device& device) {
    if (!picture.ends_with(".png")) picture += ".png";
    for (const Listing& listing : allPages()) {
        std::vector<Sighting> printed;
        // A tour looks three times, and only its start and end count here. The list of printed
        // sightings is per page.
        tour(listing, device, [&](PageRun& run, Moment moment) {
            if (moment == Moment::middle) return;
            for (const Sighting& seen : sightings(run.subject())) {
                // The "/" makes the match begin at a whole path component: "cell" finds
                // "img/cell.png" but not "img/bigcell.png".
                const bool isIt = seen.file == picture || seen.file.ends_with("/" + picture);
                // Sightings are compared in every field, so a picture that looks the same at start
                // and end is printed once, and one that has moved or faded is printed again.
                if (!isIt || std::find(printed.begin(), printed.end(), seen) != printed.end()) continue;
                printed.push_back(seen);
                Json line{{"page", listing.module.name}, {"at", moment == Moment::start ? "start" : "end"}};
                line.update(toJson(seen));
                print(line);
            }
        });
    }
}

// The callbacks run inside parse, once the options have been read, so the locals they capture by
// reference hold their final values. The three subcommands can share one subject because exactly
// one of them must be given.
int runCommand(int argc, char** argv) {
    std::string shape = "3:2";
    double scale = 2;
    std::string subject;
    std::vector<std::string> pages;

    CLI::App cli{"Runs Sporivex on a virtual clock, with no display."};
    // Subcommands take fallthrough over from their parent when they are added, so it is set first.
    // It lets --device and --scale also stand after the subcommand's name.
    cli.require_subcommand(1)->fallthrough();
    cli.add_option("--device", shape, "3:2, 16:9, or 4:3 (an iPad)");
    cli.add_option("--scale", scale, "Pixels to a unit in pictures")->check(CLI::Range(0.1, 8.0));

    cli.add_subcommand("list", "Every page in catalogue order")->callback(list);

    auto* run = cli.add_subcommand("run", "One page, or \"app\", driven by a script on standard input");
    run->add_option("PAGE", subject)->required();
    run->callback([&] {
        if (subject == "app") {
            runScript(AppRun(deviceShaped(shape)), scale);
        } else {
            runScript(PageRun(pageNamed(subject), deviceShaped(shape)), scale);
        }
    });

    auto* sheetsCommand = cli.add_subcommand("sheets", "A contact sheet for each page: start, middle and end");
    sheetsCommand->add_option("DIR", subject)->required();
    sheetsCommand->add_option("PAGE", pages);
    sheetsCommand->callback([&] { sheets(subject, pages, deviceShaped(shape), scale); });

    auto* usesCommand =
        cli.add_subcommand("uses", "Every page that shows a picture, with size, place and rotation");
    usesCommand->add_option("PICTURE", subject)->required();
    usesCommand->callback([&] { uses(subject, deviceShaped(shape)); });

    try {
        cli.parse(argc, argv);
        return 0;
    } catch (const CLI::ParseError& error) {
        // CLI11 reports a request for help as a ParseError too, and exit prints its text and
        // returns 0. Its various codes for real errors are all folded into 2.
        return cli.exit(error) == 0 ? 0 : 2;
    }
}

} // namespace
} // namespace sporivex::probe

int main(int argc, char** argv) {
    try {
        return sporivex::probe::runCommand(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "probe: " << error.what() << '\n';
        // Status 2 means wrong input, such as an unknown page, device or script line, all thrown
        // as invalid_argument; other failures give 1.
        return dynamic_cast<const std::invalid_argument*>(&error) ? 2 : 1;
    }
}
