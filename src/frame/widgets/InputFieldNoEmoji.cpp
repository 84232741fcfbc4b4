/*
 * Filters text one code point at a time and writes the result back into the input field on each
 * change. Filtering a text a second time changes nothing, since only whole, allowed characters
 * were kept.
 */
#include "frame/widgets/InputFieldNoEmoji.h"

#include <utf8proc.h>

#include "engine/ui/InputField.h"

namespace lumi {
namespace {

constexpr int kLastOfBasicPlane = 0xffff;
constexpr int kFirstDingbat = 0x2702;
constexpr int kLastDingbat = 0x27b0;

bool IsAllowed(int code) {
    // For example, 0x1f600 falls to the first test and 0x2764 to the dingbat range.
    if (code > kLastOfBasicPlane || (code >= kFirstDingbat && code <= kLastDingbat)) return false;
    const auto category = utf8proc_category(code);
    return category != UTF8PROC_CATEGORY_CO && category != UTF8PROC_CATEGORY_CN;
}

}  // namespace

std::string WithoutEmoji(std::string_view text) {
    std::string kept;
    while (!text.empty()) {
        utf8proc_int32_t code = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), text.size(), &code);
        if (length > 0 && IsAllowed(code)) kept += text.substr(0, length);
        // An invalid sequence gives a negative length; skipping a single byte keeps the loop
        // moving and lets decoding resume at the next valid character.
        text.remove_prefix(length > 0 ? length : 1);
    }
    return kept;
}

void InputFieldNoEmoji::Start() {
    const Ref<InputField> input = GetNode().Get<InputField>();
    input->onValueChanged.Add({this, [input](const std::string& text) { input->SetText(WithoutEmoji(text)); }});
}

}  // namespace lumi
