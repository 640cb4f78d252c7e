#include "host/desktop/mail.h"

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <fstream>
#include <sstream>
#include <thread>

extern "C" char** environ; // NOLINT(readability-redundant-declaration): not every system declares it

namespace sporivex {
namespace {

std::string base64Lines(std::string_view bytes) {
    constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    constexpr std::size_t bytesPerLine = 57;
    std::string text;
    for (std::size_t first = 0; first < bytes.size(); first += 3) {
        const std::string_view group = bytes.substr(first, 3);
        unsigned bits = 0;
        for (std::size_t i = 0; i < 3; ++i)
            bits = bits << 8U | (i < group.size() ? static_cast<unsigned char>(group[i]) : 0U);
        for (std::size_t i = 0; i < 4; ++i) text += i <= group.size() ? digits[bits >> (18 - 6 * i) & 63U] : '=';
        if ((first + 3) % bytesPerLine == 0 || first + 3 >= bytes.size()) text += "\r\n";
    }
    return text;
}

} // namespace

std::string mimeDraft(const Mail& mail, const std::filesystem::path& documents) {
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
    if (const std::ifstream file{documents / mail.attachment, std::ios::binary}) {
        std::ostringstream picture;
        picture << file.rdbuf();
        draft += part("Content-Type: image/png\r\nContent-Disposition: attachment; filename=\"" + mail.attachment +
                          "\"\r\n",
                      picture.str());
    }
    return draft + "--" + boundary + "--\r\n";
}

void openWith(const std::string& program, const std::filesystem::path& file,
              const std::function<void()>& onFailure) {
    std::string name = program;
    std::string argument = std::filesystem::absolute(file).string();
    const std::array<char*, 3> arguments{name.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, name.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        onFailure();
        return;
    }
    std::thread([child, onFailure] {
        int status = 0;
        if (waitpid(child, &status, 0) == child && status != 0) onFailure();
    }).detach();
}

} // namespace sporivex
