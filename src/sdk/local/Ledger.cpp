#include "sdk/local/Ledger.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/WriteWatch.h"

namespace lumi {

Ledger::Ledger(std::string_view name, std::size_t columns)
    : m_Path(Resources::PlayerFile(fmt::format("stand_ins/{}.json", name))) {
    std::ifstream file(m_Path);
    if (!file) return;
    try {
        m_Rows = nlohmann::json::parse(file).get<Rows>();
    } catch (const std::exception& error) {
        LogWarning("{} is damaged and starts anew: {}", m_Path.string(), error.what());
    }
    std::erase_if(m_Rows, [&](const Row& row) { return row.size() != columns; });
}

bool Ledger::Replace(Rows rows) {
    std::error_code error;
    std::filesystem::create_directories(m_Path.parent_path(), error);
    const std::string draft = m_Path.string() + ".new";
    std::ofstream file(draft);
    file << nlohmann::json(rows).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    file.close();
    if (file) std::filesystem::rename(draft, m_Path, error);
    if (!file || error) {
        LogWarning("Cannot write {}", m_Path.string());
        return false;
    }
    m_Rows = std::move(rows);
    NoteKeptWrite(m_Path.filename().string());
    return true;
}

bool Ledger::Append(Row row) {
    Rows rows = m_Rows;
    rows.push_back(std::move(row));
    return Replace(std::move(rows));
}

}  // namespace lumi
