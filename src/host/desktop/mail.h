#pragma once

#include "platform/host.h"

#include <filesystem>
#include <functional>

namespace sporivex {

/// The mail as an unsent MIME message. An attachment that is not in `documents` is left out.
std::string mimeDraft(const Mail& mail, const std::filesystem::path& documents);

/// Starts `program` on a file, through no shell, and does not wait for it. `onFailure` is called,
/// perhaps from another thread, when it cannot be started or reports an error.
void openWith(const std::string& program, const std::filesystem::path& file,
              const std::function<void()>& onFailure);

} // namespace sporivex
