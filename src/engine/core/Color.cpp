#include "engine/core/Color.h"

#include <charconv>

namespace lumi {

std::optional<Color> Color::Parse(std::string_view html) {
    if ((html.size() != 7 && html.size() != 9) || html.front() != '#') return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = html.data() + html.size();
    if (std::from_chars(html.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    return html.size() == 7 ? Hex(bits) : Hex(bits >> 8, (bits & 255) / 255.0f);
}

}  // namespace lumi
