#pragma once

#include "platform/geometry.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sporivex {

/// Where a picture is drawn, coarsely: a grid laid over its box, with a bit for each cell that holds
/// a drawn pixel. It does not depend on the picture's resolution, and it needs no decoding.
class Coverage {
public:
    Coverage() = default;
    Coverage(int columns, int rows);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    /// Cells outside the grid are empty.
    bool isDrawn(int column, int row) const;
    void setDrawn(int column, int row);

    /// The text form: "columns rows bits", the bits row by row in base 64.
    std::string encoded() const;
    /// Nothing when the text is not a coverage.
    static std::optional<Coverage> decode(std::string_view text);

    friend bool operator==(const Coverage&, const Coverage&) = default;

private:
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::uint8_t> bits_;
};

/// The coverages of many pictures, by path. Its text form has a line for each: the path, a blank, the coverage.
class CoverageAtlas {
public:
    /// Skips lines it cannot read; answers how many it took.
    std::size_t read(std::string_view text);
    std::string written() const;

    void add(std::string_view path, Coverage coverage);
    void remove(std::string_view path);
    /// Null when the picture has none.
    const Coverage* find(std::string_view path) const;
    std::size_t size() const { return coverages_.size(); }

private:
    std::map<std::string, Coverage, std::less<>> coverages_;
};

} // namespace sporivex
