#pragma once
// The diagnostic log: every line is kept in memory (tests read it back), and those of the echo
// level and above (errors unless asked otherwise) are written to standard error as well. One log
// per process; game code never prints directly.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void info(std::string_view line) { write(LogLevel::Info, line); }
    static void warning(std::string_view line) { write(LogLevel::Warning, line); }
    static void error(std::string_view line) { write(LogLevel::Error, line); }
    static void write(LogLevel level, std::string_view line);

    static const std::vector<std::string>& lines();
    // True when some kept line contains the text.
    static bool contains(std::string_view text);
    static void clear();
    static void set_echo_from(LogLevel level);
};

}  // namespace engine
