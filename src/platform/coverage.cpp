/*
 * Stores which cells of a grid are drawn, one bit each, and keeps such grids by path in an atlas
 * that can be written as text and read back. Cells are numbered row by row and fill each byte from
 * its lowest bit. `encoded` and `decode` must agree on that order and on the digit count. Reading
 * skips lines that do not fit the format and goes on with the next.
 */
#include "platform/coverage.h"

#include <array>
#include <charconv>

namespace sporivex {
namespace {

constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// The largest grid the art build makes is far smaller; anything beyond this is a damaged line.
constexpr int largestSide = 4096;

// Takes the number and one blank after it off the front of `text`. On failure `text` stays as it
// was. A minus sign is accepted here, so `decode` checks the range.
std::optional<int> numberAt(std::string_view& text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end == text.data()) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    if (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return number;
}

} // namespace

// Rounds up to whole bytes: 5 by 3 cells are 15 bits, so 2 bytes. The sides are widened before
// they are multiplied, so the product cannot overflow an int.
Coverage::Coverage(int columns, int rows)
    : columns_(columns), rows_(rows),
      bits_((static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows) + 7) / 8) {}

bool Coverage::isDrawn(int column, int row) const {
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return false;
    // On a grid 5 wide, column 3 of row 2 is bit 13: byte 1, bit 5.
    const auto bit =
        static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
    return ((bits_[bit / 8] >> (bit % 8)) & 1U) != 0;
}

void Coverage::setDrawn(int column, int row) {
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return;
    const auto bit =
        static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
    bits_[bit / 8] = static_cast<std::uint8_t>(bits_[bit / 8] | (1U << (bit % 8)));
}

std::string Coverage::encoded() const {
    std::string text = std::to_string(columns_) + ' ' + std::to_string(rows_) + ' ';
    // Three bytes make four digits; the last group may be short.
    for (std::size_t i = 0; i < bits_.size(); i += 3) {
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k) group |= (i + k < bits_.size() ? bits_[i + k] : 0U) << (8 * k);
        // One byte left gives (8 + 5) / 6 = 2 digits, two give 3, and three or more give 4. There
        // is no padding, and the low bits go first, so ordinary Base64 readers do not fit.
        const std::size_t count = std::min<std::size_t>(4, ((bits_.size() - i) * 8 + 5) / 6);
        for (std::size_t k = 0; k < count; ++k) text += digits[(group >> (6 * k)) & 63U];
    }
    return text;
}

std::optional<Coverage> Coverage::decode(std::string_view text) {
    const auto columns = numberAt(text);
    const auto rows = numberAt(text);
    // Checked before the grid is allocated, which keeps a damaged line from asking for more than
    // 4096 * 4096 / 8 bytes, or 2 MiB.
    if (!columns || !rows || *columns <= 0 || *rows <= 0 || *columns > largestSide || *rows > largestSide)
        return std::nullopt;
    Coverage coverage(*columns, *rows);
    const std::size_t bytes = coverage.bits_.size();
    // The length must match exactly: 15 cells take 2 bytes and so 3 digits. Even a stray carriage
    // return at the end rejects the line.
    if (text.size() != (bytes * 8 + 5) / 6) return std::nullopt;

    // Maps a character back to its value, with -1 for those that are not digits.
    std::array<int, 128> values{};
    values.fill(-1);
    for (std::size_t k = 0; k < digits.size(); ++k)
        values.at(static_cast<unsigned char>(digits[k])) = static_cast<int>(k);
    std::size_t bit = 0;
    for (const char digit : text) {
        const auto code = static_cast<unsigned char>(digit);
        const int value = code < values.size() ? values.at(code) : -1;
        if (value < 0) return std::nullopt;
        // The last digit may hold more bits than are left: 3 digits carry 18, but 2 bytes take
        // only 16, so the top two are ignored.
        for (int k = 0; k < 6 && bit < bytes * 8; ++k, ++bit) {
            if (((static_cast<unsigned>(value) >> k) & 1U) != 0)
                coverage.bits_[bit / 8] = static_cast<std::uint8_t>(coverage.bits_[bit / 8] | (1U << (bit % 8)));
        }
    }
    return coverage;
}

// Returns the number of lines accepted, not of paths: a path that comes twice counts twice, and
// the later coverage replaces the earlier.
std::size_t CoverageAtlas::read(std::string_view text) {
    std::size_t taken = 0;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        // A path may hold blanks; the coverage after it holds exactly two.
        std::size_t gap = line.size();
        // Steps back to the third blank from the right. In "my frog 5 3 AAA" that is the one
        // before the 5, which leaves "my frog" as the path.
        for (int blanks = 0; blanks < 3 && gap != std::string_view::npos && gap > 0; ++blanks)
            gap = line.rfind(' ', gap - 1);
        if (gap == std::string_view::npos || gap == 0) continue;
        if (auto coverage = Coverage::decode(line.substr(gap + 1))) {
            add(line.substr(0, gap), std::move(*coverage));
            ++taken;
        }
    }
    return taken;
}

// Paths must hold no line break, because `read` takes each line as one entry.
std::string CoverageAtlas::written() const {
    std::string text;
    for (const auto& [path, coverage] : coverages_)
        text.append(path).append(" ").append(coverage.encoded()) += '\n';
    return text;
}

void CoverageAtlas::add(std::string_view path, Coverage coverage) {
    coverages_.insert_or_assign(std::string(path), std::move(coverage));
}

void CoverageAtlas::remove(std::string_view path) {
    if (const auto known = coverages_.find(path); known != coverages_.end()) coverages_.erase(known);
}

// Null when the path is unknown. The pointer leads into the atlas, so it must not be kept beyond
// the removal of its entry.
const Coverage* CoverageAtlas::find(std::string_view path) const {
    const auto known = coverages_.find(path);
    return known != coverages_.end() ? &known->second : nullptr;
}

} // namespace sporivex
