#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumi::server {

/// One request's bytes as they arrive on a connection, and whether they are whole yet: the request line and at most
/// `kMostHeaderLines` header lines within `kMostHeaderBytes`, then the body that those headers announce. The headers
/// are read as the server's HTTP library reads them, so that what is whole here is what the library reads to its end;
/// where the two could differ, the library meets the end of the bytes and refuses the request.
class RequestBytes {
public:
    static constexpr std::size_t kMostHeaderBytes = 16 * 1024;
    static constexpr int kMostHeaderLines = 64;

    enum class State {
        /// More is awaited.
        Partial,
        /// All that the request announced has come, or the client has ended its side.
        Whole,
        /// The headers are over their limits: what came is answered as a request cut off.
        TooLarge,
    };

    /// A body announced as longer than `largestBody` is whole with its headers, since the library refuses it unread.
    explicit RequestBytes(std::size_t largestBody) : m_LargestBody(largestBody) {}

    State Add(std::string_view bytes);
    /// The client sends no more: whatever came is all there is.
    State End();

    bool IsEmpty() const { return m_Bytes.empty(); }
    /// Whether the client may be waiting to be told to go on before it sends the rest of its body.
    bool AwaitsContinue() const { return m_ExpectsContinue && m_State == State::Partial; }
    /// What the library is to read: the bytes as they came, less any Range header, since no endpoint serves part of
    /// a reply and a request for many parts would otherwise have as many copies of the reply made.
    std::string Take();

private:
    enum class Framing { None, Length, Chunked, UntilEnd };
    enum class ChunkPart { Size, Data, DataEnd, Trailer };

    void ReadHeadLines();
    void ReadHeader(std::string_view line, std::size_t start);
    void ReadFraming();
    void ReadBody();
    void ReadChunks();

    std::size_t m_LargestBody;
    std::string m_Bytes;
    State m_State = State::Partial;

    // The head, read a line at a time.
    std::size_t m_LineStart = 0;
    int m_Lines = 0;
    std::string m_Method;
    std::size_t m_HeadEnd = std::string::npos;
    /// The spans of Range header lines, in order.
    std::vector<std::pair<std::size_t, std::size_t>> m_Ranges;
    std::string m_Length;
    std::string m_TransferEncoding;
    std::string m_Expect;
    bool m_ExpectsContinue = false;

    // The body.
    Framing m_Framing = Framing::None;
    std::uint64_t m_BodyEnd = 0;
    ChunkPart m_ChunkPart = ChunkPart::Size;
    std::size_t m_ChunkAt = 0;
    std::uint64_t m_ChunkLeft = 0;
    std::uint64_t m_ChunkData = 0;
};

}  // namespace lumi::server
