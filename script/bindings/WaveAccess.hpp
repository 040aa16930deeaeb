#pragma once
// Waves and audio handles that live in script frames. The script library lays a frame out in 4-byte steps, so a
// Wave or an Audio there may sit off its C++ alignment, while the engine's own members are built with every
// sanitizer check. Both types hold only pointers to memory of their own elsewhere (a vector's three pointers and a
// rate; a table pointer and a shared pointer), never a pointer into themselves, so they can be moved bytewise: the
// object is moved into aligned storage, the engine works on it there, and it is moved back.
#include <cstring>
#include <new>
#include <utility>
#include "zlv/Audio.hpp"
#include "zlv/Wave.hpp"

namespace zlv::ScriptBinding
{
	// An object moved bytewise into aligned storage for the lifetime of this holder, and moved back when it ends
	// (also when the engine throws).
	template <class T>
	class AlignedInPlace
	{
	public:
		explicit AlignedInPlace(T* object) noexcept : m_object{object}
		{
			std::memcpy(m_bytes, static_cast<const void*>(object), sizeof(T));
		}

		~AlignedInPlace() { std::memcpy(static_cast<void*>(m_object), m_bytes, sizeof(T)); }

		AlignedInPlace(const AlignedInPlace&) = delete;
		AlignedInPlace& operator=(const AlignedInPlace&) = delete;

		[[nodiscard]] T& get() noexcept { return *std::launder(reinterpret_cast<T*>(m_bytes)); }

	private:
		T* m_object;
		alignas(T) unsigned char m_bytes[sizeof(T)];
	};

	// A read-only aligned view of an object held somewhere else: the same bytes, never destroyed here.
	template <class T>
	class AlignedView
	{
	public:
		explicit AlignedView(const T& object) noexcept
		{
			std::memcpy(m_bytes, static_cast<const void*>(&object), sizeof(T));
		}

		AlignedView(const AlignedView&) = delete;
		AlignedView& operator=(const AlignedView&) = delete;

		[[nodiscard]] const T& get() const noexcept { return *std::launder(reinterpret_cast<const T*>(m_bytes)); }

	private:
		alignas(T) unsigned char m_bytes[sizeof(T)];
	};

	// Moves an object built in aligned memory into the script's storage for it.
	template <class T>
	void MoveInto(T&& object, void* memory)
	{
		alignas(T) unsigned char bytes[sizeof(T)];
		new (bytes) T(std::move(object));
		std::memcpy(memory, bytes, sizeof(T));
	}

	// Destroys an object in the script's storage.
	template <class T>
	void DestroyInPlace(T* self)
	{
		alignas(T) unsigned char bytes[sizeof(T)];
		std::memcpy(bytes, static_cast<const void*>(self), sizeof(T));
		std::launder(reinterpret_cast<T*>(bytes))->~T();
	}
}

namespace zlv::ScriptBinding
{
	// Builds an object in aligned memory from the arguments and moves it bytewise into the script's storage.
	template <class T, class... Args>
	void EmplaceInto(void* memory, Args&&... args)
	{
		alignas(T) unsigned char bytes[sizeof(T)];
		new (bytes) T(std::forward<Args>(args)...);
		std::memcpy(memory, bytes, sizeof(T));
	}
}
