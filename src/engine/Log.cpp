#include "engine/Log.h"

#include <cstdio>

namespace engine {
namespace {
struct LogState {
    std::vector<std::string> lines;
    // Errors are never only in memory: nobody reads it in a run of the program.
    LogLevel echo_from = LogLevel::Error;
};
LogState& state() {
    static LogState s;
    return s;
}
// Keeps the in-memory record bounded in long headless runs.
constexpr std::size_t kMaxKeptLines = 10000;
}  // namespace

void Log::write(LogLevel level, std::string_view line) {
    auto& s = state();
    const char* prefix = level == LogLevel::Info ? "" : level == LogLevel::Warning ? "warning: " : "error: ";
    std::string text = std::string(prefix) + std::string(line);
    if (level >= s.echo_from) std::fprintf(stderr, "%s\n", text.c_str());
    if (s.lines.size() >= kMaxKeptLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxKeptLines / 2);
    s.lines.push_back(std::move(text));
}

const std::vector<std::string>& Log::lines() { return state().lines; }

bool Log::contains(std::string_view text) {
    for (const auto& l : state().lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

void Log::clear() { state().lines.clear(); }
void Log::set_echo_from(LogLevel level) { state().echo_from = level; }

}  // namespace engine
