/*
 * Runs the desktop services against what they really meet: child processes, the file system, a
 * loopback socket and SDL's audio. The mail tests work in throwaway folders and learn of a
 * program's fate through a promise or a Diary, since it is reported after the call has returned.
 * The Poster test plays the receiving end itself, with a Server that can withhold its answer. Some
 * tests change the current folder, environment variables or SDL hints, which belong to the whole
 * process, so they must not share one at the same time.
 */
#include "desktop/scratch_folder.h"
#include "globals/sound.h"
#include "host/desktop/audio.h"
#include "host/desktop/desktop_host.h"
#include "host/desktop/mail.h"
#include "host/desktop/poster.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <fstream>
#include <future>

namespace sporivex {
namespace {

// A file that cannot be opened reads as an empty string, so a missing file shows up as a mismatch
// in the caller's comparison.
std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(MailDraft, IsReadBackByAStandardParser) {
    const ScratchFolder folder;
    const std::string icon = contentsOf(Resources::besideExecutable() / "imgGUI/Email/EmailIcon.png");
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before anything reads it.
    std::ofstream(folder.path / "Icon.png", std::ios::binary) << icon;
    // The body holds a line that looks like a multipart delimiter, where a parser would cut it if
    // the draft used that text as its boundary.
    const Mail mail{.subject = "A & B - 88 %",
                    .htmlBody = "<html><body>\n--sporivex-part--</body></html>",
                    .attachment = "Icon.png"};
    std::ofstream(folder.path / "draft.eml", std::ios::binary) << mimeDraft(mail, folder.path);
    // The strict policy raises on a malformed message, and the one-element unpacking on any number
    // of attachments but one. Either way Python exits with a non-zero status.
    std::ofstream(folder.path / "read.py") << R"(
import email, email.policy
mail = email.message_from_binary_file(open("draft.eml", "rb"), policy=email.policy.strict)
(icon,) = mail.iter_attachments()
body = mail.get_body(("html",)).get_content()
open("facts", "w").write("|".join([mail["X-Unsent"], mail["Subject"], body, icon.get_filename()]))
open("icon", "wb").write(icon.get_content())
)";
    ASSERT_EQ(std::system(("cd " + folder.path.string() + " && python3 read.py").c_str()), 0);
    EXPECT_EQ(contentsOf(folder.path / "facts"), "1|" + mail.subject + "|" + mail.htmlBody + "|Icon.png");
    EXPECT_TRUE(contentsOf(folder.path / "icon") == icon);
}

// Given the whole name as one argument, touch creates exactly that file. A shell would split it at
// the space, end the command at the semicolon and run the substitution.
TEST(MailDraft, GoesToItsProgramThroughNoShell) {
    const ScratchFolder folder;
    const auto awkward = folder.path / "a b; $(false)";
    openWith("touch", awkward, [] { ADD_FAILURE(); });
    // The callback speaks up only for a failure, so success has to be polled for: 1000 tries, 10
    // ms apart, make about 10 seconds.
    for (int i = 0; i < 1000 && !std::filesystem::exists(awkward); ++i) std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(std::filesystem::exists(awkward));
}

TEST(MailDraft, ReportsAProgramThatIsMissingOrFails) {
    // The first cannot be started at all, while the second starts and exits with a non-zero
    // status.
    for (const char* program : {"no-such-mail-program", "false"}) {
        // A promise cannot be copied, so the callback shares it. That also keeps it alive if the
        // report comes after the wait below has given up.
        const auto failure = std::make_shared<std::promise<void>>();
        const auto reported = failure->get_future();
        openWith(program, "draft.eml", [failure] { failure->set_value(); });
        EXPECT_EQ(reported.wait_for(10s), std::future_status::ready) << program;
    }
}

/// Lines logged, perhaps from another thread, until one of them has come.
class Diary {
public:
    // The returned function points back to this diary, which must therefore outlive whoever logs
    // through it.
    std::function<void(std::string_view)> log() {
        return [this](std::string_view line) {
            const std::scoped_lock lock(mutex_);
            lines_.emplace_back(line);
            arrived_.notify_all();
        };
    }
    // Answers a copy of everything logged so far, even beyond count, so that callers also notice
    // surplus lines. After 10 seconds it answers what there is, perhaps nothing.
    std::vector<std::string> awaitLines(std::size_t count) {
        std::unique_lock lock(mutex_);
        arrived_.wait_for(lock, 10s, [&] { return lines_.size() >= count; });
        return lines_;
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<std::string> lines_;
};

TEST(MailDraft, NeverFollowsALinkOutOfTheDataFolder) {
    const ScratchFolder outside;
    const ScratchFolder documents;
    std::ofstream(outside.path / "kept") << "kept";
    std::ofstream(outside.path / "secret") << "secret";
    // Writing through either of the first two links would change "kept", and reading through the
    // third would put "secret" into the mail.
    std::filesystem::create_symlink(outside.path / "kept", documents.path / "Result.eml");
    std::filesystem::create_symlink(outside.path / "kept", documents.path / "Picture.png");
    std::filesystem::create_symlink(outside.path / "secret", documents.path / "Icon.png");

    const Surface picture(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
    EXPECT_TRUE(writePng(*picture, documents.path / "Picture.png"));
    Diary diary;
    const auto draft =
        sendDraft({.subject = "Result", .attachment = "Icon.png"}, documents.path, "true", diary.log());
    EXPECT_EQ(draft, documents.path / "Result.eml");
    EXPECT_EQ(contentsOf(outside.path / "kept"), "kept");
    // symlink_status looks at the entry itself, whereas status would follow a link and report a
    // regular file in both cases.
    for (const char* name : {"Result.eml", "Picture.png"})
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(documents.path / name)))
            << name;
    EXPECT_THAT(
        contentsOf(documents.path / "Result.eml"),
        testing::AllOf(testing::HasSubstr("Subject: Result"), testing::Not(testing::HasSubstr("image/png"))));
    // The three are the draft, the picture and the icon's link; a leftover temporary file would
    // make four.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(documents.path), {}), 3) << "left a file behind";
}

TEST(MailDraft, WithoutADataFolderGoesWithoutItsPictureAndWritesNothingInTheCurrentFolder) {
    const ScratchFolder here;
    std::ofstream(here.path / "not a folder");
    const auto before = std::filesystem::current_path();
    // From here on a file written to a relative path lands in the scratch folder, where the count
    // below finds it.
    std::filesystem::current_path(here.path);
    const char* home = std::getenv("XDG_DATA_HOME");
    // Copied, because setenv may invalidate the text that getenv points to.
    const std::string saved = home ? home : "";
    // A plain file cannot contain folders, so no data folder can be made beneath this path.
    setenv("XDG_DATA_HOME", (here.path / "not a folder").c_str(), 1);
    const auto documents = userDataFolder();
    Diary diary;
    const auto draft = sendDraft({.subject = "Result", .attachment = "Icon.png"}, documents, "false", diary.log());
    const auto lines = diary.awaitLines(1);
    // Folder and environment are restored before the first check, since a failed ASSERT returns at
    // once and would leave them changed for later tests.
    std::filesystem::current_path(before);
    if (home) {
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }

    EXPECT_FALSE(documents);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(here.path), {}), 1);
    ASSERT_TRUE(draft);
    EXPECT_THAT(contentsOf(*draft), testing::HasSubstr("Subject: Result"));
    // Only the owner may enter the fallback folder, which holds this draft and is removed with it
    // below.
    EXPECT_EQ(std::filesystem::status(draft->parent_path()).permissions(), std::filesystem::perms::owner_all);
    EXPECT_THAT(lines, testing::ElementsAre(testing::EndsWith(" " + draft->string())));
    std::filesystem::remove_all(draft->parent_path());
}

