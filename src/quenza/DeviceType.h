#pragma once
// The kinds of device the framework's server tells apart.
#include <string_view>

namespace quenza {

enum class DeviceType { Apple, Android, h5, Other };

constexpr std::string_view name(DeviceType t) {
    switch (t) {
        case DeviceType::Apple: return "Apple";
        case DeviceType::Android: return "Android";
        case DeviceType::h5: return "h5";
        case DeviceType::Other: break;
    }
    return "Other";
}

}  // namespace quenza
