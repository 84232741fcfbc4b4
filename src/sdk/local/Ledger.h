#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lumi {

/// What a stand-in remembers on its service's side: rows of texts in "stand_ins/<name>.json", apart from the game's own
/// saving, as a real service's records would be.
class Ledger {
public:
    using Row = std::vector<std::string>;
    using Rows = std::vector<Row>;

    /// A file that is missing or damaged reads as empty, and rows of another width are left out.
    Ledger(std::string_view name, std::size_t columns);

    const Rows& All() const { return m_Rows; }
    /// False, and nothing changes, when the file cannot be written.
    bool Replace(Rows rows);
    bool Append(Row row);

private:
    std::filesystem::path m_Path;
    Rows m_Rows;
};

}  // namespace lumi
