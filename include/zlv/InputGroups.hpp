#pragma once
// Combinations of inputs: a modifier with a key, and sets of inputs and chords.
#include "Array.hpp"
#include "Input.hpp"

namespace zlv
{
	class InputChord
	{
	public:
		constexpr InputChord() noexcept = default;
		constexpr InputChord(const Input& modifier, const Input& key) noexcept : m_modifier(modifier), m_key(key) {}

		[[nodiscard]] constexpr const Input& modifier() const noexcept { return m_modifier; }
		[[nodiscard]] constexpr const Input& key() const noexcept { return m_key; }

		// The modifier is held and the key went down in this frame.
		[[nodiscard]] bool down() const;

		[[nodiscard]] friend constexpr bool operator==(const InputChord&, const InputChord&) noexcept = default;

	private:
		Input m_modifier;
		Input m_key;
	};

	[[nodiscard]] constexpr InputChord operator+(const Input& modifier, const Input& key) noexcept
	{
		return InputChord{modifier, key};
	}

	class InputSet
	{
	public:
		InputSet() = default;
		InputSet(Array<Input> inputs, Array<InputChord> chords = {})
		    : m_inputs(std::move(inputs)), m_chords(std::move(chords))
		{
		}

		[[nodiscard]] const Array<Input>& inputs() const noexcept { return m_inputs; }
		[[nodiscard]] const Array<InputChord>& chords() const noexcept { return m_chords; }

		// Any input went down, else any chord went down; false when both lists are empty.
		[[nodiscard]] bool down() const;

	private:
		Array<Input> m_inputs;
		Array<InputChord> m_chords;
	};
}
