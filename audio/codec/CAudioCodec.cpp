// FFmpeg in the place of the platform media codec: an AVIOContext over the engine's reader, the first audio
// stream decoded and converted to packed float frames.
#include "audio/codec/CAudioCodec.hpp"

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

#include "audio/decoder/AudioStreamReader.hpp"

#include "zlv/EngineLog.hpp"
#include "zlv/TextCodec.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	namespace
	{
		constexpr int IOBufferSize = 32 * 1024;
		// A bound on how many frames one byte of compressed data can hold, so that a bogus duration in a header
		// cannot make the first reservation huge (about 11 frames a byte for a 32 kbit/s MP3).
		constexpr int64 MaxReservedFramesPerByte = 64;
		// The largest single allocation FFmpeg may make (process-wide), and how far it reads to learn a stream.
		constexpr size_t MaxAllocationBytes = size_t(256) << 20;
		constexpr int64_t MaxProbeBytes = int64_t(1) << 20;

		// FFmpeg logs nothing of its own; its last error message of a decode on this thread is kept, and shown
		// only when that decode fails.
		thread_local std::string t_lastError;

		void QuietLog(void*, const int level, const char* format, va_list args)
		{
			if (level > AV_LOG_ERROR)
			{
				return;
			}
			char line[512];
			std::vsnprintf(line, sizeof(line), format, args);
			t_lastError = line;
			while ((!t_lastError.empty()) && ((t_lastError.back() == '\n') || (t_lastError.back() == '\r')))
			{
				t_lastError.pop_back();
			}
		}

		void LogFailure(const StringView text, const FilePathView path)
		{
			ZLV_LOG_FAIL(path.empty() ? String{text} : (String{text} + U" (`" + path + U"`)"));
			if (!t_lastError.empty())
			{
				ZLV_LOG_INFO(U"FFmpeg: " + TextCodec::FromUTF8(t_lastError));
			}
		}

		int ReadPacket(void* opaque, uint8_t* buffer, const int size)
		{
			auto& reader = *static_cast<IReader*>(opaque);
			const int64 got = reader.read(buffer, size);
			return (got > 0) ? static_cast<int>(got) : AVERROR_EOF;
		}

		int64_t SeekStream(void* opaque, const int64_t offset, const int whence)
		{
			auto& reader = *static_cast<IReader*>(opaque);
			int64 target;
			switch (whence & ~AVSEEK_FORCE)
			{
			case AVSEEK_SIZE:
				return reader.size();
			case SEEK_SET:
				target = offset;
				break;
			case SEEK_CUR:
				target = reader.getPos() + offset;
				break;
			case SEEK_END:
				target = reader.size() + offset;
				break;
			default:
				return -1;
			}
			target = std::clamp<int64>(target, 0, reader.size());
			reader.setPos(target);
			return target;
		}

		// Everything one decode owns, released in reverse order whatever way it ends.
		struct DecodeSession
		{
			AVIOContext* io = nullptr;
			AVFormatContext* format = nullptr;
			AVCodecContext* codec = nullptr;
			SwrContext* resampler = nullptr;
			AVPacket* packet = nullptr;
			AVFrame* frame = nullptr;
			int streamIndex = -1;
			int channels = 0;
			int sampleRate = 0;

			DecodeSession() = default;
			DecodeSession(const DecodeSession&) = delete;
			DecodeSession& operator=(const DecodeSession&) = delete;
			~DecodeSession()
			{
				av_frame_free(&frame);
				av_packet_free(&packet);
				swr_free(&resampler);
				avcodec_free_context(&codec);
				avformat_close_input(&format);
				if (io)
				{
					av_freep(&io->buffer);
					avio_context_free(&io);
				}
			}
		};

		// Appends the frames of one decoded frame to the wave; false when the conversion fails.
		class FrameSink
		{
		public:
			FrameSink(Wave& wave, const int channels) : m_wave{wave}, m_mono{channels == 1} {}

			[[nodiscard]] bool append(SwrContext* resampler, const AVFrame* frame)
			{
				const int outMax = swr_get_out_samples(resampler, frame->nb_samples);
				if (outMax < 0)
				{
					return false;
				}
				if (m_mono)
				{
					// Mono is converted as mono and copied to both channels: FFmpeg's own mono-to-stereo mix
					// lowers the level by 3 dB.
					m_scratch.resize(static_cast<size_t>(outMax));
					uint8_t* out[1] = {reinterpret_cast<uint8_t*>(m_scratch.data())};
					const int got = swr_convert(resampler, out, outMax, const_cast<const uint8_t**>(frame->extended_data),
					                            frame->nb_samples);
					if (got < 0)
					{
						return false;
					}
					const size_t used = m_used;
					grow(static_cast<size_t>(got));
					WaveSample* dst = m_wave.data() + used;
					for (int i = 0; i < got; ++i)
					{
						dst[i] = WaveSample{m_scratch[static_cast<size_t>(i)]};
					}
					m_used = used + static_cast<size_t>(got);
					return true;
				}
				const size_t used = m_used;
				grow(static_cast<size_t>(outMax));
				uint8_t* out[1] = {reinterpret_cast<uint8_t*>(m_wave.data() + used)};
				const int got = swr_convert(resampler, out, outMax, const_cast<const uint8_t**>(frame->extended_data),
				                            frame->nb_samples);
				if (got < 0)
				{
					return false;
				}
				m_used = used + static_cast<size_t>(got);
				return true;
			}

			void finish() { m_wave.resize(m_used); }

		private:
			// Makes room for n more frames; the wave's size runs ahead of the frames written until finish().
			void grow(const size_t n)
			{
				const size_t needed = m_used + n;
				if (needed > m_wave.size())
				{
					if (needed > m_wave.capacity())
					{
						m_wave.reserve(std::max(needed, m_wave.capacity() * 2));
					}
					m_wave.resize(needed);
				}
			}

			Wave& m_wave;
			bool m_mono;
			size_t m_used = 0;
			Array<float> m_scratch;
		};
	}

	CAudioCodec::~CAudioCodec() = default;

	// FFmpeg is loaded on the first decode (ZelvoLazyLibraries.cmake), so its log is redirected then, not at
	// start-up.
	void CAudioCodec::init() {}

	static void QuietFFmpegOnce()
	{
		static std::once_flag once;
		std::call_once(once,
		               []
		               {
			               av_log_set_callback(QuietLog);
			               // No single block FFmpeg reserves for a file (a tag, a header table, a frame) may pass
			               // this, whatever sizes the file declares.
			               av_max_alloc(MaxAllocationBytes);
		               });
	}

	// The demuxer of each compressed format: a file is read as what it was asked to be, never as whatever its
	// first bytes resemble. Null for a format the codec does not read.
	[[nodiscard]] static const AVInputFormat* DemuxerOf(const AudioFormat format)
	{
		switch (format)
		{
		case AudioFormat::MP3:
			return av_find_input_format("mp3");
		case AudioFormat::AAC:
			return av_find_input_format("mov");
		case AudioFormat::WMA:
			return av_find_input_format("asf");
		case AudioFormat::FLAC:
			return av_find_input_format("flac");
		case AudioFormat::Opus:
			return av_find_input_format("ogg");
		default:
			return nullptr;
		}
	}

	// Opens the first audio stream of the reader's data, from its current position, with the format's own
	// demuxer and a converter to packed float; logs the failing step.
	[[nodiscard]] static bool OpenSession(DecodeSession& s, IReader& reader, const AudioFormat audioFormat,
	                                      const FilePathView path = {})
	{
		QuietFFmpegOnce();
		if (!reader.isOpen())
		{
			return false;
		}
		t_lastError.clear();

		const int64 start = reader.getPos();
		auto* ioBuffer = static_cast<unsigned char*>(av_malloc(IOBufferSize));
		if (!ioBuffer)
		{
			return false;
		}
		s.io = avio_alloc_context(ioBuffer, IOBufferSize, 0, &reader, ReadPacket, nullptr, SeekStream);
		if (!s.io)
		{
			av_free(ioBuffer);
			return false;
		}
		s.format = avformat_alloc_context();
		if (!s.format)
		{
			return false;
		}
		s.format->pb = s.io;
		s.format->flags |= AVFMT_FLAG_CUSTOM_IO;
		// Reading ahead to learn the stream's parameters stops after this many bytes.
		s.format->probesize = MaxProbeBytes;
		reader.setPos(start);

		const AVInputFormat* demuxer = DemuxerOf(audioFormat);
		if ((!demuxer) || (avformat_open_input(&s.format, nullptr, demuxer, nullptr) < 0))
		{
			if (!demuxer)
			{
				avformat_free_context(s.format);
			}
			// avformat_open_input frees the context on failure.
			s.format = nullptr;
			LogFailure(U"✖ CAudioCodec::decode(): MFCreateSourceReaderFromByteStream", path);
			return false;
		}

		const auto configureFailed = [path]
		{
			LogFailure(U"✖ CAudioCodec::decode(): configureAudioStream (対応していないオーディオフォーマットです)", path);
			return false;
		};

		if (avformat_find_stream_info(s.format, nullptr) < 0)
		{
			return configureFailed();
		}

		int streamIndex = -1;
		for (unsigned i = 0; i < s.format->nb_streams; ++i)
		{
			if ((streamIndex < 0) && (s.format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO))
			{
				streamIndex = static_cast<int>(i);
			}
			else
			{
				s.format->streams[i]->discard = AVDISCARD_ALL;
			}
		}
		if (streamIndex < 0)
		{
			return configureFailed();
		}
		s.streamIndex = streamIndex;
		const AVStream* stream = s.format->streams[streamIndex];
		const AVCodec* decoder = avcodec_find_decoder(stream->codecpar->codec_id);
		if (!decoder)
		{
			return configureFailed();
		}
		s.codec = avcodec_alloc_context3(decoder);
		if ((!s.codec) || (avcodec_parameters_to_context(s.codec, stream->codecpar) < 0) ||
		    (avcodec_open2(s.codec, decoder, nullptr) < 0))
		{
			return configureFailed();
		}

		const int channels = s.codec->ch_layout.nb_channels;
		const int sampleRate = s.codec->sample_rate;
		s.channels = channels;
		s.sampleRate = sampleRate;
		if ((channels < 1) || (sampleRate < 1))
		{
			return configureFailed();
		}

		// Same rate and sample layout in and out: only the sample format changes (to packed float), and more than
		// two channels are mixed down to stereo.
		AVChannelLayout inLayout{};
		if (s.codec->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
		{
			av_channel_layout_default(&inLayout, channels);
		}
		else
		{
			av_channel_layout_copy(&inLayout, &s.codec->ch_layout);
		}
		AVChannelLayout outLayout{};
		av_channel_layout_default(&outLayout, (channels == 1) ? 1 : 2);
		const int setup = swr_alloc_set_opts2(&s.resampler, &outLayout, AV_SAMPLE_FMT_FLT, sampleRate, &inLayout,
		                                      s.codec->sample_fmt, sampleRate, 0, nullptr);
		av_channel_layout_uninit(&inLayout);
		av_channel_layout_uninit(&outLayout);
		if ((setup < 0) || (swr_init(s.resampler) < 0))
		{
			return configureFailed();
		}

		s.packet = av_packet_alloc();
		s.frame = av_frame_alloc();
		if ((!s.packet) || (!s.frame))
		{
			return false;
		}
		return true;
	}

	Wave CAudioCodec::decode(IReader& reader, const AudioFormat audioFormat, const FilePathView path)
	{
		DecodeSession s;
		if (!OpenSession(s, reader, audioFormat, path))
		{
			return Wave{};
		}
		const auto readFailed = [path]
		{
			LogFailure(U"✖ CAudioCodec::decode(): ReadSample", path);
			return Wave{};
		};
		const int streamIndex = s.streamIndex;
		const int channels = s.channels;
		const int sampleRate = s.sampleRate;
		const AVStream* stream = s.format->streams[streamIndex];

		Wave wave;
		wave.setSampleRate(static_cast<uint32>(sampleRate));
		if ((stream->duration > 0) && (stream->time_base.den > 0))
		{
			const double seconds = static_cast<double>(stream->duration) * av_q2d(stream->time_base);
			const double estimate = seconds * sampleRate + 4096.0;
			const double bound = static_cast<double>(std::max<int64>(reader.size(), 1)) * MaxReservedFramesPerByte;
			wave.reserve(static_cast<size_t>(std::clamp(estimate, 0.0, bound)));
		}
		FrameSink sink{wave, channels};

		// Returns false on a decoding failure; stops (true) at the end or when the stream changes its layout.
		bool ended = false;
		const auto drain = [&]() -> bool
		{
			for (;;)
			{
				const int r = avcodec_receive_frame(s.codec, s.frame);
				if ((r == AVERROR(EAGAIN)) || (r == AVERROR_EOF))
				{
					return true;
				}
				if (r < 0)
				{
					return false;
				}
				// A change of rate or channel count in mid-stream ends the decode with what came before it.
				if ((s.frame->sample_rate != sampleRate) || (s.frame->ch_layout.nb_channels != channels))
				{
					ended = true;
					av_frame_unref(s.frame);
					return true;
				}
				const bool appended = sink.append(s.resampler, s.frame);
				av_frame_unref(s.frame);
				if (!appended)
				{
					return false;
				}
			}
		};

		while (!ended)
		{
			const int r = av_read_frame(s.format, s.packet);
			if (r == AVERROR_EOF)
			{
				break;
			}
			if (r < 0)
			{
				return readFailed();
			}
			if (s.packet->stream_index != streamIndex)
			{
				av_packet_unref(s.packet);
				continue;
			}
			const int sent = avcodec_send_packet(s.codec, s.packet);
			av_packet_unref(s.packet);
			// A damaged packet is dropped as the decoder would conceal it; anything else ends the decode.
			if ((sent < 0) && (sent != AVERROR_INVALIDDATA) && (sent != AVERROR(EAGAIN)))
			{
				return readFailed();
			}
			if (!drain())
			{
				return readFailed();
			}
		}
		if (!ended)
		{
			avcodec_send_packet(s.codec, nullptr);
			if (!drain())
			{
				return readFailed();
			}
		}
		sink.finish();
		if (wave.isEmpty())
		{
			LogFailure(U"✖ CAudioCodec::decode(): The stream holds no samples", path);
			return Wave{};
		}
		return wave;
	}
}

