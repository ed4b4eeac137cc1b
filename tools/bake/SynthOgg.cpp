#include "tools/bake/SynthOgg.h"

#include <algorithm>

#include <vorbis/vorbisenc.h>

namespace BAKE::SYNTH {

namespace {

// A fixed stream serial keeps the bytes of a bake repeatable.
constexpr int kSerial = 0x4B757331;
constexpr size_t kChunk = 1024;

void AppendPage(std::string& out, const ogg_page& page)
{
    out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
}

struct Encoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    std::string out;

    explicit Encoder(float quality)
    {
        vorbis_info_init(&info);
        vorbis_encode_init_vbr(&info, 1, kRate, quality);
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, kSerial);
    }
    ~Encoder()
    {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    void WriteHeaders()
    {
        ogg_packet id, comments, codebooks;
        vorbis_analysis_headerout(&dsp, &comment, &id, &comments, &codebooks);
        ogg_stream_packetin(&stream, &id);
        ogg_stream_packetin(&stream, &comments);
        ogg_stream_packetin(&stream, &codebooks);
        // Audio must start on a fresh page.
        ogg_page page;
        while (ogg_stream_flush(&stream, &page) != 0)
            AppendPage(out, page);
    }

    // Hands `count` samples to the encoder (0 ends the stream) and collects pages.
    void Feed(const float* samples, size_t count)
    {
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            std::copy(samples, samples + count, buffer[0]);
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream, &page) != 0)
                    AppendPage(out, page);
            }
        }
    }

    void Finish()
    {
        Feed(nullptr, 0);
        ogg_page page;
        while (ogg_stream_flush(&stream, &page) != 0)
            AppendPage(out, page);
    }
};

} // namespace

std::string EncodeOgg(const Wave& wave, float quality)
{
    Encoder encoder(quality);
    encoder.WriteHeaders();
    for (size_t at = 0; at < wave.size(); at += kChunk)
        encoder.Feed(wave.data() + at, std::min(kChunk, wave.size() - at));
    encoder.Finish();
    return std::move(encoder.out);
}

} // namespace BAKE::SYNTH
