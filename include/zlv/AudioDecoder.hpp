#pragma once
// Audio decoders: the interface of one format decoder, and the registry front door the rest of the engine uses.
#include "Array.hpp"
#include "AudioFormat.hpp"
#include "Common.hpp"
#include "FilePath.hpp"
#include "IReader.hpp"
#include "String.hpp"
#include <memory>
#include "Wave.hpp"

namespace zlv
{
	// A stateless decoder for one file format. Every failure gives an empty Wave at 44100 Hz.
	class IAudioDecoder
	{
	public:
		virtual ~IAudioDecoder() = default;

		[[nodiscard]] virtual StringView name() const = 0;
		// The first 48 bytes of the stream, zero-filled past the end of a short one.
		[[nodiscard]] virtual bool isHeader(const uint8 (&bytes)[48]) const = 0;
		// Lower-case extensions without the dot.
		[[nodiscard]] virtual const Array<String>& possibleExtensions() const = 0;
		[[nodiscard]] virtual AudioFormat audioFormat() const noexcept = 0;
		[[nodiscard]] virtual Wave decode(IReader& reader, FilePathView pathHint) const = 0;
		// Opens a BinaryReader on path and decodes it with path as the hint.
		[[nodiscard]] virtual Wave decode(FilePathView path) const;
	};

	namespace AudioDecoder
	{
		// The registry: a decoder added goes after the built-in ones (false, and the object handed over is destroyed, when
		// one of that name is there already); removing goes by name.
		bool Add(std::unique_ptr<IAudioDecoder>&& decoder);
		void Remove(StringView name);
		[[nodiscard]] const Array<std::unique_ptr<IAudioDecoder>>& Enum();

		// Decodes the file or embedded resource at path with the engine's decoder registry; a format other than
		// Unspecified picks its decoder without looking at the data.
		[[nodiscard]] Wave Decode(FilePathView path, AudioFormat format = AudioFormat::Unspecified);
		[[nodiscard]] Wave Decode(IReader& reader, AudioFormat format = AudioFormat::Unspecified);

		// The format the data's first bytes announce; Unspecified when the path cannot be opened or is unknown.
		[[nodiscard]] AudioFormat GetAudioFormat(FilePathView path);
		[[nodiscard]] AudioFormat GetAudioFormat(IReader& reader);
	}
}
