/*
 * Checks that a text is a web address, records it and hands it to the installed opener, if there
 * is one. The opener and the record sit in one state shared by all callers, and the record grows
 * until it is cleared.
 */
#include "engine/UrlOpener.h"

#include <cctype>

#include "engine/Log.h"

namespace engine {
namespace {
struct State {
    UrlOpener::Opener opener;
    std::vector<std::string> opened;
};

State& state() {
    static State s;
    return s;
}

// Only the text is lowered, so the prefix must be given in lower case.
bool starts_with_nocase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

bool UrlOpener::is_web_address(std::string_view address) {
    for (const char c : address) {
        // Unsigned, so that bytes from 0x80 up don't count as negative and fall under the 0x20
        // test.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f || c == '\\') return false;
    }
    std::size_t rest = 0;
    if (starts_with_nocase(address, "https://"))
        rest = 8;
    else if (starts_with_nocase(address, "http://"))
        rest = 7;
    else
        return false;
    const std::size_t host_end = address.find_first_of("/?#", rest);
    const std::string_view host = address.substr(rest, host_end == std::string_view::npos ? address.npos : host_end - rest);
    return !host.empty() && host.front() != '@' && host.front() != ':';
}

bool UrlOpener::open(std::string_view address) {
    if (!is_web_address(address)) {
        // The address itself is not logged: it may come from outside and hold anything.
        Log::warning("browser: refused an address that is not an http or https web address");
        return false;
    }
    State& s = state();
    s.opened.emplace_back(address);
    if (s.opener) s.opener(s.opened.back());
    return true;
}

void UrlOpener::set_opener(Opener opener) { state().opener = std::move(opener); }

const std::vector<std::string>& UrlOpener::opened() { return state().opened; }

// The installed opener stays.
void UrlOpener::clear() { state().opened.clear(); }

}  // namespace engine