namespace zlv::audio
{
	namespace
	{
		// Decodes packet by packet as the mixer asks, with the same session and conversion as a whole decode, so
		// the frames (and their count) match the Wave of the same bytes.
		class CodecStreamReader final : public AudioStreamReader
		{
		public:
			CodecStreamReader(std::unique_ptr<IReader> reader, const AudioFormat audioFormat)
			    : m_reader{std::move(reader)}, m_format{audioFormat}
			{
			}

			[[nodiscard]] bool open()
			{
				if (!m_reader || !OpenSession(m_session, *m_reader, m_format))
				{
					return false;
				}
				const AVStream* stream = m_session.format->streams[m_session.streamIndex];
				if ((stream->duration > 0) && (stream->time_base.den > 0))
				{
					m_frames = static_cast<uint64>(std::max(0.0, static_cast<double>(stream->duration) * av_q2d(stream->time_base) *
					                                               m_session.sampleRate + 0.5));
				}
				// FLAC frames carry their sample number, so a seek there lands exactly; other formats are
				// replayed from the start to keep the decoder's own start-up (encoder delay) identical.
				m_exactTimestamps = (stream->codecpar->codec_id == AV_CODEC_ID_FLAC);
				return true;
			}

			uint32_t read(float* left, float* right, const uint32_t frames) override
			{
				uint32_t done = 0;
				while (done < frames)
				{
					if (m_pendingPos >= m_pendingCount)
					{
						if (!decodeMore())
						{
							break;
						}
						continue;
					}
					const auto n = static_cast<uint32_t>(std::min<size_t>(frames - done, m_pendingCount - m_pendingPos));
					const float* p = m_pending.data() + 2 * m_pendingPos;
					for (uint32_t i = 0; i < n; ++i)
					{
						left[done + i] = p[2 * i];
						right[done + i] = p[2 * i + 1];
					}
					m_pendingPos += n;
					done += n;
				}
				m_position += done;
				return done;
			}

