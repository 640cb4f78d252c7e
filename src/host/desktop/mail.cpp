/*
 * Turns a mail into a MIME draft on disk and starts a mail program on it. `sendDraft` chooses the
 * folder, has `mimeDraft` build the text, saves it through `replaceFile` and passes its absolute
 * path to `openWith`. The body and the picture both go through `base64Lines`. Failing to make the
 * folder or save the draft ends in a log line and no path; failing to open it is logged too, but
 * the path is still answered.
 */
#include "host/desktop/mail.h"

#include "app/config.h"
#include "host/desktop/drawing/resources.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <thread>

extern "C" char** environ; // NOLINT(readability-redundant-declaration): not every system declares it

namespace sporivex {
namespace {

// Takes three bytes at a time as 24 bits and writes them as four digits of six bits; empty input
// gives empty text.
std::string base64Lines(std::string_view bytes) {
    constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Makes 76 digits, the longest line that MIME allows for base64.
    constexpr std::size_t bytesPerLine = 57;
    std::string text;
    for (std::size_t first = 0; first < bytes.size(); first += 3) {
        const std::string_view group = bytes.substr(first, 3);
        unsigned bits = 0;
        for (std::size_t i = 0; i < 3; ++i)
            bits = bits << 8U | (i < group.size() ? static_cast<unsigned char>(group[i]) : 0U);
        // A short last group was filled up with zero bits, and digits with no input behind them
        // become `=`: the single byte `M` (77) gives 19 and 16, and so `TQ==`.
        for (std::size_t i = 0; i < 4; ++i) text += i <= group.size() ? digits[bits >> (18 - 6 * i) & 63U] : '=';
        if ((first + 3) % bytesPerLine == 0 || first + 3 >= bytes.size()) text += "\r\n";
    }
    return text;
}

/// The contents of a regular file that is not a link; nothing otherwise.
std::optional<std::string> contentsOf(const std::filesystem::path& file) {
    // `O_NOFOLLOW` makes the open fail when the file itself is a link. `fstat` then asks about the
    // opened file rather than its name, which could come to mean another file between check and
    // read.
    const int descriptor = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    std::optional<std::string> contents;
    struct stat status {};
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        contents.emplace();
        std::array<char, 65536> block{};
        ssize_t count = 0;
        while ((count = read(descriptor, block.data(), block.size())) > 0)
            contents->append(block.data(), static_cast<std::size_t>(count));
        // A read that fails midway gives nothing rather than the first part of the file.
        if (count < 0) contents.reset();
    }
    close(descriptor);
    return contents;
}

} // namespace

std::optional<std::filesystem::path> userDataFolder() {
    const Owned<char, SDL_free> folder(SDL_GetPrefPath("", config::title.data()));
    if (!folder) return std::nullopt;
    return std::filesystem::path(folder.get());
}

std::string mimeDraft(const Mail& mail, const std::optional<std::filesystem::path>& documents) {
    // Base64 holds no hyphen, so the boundary cannot turn up inside a part.
    const std::string boundary = "sporivex-part";
    const auto part = [&](const std::string& headers, std::string_view content) {
        return "--" + boundary + "\r\n" + headers + "Content-Transfer-Encoding: base64\r\n\r\n" +
               base64Lines(content);
    };

    std::string draft = "X-Unsent: 1\r\n";
    if (!mail.recipient.empty()) draft += "To: " + mail.recipient + "\r\n";
    draft += "Subject: " + mail.subject + "\r\nMIME-Version: 1.0\r\n";
    draft += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    draft += part("Content-Type: text/html; charset=utf-8\r\n", mail.htmlBody);
    const auto picture =
        documents && !mail.attachment.empty() ? contentsOf(*documents / mail.attachment) : std::nullopt;
    if (picture) {
        draft += part("Content-Type: image/png\r\nContent-Disposition: attachment; filename=\"" + mail.attachment +
                          "\"\r\n",
                      *picture);
    }
    return draft + "--" + boundary + "--\r\n";
}

void openWith(const std::string& program, const std::filesystem::path& file,
              const std::function<void()>& onFailure) {
    std::string name = program;
    // An absolute path starts with a slash, so the program cannot take it for an option, and it
    // holds whatever folder the program works in.
    std::string argument = std::filesystem::absolute(file).string();
    const std::array<char*, 3> arguments{name.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, name.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        onFailure();
        return;
    }
    // The thread collects the child's exit, without which the child would stay a zombie while the
    // app runs. It may outlive this call, so it holds copies of the child's number and of
    // `onFailure`.
    std::thread([child, onFailure] {
        int status = 0;
        if (waitpid(child, &status, 0) == child && status != 0) onFailure();
    }).detach();
}

std::optional<std::filesystem::path> sendDraft(const Mail& mail,
                                               const std::optional<std::filesystem::path>& documents,
                                               const std::string& program,
                                               const std::function<void(std::string_view line)>& log) {
    std::filesystem::path folder;
    if (documents) {
        folder = *documents;
    } else {
        std::error_code error;
        const auto temporary = std::filesystem::temp_directory_path(error);
        std::string pattern = (temporary / "sporivex-mail-XXXXXX").string();
        // `mkdtemp` overwrites the six X in `pattern` with the name it chose, so `pattern` is the
        // folder's path afterwards.
        if (error || !mkdtemp(pattern.data())) {
            log("Cannot make a folder for the mail draft in " + temporary.string());
            return std::nullopt;
        }
        folder = pattern;
    }
    const std::filesystem::path draft = std::filesystem::absolute(folder / "Result.eml");
    const std::string text = mimeDraft(mail, documents);
    if (!replaceFile(draft, [&](std::FILE* stream) {
            return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
        })) {
        log("Cannot save the mail draft " + draft.string());
        return std::nullopt;
    }
    openWith(program, draft,
             [log, draft] { log("No mail program opened the mail draft; it is kept in " + draft.string()); });
    return draft;
}

} // namespace sporivex
