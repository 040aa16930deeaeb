#pragma once
// Images that live in script frames. The script library lays a frame out in 4-byte steps, so an Image there may sit
// at an address its C++ type would not choose, while the engine's Image members are built with every sanitizer
// check. The bindings therefore run each member on the image's state moved to an aligned place and move it back
// afterwards. An Image is relocatable bytewise (its pixel array holds no pointer into itself), so the move is a copy
// of its bytes, and nothing is destroyed or built by it.
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include "zlv/Image.hpp"

namespace zlv::ScriptBinding
{
	// The bytes of an Image handed to the script engine as a value it receives by a hidden pointer, like an Image.
	struct ImageBytes
	{
		unsigned char bytes[sizeof(Image)];
	};
	static_assert(std::is_trivially_copyable_v<ImageBytes> && (sizeof(ImageBytes) > 16));

	// The state of a script's Image at an aligned place for as long as this lives.
	class HeldImage
	{
	public:
		explicit HeldImage(const void* home) noexcept : m_home(const_cast<void*>(home))
		{
			if ((reinterpret_cast<std::uintptr_t>(home) % alignof(Image)) == 0)
			{
				m_image = static_cast<Image*>(m_home);
			}
			else
			{
				std::memcpy(m_store, home, sizeof(Image));
				m_image = std::launder(reinterpret_cast<Image*>(m_store));
			}
		}

		HeldImage(const HeldImage&) = delete;
		HeldImage& operator=(const HeldImage&) = delete;

		~HeldImage()
		{
			if (static_cast<void*>(m_image) != m_home)
			{
				std::memcpy(m_home, m_store, sizeof(Image));
			}
		}

		[[nodiscard]] Image& get() noexcept { return *m_image; }

	private:
		void* m_home;
		Image* m_image;
		alignas(Image) unsigned char m_store[sizeof(Image)];
	};

	// Builds an Image at an aligned place and moves its bytes into the script's memory.
	template <class... Args>
	void BuildImageAt(void* memory, Args&&... args)
	{
		alignas(Image) unsigned char store[sizeof(Image)];
		new (store) Image(static_cast<Args&&>(args)...);
		std::memcpy(memory, store, sizeof(Image));
	}

	// Hands an image to the script engine as a returned value: the bytes leave, the pixels go with them.
	[[nodiscard]] inline ImageBytes HandImage(Image&& image)
	{
		alignas(Image) unsigned char store[sizeof(Image)];
		new (store) Image(static_cast<Image&&>(image));
		ImageBytes out;
		std::memcpy(out.bytes, store, sizeof(Image));
		return out;
	}

	// Destroys a script's Image wherever it lies.
	inline void DestroyImageAt(void* memory)
	{
		alignas(Image) unsigned char store[sizeof(Image)];
		std::memcpy(store, memory, sizeof(Image));
		std::launder(reinterpret_cast<Image*>(store))->~Image();
	}
}
