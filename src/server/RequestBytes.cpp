/*
 * Gathers one request from pieces of any size and tells when all of it has come. Add stores the
 * bytes and walks the head line by line up to the empty line, which sets m_HeadEnd and has
 * ReadFraming choose how the body's end is found; ReadBody then checks the body as it grows.
 * Progress is kept as offsets into m_Bytes, so a piece may stop inside a line or chunk and the
 * next Add goes on from there. Take comes last, since it empties the buffer that those offsets
 * point into.
 */
#include "server/RequestBytes.h"

#include <httplib.h>

#include <algorithm>
#include <cstdlib>

namespace lumi::server {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

bool IsSameText(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool IsSpaceOrTab(char c) {
    return c == ' ' || c == '\t';
}

/// The methods whose body the library reads.
bool HasBody(std::string_view method) {
    return method == "POST" || method == "PUT" || method == "PATCH" || method == "PRI" || method == "DELETE";
}

}  // namespace

RequestBytes::State RequestBytes::Add(std::string_view bytes) {
    // Once the state is decided, further bytes are dropped rather than stored, so the buffer stops
    // growing.
    if (m_State != State::Partial) return m_State;
    m_Bytes.append(bytes);
    if (m_HeadEnd == std::string::npos) ReadHeadLines();
    // One piece may hold the end of the head and the start of the body, so the body is looked at
    // in the same call, unless ReadFraming has already decided the state.
    if (m_State == State::Partial && m_HeadEnd != std::string::npos) ReadBody();
    return m_State;
}

RequestBytes::State RequestBytes::End() {
    if (m_State == State::Partial) m_State = State::Whole;
    return m_State;
}

std::string RequestBytes::Take() {
    std::string bytes;
    std::size_t from = 0;
    // Copies the gaps between the spans: with one span of 40 to 60 in 100 bytes, bytes 0 to 39 and
    // 60 to 99 are kept. The spans ascend and do not overlap, so start - from cannot fall below
    // zero.
    for (const auto& [start, end] : m_Ranges) {
        bytes.append(m_Bytes, from, start - from);
        from = end;
    }
    bytes.append(m_Bytes, from);
    m_Bytes.clear();
    return bytes;
}

void RequestBytes::ReadHeadLines() {
    for (std::size_t newline = 0; (newline = m_Bytes.find('\n', m_LineStart)) != std::string::npos;) {
        const std::size_t start = m_LineStart;
        const std::string_view line(m_Bytes.data() + start, newline + 1 - start);
        m_LineStart = newline + 1;
        // A head of exactly 16384 bytes passes; a line that ends later leaves the loop, and the
        // size check after it sets TooLarge.
        if (m_LineStart > kMostHeaderBytes) break;
        // Tested before the empty line, so a CRLF at the very start counts as the request line and
        // does not end the head.
        if (start == 0) {
            m_Method = line.substr(0, line.find(' '));
        } else if (line == kLineEnd) {
            m_HeadEnd = m_LineStart;
            ReadFraming();
            return;
        } else if (++m_Lines > kMostHeaderLines) {
            m_State = State::TooLarge;
            return;
        } else {
            ReadHeader(line, start);
        }
    }
    if (m_Bytes.size() > kMostHeaderBytes) m_State = State::TooLarge;
}

// As the library does: a line not ended by CRLF is skipped, and the value is trimmed and URL-decoded.
void RequestBytes::ReadHeader(std::string_view line, std::size_t start) {
    if (!line.ends_with(kLineEnd)) return;
    line.remove_suffix(kLineEnd.size());
    while (!line.empty() && IsSpaceOrTab(line.back())) line.remove_suffix(1);
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return;
    const std::string_view key = line.substr(0, colon);
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && IsSpaceOrTab(value.front())) value.remove_prefix(1);
    if (value.empty()) return;

    if (IsSameText(key, "Range")) m_Ranges.emplace_back(start, m_LineStart);
    // The first of each name is the one the library reads; a value is never empty.
    for (auto [name, kept] :
         {std::pair{"Content-Length", &m_Length}, {"Transfer-Encoding", &m_TransferEncoding}, {"Expect", &m_Expect}}) {
        if (kept->empty() && IsSameText(key, name)) *kept = httplib::detail::decode_url(std::string(value), false);
    }
}

void RequestBytes::ReadFraming() {
    m_ExpectsContinue = m_Expect == "100-continue";
    if (!HasBody(m_Method)) {
        m_State = State::Whole;
    } else if (IsSameText(m_TransferEncoding, "chunked")) {
        m_Framing = Framing::Chunked;
        m_ChunkAt = m_HeadEnd;
    } else if (!m_Length.empty()) {
        const std::uint64_t length = std::strtoull(m_Length.c_str(), nullptr, 10);
        m_Framing = Framing::Length;
        // The cap keeps the sum small however great the announced length: with a largest body of
        // 1000 and a length of 5000, 1001 is added.
        m_BodyEnd = m_HeadEnd + std::min<std::uint64_t>(length, m_LargestBody + 1);
        if (length > m_LargestBody) m_State = State::Whole;
    } else {
        m_Framing = Framing::UntilEnd;
    }
}

void RequestBytes::ReadBody() {
    const std::size_t body = m_Bytes.size() - m_HeadEnd;
    // Past the largest body and its framing, the library refuses whatever follows.
    if (body > m_LargestBody + kMostHeaderBytes || (m_Framing == Framing::UntilEnd && body > m_LargestBody)) {
        m_State = State::Whole;
    } else if (m_Framing == Framing::Length) {
        if (m_Bytes.size() >= m_BodyEnd) m_State = State::Whole;
    } else if (m_Framing == Framing::Chunked) {
        ReadChunks();
    }
}

// Each chunk is a line with its size in hexadecimal, its data and an empty line; a chunk of size 0 and one more line
// end the body. What the library would refuse, or end early on, is whole where it stands.
void RequestBytes::ReadChunks() {
    for (;;) {
        if (m_ChunkPart == ChunkPart::Data) {
            // Data is taken by its count, since it may hold newlines itself. Until all of it is
            // here m_ChunkAt stays at its start.
            if (m_Bytes.size() - m_ChunkAt < m_ChunkLeft) return;
            m_ChunkAt += m_ChunkLeft;
            m_ChunkPart = ChunkPart::DataEnd;
            continue;
        }
        const std::size_t newline = m_Bytes.find('\n', m_ChunkAt);
        if (newline == std::string::npos) return;
        const std::string_view line(m_Bytes.data() + m_ChunkAt, newline + 1 - m_ChunkAt);
        m_ChunkAt = newline + 1;
        if (m_ChunkPart == ChunkPart::Trailer || (m_ChunkPart == ChunkPart::DataEnd && line != kLineEnd)) {
            m_State = State::Whole;
            return;
        }
        if (m_ChunkPart == ChunkPart::DataEnd) {
            m_ChunkPart = ChunkPart::Size;
            continue;
        }
        const std::string sizeLine(line);
        char* end = nullptr;
        // Reading stops at the first character that is no hexadecimal digit, so "1A;x" gives 26.
        const unsigned long size = std::strtoul(sizeLine.c_str(), &end, 16);
        // Compared with what is left rather than added first, so a huge size cannot overflow the
        // sum: with 1000 allowed and 900 taken, 101 is refused.
        if (end == sizeLine.c_str() || size > m_LargestBody - m_ChunkData) {
            m_State = State::Whole;
            return;
        }
        m_ChunkData += size;
        m_ChunkLeft = size;
        m_ChunkPart = size == 0 ? ChunkPart::Trailer : ChunkPart::Data;
    }
}

}  // namespace lumi::server
