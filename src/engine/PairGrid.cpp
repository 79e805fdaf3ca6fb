#include "engine/PairGrid.h"

#include <cmath>

namespace engine {

namespace {
// A box wider or taller than this many cells is too big for the grid: it is tested against
// every box of the other side.
constexpr float kBigCells = 2;
constexpr std::uint32_t kBig = 0xffffffffu;
}  // namespace

// The cells are about the mean box size (the best trade, in the benchmarks, between cells looked
// at and boxes tested a cell), with at most a few cells a box, so that spread-out sides stay
// cheap. A box that touches another has its lower-left corner at most the grid's reach down and
// left of the other's, and not past the other's upper-right corner; columns and rows clamp,
// keeping that order, so a corner outside the grid is still found.
void PairGrid::file(const BoxRun& boxes, std::uint32_t begin, std::uint32_t end) {
    const std::uint32_t n = end - begin;
    float size_sum = 0, lo_x = boxes.lo_x[begin], lo_y = boxes.lo_y[begin], hi_x = lo_x, hi_y = lo_y;
    for (std::uint32_t i = begin; i < end; ++i) {
        size_sum += (boxes.hi_x[i] - boxes.lo_x[i]) + (boxes.hi_y[i] - boxes.lo_y[i]);
        lo_x = std::min(lo_x, boxes.lo_x[i]), lo_y = std::min(lo_y, boxes.lo_y[i]);
        hi_x = std::max(hi_x, boxes.lo_x[i]), hi_y = std::max(hi_y, boxes.lo_y[i]);
    }
    float cell = std::max(1e-3f, 0.75f * size_sum / static_cast<float>(n));
    const float span_x = hi_x - lo_x, span_y = hi_y - lo_y;
    while ((span_x / cell + 1) * (span_y / cell + 1) > 4.0f * static_cast<float>(n)) cell *= 2;
    m_gx = static_cast<int>(span_x / cell) + 1;
    const int gy = static_cast<int>(span_y / cell) + 1;
    m_last_x = static_cast<float>(m_gx - 1), m_last_y = static_cast<float>(gy - 1);
    m_origin_x = lo_x, m_origin_y = lo_y;
    m_inv_cell = 1.0f / cell;
    const std::size_t cells = static_cast<std::size_t>(m_gx * gy);

    // Each box's cell, counted by cell; the span of the corners filed, and their reach.
    m_start.assign(cells + 1, 0);
    m_cell.resize(n);
    m_big.clear();
    const float big = kBigCells * cell;
    float f_lo_x = hi_x, f_lo_y = hi_y, f_hi_x = lo_x, f_hi_y = lo_y, reach_x = 0, reach_y = 0;
    for (std::uint32_t i = begin; i < end; ++i) {
        const float x = boxes.lo_x[i], y = boxes.lo_y[i];
        const float w = boxes.hi_x[i] - x, h = boxes.hi_y[i] - y;
        if (w > big || h > big) {
            m_big.push_back(i);
            m_cell[i - begin] = kBig;
            continue;
        }
        reach_x = std::max(reach_x, w), reach_y = std::max(reach_y, h);
        f_lo_x = std::min(f_lo_x, x), f_lo_y = std::min(f_lo_y, y);
        f_hi_x = std::max(f_hi_x, x), f_hi_y = std::max(f_hi_y, y);
        const std::uint32_t s = static_cast<std::uint32_t>(cell_y(y) * m_gx + cell_x(x));
        m_cell[i - begin] = s;
        ++m_start[s + 1];
    }
    for (std::size_t s = 0; s < cells; ++s) m_start[s + 1] += m_start[s];

    // Each box into the next free place of its cell, in the order filed.
    const std::uint32_t filed = n - static_cast<std::uint32_t>(m_big.size());
    m_index.resize(filed);
    m_box_lo_x.resize(filed), m_box_lo_y.resize(filed), m_box_hi_x.resize(filed), m_box_hi_y.resize(filed);
    m_fill.assign(m_start.begin(), m_start.end() - 1);
    for (std::uint32_t i = begin; i < end; ++i) {
        const std::uint32_t s = m_cell[i - begin];
        if (s == kBig) continue;
        const std::uint32_t at = m_fill[s]++;
        m_index[at] = i;
        m_box_lo_x[at] = boxes.lo_x[i], m_box_lo_y[at] = boxes.lo_y[i];
        m_box_hi_x[at] = boxes.hi_x[i], m_box_hi_y[at] = boxes.hi_y[i];
    }

    // Sizes and corners above were rounded: a margin far above those errors keeps the reach sound.
    const float margin = (std::max({std::fabs(lo_x), std::fabs(lo_y), std::fabs(hi_x), std::fabs(hi_y)}) + big) * 0x1p-20f;
    m_lo_x = f_lo_x, m_lo_y = f_lo_y, m_hi_x = f_hi_x, m_hi_y = f_hi_y;
    m_reach_x = reach_x + margin, m_reach_y = reach_y + margin;
}

}  // namespace engine
