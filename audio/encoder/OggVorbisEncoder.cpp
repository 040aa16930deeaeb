/*
 * Encodes a Wave as an Ogg Vorbis stream and writes it to an IWriter page by page. The codec is
 * set up first, the three header packets go out, and then samples are fed in small chunks, with
 * finished packets drained into Ogg pages after each chunk. A zero-length submission ends the
 * stream, and success is reported only once the page marked as last has been written. One state
 * object holds the library structures, so every early return releases them.
 */
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdlib>

#include "audio/encoder/AudioEncoders.hpp"

namespace zlv::audio
{
	namespace
	{
		constexpr size_t ChunkFrames = 512;

		// A short write counts as failure, since a page missing bytes would break the stream.
		[[nodiscard]] bool WritePage(IWriter& writer, const ogg_page& page)
		{
			return (writer.write(page.header, page.header_len) == page.header_len) &&
			       (writer.write(page.body, page.body_len) == page.body_len);
		}

		// The libvorbis and libogg states of one encode, cleared in the reverse order of their set-up.
		struct VorbisEncoderState
		{
			vorbis_info info{};
			vorbis_comment comment{};
			vorbis_dsp_state dsp{};
			vorbis_block block{};
			ogg_stream_state stream{};
			// Set once all the other structures are initialised. Until then the destructor clears
			// only info, which the constructor has already set up.
			bool encoderReady = false;

			VorbisEncoderState() { vorbis_info_init(&info); }
			~VorbisEncoderState()
			{
				if (encoderReady)
				{
					ogg_stream_clear(&stream);
					vorbis_block_clear(&block);
					vorbis_dsp_clear(&dsp);
					vorbis_comment_clear(&comment);
				}
				vorbis_info_clear(&info);
			}
			VorbisEncoderState(const VorbisEncoderState&) = delete;
			VorbisEncoderState& operator=(const VorbisEncoderState&) = delete;
		};
	}

	const Array<String>& OggVorbisEncoder::possibleExtensions() const
	{
		static const Array<String> extensions{String{U"ogg"}};
		return extensions;
	}

	bool OggVorbisEncoder::encode(const Wave& wave, IWriter& writer) const
	{
		if (wave.isEmpty() || (!writer.isOpen()))
		{
			return false;
		}

		VorbisEncoderState s;
		if (vorbis_encode_init_vbr(&s.info, 2, static_cast<long>(wave.sampleRate()), 0.6f) != 0)
		{
			return false;
		}
		vorbis_comment_init(&s.comment);
		vorbis_comment_add_tag(&s.comment, "ENCODER", "Zelvo");
		vorbis_analysis_init(&s.dsp, &s.info);
		vorbis_block_init(&s.dsp, &s.block);
		// The serial number identifies this logical stream within an Ogg file.
		ogg_stream_init(&s.stream, std::rand());
		s.encoderReady = true;

		{
			ogg_packet header, commentHeader, codeHeader;
			vorbis_analysis_headerout(&s.dsp, &s.comment, &header, &commentHeader, &codeHeader);
			ogg_stream_packetin(&s.stream, &header);
			ogg_stream_packetin(&s.stream, &commentHeader);
			ogg_stream_packetin(&s.stream, &codeHeader);
			ogg_page page;
			// Flushing, rather than waiting for a full page, forces the headers out so that the
			// audio starts on a fresh page, as Vorbis in Ogg requires.
			while (ogg_stream_flush(&s.stream, &page) != 0)
			{
				if (!WritePage(writer, page))
				{
					return false;
				}
			}
		}

		bool endWritten = false;
		const auto drain = [&]() -> bool
		{
			while (vorbis_analysis_blockout(&s.dsp, &s.block) == 1)
			{
				// No packet is taken here because the bitrate engine hands them out in the loop
				// below.
				vorbis_analysis(&s.block, nullptr);
				vorbis_bitrate_addblock(&s.block);
				ogg_packet packet;
				while (vorbis_bitrate_flushpacket(&s.dsp, &packet) == 1)
				{
					ogg_stream_packetin(&s.stream, &packet);
					ogg_page page;
					while ((!endWritten) && (ogg_stream_pageout(&s.stream, &page) != 0))
					{
						if (!WritePage(writer, page))
						{
							return false;
						}
						if (ogg_page_eos(&page) != 0)
						{
							endWritten = true;
						}
					}
				}
			}
			return true;
		};

		// Feeding in chunks keeps the library's buffer small: 1300 frames go in as 512, 512 and
		// 276.
		for (size_t done = 0; done < wave.size();)
		{
			const size_t frames = std::min(ChunkFrames, wave.size() - done);
			float** buffer = vorbis_analysis_buffer(&s.dsp, static_cast<int>(frames));
			for (size_t i = 0; i < frames; ++i)
			{
				buffer[0][i] = wave[done + i].left;
				buffer[1][i] = wave[done + i].right;
			}
			vorbis_analysis_wrote(&s.dsp, static_cast<int>(frames));
			if (!drain())
			{
				return false;
			}
			done += frames;
		}
		// Zero frames tells libvorbis the input is over; the drain that follows yields the
		// remaining packets, the last one carrying the end-of-stream flag.
		vorbis_analysis_wrote(&s.dsp, 0);
		if (!drain())
		{
			return false;
		}
		// The last packets may still sit in the stream when no page was cut after them.
		ogg_page page;
		while ((!endWritten) && (ogg_stream_flush(&s.stream, &page) != 0))
		{
			if (!WritePage(writer, page))
			{
				return false;
			}
			endWritten = (ogg_page_eos(&page) != 0);
		}
		return endWritten;
	}
}
