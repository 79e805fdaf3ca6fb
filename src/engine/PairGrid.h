#pragma once
// One side of a pair of layers filed in a uniform grid, each box under the one cell of its
// lower-left corner, for the other side to look into. The cells are stored one after another,
// row by row, each holding its boxes inline: the cells a box looks at in one row are one run.
// A grid that stands as filed for a few steps also settles: a finer grid of lower-left corners
// gives each of its cells the run of filed boxes that a box no larger than those that looked in so
// far, with its corner there, can touch; such a box then looks at one run and walks no rows.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/BoxRun.h"

namespace engine {

class PairGrid {
public:
    // Files boxes [begin, end) of `boxes` (an index into them names a box; at least one). A box
    // wider or taller than a few cells is too big for the grid and is listed in big() instead.
    // `round`, where given, has all bits set for each box that is a circle's (indexed as the boxes).
    void file(const BoxRun& boxes, std::uint32_t begin, std::uint32_t end) { file(boxes, nullptr, begin, end); }
    void file(const BoxRun& boxes, const std::int32_t* round, std::uint32_t begin, std::uint32_t end);
    // Told each time the filed boxes are looked into again as they were filed.
    void stood() {
        if (!m_settled && ++m_stood >= kStepsBeforeSettling) settle();
    }

    // The filed boxes that touch `box`, as touched(index), in no fixed order.
    template <class Touched>
    void query(const float box[4], Touched&& touched) {
        const float left = box[0] - m_reach_x, down = box[1] - m_reach_y;
        if (box[2] < m_lo_x || box[3] < m_lo_y || left > m_hi_x || down > m_hi_y) return;
        if (m_settled) {
            if (box[2] - box[0] <= m_small_x && box[3] - box[1] <= m_small_y) {
                const std::uint32_t s = static_cast<std::uint32_t>(corner_y(box[1]) * m_corner_gx + corner_x(box[0]));
                const CornerFour* four = m_corner.data() + m_corner_start[s] / 4;
                const CornerFour* const last = m_corner.data() + m_corner_start[s + 1] / 4;
                const Corner corner(box);
                for (; four != last; ++four)
                    for (unsigned hits = lanes(corner.touching(*four)); hits != 0; hits &= hits - 1)
                        touched(four->index[std::countr_zero(hits)]);
                return;
            }
            // A larger box looks in: the grid settles again for it.
            m_settled = false;
            m_stood = 0;
        }
        m_asked_x = std::max(m_asked_x, box[2] - box[0]), m_asked_y = std::max(m_asked_y, box[3] - box[1]);
        const int x0 = cell_x(left), x1 = cell_x(box[2]), y0 = cell_y(down), y1 = cell_y(box[3]);
        const std::uint32_t* start = m_start.data();
        const std::uint32_t* index = m_index.data();
        for (int y = y0; y <= y1; ++y) {
            const std::uint32_t from = start[y * m_gx + x0], to = start[y * m_gx + x1 + 1];
            for_each_touching(box, run().from(from), to - from,
                              [&](std::uint32_t j) { touched(index[from + j]); });
        }
    }
    // A box that touches a filed one reaches into this one: the rest need not be looked up.
    void reach_box(float out[4]) const {
        out[0] = m_lo_x, out[1] = m_lo_y, out[2] = m_hi_x + m_reach_x, out[3] = m_hi_y + m_reach_y;
    }
    // Each of the n boxes of `run` that reaches into this one looked up in turn: {base + j, index}
    // written for each filed box that box j touches, what query names for each, in the same order.
    // `out` has room for n times filed(); the count written is returned. Most of a moving side
    // lies away from the filed boxes and is passed over several at a time; while settled, a box
    // that reaches in and is no larger than settled for has its run tested without the checks a
    // single query makes.
    std::size_t query_all(const BoxRun& run, std::uint32_t n, std::uint32_t base, BoxPair* out) {
        std::size_t met = 0;
        return query_all(run, nullptr, n, base, out, nullptr, met);
    }
    // The same, where the side's boxes are circles' as `round` says (as file's): a pair of circles
    // found four at a time is tested on their outlines there, and written to `met` (from `met_count`
    // on, which it counts on; as much room as `out`) only if they overlap. The rest are written to
    // `out` as above.
    std::size_t query_all(const BoxRun& run, const std::int32_t* round, std::uint32_t n, std::uint32_t base,
                          BoxPair* out, BoxPair* met, std::size_t& met_count);
    // Those too big for the grid, ascending.
    const std::vector<std::uint32_t>& big() const { return m_big; }
    std::uint32_t filed() const { return static_cast<std::uint32_t>(m_index.size()); }

private:
    // Refiling costs more than a few steps of rows walked: a side that moves on every step never
    // settles.
    static constexpr int kStepsBeforeSettling = 2;
    void settle();
    BoxRun run() const { return {m_box_lo_x.data(), m_box_lo_y.data(), m_box_hi_x.data(), m_box_hi_y.data()}; }
    // The grid column (row) of a world x (y), clamped to the grid.
    int cell_x(float x) const { return static_cast<int>(std::clamp((x - m_origin_x) * m_inv_cell, 0.0f, m_last_x)); }
    int cell_y(float y) const { return static_cast<int>(std::clamp((y - m_origin_y) * m_inv_cell, 0.0f, m_last_y)); }
    // Four boxes of a corner cell's run and all that a look-up reads of them, side by side, so
    // that it reads one stretch of memory: the boxes, for circles' outline tests the centres and
    // radii (worked out as the outline test does) with all bits set for a circle's, and the
    // filed boxes' indices.
    struct CornerFour {
        float lo_x[4], lo_y[4], hi_x[4], hi_y[4];
        float cx[4], cy[4], r[4];
        std::int32_t round[4];
        std::uint32_t index[4];
    };
    // A box that looks in, each side in all four lanes.
    struct Corner {
        Four x0, y0, x1, y1;
        explicit Corner(const float box[4])
            : x0{box[0], box[0], box[0], box[0]}, y0{box[1], box[1], box[1], box[1]}, x1{box[2], box[2], box[2], box[2]},
              y1{box[3], box[3], box[3], box[3]} {}
        FourMasks touching(const CornerFour& f) const {
            return (four_at(f.lo_x) <= x1) & (x0 <= four_at(f.hi_x)) & (four_at(f.lo_y) <= y1) & (y0 <= four_at(f.hi_y));
        }
    };
    int corner_x(float x) const {
        return static_cast<int>(std::clamp((x - m_corner_origin_x) * m_corner_inv_cell, 0.0f, m_corner_last_x));
    }
    int corner_y(float y) const {
        return static_cast<int>(std::clamp((y - m_corner_origin_y) * m_corner_inv_cell, 0.0f, m_corner_last_y));
    }

