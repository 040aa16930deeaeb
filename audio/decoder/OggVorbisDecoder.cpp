// Ogg Vorbis through vorbisfile, reading the engine's reader through callbacks. (FFmpeg's Vorbis path drops the
// first 128 frames of a stream, so Vorbis does not go through the codec component.)
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>

#include "audio/decoder/AudioDecoders.hpp"
#include "audio/decoder/AudioStreamReader.hpp"
#include "zlv/Format.hpp"

namespace zlv::audio
{
	namespace
	{
		// Follows the fread contract, but returns bytes; that equals the item count because
		// vorbisfile asks for items of size 1. The request is cut to what is left: with 1000 bytes
		// remaining, a request for 2048 reads 1000, and the next one returns 0 for end of data.
		size_t ReadCallback(void* dst, const size_t size, const size_t count, void* source)
		{
			auto& reader = *static_cast<IReader*>(source);
			const int64 left = std::max<int64>(0, reader.size() - reader.getPos());
			const int64 wanted = std::min<int64>(static_cast<int64>(size * count), left);
			if (wanted <= 0)
			{
				return 0;
			}
			return static_cast<size_t>(reader.read(dst, wanted));
		}

		// Returns 0 on success and -1 on failure, as fseek does. A target outside the data moves
		// the reader to the nearer end and still fails: at position 900 of 1000, a relative seek
		// of 200 stops at 1000 and returns -1.
		int SeekCallback(void* source, const ogg_int64_t offset, const int origin)
		{
			auto& reader = *static_cast<IReader*>(source);
			int64 target;
			switch (origin)
			{
			case SEEK_SET:
				target = offset;
				break;
			case SEEK_CUR:
				target = reader.getPos() + offset;
				break;
			case SEEK_END:
				target = reader.size();
				break;
			default:
				return -1;
			}
			if (target < 0)
			{
				reader.setPos(0);
				return -1;
			}
			if (target > reader.size())
			{
				reader.setPos(reader.size());
				return -1;
			}
			reader.setPos(target);
			return 0;
		}

		// Called by ov_clear(). The reader belongs to the stream object or to the caller of
		// decode(), so there is nothing to close here.
		int CloseCallback(void*)
		{
			return 0;
		}

		long TellCallback(void* source)
		{
			return static_cast<long>(static_cast<IReader*>(source)->getPos());
		}

		// Decodes Ogg Vorbis on demand into separate left and right buffers. open() must succeed
		// before read() or seek() is used; from then on m_position, not the library's own
		// position, decides where the stream ends.
		class OggVorbisStreamReader final : public AudioStreamReader
		{
		public:
			explicit OggVorbisStreamReader(std::unique_ptr<IReader> reader) : m_reader{std::move(reader)} {}

			~OggVorbisStreamReader() override
			{
				if (m_open)
				{
					// Runs before the members are destroyed, so m_reader still exists while the
					// library releases its state.
					ov_clear(&m_file);
				}
			}

			// m_file holds raw library allocations, which a copied object would release a second
			// time.
			OggVorbisStreamReader(const OggVorbisStreamReader&) = delete;
			OggVorbisStreamReader& operator=(const OggVorbisStreamReader&) = delete;

			[[nodiscard]] bool open()
			{
				const ov_callbacks callbacks{ReadCallback, SeekCallback, CloseCallback, TellCallback};
				if (ov_open_callbacks(m_reader.get(), &m_file, nullptr, 0, callbacks) != 0)
				{
					return false;
				}
				// Set before the checks below, so that a stream refused for its length or channel
				// count is still cleared by the destructor.
				m_open = true;
				const vorbis_info* info = ov_info(&m_file, -1);
				// The index -1 asks for the length of all links together; a negative result is an
				// error code and is refused along with 0.
				const ogg_int64_t total = ov_pcm_total(&m_file, -1);
				if ((!info) || (total <= 0) || ((info->channels != 1) && (info->channels != 2)))
				{
					return false;
				}
				m_frames = static_cast<uint64>(total);
				m_sampleRate = (info->rate > 0) ? static_cast<uint32>(info->rate) : Wave::DefaultSampleRate;
				return true;
			}

