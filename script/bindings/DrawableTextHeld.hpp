#pragma once
// DrawableTexts that live in script frames. The script library lays a frame out in 4-byte steps, so a DrawableText
// there may sit at an address its C++ type would not choose, while the engine's members are built with every
// sanitizer check. The bindings run each member on the value's bytes at an aligned place (ImageHeld.hpp).
//
// A DrawableText moves bytewise only once its text is kept out of the string's in-object buffer (a short text would
// otherwise point into the bytes left behind); the font handle and the glyph array hold only pointers elsewhere.
// Every DrawableText that reaches a script goes through KeepTextOutside first, so every copy of its bytes stays
// valid.
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>
#include "script/bindings/ImageHeld.hpp"
#include "zlv/DrawableText.hpp"

namespace zlv::ScriptBinding
{
	// The bytes of a DrawableText handed to the script engine as a returned value, like a DrawableText (by a hidden
	// pointer).
	struct DrawableTextBytes
	{
		unsigned char bytes[sizeof(DrawableText)];
	};
	static_assert(std::is_trivially_copyable_v<DrawableTextBytes> && (sizeof(DrawableTextBytes) > 16));

	// Moves the text's characters to allocated storage if they sit inside the string itself.
	inline void KeepTextOutside(DrawableText& value)
	{
		String& text = value.text;
		const auto inside = [&text] {
			const auto* chars = reinterpret_cast<const unsigned char*>(text.data());
			const auto* self = reinterpret_cast<const unsigned char*>(&text);
			return (self <= chars) && (chars < self + sizeof(String));
		};
		while (inside())
		{
			text.reserve(text.capacity() + 1);
		}
	}

	// A script's DrawableText at an aligned place while this lives, written back (its text kept outside) at the end.
	class HeldText
	{
	public:
		explicit HeldText(const void* home) noexcept : m_held(home) {}

		HeldText(const HeldText&) = delete;
		HeldText& operator=(const HeldText&) = delete;

		~HeldText() { KeepTextOutside(m_held.get()); }

		[[nodiscard]] DrawableText& get() noexcept { return m_held.get(); }

	private:
		HeldValue<DrawableText> m_held;
	};

	// Builds a DrawableText at an aligned place and moves its bytes into the script's memory.
	template <class... Args>
	void BuildTextAt(void* memory, Args&&... args)
	{
		alignas(DrawableText) unsigned char store[sizeof(DrawableText)];
		DrawableText* value = new (store) DrawableText(std::forward<Args>(args)...);
		KeepTextOutside(*value);
		std::memcpy(memory, store, sizeof(DrawableText));
	}

	// Hands a DrawableText to the script engine as a returned value.
	[[nodiscard]] inline DrawableTextBytes HandText(DrawableText&& value)
	{
		DrawableTextBytes out;
		BuildTextAt(out.bytes, std::move(value));
		return out;
	}

	// Destroys a script's DrawableText wherever it lies.
	inline void DestroyTextAt(void* memory)
	{
		alignas(DrawableText) unsigned char store[sizeof(DrawableText)];
		std::memcpy(store, memory, sizeof(DrawableText));
		std::launder(reinterpret_cast<DrawableText*>(store))->~DrawableText();
	}
}
