// Writes the Ogg Vorbis fixtures of the audio tests: short sine tones with a
// known number of sample frames, so a test can check a decoder's length to
// the frame. Not part of any build target; to remake the files:
//   g++ -std=c++20 make_ogg_fixtures.cpp -o /tmp/make_ogg_fixtures -lvorbisenc -lvorbis -logg
//   /tmp/make_ogg_fixtures .
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <string>

namespace {

struct Tone {
  const char* file;
  int channels;
  long rate;
  long frames;
  double hertz;
};

void writePage(std::ofstream& out, const ogg_page& page) {
  out.write(reinterpret_cast<const char*>(page.header), page.header_len);
  out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

// Pulls every finished packet out of the encoder into the stream and every
// full page out to the file.
void drain(vorbis_dsp_state& dsp, vorbis_block& block, ogg_stream_state& stream, std::ofstream& out) {
  ogg_packet packet;
  ogg_page page;
  while (vorbis_analysis_blockout(&dsp, &block) == 1) {
    vorbis_analysis(&block, nullptr);
    vorbis_bitrate_addblock(&block);
    while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
      ogg_stream_packetin(&stream, &packet);
      while (ogg_stream_pageout(&stream, &page) != 0) writePage(out, page);
    }
  }
}

bool writeTone(const std::string& folder, const Tone& tone) {
  std::ofstream out(folder + "/" + tone.file, std::ios::binary);
  if (!out) return false;
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, tone.channels, tone.rate, 0.1f) != 0) return false;
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);

  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) writePage(out, page);

  constexpr long kChunk = 1024;
  for (long done = 0; done < tone.frames; done += kChunk) {
    const long count = std::min(kChunk, tone.frames - done);
    float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
    for (long i = 0; i < count; ++i) {
      const double t = static_cast<double>(done + i) / tone.rate;
      const float sample = static_cast<float>(0.25 * std::sin(2 * std::numbers::pi * tone.hertz * t));
      for (int c = 0; c < tone.channels; ++c) buffer[c][i] = sample;
    }
    vorbis_analysis_wrote(&dsp, static_cast<int>(count));
    drain(dsp, block, stream, out);
  }
  vorbis_analysis_wrote(&dsp, 0);  // end of stream: the last granule position is the frame count
  drain(dsp, block, stream, out);
  while (ogg_stream_flush(&stream, &page) != 0) writePage(out, page);

  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : ".";
  const Tone tones[] = {
      {"tone_mono_22050_11025.ogg", 1, 22050, 11025, 440},    // exactly 0.5 s
      {"tone_stereo_44100_30001.ogg", 2, 44100, 30001, 660},  // 30001 / 44100 s
  };
  for (const Tone& tone : tones) {
    if (!writeTone(folder, tone)) {
      std::fprintf(stderr, "cannot write %s\n", tone.file);
      return EXIT_FAILURE;
    }
  }
  return EXIT_SUCCESS;
}
