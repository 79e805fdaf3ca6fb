/*
 * Reads single columns out of one parsed row and checks each value before converting it. The typed
 * reads go through column, which refuses a missing name, and report a mismatch through fail, which
 * throws, so code after a failed check does not run. int32 carries the range check that
 * index_below builds on, and option builds on text.
 */
#include "game/data/TableRow.h"

#include <cmath>
#include <limits>

#include "engine/BigInteger.h"
#include "game/data/Misile_DB.h"
#include "game/data/TableFile.h"

namespace game {

const nlohmann::json& TableRow::column(std::string_view name) const {
    auto it = m_row.find(name);
    if (it == m_row.end()) fail(name, "missing");
    return *it;
}

void TableRow::fail(std::string_view column, std::string_view what) const {
    throw TableError(m_file.name() + ", row " + std::to_string(m_index) + ", column \"" + std::string(column) +
                     "\": " + std::string(what));
}

std::string TableRow::text(std::string_view name) const {
    const auto& v = column(name);
    if (!v.is_string()) fail(name, "expected a text");
    return v.get<std::string>();
}

namespace {
// Unsigned values are tested first because the library also counts them as integers. Read as
// signed 64-bit, 18446744073709551615 would turn into -1 and pass the range check.
bool fits_int32(const nlohmann::json& v) {
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (v.is_number_integer()) {
        auto i = v.get<std::int64_t>();
        return i >= std::numeric_limits<std::int32_t>::min() && i <= std::numeric_limits<std::int32_t>::max();
    }
    return false;
}
}  // namespace

std::int32_t TableRow::int32(std::string_view name) const {
    const auto& v = column(name);
    // A value written 5.0 is refused too, since the JSON reader holds it as a floating-point
    // number.
    if (!v.is_number_integer()) fail(name, "expected a whole number");
    if (!fits_int32(v)) fail(name, "number out of the 32-bit range");
    return static_cast<std::int32_t>(v.get<std::int64_t>());
}

std::int32_t TableRow::index_below(std::string_view name, std::size_t count) const {
    std::int32_t i = int32(name);
    // The sign is tested before the cast, which would turn -1 into a huge index. With a count of 0
    // no value passes.
    if (i < 0 || static_cast<std::size_t>(i) >= count)
        fail(name, std::to_string(i) + " is not one of the " + std::to_string(count) + " rows it refers to");
    return i;
}

float TableRow::real(std::string_view name) const {
    const auto& v = column(name);
    if (!v.is_number()) fail(name, "expected a number");
    double d = v.get<double>();
    // Checked while still a double: 1e39 is finite there but beyond float, and narrowing such a
    // value is undefined.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) fail(name, "number out of range");
    return static_cast<float>(d);
}

std::string TableRow::digits(std::string_view name) const {
    const auto& v = column(name);
    if (!v.is_string()) fail(name, "expected a string of decimal digits");
    std::string s = v.get<std::string>();
    // Table numbers are amounts: no sign, nothing but digits.
    if (s.empty() || s[0] == '-' || !engine::BigInteger::parse(s)) fail(name, "not a string of decimal digits");
    return s;
}

int TableRow::option(std::string_view name, const Misile_DB* names) const {
    std::string t = text(name);
    // Returns before names is looked at, so a row without options can be read with no option table
    // at hand.
    if (t.empty()) return NO_OPTION_ID;
    if (!names) fail(name, "option names are not loaded yet");
    if (!names->Has_Option(t)) fail(name, "unknown option \"" + t + "\"");
    return names->OPTION_TYPE_to_ID(t);
}

std::vector<std::int32_t> TableRow::int32_list(std::string_view name) const {
    const auto& v = column(name);
    if (!v.is_array()) fail(name, "expected a list of whole numbers");
    std::vector<std::int32_t> out;
    out.reserve(v.size());
    for (const auto& e : v) {
        if (!e.is_number_integer() || !fits_int32(e)) fail(name, "expected a list of 32-bit whole numbers");
        out.push_back(static_cast<std::int32_t>(e.get<std::int64_t>()));
    }
    return out;
}

}  // namespace game
