#pragma once
// A sound decoded while it plays: every voice opens a reader of its own over the encoded bytes, so nothing but the
// reader's own buffers is held in memory.
//
// Readers are opened on the caller's thread when a voice starts; reading and seeking then happen on the mixing
// thread under the mixer's lock, as for every other instance.
#include <functional>
#include "audio/mixer/Source.hpp"

namespace zlv::mix
{
	class StreamReader
	{
	public:
		virtual ~StreamReader() = default;

		// Up to `frames` frames into the two channels; fewer only at the end of the stream.
		virtual uint32_t read(float* left, float* right, uint32_t frames) = 0;

		// To an exact frame; a frame past the end leaves the reader at its end. False when the stream cannot seek.
		virtual bool seek(uint64_t frame) = 0;

		// The frame the next read starts at.
		[[nodiscard]] virtual uint64_t tell() const noexcept = 0;
	};

	class StreamSource final : public Source
	{
	public:
		using Opener = std::function<std::unique_ptr<StreamReader>()>;

		// `frames` is the stream's length as its header tells it (an estimate for some formats); the voices
		// themselves play until their reader runs dry.
		StreamSource(Opener opener, float sampleRate, uint64_t frames);
		~StreamSource() override;

		[[nodiscard]] std::unique_ptr<SourceInstance> createInstance() override;

		[[nodiscard]] uint64_t frameCount() const noexcept { return m_frames; }

	private:
		Opener m_opener;
		uint64_t m_frames;
	};
}
