#include "engine/draw/PhotoBands.h"

#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <iterator>

// The decompressor's header uses FILE and size_t without including their own headers.
#include <jpeglib.h>

namespace lumi {
namespace {

/// 276 KB of a landscape 1080 pixels wide.
constexpr int kBandRows = 64;

/// The decompressor's errors jump back out of the call that met them, as the library has it.
struct ErrorJump {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void JumpOut(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1);
}

/// One JPEG being decoded from the top, four bytes a pixel. Between each `setjmp` and the library's calls that may
/// jump back to it lies nothing that a jump could leave undone.
class JpegReader {
public:
    explicit JpegReader(std::vector<std::uint8_t> bytes) : m_Bytes(std::move(bytes)) {
        m_Info.err = jpeg_std_error(&m_Error.manager);
        m_Error.manager.error_exit = JumpOut;
        // Damaged data is told by a failure; the warnings of data that is merely odd are not worth a line.
        m_Error.manager.output_message = [](j_common_ptr) {};
    }
    ~JpegReader() { jpeg_destroy_decompress(&m_Info); }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    /// Reads the header and sets the decoding out, at a `shrink`th of the size each way (1, 2, 4 or 8); false for what
    /// is no JPEG.
    bool Start(unsigned shrink = 1) {
        if (setjmp(m_Error.jump)) return false;
        jpeg_create_decompress(&m_Info);
        jpeg_mem_src(&m_Info, m_Bytes.data(), m_Bytes.size());
        if (jpeg_read_header(&m_Info, TRUE) != JPEG_HEADER_OK) return false;
        m_Info.out_color_space = JCS_EXT_RGBA;
        m_Info.scale_denom = shrink;
        return jpeg_start_decompress(&m_Info) == TRUE;
    }

    int Width() const { return static_cast<int>(m_Info.output_width); }
    int Height() const { return static_cast<int>(m_Info.output_height); }

    /// Decodes the next `rows` rows into `pixels`; false for damaged data.
    bool Read(std::uint8_t* pixels, int rows) {
        if (setjmp(m_Error.jump)) return false;
        const std::size_t rowBytes = 4 * static_cast<std::size_t>(Width());
        for (int done = 0; done < rows;) {
            JSAMPROW row = pixels + done * rowBytes;
            const JDIMENSION read = jpeg_read_scanlines(&m_Info, &row, 1);
            if (read == 0) return false;
            done += static_cast<int>(read);
        }
        return true;
    }

private:
    std::vector<std::uint8_t> m_Bytes;
    ErrorJump m_Error{};
    jpeg_decompress_struct m_Info{};
};

std::vector<std::uint8_t> ReadWhole(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

}  // namespace

Bitmap ReadShrunkPhotograph(const std::filesystem::path& file) {
    JpegReader reader(ReadWhole(file));
    if (!reader.Start(8)) return {};
    Bitmap bitmap;
    bitmap.width = reader.Width();
    bitmap.height = reader.Height();
    bitmap.pixels.resize(4 * static_cast<std::size_t>(bitmap.width) * bitmap.height);
    if (!reader.Read(bitmap.pixels.data(), bitmap.height)) return {};
    return bitmap;
}

PhotoBands::PhotoBands(std::filesystem::path file, std::size_t heldBytes)
    : m_File(std::move(file)),
      m_HeldBytes(heldBytes),
      m_Thread([this](const std::stop_token& stop) { Decode(stop); }) {}

PhotoBands::~PhotoBands() = default;

std::optional<PhotoBands::Band> PhotoBands::Next(Clock::time_point until) {
    std::unique_lock lock(m_Mutex);
    const auto come = [this] { return !m_Bands.empty() || m_Finished; };
    if (until == kUntilItComes) {
        m_Changed.wait(lock, come);
    } else {
        m_Changed.wait_until(lock, until, come);
    }
    if (m_Bands.empty()) return std::nullopt;
    Band band = std::move(m_Bands.front());
    m_Bands.pop_front();
    m_BytesHeld -= band.pixels.size();
    m_Changed.notify_all();
    return band;
}

bool PhotoBands::Failed() const {
    const std::lock_guard lock(m_Mutex);
    return m_Failed;
}

void PhotoBands::Decode(const std::stop_token& stop) {
    JpegReader reader(ReadWhole(m_File));
    bool readable = reader.Start();
    for (int top = 0; readable && top < reader.Height() && !stop.stop_requested();) {
        Band band{top, std::min(kBandRows, reader.Height() - top), {}};
        band.pixels.resize(4 * static_cast<std::size_t>(reader.Width()) * band.rows);
        readable = reader.Read(band.pixels.data(), band.rows);
        if (!readable) break;
        top += band.rows;
        std::unique_lock lock(m_Mutex);
        if (!m_Changed.wait(lock, stop, [this] { return m_BytesHeld < m_HeldBytes; })) break;
        m_BytesHeld += band.pixels.size();
        m_Bands.push_back(std::move(band));
        m_Changed.notify_all();
    }
    const std::lock_guard lock(m_Mutex);
    m_Finished = true;
    if (!readable) {
        // What came before the damage is of no use without the rest.
        m_Failed = true;
        m_Bands.clear();
        m_BytesHeld = 0;
    }
    m_Changed.notify_all();
}

}  // namespace lumi
