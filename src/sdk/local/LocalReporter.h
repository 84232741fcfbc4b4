#pragma once

#include "sdk/local/LocalService.h"
#include "sdk/local/ReportFile.h"

namespace lumi {

/// A stand-in that writes what it is told to "reports/<name>.jsonl" in the player's folder.
class LocalReporter : public LocalService {
public:
    explicit LocalReporter(std::string name);

    /// Writes out what is still buffered, and gives the file's path.
    std::filesystem::path Flush();

protected:
    void Record(std::string_view kind, std::string_view name, const ReportParameters& values = {});

private:
    std::string m_Name;
    std::filesystem::path m_Path;
    ReportFile m_File;
};

/// The part of a stand-in that an `EventSdk` asks for.
template <class Sdk>
class LocalEventReporter : public Sdk, public LocalReporter {
public:
    using LocalReporter::LocalReporter;

    void SetUserId(const std::string& userId) override { Record("user", userId); }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        Record("property", name, {{"value", value}});
    }
    void LogEvent(const std::string& name, const ReportParameters& parameters) override {
        Record("event", name, parameters);
    }
};

}  // namespace lumi
