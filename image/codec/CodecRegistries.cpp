// The public calls on the image codec registries.
#include "core/engine/EngineCore.hpp"
#include "image/codec/IZelvoImageDecoder.hpp"
#include "image/codec/IZelvoImageEncoder.hpp"
#include "zlv/ImageDecoder.hpp"
#include "zlv/ImageEncoder.hpp"

namespace zlv
{
	namespace ImageDecoder
	{
		// The rvalue reference only passes through; ownership moves inside the registry, when it
		// accepts the decoder. The engine must be active, since these calls make no
		// IsEngineActive() test of their own.
		bool Add(std::unique_ptr<IImageDecoder>&& decoder)
		{
			return ZELVO_ENGINE(ImageDecoder)->add(std::move(decoder));
		}

		void Remove(const StringView name)
		{
			ZELVO_ENGINE(ImageDecoder)->remove(name);
		}

		// The reference is to the registry's own array, so finish iterating before calling Add()
		// or Remove().
		const Array<std::unique_ptr<IImageDecoder>>& Enum()
		{
			return ZELVO_ENGINE(ImageDecoder)->enumDecoder();
		}
	}

	namespace ImageEncoder
	{
		bool Add(std::unique_ptr<IImageEncoder>&& encoder)
		{
			return ZELVO_ENGINE(ImageEncoder)->add(std::move(encoder));
		}

		void Remove(const StringView name)
		{
			ZELVO_ENGINE(ImageEncoder)->remove(name);
		}

		const Array<std::unique_ptr<IImageEncoder>>& Enum()
		{
			return ZELVO_ENGINE(ImageEncoder)->enumEncoder();
		}
	}
}
