#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "engine/draw/Picture.h"

namespace lumi {

/// A JPEG decoded at an eighth of its width and height, which is far quicker and smaller than the whole: for its
/// colours, not to be shown. Empty for what is no JPEG.
Bitmap ReadShrunkPhotograph(const std::filesystem::path& file);

/// A photograph decoded aside a band of rows at a time, so that its texture can fill while only a few bands of it are
/// held: a landscape is the pixels of a whole screen and more, and held whole beside its texture it would count twice.
class PhotoBands {
public:
    /// Rows from `top` on, four bytes a pixel as in `Bitmap`.
    struct Band {
        int top = 0;
        int rows = 0;
        std::vector<std::uint8_t> pixels;
    };

    /// Starts decoding the JPEG on a thread of its own, which waits while `heldBytes` of bands are not yet taken.
    PhotoBands(std::filesystem::path file, std::size_t heldBytes);
    /// Stops the decoding.
    ~PhotoBands();
    PhotoBands(const PhotoBands&) = delete;
    PhotoBands& operator=(const PhotoBands&) = delete;

    using Clock = std::chrono::steady_clock;
    /// A wait for a band that lasts until it comes.
    static constexpr Clock::time_point kUntilItComes = Clock::time_point::max();

    /// The next band, once it is decoded or at `until`, whichever is first: nothing if it has not come by then, once
    /// the last has been taken, or once the file turns out unreadable.
    std::optional<Band> Next(Clock::time_point until);
    /// Whether the file turned out unreadable, before or after some of its bands.
    bool Failed() const;

private:
    void Decode(const std::stop_token& stop);

    std::filesystem::path m_File;
    std::size_t m_HeldBytes;
    mutable std::mutex m_Mutex;
    std::condition_variable_any m_Changed;
    std::deque<Band> m_Bands;
    std::size_t m_BytesHeld = 0;
    bool m_Finished = false;
    bool m_Failed = false;
    /// Last, so that it stops before what it uses goes.
    std::jthread m_Thread;
};

}  // namespace lumi
