#include "engine/PairGrid.h"

#include <bit>
#include <cmath>
#include <limits>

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
void PairGrid::file(const BoxRun& boxes, const std::int32_t* round, std::uint32_t begin, std::uint32_t end) {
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
    m_box_round.resize(filed);
    m_fill.assign(m_start.begin(), m_start.end() - 1);
    for (std::uint32_t i = begin; i < end; ++i) {
        const std::uint32_t s = m_cell[i - begin];
        if (s == kBig) continue;
        const std::uint32_t at = m_fill[s]++;
        m_index[at] = i;
        m_box_lo_x[at] = boxes.lo_x[i], m_box_lo_y[at] = boxes.lo_y[i];
        m_box_hi_x[at] = boxes.hi_x[i], m_box_hi_y[at] = boxes.hi_y[i];
        m_box_round[at] = round ? round[i] : 0;
    }

    // Sizes and corners above were rounded: a margin far above those errors keeps the reach sound.
    const float margin = (std::max({std::fabs(lo_x), std::fabs(lo_y), std::fabs(hi_x), std::fabs(hi_y)}) + big) * 0x1p-20f;
    m_lo_x = f_lo_x, m_lo_y = f_lo_y, m_hi_x = f_hi_x, m_hi_y = f_hi_y;
    m_reach_x = reach_x + margin, m_reach_y = reach_y + margin;
    m_margin = margin;
    m_settled = false;
    m_stood = 0;
    m_asked_x = m_asked_y = 0;
}

// A box no larger than `small`, with its lower-left corner at (x, y), touches a filed box only if
// x lies in [lo_x - small, hi_x] of it, and y likewise: each filed box is listed in every corner
// cell that meets that span, widened by the margin against rounding. A corner's cell is found by
// the same rounding and clamping, which keep their order, as the lists were made with, so the
// cell found lists every box the small one can touch; corners outside the span clamp to an edge
// cell, whose boxes are tested as any others. Each cell's run is filled up to whole fours with
// boxes that touch nothing, so that it is tested four at a time to its end.
void PairGrid::settle() {
    const std::uint32_t n = filed();
    if (n == 0) return;  // all too big: nothing to look up
    m_settled = true;
    m_small_x = std::min(m_asked_x, m_reach_x) + m_margin, m_small_y = std::min(m_asked_y, m_reach_y) + m_margin;
    m_corner_origin_x = m_lo_x - m_small_x - m_margin, m_corner_origin_y = m_lo_y - m_small_y - m_margin;
    const float span_x = m_hi_x + m_reach_x + m_margin - m_corner_origin_x;
    const float span_y = m_hi_y + m_reach_y + m_margin - m_corner_origin_y;
    // Cells the size of the small box, of a quarter of the largest filed one at least, made larger
    // while they would outnumber the boxes by far.
    float cell = std::max({1e-3f, m_small_x, m_small_y, 0.25f * std::max(m_reach_x, m_reach_y)});
    while ((span_x / cell + 1) * (span_y / cell + 1) > 16.0f * static_cast<float>(n)) cell *= 2;
    m_corner_gx = static_cast<int>(span_x / cell) + 1;
    const int gy = static_cast<int>(span_y / cell) + 1;
    m_corner_last_x = static_cast<float>(m_corner_gx - 1), m_corner_last_y = static_cast<float>(gy - 1);
    m_corner_inv_cell = 1.0f / cell;
    const std::size_t cells = static_cast<std::size_t>(m_corner_gx * gy);

    struct Span {
        int x0, x1, y0, y1;
    };
    const auto span_of = [&](std::uint32_t a) {
        return Span{corner_x(m_box_lo_x[a] - m_small_x - m_margin), corner_x(m_box_hi_x[a] + m_margin),
                    corner_y(m_box_lo_y[a] - m_small_y - m_margin), corner_y(m_box_hi_y[a] + m_margin)};
    };
    m_corner_start.assign(cells + 1, 0);
    for (std::uint32_t a = 0; a < n; ++a) {
        const Span s = span_of(a);
        for (int y = s.y0; y <= s.y1; ++y)
            for (int x = s.x0; x <= s.x1; ++x) ++m_corner_start[static_cast<std::size_t>(y * m_corner_gx + x) + 1];
    }
    for (std::size_t s = 0; s < cells; ++s) m_corner_start[s + 1] = m_corner_start[s] + ((m_corner_start[s + 1] + 3) & ~3u);
    const std::uint32_t listed = m_corner_start[cells];
    constexpr float kInf = std::numeric_limits<float>::infinity();
    CornerFour none{};
    for (int k = 0; k < 4; ++k) none.lo_x[k] = none.lo_y[k] = kInf, none.hi_x[k] = none.hi_y[k] = -kInf;
    m_corner.assign(listed / 4, none);
    m_fill.assign(m_corner_start.begin(), m_corner_start.end() - 1);
    for (std::uint32_t a = 0; a < n; ++a) {
        const Span s = span_of(a);
        for (int y = s.y0; y <= s.y1; ++y)
            for (int x = s.x0; x <= s.x1; ++x) {
                const std::uint32_t at = m_fill[static_cast<std::size_t>(y * m_corner_gx + x)]++;
                CornerFour& f = m_corner[at / 4];
                const std::uint32_t k = at % 4;
                f.index[k] = m_index[a];
                f.lo_x[k] = m_box_lo_x[a], f.lo_y[k] = m_box_lo_y[a];
                f.hi_x[k] = m_box_hi_x[a], f.hi_y[k] = m_box_hi_y[a];
                f.cx[k] = (m_box_lo_x[a] + m_box_hi_x[a]) / 2, f.cy[k] = (m_box_lo_y[a] + m_box_hi_y[a]) / 2;
                f.r[k] = (m_box_hi_x[a] - m_box_lo_x[a]) / 2;
                f.round[k] = m_box_round[a];
            }
    }
}

