#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

namespace lumi {

struct AudioClip;

/// What the game loads once and shares: the levels, the word colours, the head pictures, and the pictures of players
/// that come from the internet. It lives for the whole run, which only the last of these needs.
class DataManager : public Component, public Published<DataManager> {
public:
    /// Told the address and its picture.
    using PictureCallback = Callback<void(const std::string&, const Sprite&)>;

    /// The number of the crossword's word colours.
    static constexpr int kIridelCount = 7;

    /// Fills `DataModule`, unless that has been done. Throws `GameDataError` when the levels are missing or not valid.
    static void LoadGameData();

    /// A word colour, and the background of a cell in it. An index out of range gives the first.
    static Color GetIridelColor(int index);
    static Sprite GetIridelSprite(int index);
    /// HTML colours of the line mode in a random order, which repeats after ten.
    static std::vector<std::string> GetRandomColor(int count);

    static int GetHeadSpriteLen();
    static std::string GetHeadName(int index);
    /// The first head for a name that is none.
    static Sprite GetHeadSprite(std::string_view name);
    static std::string GetRandomHead(bool isBoy);

    static Ref<AudioClip> GetAudioClip(std::string_view name);
    /// A picture of the game's data, with or without the ending of its name; empty for an empty path. The engine
    /// keeps its pixels only while it is shown.
    static Sprite GetCacheTex2D(std::string_view path);
    static Sprite GetExploreSceneryBackground(std::string_view sceneryName);

    /// Calls back at once with a picture fetched in this run. Otherwise calls back with the copy on disk, if there
    /// is one, and again when the download has come. A failure calls nothing.
    void CacheFacebookPicture(const std::string& url, PictureCallback callback);
    /// The same for the player's own picture, which becomes `PlayerDataModule::FacebookPicture`.
    void CacheUserFacebookPicture(const std::string& id, const std::string& url);

private:
    void Awake() override;
    void Start() override;

    Routine FetchPicture(std::string url, PictureCallback callback);

    std::map<std::string, Sprite> m_PreviewDict;
};

}  // namespace lumi