    float m_origin_x = 0, m_origin_y = 0, m_inv_cell = 1;
    float m_last_x = 0, m_last_y = 0;  // the last column and row
    int m_gx = 1;
    // The span of the corners filed, and how far beyond its lower-left corner any filed box reaches.
    float m_lo_x = 0, m_lo_y = 0, m_hi_x = 0, m_hi_y = 0;
    float m_reach_x = 0, m_reach_y = 0;
    float m_margin = 0;  // far above the rounding of sizes and corners
    // Cell s holds filed boxes [m_start[s], m_start[s + 1]): their indices and the boxes themselves.
    std::vector<std::uint32_t> m_start, m_index, m_big;
    std::vector<std::uint32_t> m_cell, m_fill;  // while filing: each box's cell, each cell's next free place
    std::vector<float> m_box_lo_x, m_box_lo_y, m_box_hi_x, m_box_hi_y;
    std::vector<std::int32_t> m_box_round;

    // The largest box that looked in before settling.
    float m_asked_x = 0, m_asked_y = 0;
    // Once settled: the grid of lower-left corners, and the largest box that looks into it.
    bool m_settled = false;
    int m_stood = 0;
    float m_small_x = 0, m_small_y = 0;
    float m_corner_origin_x = 0, m_corner_origin_y = 0, m_corner_inv_cell = 1;
    float m_corner_last_x = 0, m_corner_last_y = 0;
    int m_corner_gx = 1;
    // Corner cell s may touch filed boxes [m_corner_start[s], m_corner_start[s + 1]) of these,
    // four to an item.
    std::vector<std::uint32_t> m_corner_start;
    std::vector<CornerFour> m_corner;
    std::vector<std::uint32_t> m_near;  // while a side is looked up: those of it that reach in
};

}  // namespace engine