std::size_t PairGrid::query_all(const BoxRun& run, const std::int32_t* round, std::uint32_t n, std::uint32_t base,
                                BoxPair* out, BoxPair* met, std::size_t& met_count) {
    // Those that reach in at all are found side by side, then looked up one by one.
    float reach[4];
    reach_box(reach);
    if (m_near.size() < n) m_near.resize(n);
    std::uint32_t* const near = m_near.data();
    std::uint32_t reaching = 0;
    for_each_touching(reach, run, n, [&](std::uint32_t j) { near[reaching++] = j; });
    const CornerFour* const corner = m_corner.data();
    const std::uint32_t* const start = m_corner_start.data();
    std::size_t count = 0, metn = met_count;
    for (std::uint32_t k = 0; k < reaching; ++k) {
        const std::uint32_t q = near[k];
        const float box[4] = {run.lo_x[q], run.lo_y[q], run.hi_x[q], run.hi_y[q]};
        if (!m_settled || box[2] - box[0] > m_small_x || box[3] - box[1] > m_small_y) [[unlikely]] {
            query(box, [&](std::uint32_t i) { out[count++] = {base + q, i}; });
            continue;
        }
        const std::uint32_t s = static_cast<std::uint32_t>(corner_y(box[1]) * m_corner_gx + corner_x(box[0]));
        const Corner c(box);
        // The circle's centre and radius as the outline test works them out.
        const float qx = (box[0] + box[2]) / 2, qy = (box[1] + box[3]) / 2, qr = (box[2] - box[0]) / 2;
        const std::int32_t qround = round ? round[q] : 0;
        // A cell's run is whole fours.
        for (const CornerFour *f = corner + start[s] / 4, *const last = corner + start[s + 1] / 4; f != last; ++f) {
            const FourMasks touch = c.touching(*f);
            if (lanes(touch) == 0) continue;
            const FourMasks both = masks_at(f->round) & FourMasks{qround, qround, qround, qround};
            const FourMasks meets = circles_overlap(Four{qx, qx, qx, qx}, Four{qy, qy, qy, qy}, Four{qr, qr, qr, qr},
                                                    four_at(f->cx), four_at(f->cy), four_at(f->r));
            for (unsigned hits = lanes(touch & both & meets); hits != 0; hits &= hits - 1)
                met[metn++] = {base + q, f->index[std::countr_zero(hits)]};
            for (unsigned hits = lanes(touch & ~both); hits != 0; hits &= hits - 1)
                out[count++] = {base + q, f->index[std::countr_zero(hits)]};
        }
    }
    met_count = metn;
    return count;
}

}  // namespace engine
