#pragma once

// The kangaroo's sixteen chromosomes, which look the same wherever this topic shows them.

#include "kit/chromosome.h"

#include <array>

namespace sporivex::art::kangaroo {

/// One kind of chromosome.
struct Kind {
    const char* name;
    /// Beside the longest.
    double length;
    /// The father's copy is light, the mother's dark.
    Color light;
    Color dark;
    Banding banding;
};

inline constexpr std::array<Kind, 9> kinds{{{"1", 1, hex(0xC3ACF5), hex(0x7A55D0), {0.36, 1, 9}},
                                            {"2", 0.87, hex(0xF9A8C8), hex(0xD6336C), {0.44, 2, 8}},
                                            {"3", 0.73, hex(0x9CCBFA), hex(0x2F78DC), {0.3, 3, 7}},
                                            {"4", 0.68, hex(0xFFD08F), hex(0xE8801A), {0.48, 4, 6}},
                                            {"5", 0.62, hex(0x9BE8D4), hex(0x14998C), {0.26, 5, 6}},
                                            {"6", 0.53, hex(0xF7B3A0), hex(0xC9402B), {0.4, 6, 5}},
                                            {"7", 0.39, hex(0xD3EC8F), hex(0x649E25), {0.34, 7, 4}},
                                            {"X", 0.34, hex(0xB8C6D6), hex(0x7C8FA6), {0.42, 8, 3}},
                                            {"Y", 0.17, hex(0xE58CF0), hex(0xE58CF0), {0.36, 9, 1}}}};
inline constexpr std::size_t autosomePairs = 7;
inline constexpr const Kind& x = kinds[7];
inline constexpr const Kind& y = kinds[8];

enum class From : unsigned char { father, mother };

ChromatidStyle styleOf(const Kind& kind, From parent, double width);
/// Hangs from `top`, for a chart in which the longest is `longest` long.
Path hanging(const Kind& kind, Point top, double longest);

/// A chromosome as it lies in the nucleus of a male.
struct Loose {
    const char* picture;
    /// Of the picture; places are from the centre of the nucleus.
    Size size;
    Point centre;
    const Kind& kind;
    From parent;
    Points spine;

    void draw(Canvas& c) const;
};

const std::vector<Loose>& looseChromosomes();
/// One chromosome of a set, in the coordinates of `chromosomeSets` at `scale` 1.
struct Placed {
    const Kind* kind;
    From parent;
    Point top;
    double length;
    ChromatidStyle style;

    void draw(Canvas& c) const;
};

/// Where `chromosomeSets` stands each chromosome, about the centre at `scale` 1.
std::vector<Placed> setPlaces(std::initializer_list<From> parents);
/// One or two whole sets, in two rows of four, about 26 across for each set at `scale` 1. Each is a small copy of
/// its chromosome in the karyotype, with its centromere and bands, so that a student can count them as the same.
void chromosomeSets(Canvas& c, Point centre, double scale, std::initializer_list<From> parents);

/// The two sets of a diploid nucleus, each as a haploid set stands, the mother's to the left of the father's with
/// a gap between, about the centre at `scale` 1: the nucleus holds two sets of eight, and no chromosome stands
/// beside its partner as homologs do only in meiosis.
std::vector<Placed> diploidPlaces();
/// How far from the centre the outermost corner of `diploidPlaces` lies, at `scale` 1.
double diploidReach();
void diploidSets(Canvas& c, Point centre, double scale);

/// The outline of the nucleus that holds them, about 200 across.
Path nucleusOutline();
/// That nucleus with its chromosomes wound up.
void nucleusWithChromosomes(Canvas& c);

} // namespace sporivex::art::kangaroo