			bool seek(const uint64_t frame) override
			{
				if (frame < m_position)
				{
					if (!restart(frame))
					{
						return false;
					}
				}
				// Forward: decode and drop what lies before the frame.
				while (m_position < frame)
				{
					if (m_pendingPos >= m_pendingCount)
					{
						if (!decodeMore())
						{
							return true;
						}
						continue;
					}
					const size_t n = static_cast<size_t>(std::min<uint64_t>(frame - m_position, m_pendingCount - m_pendingPos));
					m_pendingPos += n;
					m_position += n;
				}
				return true;
			}

			[[nodiscard]] uint64_t tell() const noexcept override { return m_position; }
			[[nodiscard]] uint32 sampleRate() const noexcept override { return static_cast<uint32>(m_session.sampleRate); }
			[[nodiscard]] uint64 frameCount() const noexcept override { return m_frames; }

		private:
			std::unique_ptr<IReader> m_reader;
			AudioFormat m_format;
			DecodeSession m_session;
			uint64 m_frames = 0;
			bool m_exactTimestamps = false;
			// Decoded frames not yet read, interleaved stereo.
			std::vector<float> m_pending;
			std::vector<float> m_mono;
			size_t m_pendingCount = 0;
			size_t m_pendingPos = 0;
			uint64 m_position = 0;
			bool m_flushed = false;
			bool m_ended = false;

