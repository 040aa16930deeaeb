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

	// The state of a script's value at an aligned place for as long as this lives. For values relocatable
	// bytewise: an Image, and the shapes that own their points (Polygon, LineString).
	template <class T>
	class HeldValue
	{
	public:
		explicit HeldValue(const void* home) noexcept : m_home(const_cast<void*>(home))
		{
			if ((reinterpret_cast<std::uintptr_t>(home) % alignof(T)) == 0)
			{
				m_value = static_cast<T*>(m_home);
			}
			else
			{
				std::memcpy(m_store, home, sizeof(T));
				m_value = std::launder(reinterpret_cast<T*>(m_store));
			}
		}

		HeldValue(const HeldValue&) = delete;
		HeldValue& operator=(const HeldValue&) = delete;

		~HeldValue()
		{
			if (static_cast<void*>(m_value) != m_home)
			{
				std::memcpy(m_home, m_store, sizeof(T));
			}
		}

		[[nodiscard]] T& get() noexcept { return *m_value; }

	private:
		void* m_home;
		T* m_value;
		alignas(T) unsigned char m_store[sizeof(T)];
	};

	using HeldImage = HeldValue<Image>;

	// The parameters a row's entry takes, as the row's declaration writes them, where they differ from those of the
	// engine member it calls (a class the script passes by value to a member taking it by reference, say).
	template <class... A>
	struct Parameters
	{
	};

	// Moves a value built here into the script's memory (a return slot, say), wherever that lies.
	template <class T>
	void RelocateInto(void* memory, T&& value)
	{
		using V = std::remove_cvref_t<T>;
		alignas(V) unsigned char store[sizeof(V)];
		new (store) V(static_cast<T&&>(value));
		std::memcpy(memory, store, sizeof(V));
	}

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
