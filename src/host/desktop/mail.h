#pragma once

#include "platform/host.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace sporivex {

/// The user's own folder for the app's files, made when it is missing; nothing when it cannot be made.
std::optional<std::filesystem::path> userDataFolder();

/// The mail as an unsent MIME message. An attachment that is not a file of its own in `documents` is left out.
std::string mimeDraft(const Mail& mail, const std::optional<std::filesystem::path>& documents);

/// Starts `program` on a file, through no shell, and does not wait for it. `onFailure` is called,
/// perhaps from another thread, when it cannot be started or reports an error.
void openWith(const std::string& program, const std::filesystem::path& file,
              const std::function<void()>& onFailure);

/// Writes the mail's draft into `documents` and has `program` open it. With no such folder the draft goes,
/// without its attachment, into a new folder of the user's own among the temporary files. The draft stays
/// when nothing opens it, and `log`, perhaps called from another thread, says where. Answers where it is.
std::optional<std::filesystem::path> sendDraft(const Mail& mail,
                                               const std::optional<std::filesystem::path>& documents,
                                               const std::string& program,
                                               const std::function<void(std::string_view line)>& log);

} // namespace sporivex
