/*
 * Holds the ordered decoder list and the choice among its entries; init() must run before a lookup
 * can find the built-in decoders.
 */
#pragma once
#include "audio/decoder/IZelvoAudioDecoder.hpp"

namespace zlv
{
	class CAudioDecoder final : public IZelvoAudioDecoder
	{
	public:
		CAudioDecoder() = default;
		~CAudioDecoder() override;

		void init() override;
		[[nodiscard]] AudioFormat getAudioFormat(IReader& reader) override;
		[[nodiscard]] Wave decode(IReader& reader, StringView decoderName) override;
		[[nodiscard]] Wave decode(IReader& reader, FilePathView pathHint, AudioFormat audioFormat) override;
		bool add(std::unique_ptr<IAudioDecoder>&& decoder) override;
		void remove(StringView name) override;
		[[nodiscard]] const Array<std::unique_ptr<IAudioDecoder>>& enumDecoder() const noexcept override
		{
			return m_decoders;
		}

	private:
		[[nodiscard]] const IAudioDecoder* findDecoder(const IReader& reader, FilePathView pathHint) const;

		// Owns the decoders. The order is the search order, so one appended by add() is asked
		// after those already present.
		Array<std::unique_ptr<IAudioDecoder>> m_decoders;
	};
}
