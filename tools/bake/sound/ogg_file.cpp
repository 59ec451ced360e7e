/*
 * Packs one channel of samples into an Ogg Vorbis file held in memory. oggFile drives one Encoder
 * in a fixed order: the headers, then the samples in slices, then an empty write that ends the
 * stream. Vorbis turns samples into packets, Ogg gathers packets into pages, and the pages are
 * appended to the bytes that are returned.
 */
#include "bake/sound/ogg_file.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

namespace sevenlock::bake {
namespace {

/// From 0 to 1. Pure tones cost little even at a high one.
constexpr float quality = 0.8F;
constexpr std::size_t samplesAtOnce = 4096;

class Encoder {
public:
    Encoder() {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, 1, sampleRate, quality) != 0) {
            throw std::runtime_error("cannot encode a sound");
        }
        vorbis_analysis_init(&state_, &info_);
        vorbis_block_init(&state_, &block_);
        ogg_stream_init(&stream_, 1);
    }

    ~Encoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&state_);
        vorbis_info_clear(&info_);
    }

    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    void writeHeaders(const std::string& comment) {
        vorbis_comment comments;
        vorbis_comment_init(&comments);
        vorbis_comment_add(&comments, comment.c_str());
        std::array<ogg_packet, 3> headers{};
        vorbis_analysis_headerout(&state_, &comments, headers.data(), &headers[1], &headers[2]);
        // The header packets point into memory of state_, not of comments, so the comments can go
        // before the packets are handed on.
        vorbis_comment_clear(&comments);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
        // The sound must start on a page of its own.
        takePages(ogg_stream_flush);
    }

    /// No samples end the stream.
    void write(std::span<const double> samples) {
        const int count = static_cast<int>(samples.size());
        std::ranges::copy(samples, vorbis_analysis_buffer(&state_, count)[0]);
        // A count of 0 tells Vorbis that the stream ends, and the loop below then fetches what it
        // still held back.
        vorbis_analysis_wrote(&state_, count);
        while (vorbis_analysis_blockout(&state_, &block_) == 1) {
            ogg_packet packet;
            vorbis_analysis(&block_, &packet);
            ogg_stream_packetin(&stream_, &packet);
            // Unlike the flush after the headers, this hands out a page only when enough has
            // gathered or the stream has ended.
            takePages(ogg_stream_pageout);
        }
    }

    const std::string& bytes() const { return bytes_; }

private:
    void takePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; nextPage(&stream_, &page) != 0;) {
            bytes_.append(page.header, page.header + page.header_len);
            bytes_.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info_{};
    vorbis_dsp_state state_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
    std::string bytes_;
};

}  // namespace

std::string oggFile(const Samples& samples, const std::string& comment) {
    Encoder encoder;
    encoder.writeHeaders(comment);
    // 10000 samples go in as 4096, 4096 and 1808. No slice is empty here, as that would end the
    // stream early.
    for (std::size_t at = 0; at < samples.size(); at += samplesAtOnce) {
        encoder.write(std::span(samples).subspan(at, std::min(samplesAtOnce, samples.size() - at)));
    }
    encoder.write({});
    return encoder.bytes();
}

}  // namespace sevenlock::bake
