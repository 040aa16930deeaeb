// The public calls on the audio codec registries.
#include "audio/decoder/IZelvoAudioDecoder.hpp"
#include "audio/encoder/IZelvoAudioEncoder.hpp"
#include "core/engine/EngineCore.hpp"
#include "zlv/AudioDecoder.hpp"
#include "zlv/AudioEncoder.hpp"

namespace zlv
{
	namespace AudioDecoder
	{
		bool Add(std::unique_ptr<IAudioDecoder>&& decoder)
		{
			// The move only passes the reference on; ownership changes inside add(), which
			// destroys a decoder whose name is already taken.
			return ZELVO_ENGINE(AudioDecoder)->add(std::move(decoder));
		}

		void Remove(const StringView name)
		{
			ZELVO_ENGINE(AudioDecoder)->remove(name);
		}

		const Array<std::unique_ptr<IAudioDecoder>>& Enum()
		{
			// This is the registry's own list, not a copy, so a later Add or Remove changes it and
			// may invalidate iterators held by the caller.
			return ZELVO_ENGINE(AudioDecoder)->enumDecoder();
		}
	}

	namespace AudioEncoder
	{
		bool Add(std::unique_ptr<IAudioEncoder>&& encoder)
		{
			return ZELVO_ENGINE(AudioEncoder)->add(std::move(encoder));
		}

		void Remove(const StringView name)
		{
			ZELVO_ENGINE(AudioEncoder)->remove(name);
		}

		const Array<std::unique_ptr<IAudioEncoder>>& Enum()
		{
			return ZELVO_ENGINE(AudioEncoder)->enumEncoder();
		}
	}
}
