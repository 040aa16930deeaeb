#pragma once
// Audio encoders: the interface of one encoder, and the registry front door.
#include "Array.hpp"
#include "AudioFormat.hpp"
#include "ByteArray.hpp"
#include "Common.hpp"
#include "FilePath.hpp"
#include "IWriter.hpp"
#include "String.hpp"
#include <memory>
#include "Wave.hpp"

namespace zlv
{
	class IAudioEncoder
	{
	public:
		virtual ~IAudioEncoder() = default;

		[[nodiscard]] virtual StringView name() const = 0;
		// Lower-case extensions without the dot.
		[[nodiscard]] virtual const Array<String>& possibleExtensions() const = 0;
		// Creates or empties the file at path and encodes into it; false when anything could not be written.
		virtual bool save(const Wave& wave, FilePathView path) const;
		// The encoded bytes; empty on failure.
		[[nodiscard]] virtual ByteArray encode(const Wave& wave) const;
		virtual bool encode(const Wave& wave, IWriter& writer) const = 0;
	};

	// The encoder name of a format: "WAVE", "MP3", "AAC", "OggVorbis", "Opus"; "" for the others.
	[[nodiscard]] StringView AudioFormatName(AudioFormat format) noexcept;

	namespace AudioEncoder
	{
		// The registry: an encoder added goes after the built-in ones (false, and the object handed over is destroyed, when
		// one of that name is there already); removing goes by name.
		bool Add(std::unique_ptr<IAudioEncoder>&& encoder);
		void Remove(StringView name);
		[[nodiscard]] const Array<std::unique_ptr<IAudioEncoder>>& Enum();

		// False for an empty wave, a format or extension no encoder writes (no file is created then), a file that
		// cannot be opened or a write that fails.
		bool Save(const Wave& wave, AudioFormat format, FilePathView path);
		[[nodiscard]] ByteArray Encode(const Wave& wave, AudioFormat format);
		bool Encode(const Wave& wave, AudioFormat format, IWriter& writer);
	}
}
