/*
 * Reads, lists and writes the files that the makers work on. Failures go to Fail with the path or
 * the line in the message, so callers get a usable result and need no checks of their own.
 * ReadAsset keeps each line's place, which the number parsers use when they complain.
 */
#include "common/Files.h"

#include "common/Text.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace lumi::content {
namespace {

namespace fs = std::filesystem;

// The whole field has to be the number. "12x" stops early, while an empty field, a leading space
// or plus sign, and a value too large for the type are errors of from_chars.
template <class Number>
Number ParseNumber(const AssetLine& line, std::string_view field, std::string_view expected) {
    Number value{};
    const char* end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, value);
    if (error != std::errc{} || stop != end) {
        line.Fail("expected {}, found \"{}\"", expected, field);
    }
    return value;
}

}  // namespace

int AssetLine::Integer(std::string_view field) const {
    return ParseNumber<int>(*this, field, "a whole number");
}

double AssetLine::Real(std::string_view field) const {
    return ParseNumber<double>(*this, field, "a number");
}

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Fail("{}: cannot be read", path.string());
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::string ReadPackageFile(const fs::path& path, std::string_view package) {
    if (!fs::exists(path)) {
        Fail("{} is missing: install the package {} (scripts/setup does)", path.string(), package);
    }
    return ReadFile(path);
}

std::vector<AssetLine> ReadAsset(const fs::path& path) {
    std::vector<AssetLine> lines;
    std::istringstream file(ReadFile(path));
    std::string line;
    // The count includes skipped lines, so a place matches what an editor shows.
    for (int number = 1; std::getline(file, line); ++number) {
        if (const auto text = Trim(line); !text.empty() && !text.starts_with('#')) {
            lines.push_back({std::string(text), fmt::format("{}:{}", path.string(), number)});
        }
    }
    return lines;
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == extension) {
            files.push_back(entry.path());
        }
    }
    // The directory yields its entries in no fixed order, and sorting makes every run alike.
    std::ranges::sort(files);
    return files;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    // The bytes go to a neighbouring file that takes the real name only when complete. After a
    // failure the old file is still there, and the partial one stays beside it.
    const fs::path unfinished = path.string() + ".part";
    std::ofstream file(unfinished, std::ios::binary);
    file << bytes;
    // Closing flushes the last bytes, so only a test after it notices a full disk.
    file.close();
    if (!file) {
        Fail("{}: cannot be written", path.string());
    }
    fs::rename(unfinished, path);
}

void ShipLicence(const Folders& folders, std::string_view package) {
    const auto notice = ReadPackageFile(fs::path("/usr/share/doc") / package / "copyright", package);
    WriteFile(folders.data / "Licences" / fmt::format("{}.txt", package), notice);
}

}  // namespace lumi::content
