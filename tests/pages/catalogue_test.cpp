/*
 * Checks the page names that catalogue() returns for a topic and section against a hand-written
 * table. Each row is expanded into full names, which are compared with the listed ones as whole
 * sequences, so a missing, extra, repeated or misplaced page fails the test.
 */
#include "class/catalogue.h"

#include <gmock/gmock.h>

#include <sstream>

namespace sporivex {
namespace {

TEST(Catalogues, ListTheirPagesInTeachingOrder) {
    struct Row {
        int topic;
        Section section;
        std::string prefix;
        std::string pages;
    };
    using enum Section;
    // The first number in a prefix is the topic less one, and the second is 1 for learn, 2 for
    // interact and 3 for test: topic 3, interact gives "c_2_2_". Suffixes are matched as text, so
    // topic 1 has "1" where the other topics have "01".
    const std::vector<Row> rows{
        {1, learn, "c_0_1_", "1 2 3 4 4_2 4_3 5 5_2 5_3 5_4 5_5 6 7 7_2 7_3 7_4 8 8_2 8_3 8_4 9 10 10_2 11 12"},
        {1, interact, "c_0_2_", "1 2 2_2 3 4 5 6"},
        {1, test, "c_0_3_", "1 2 3 4 5 6 7 8"},
        {2, learn, "c_1_1_",
         "01 01_2 02 03 04 05 06 07 07_2 08 09 10 11 11_2 12 13 14 15 16 17 18 18_2 18_3 19 20 21 21_2 22 22_2 "
         "23 23_2 24 24_2 24_3 24_4 25 25_2 26 26_2 26_3 27 27_2 27_3 28 28_2 28_3 29 29_2 30"},
        {2, interact, "c_1_2_",
         "01 02 03 03_2 04 05 05_2 06 06_2 07 07_2 08 08_2 09 10 10_2 11 11_2 12 13 14 14_2 15 15_2 15_3 16 "
         "16_2 16_3"},
        {2, test, "c_1_3_", "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15"},
        {3, learn, "c_2_1_",
         "01 02 03 04 04_2 04_3 05 06 07 08 08_2 09 09_2 10 11 12 13 14 14_2 15 15_2 16 17 18 19 19_2 20 21 "
         "21_2 22 22_2 23 23_2 24 25 25_2 26 26_2 27 27_2 27_3 27_4 28 28_2 29 30 31 31_2 32 32_2 33 33_2 34 "
         "34_2 34_3 35 35_2 35_3 36 37 37_2 37_3 38 39 40 41"},
        {3, interact, "c_2_2_",
         "01 02 03 03_2 04 05 05_2 06 06_2 07 07_2 08 09 10 10_2 11 12 12_2 13 14 14_2 15 15_2 15_3 15_4 16 17 "
         "18 18_2 18_3 18_4 18_5 19 19_2 20 21 21_2 22 23 24 24_2 25 25_2 26 26_2 26_3 27 28 28_2"},
        {3, test, "c_2_3_", "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15"},
        {4, learn, "c_3_1_",
         "01 02 03 04 05 06 06_2 07 08 09 10 11 12 12_2 13 13_2 14 15 16 16_2 16_3 17 18 18_2 18_3 19"},
        {4, interact, "c_3_2_", "01 02 03 03_2 04 04_2 04_3 05 06 07 08 08_2 08_3 09 10"},
        {4, test, "c_3_3_", "01 02 03 04 05 06 07 08"},
    };
    for (const Row& row : rows) {
        std::vector<std::string> expected;
        std::istringstream pages(row.pages);
        // Extraction splits on whitespace and ends the loop when no suffix is left; "c_0_2_" and
        // "2_2" make "c_0_2_2_2".
        for (std::string page; pages >> page;) expected.push_back(row.prefix + page);

        std::vector<std::string> listed;
        for (const PageModule& page : catalogue(row.topic, row.section)) listed.emplace_back(page.name);
        // EXPECT lets the remaining rows run after a mismatch.
        EXPECT_EQ(listed, expected);
    }
}

} // namespace
} // namespace sporivex
