#pragma once

// The columns of tiles at the right edge that show where a page stands in the cell cycle.

#include "platform/node.h"

namespace sporivex {

struct ColumnPlace {
    /// The tile that is lit, from 1 at the top; any other number lights none.
    int idx = 0;
    /// From the right edge of the screen to the column's.
    double shift = 0;
};

// Each adds its column on top of the page. A column's x is 0 at its home place.

/// Interphase, Mitosis.
Node& objTitle(Group& page, ColumnPlace place);
/// G1, G0, S, G2.
Node& objStage(Group& page, ColumnPlace place);
/// Prophase, metaphase, anaphase, telophase.
Node& objStage2(Group& page, ColumnPlace place);

/// Interphase, Meiosis I, Meiosis II.
Node& objPhase(Group& page, ColumnPlace place);
/// Growth, Synthesis.
Node& objGrowth(Group& page, ColumnPlace place);
/// Prophase to telophase of each division.
Node& objMeiosis_I(Group& page, ColumnPlace place);
Node& objMeiosis_II(Group& page, ColumnPlace place);
/// Leptotene, zygotene, pachytene, diplotene, diakinesis.
Node& objSubChart(Group& page, ColumnPlace place);

} // namespace sporivex