			// Back to a frame at or before the target; the caller decodes forward from there.
			bool restart(const uint64_t target)
			{
				AVStream* stream = m_session.format->streams[m_session.streamIndex];
				int64_t timestamp = 0;
				if (m_exactTimestamps)
				{
					timestamp = av_rescale_q(static_cast<int64_t>(target), AVRational{1, m_session.sampleRate}, stream->time_base);
				}
				if (av_seek_frame(m_session.format, m_session.streamIndex, timestamp, AVSEEK_FLAG_BACKWARD) < 0)
				{
					return false;
				}
				avcodec_flush_buffers(m_session.codec);
				m_pendingCount = m_pendingPos = 0;
				m_flushed = m_ended = false;
				m_position = 0;
				if (m_exactTimestamps && (timestamp > 0))
				{
					// The first frame after the seek says where it starts.
					if (!decodeMore())
					{
						return false;
					}
					const AVRational rate{1, m_session.sampleRate};
					const int64_t start = m_firstPts;
					if (start == AV_NOPTS_VALUE)
					{
						return restartFromZero();
					}
					const int64_t at = av_rescale_q(start - ((stream->start_time != AV_NOPTS_VALUE) ? stream->start_time : 0),
					                                stream->time_base, rate);
					if ((at < 0) || (static_cast<uint64_t>(at) > target))
					{
						return restartFromZero();
					}
					m_position = static_cast<uint64>(at);
				}
				return true;
			}

