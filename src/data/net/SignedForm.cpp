/*
 * Collects form fields in the order they are added, and closes a copy of them with the time and a
 * signature.
 */
#include "data/net/SignedForm.h"

#include "frame/define/GameDefine.h"
#include "frame/time/TimeUtil.h"
#include "frame/util/Util.h"

namespace lumi {

SignedForm& SignedForm::Add(std::string name, std::string_view value) {
    m_Fields.emplace_back(std::move(name), value);
    return *this;
}

HttpForm SignedForm::SignedOver(std::initializer_list<std::string_view> names) const {
    std::string message;
    for (const std::string_view name : names) {
        for (const auto& [field, value] : m_Fields) {
            // A name that no field bears adds nothing to the message.
            if (field == name) message += value;
        }
    }
    // Made into text once, so that the time signed and the time sent are the same.
    const std::string time = std::to_string(TimeUtil::GetCurrTime());
    HttpForm form = m_Fields;
    form.emplace_back("time", time);
    form.emplace_back("sign", Util::md5(message + time + GameDefine::Salt()));
    return form;
}

}  // namespace lumi
