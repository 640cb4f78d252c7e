/*
 * Writes each usage event to the host's log and, when an address is set, also posts it there as a
 * URL-encoded form.
 */
#include "app/analytics.h"

#include "platform/stage.h"

#include <cctype>

namespace sporivex {
namespace {

std::string urlEncoded(std::string_view text) {
    constexpr std::string_view hex = "0123456789ABCDEF";
    std::string encoded;
    for (const char letter : text) {
        // The cast keeps bytes above 127 from being negative, which neither isalnum nor the
        // indexes into hex could take.
        const auto byte = static_cast<unsigned char>(letter);
        if (std::isalnum(byte) != 0 || letter == '-' || letter == '_' || letter == '.') {
            encoded += letter;
        } else {
            // The high half of the byte comes first: a space, 32, gives hex[2] and hex[0], so %20.
            encoded += {'%', hex[byte / 16], hex[byte % 16]};
        }
    }
    return encoded;
}

} // namespace

void Analytics::logEventFunc(std::string_view category, std::string_view action,
                             std::optional<std::string_view> label, std::optional<std::string_view> extra) const {
    std::string line = "Analytics: " + std::string(category);
    for (const auto part : {action, label.value_or("nil"), extra.value_or("nil")})
        line.append(" --> ").append(part);
    stage().host.log(line);

    if (address.empty()) return;
    std::string fullAction(action);
    // The label joins the action, so "Learn" with "Start" is posted as "Learn_Start".
    if (label) fullAction.append("_").append(*label);
    stage().host.post(address, "id=" + urlEncoded(trackingId) + "&category=" + urlEncoded(category) +
                                   "&action=" + urlEncoded(fullAction));
}

} // namespace sporivex