			bool restartFromZero()
			{
				m_exactTimestamps = false;
				return restart(0);
			}

			int64_t m_firstPts = AV_NOPTS_VALUE;

			// Converts the next decoded frame into the pending buffer; false at the end of the stream.
			bool decodeMore()
			{
				DecodeSession& s = m_session;
				while (!m_ended)
				{
					const int r = avcodec_receive_frame(s.codec, s.frame);
					if (r == 0)
					{
						// A change of rate or channel count in mid-stream ends the stream, as in a whole decode.
						if ((s.frame->sample_rate != s.sampleRate) || (s.frame->ch_layout.nb_channels != s.channels))
						{
							av_frame_unref(s.frame);
							m_ended = true;
							break;
						}
						const bool converted = convert(s.frame);
						m_firstPts = s.frame->best_effort_timestamp;
						av_frame_unref(s.frame);
						if (!converted)
						{
							m_ended = true;
							break;
						}
						if (m_pendingCount > 0)
						{
							return true;
						}
						continue;
					}
					if ((r != AVERROR(EAGAIN)) || m_flushed)
					{
						m_ended = true;
						break;
					}
					const int got = av_read_frame(s.format, s.packet);
					if (got < 0)
					{
						// The end (or a read error): let the decoder give out what it still holds.
						avcodec_send_packet(s.codec, nullptr);
						m_flushed = true;
						continue;
					}
					if (s.packet->stream_index != s.streamIndex)
					{
						av_packet_unref(s.packet);
						continue;
					}
					const int sent = avcodec_send_packet(s.codec, s.packet);
					av_packet_unref(s.packet);
					// A damaged packet is dropped as the decoder would conceal it; anything else ends the stream.
					if ((sent < 0) && (sent != AVERROR_INVALIDDATA) && (sent != AVERROR(EAGAIN)))
					{
						m_ended = true;
					}
				}
				m_pendingCount = m_pendingPos = 0;
				return false;
			}

			[[nodiscard]] bool convert(const AVFrame* frame)
			{
				SwrContext* resampler = m_session.resampler;
				const int outMax = swr_get_out_samples(resampler, frame->nb_samples);
				if (outMax < 0)
				{
					return false;
				}
				const auto capacity = static_cast<size_t>(outMax);
				if (m_pending.size() < 2 * capacity)
				{
					m_pending.resize(2 * capacity);
				}
				int got;
				if (m_session.channels == 1)
				{
					// As in a whole decode: mono stays mono and is copied to both channels.
					if (m_mono.size() < capacity)
					{
						m_mono.resize(capacity);
					}
					uint8_t* out[1] = {reinterpret_cast<uint8_t*>(m_mono.data())};
					got = swr_convert(resampler, out, outMax, const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
					for (int i = 0; i < got; ++i)
					{
						m_pending[2 * static_cast<size_t>(i)] = m_pending[2 * static_cast<size_t>(i) + 1] = m_mono[static_cast<size_t>(i)];
					}
				}
				else
				{
					uint8_t* out[1] = {reinterpret_cast<uint8_t*>(m_pending.data())};
					got = swr_convert(resampler, out, outMax, const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
				}
				if (got < 0)
				{
					return false;
				}
				m_pendingCount = static_cast<size_t>(got);
				m_pendingPos = 0;
				return true;
			}
		};
	}

	std::unique_ptr<AudioStreamReader> OpenCodecStream(std::unique_ptr<IReader> reader, const AudioFormat audioFormat)
	{
		auto stream = std::make_unique<CodecStreamReader>(std::move(reader), audioFormat);
		return stream->open() ? std::move(stream) : nullptr;
	}
}

ZELVO_COMPONENT_CLASS(AudioCodec, CAudioCodec)
