#pragma once
// Opens a web address in the system browser. Only http and https addresses are handed on, so a
// stored or received text can never start a local program or open a file. The headless engine has
// no browser: it records what it was asked to open; a front end installs the opener it has.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UrlOpener {
public:
    using Opener = std::function<void(const std::string& address)>;

    // Hands an accepted address to the installed opener and records it; refuses (and logs) any
    // other address. Returns whether it was accepted.
    static bool open(std::string_view address);
    // An http or https address with a host and no blanks or control characters.
    static bool is_web_address(std::string_view address);
    // nullptr: record only.
    static void set_opener(Opener opener);
    static const std::vector<std::string>& opened();
    static void clear();
};

}  // namespace engine
