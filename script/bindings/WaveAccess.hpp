#pragma once
// Waves and audio handles that live in script frames. The script library lays a frame out in 4-byte steps, so a
// Wave or an Audio there may sit off its C++ alignment, while the engine's own members are built with every
// sanitizer check. Both types hold only pointers to memory of their own elsewhere (a vector's three pointers and a
// rate; a table pointer and a shared pointer), never a pointer into themselves, so they can be moved bytewise: the
// object is moved into aligned storage, the engine works on it there, and it is moved back. An object that already
// sits at its alignment (a global, a member of a heap object, a frame slot that happens to fall on it) is worked on
// where it is: `w << sample` in a synthesis loop then costs the push, not two copies of the wave.
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>
#include "script/bindings/AlignedCall.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "zlv/Audio.hpp"
#include "zlv/Wave.hpp"

namespace zlv::ScriptBinding
{
	// Whether an object at `address` sits at the alignment of T.
	template <class T>
	[[nodiscard]] bool AtAlignment(const void* address) noexcept
	{
		return (reinterpret_cast<std::uintptr_t>(address) % alignof(T)) == 0;
	}

	// An object off its alignment moved bytewise into aligned storage for the lifetime of this holder, and moved back
	// when it ends (also when the engine throws); an object at its alignment is used where it is.
	template <class T>
	class AlignedInPlace
	{
	public:
		explicit AlignedInPlace(T* object) noexcept : m_object{object}, m_moved{!AtAlignment<T>(object)}
		{
			if (m_moved)
			{
				std::memcpy(m_bytes, static_cast<const void*>(object), sizeof(T));
			}
		}

		~AlignedInPlace()
		{
			if (m_moved)
			{
				std::memcpy(static_cast<void*>(m_object), m_bytes, sizeof(T));
			}
		}

		AlignedInPlace(const AlignedInPlace&) = delete;
		AlignedInPlace& operator=(const AlignedInPlace&) = delete;

		[[nodiscard]] T& get() noexcept { return m_moved ? *std::launder(reinterpret_cast<T*>(m_bytes)) : *m_object; }

	private:
		T* m_object;
		bool m_moved;
		alignas(T) unsigned char m_bytes[sizeof(T)];
	};

	// A read-only aligned view of an object held somewhere else: the object itself when it sits at its alignment,
	// else the same bytes copied, never destroyed here.
	template <class T>
	class AlignedView
	{
	public:
		explicit AlignedView(const T& object) noexcept : m_object{AtAlignment<T>(&object) ? &object : nullptr}
		{
			if (m_object == nullptr)
			{
				std::memcpy(m_bytes, static_cast<const void*>(&object), sizeof(T));
			}
		}

		AlignedView(const AlignedView&) = delete;
		AlignedView& operator=(const AlignedView&) = delete;

		[[nodiscard]] const T& get() const noexcept
		{
			return (m_object != nullptr) ? *m_object : *std::launder(reinterpret_cast<const T*>(m_bytes));
		}

	private:
		const T* m_object;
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

	// opAssign of a value in the script's storage: the source viewed and the target moved into aligned storage for
	// the assignment.
	template <class T>
	T& AssignAligned(const T& other, T* self)
	{
		if (&other != self)
		{
			const AlignedView<T> source(other);
			AlignedInPlace<T> target(self);
			target.get() = source.get();
		}
		return *self;
	}

	// The note constructors of Wave and Audio: a General MIDI instrument's key played for a duration, or held for
	// `noteOn` and released over `noteOff`, at the given rate.
	template <class T>
	void ConstructNote(const int32 instrument, const int32 key, const Duration& duration, const double velocity,
	                   const Arg::sampleRate_uint32 sampleRate, void* memory)
	{
		EmplaceInto<T>(memory, static_cast<GMInstrument>(instrument), static_cast<uint8>(key),
		               detail::AlignedArgument<const Duration&>(duration), velocity, sampleRate.value);
	}

	template <class T>
	void ConstructNoteOnOff(const int32 instrument, const int32 key, const Duration& noteOn, const Duration& noteOff,
	                        const double velocity, const Arg::sampleRate_uint32 sampleRate, void* memory)
	{
		EmplaceInto<T>(memory, static_cast<GMInstrument>(instrument), static_cast<uint8>(key),
		               detail::AlignedArgument<const Duration&>(noteOn), detail::AlignedArgument<const Duration&>(noteOff),
		               velocity, sampleRate.value);
	}
}