TEST(MailDraft, StaysWhereTheLogSaysWhenNoMailProgramOpensIt) {
    const ScratchFolder documents;
    Diary diary;
    // The path comes back although the program cannot start; that failure is told in the log
    // alone.
    const auto draft = sendDraft({.subject = "Result"}, documents.path, "no-such-mail-program", diary.log());
    ASSERT_TRUE(draft);
    EXPECT_TRUE(draft->is_absolute());
    EXPECT_THAT(diary.awaitLines(1), testing::ElementsAre(testing::EndsWith(" " + draft->string())));
    EXPECT_THAT(contentsOf(*draft), testing::HasSubstr("Subject: Result"));
}

TEST(Device, TheDesktopsPlatformNamesAreThoseTheAppKnows) {
    for (const auto& [sdl, app] : std::vector<std::pair<std::string, std::string>>{{"Windows", "Win"},
                                                                                   {"Mac OS X", "Mac OS X"},
                                                                                   {"iOS", "iPhone OS"},
                                                                                   {"Android", "Android"},
                                                                                   {"Linux", "Linux"}}) {
        EXPECT_EQ(desktopPlatformName(sdl), app);
    }
}

/// Takes requests on the loopback address.
class Server {
public:
    Server() {
        // The port is left at zero, which lets the system pick a free one; getsockname then writes
        // the choice back into place.
        sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof place;
        auto* generic = reinterpret_cast<sockaddr*>(&place);
        if (bind(socket_, generic, size) != 0 || listen(socket_, 8) != 0 ||
            getsockname(socket_, generic, &size) != 0) {
            throw std::runtime_error("cannot listen");
        }
        address = "http://127.0.0.1:" + std::to_string(ntohs(place.sin_port)) + "/events";
        // Keeps a client that honours this variable from sending loopback requests to a proxy. It
        // stays set after the server is gone.
        setenv("no_proxy", "127.0.0.1", 1);
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    ~Server() {
        for (const int client : clients_) close(client);
        close(socket_);
    }

    /// Reads the next request up to `ending`, and leaves it unanswered.
    std::string receive(std::string_view ending) {
        // Each call takes a new connection, and gives up with an empty string if none comes within
        // 10 seconds.
        if (!isReadable(socket_)) return "";
        const int client = clients_.emplace_back(accept(socket_, nullptr, nullptr));
        std::string request;
        // Reading single bytes makes it possible to stop right at the ending. A closed connection,
        // an error or 10 seconds of silence also stops it, and the part received so far is
        // returned.
        for (char letter = 0; !request.ends_with(ending) && isReadable(client) && read(client, &letter, 1) == 1;)
            request += letter;
        return request;
    }

    // Replies to the connection accepted last, so receive must have accepted one before.
    void answer() const {
        constexpr std::string_view reply = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 2\r\n\r\nok";
        ASSERT_EQ(write(clients_.back(), reply.data(), reply.size()), std::ssize(reply));
    }

    std::string address;

private:
    static bool isReadable(int socket) {
        pollfd waiting{socket, POLLIN};
        // One means ready; a timeout gives 0 and an error -1. On the listening socket, ready means
        // that accept will not block.
        return poll(&waiting, 1, 10'000) == 1;
    }

    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    // Kept open until the server goes, so that an unanswered request stays pending and is not
    // ended by a closed connection.
    std::vector<int> clients_;
};

TEST(Poster, DeliversEachFormAndWaitsForNoAnswer) {
    Server server;
    const auto start = std::chrono::steady_clock::now();
    {
        // The inner block destroys the poster while two requests are still unanswered, so the time
        // measured includes its shutdown.
        Poster poster;
        for (const std::string form : {"answered=1", "unanswered=2", "unanswered=3"}) {
            poster.post(server.address, form);
            EXPECT_THAT(server.receive(form),
                        testing::AllOf(testing::StartsWith("POST /events "), testing::EndsWith(form)));
            if (form.starts_with("answered")) server.answer();
        }
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s) << "waited for a transfer to time out";
}

TEST(Audio, ClosesItsDeviceAfterASilenceAndOpensItForTheNextSound) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Resources resources(Resources::besideExecutable(), [](std::string_view line) { ADD_FAILURE() << line; });
    Audio audio(resources);
    audio.load(sndAlarm.path);
    // The loop below sleeps for as long as restWhenSilent asks, and ends once it asks for no
    // further wait.
    audio.beginPlaying();
    while (const auto wait = audio.restWhenSilent()) std::this_thread::sleep_for(*wait);
    // SDL_OpenAudioDevice numbers its devices from 2, and an id that is not open counts as
    // stopped.
    EXPECT_EQ(SDL_GetAudioDeviceStatus(2), SDL_AUDIO_STOPPED);
    audio.play(sndAlarm.path);
    EXPECT_EQ(SDL_GetAudioDeviceStatus(2), SDL_AUDIO_PLAYING);
    EXPECT_NE(Mix_GetChunk(0), nullptr);
}

TEST(Audio, PlaysTheRealSoundsAndShrugsOffMissingOnesOrAMissingDevice) {
    for (const std::string driver : {"dummy", "no-such-driver"}) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
        // Declared before resources and audio, so it outlives both and anything they log on their
        // way out.
        std::vector<std::string> lines;
        Resources resources(Resources::besideExecutable(),
                            [&](std::string_view line) { lines.emplace_back(line); });
        Audio audio(resources);
        // Until the first frame shows, the music waits and the device stays shut.
        audio.play(Stream{.path = "sound/bkgsound.mp3", .fadeIn = 30s});
        EXPECT_EQ(Mix_FadingMusic(), MIX_NO_FADING);
        audio.beginPlaying();
        for (const std::string_view path : {sndClick.path, sndAlarm.path, std::string_view("sound/missing.wav")}) {
            audio.load(path);
            audio.play(path);
        }
        if (driver == "dummy") {
            // The fade-in of 30 seconds is long enough to be still under way after the sounds
            // above.
            EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_IN);
            // The missing file is both loaded and played, yet reported once.
            EXPECT_THAT(lines, testing::ElementsAre("Cannot load sound/missing.wav"));
        } else {
            EXPECT_THAT(lines, testing::IsEmpty());
        }
        audio.fadeOutStream(2s);
        // Asked for again while it fades out, the music fades back in at once.
        const auto asked = std::chrono::steady_clock::now();
        audio.play(Stream{.path = "sound/bkgsound.mp3", .fadeIn = 1s});
        // SDL_mixer's own fade-in call blocks while music is fading out, here for up to 2 seconds,
        // far beyond this limit.
        EXPECT_LT(std::chrono::steady_clock::now() - asked, 50ms) << "and does not wait for the fade to end";
        if (driver == "dummy") {
            EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_IN);
        }
        audio.fadeOutStream(500ms);
    }
}

} // namespace
} // namespace sporivex