			uint32_t read(float* left, float* right, const uint32_t frames) override
			{
				uint32_t done = 0;
				while ((done < frames) && (m_position < m_frames))
				{
					float** pcm = nullptr;
					int section = 0;
					// One call may deliver fewer frames than requested, hence the loop. The limit
					// of 4096 also keeps the cast to int in range.
					const long got = ov_read_float(&m_file, &pcm, static_cast<int>(std::min<uint32_t>(frames - done, 4096)), &section);
					if (got == OV_HOLE)
					{
						// A gap in the pages: the library carries on with the next one.
						continue;
					}
					if (got <= 0)
					{
						// A damaged page ends the stream where the whole-file decode would have ended it.
						m_position = m_frames;
						break;
					}
					// Cuts the block at the announced length: with 100 frames left and 256
					// delivered, 100 are copied.
					const auto n = static_cast<uint32_t>(std::min<uint64>(static_cast<uint64>(got), m_frames - m_position));
					const vorbis_info* link = ov_info(&m_file, section);
					const float* l = pcm[0];
					// The channel count comes from the link just decoded, as it can change within
					// a chained stream. A mono link has no pcm[1], so its one channel feeds both
					// sides.
					const float* r = ((link ? link->channels : 1) >= 2) ? pcm[1] : pcm[0];
					std::copy_n(l, n, left + done);
					std::copy_n(r, n, right + done);
					done += n;
					m_position += n;
				}
				return done;
			}

			bool seek(const uint64_t frame) override
			{
				if (frame >= m_frames)
				{
					// The decoder itself is not moved; read() stops on m_position alone, and a
					// later seek to a valid frame repositions the library.
					m_position = m_frames;
					return true;
				}
				if (ov_pcm_seek(&m_file, static_cast<ogg_int64_t>(frame)) != 0)
				{
					return false;
				}
				// Updated only after the library has moved, so a failed seek leaves tell()
				// unchanged.
				m_position = frame;
				return true;
			}

			[[nodiscard]] uint64_t tell() const noexcept override { return m_position; }
			[[nodiscard]] uint32 sampleRate() const noexcept override { return m_sampleRate; }
			[[nodiscard]] uint64 frameCount() const noexcept override { return m_frames; }

		private:
			std::unique_ptr<IReader> m_reader;
			OggVorbis_File m_file{};
			bool m_open = false;
			uint64 m_frames = 0;
			uint64 m_position = 0;
			uint32 m_sampleRate = Wave::DefaultSampleRate;
		};
	}

	std::unique_ptr<AudioStreamReader> OpenOggVorbisStream(std::unique_ptr<IReader> reader)
	{
		if (!reader || !reader->isOpen())
		{
			return nullptr;
		}
		auto stream = std::make_unique<OggVorbisStreamReader>(std::move(reader));
		// When open() fails, the stream is destroyed on return and takes the reader with it; no
		// log line is written here.
		return stream->open() ? std::move(stream) : nullptr;
	}

	// Decodes the whole stream into one Wave sized from the announced total. The reader stays with
	// the caller, and once the open has succeeded each way out must call ov_clear().
	Wave OggVorbisDecoder::decode(IReader& reader, const FilePathView pathHint) const
	{
		if (!reader.isOpen())
		{
			return Wave{};
		}
		constexpr StringView Where = U"OggVorbisDecoder::decode()";

		const ov_callbacks callbacks{ReadCallback, SeekCallback, CloseCallback, TellCallback};
		OggVorbis_File file;
		if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0)
		{
			LogDecodeFail(Where, pathHint, U"Not an Ogg Vorbis stream");
			return Wave{};
		}

		const vorbis_info* info = ov_info(&file, -1);
		const ogg_int64_t total = ov_pcm_total(&file, -1);
		if ((!info) || (total <= 0) || ((info->channels != 1) && (info->channels != 2)))
		{
			LogDecodeFail(Where, pathHint,
			              (!info || (total <= 0)) ? String{U"The stream holds no samples"}
			                                      : Fmt(U"{} channels are not supported", info->channels));
			ov_clear(&file);
			return Wave{};
		}
		const int channels = info->channels;
		const uint32 sampleRate = (info->rate > 0) ? static_cast<uint32>(info->rate) : Wave::DefaultSampleRate;

		Wave wave(static_cast<size_t>(total), sampleRate);
		WaveSample* out = wave.data();
		size_t written = 0;
		for (;;)
		{
			// The library hands out its own float buffers: no conversion through 16 bits is needed.
			float** pcm = nullptr;
			int section = 0;
			const long frames = ov_read_float(&file, &pcm, 4096, &section);
			if (frames == 0)
			{
				break;
			}
			if (frames < 0)
			{
				LogDecodeFail(Where, pathHint, U"The stream is damaged (a hole or a bad page)");
				ov_clear(&file);
				return Wave{};
			}
			// Keeps the copy inside the Wave. Once it is full this is 0, and the loop runs on
			// without writing until the library reports the end.
			const size_t usable = std::min(static_cast<size_t>(frames), wave.size() - written);
			const float* left = pcm[0];
			// A chained stream may change its channel count from one link to the next.
			const vorbis_info* link = ov_info(&file, section);
			const int linkChannels = link ? link->channels : channels;
			const float* right = (linkChannels >= 2) ? pcm[1] : pcm[0];
			for (size_t i = 0; i < usable; ++i)
			{
				out[written + i] = WaveSample{left[i], right[i]};
			}
			written += usable;
		}
		ov_clear(&file);
		return wave;
	}
}
