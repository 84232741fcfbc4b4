/*
 * Gets profile pictures by address, from a file named after the address and then from the network.
 * A fetch hands over the stored copy at once and the downloaded picture later, so a callback may
 * run twice, once or not at all. Failures are only logged. Pictures of other players are also kept
 * in memory, where a known address is answered without a fetch.
 */
#include "data/assets/DataManager.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "data/player/PlayerDataModule.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/draw/Picture.h"
#include "engine/platform/Http.h"
#include "frame/util/Util.h"

namespace lumi {
namespace {

// An address may come from any other player, so what it leads to is bounded.
constexpr HttpLimits kDownloadLimits{.bytes = 2 << 20};
constexpr int kLargestSide = 1024;

std::filesystem::path CacheFile(const std::string& url) {
    // The hash keeps characters such as slashes and question marks out of the file name, and leads
    // the same address to the same file.
    return Resources::PlayerFile("PreviewImage") / fmt::format("preview_{}.jpg", Util::md5(url));
}

Sprite DecodePicture(const std::string& bytes) {
    return Sprite::Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, kLargestSide);
}

Sprite ReadCopy(const std::filesystem::path& path) {
    std::error_code error;
    // With an error code, a path that cannot be examined gives false instead of an exception.
    if (!std::filesystem::is_regular_file(path, error)) return {};
    std::ifstream file(path, std::ios::binary);
    Sprite picture = DecodePicture(std::string(std::istreambuf_iterator<char>(file), {}));
    // The empty picture counts as no copy, and a successful download then overwrites the broken
    // file.
    if (!picture) Log("DownloadImage local error {}", path.string());
    return picture;
}

void WriteCopy(const Sprite& picture, const std::filesystem::path& path) {
    std::error_code error;
    // The error is not looked at, since without the folder the save below fails and is logged.
    std::filesystem::create_directories(path.parent_path(), error);
    if (!picture.GetPicture()->Pixels().Save(path)) LogWarning("Cannot write {}", path.string());
}

}  // namespace

void DataManager::CacheFacebookPicture(const std::string& url, PictureCallback callback) {
    if (const auto known = m_PreviewDict.find(url); known != m_PreviewDict.end()) return callback(url, known->second);
    if (url.empty()) return;
    Log("DownloadImage cache {}", url);
    const auto keep = [this, callback = std::move(callback)](const std::string& from, const Sprite& picture) {
        // Runs for the stored copy and again for the download, so the newer picture replaces the
        // older. Until the first arrives, another request for the address starts a fetch of its
        // own.
        m_PreviewDict[from] = picture;
        callback(from, picture);
    };
    StartRoutine(FetchPicture(url, {this, keep}));
}

void DataManager::CacheUserFacebookPicture(const std::string& id, const std::string& url) {
    Log("DownloadSelfPicture {}", url);
    // Bypasses the dictionary, so each call looks for the player's own picture anew.
    const auto apply = [id](const std::string&, const Sprite& picture) {
        Log("DownloadSelfPicture success {}", id);
        PlayerDataModule::Instance().SetFacebookPicture(picture);
    };
    StartRoutine(FetchPicture(url, {this, apply}));
}

// Takes its arguments by value, as the routine goes on after the caller's references may have
// ended.
Routine DataManager::FetchPicture(std::string url, PictureCallback callback) {
    const std::filesystem::path file = CacheFile(url);
    if (const Sprite copy = ReadCopy(file)) callback(url, copy);
    if (url.empty() || !Util::NetAvailable()) co_return;

    const HttpRequest request = HttpRequest::Get(url, kDownloadLimits);
    co_await request.Finished();
    const HttpResponse& response = request.Response();
    const Sprite picture = response.Ok() ? DecodePicture(response.body) : Sprite();
    // A failed request and a body that is no picture end alike: the file stays as it was, and the
    // callback is not called again.
    if (!picture) {
        Log("DownloadImage server error {} {}", response.status, response.error);
        co_return;
    }
    Log("server success {}", url);
    WriteCopy(picture, file);
    callback(url, picture);
}

}  // namespace lumi
