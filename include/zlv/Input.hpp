/*
 * A small value type that identifies a button by device, code and player index, without holding
 * the button's state. Equality and ordering both go through compare, so they can't disagree, and
 * std::hash forwards to hash, which lets an Input serve as a key in unordered containers.
 */
#pragma once
// One queryable button of any input device, named by a 4-byte value.
#include <compare>
#include "Common.hpp"
#include "String.hpp"
#include "Duration.hpp"

namespace zlv
{
	enum class InputDevice : uint8
	{
		Undefined = 0,
		Keyboard = 1,
		Mouse = 2,
		Gamepad = 3,
		XInput = 4,
	};

	class Input
	{
	public:
		constexpr Input() noexcept = default;

		constexpr Input(InputDevice device, uint8 code, uint8 playerIndex = 0) noexcept
		    : m_device(device), m_code(code), m_playerIndex(playerIndex)
		{
		}

		[[nodiscard]] constexpr InputDevice deviceType() const noexcept { return m_device; }
		[[nodiscard]] constexpr uint8 code() const noexcept { return m_code; }
		[[nodiscard]] constexpr uint8 playerIndex() const noexcept { return m_playerIndex; }

		// The four bytes as one little-endian word: device | code << 8 | player index << 16.
		[[nodiscard]] constexpr uint32 asUint32() const noexcept
		{
			// Each byte is widened before its shift, so the arithmetic stays unsigned. Gamepad,
			// code 5, player 1 gives 3 | 0x500 | 0x10000 = 0x10503.
			return static_cast<uint32>(m_device) | (static_cast<uint32>(m_code) << 8) |
			       (static_cast<uint32>(m_playerIndex) << 16) | (static_cast<uint32>(m_reserved) << 24);
		}

		[[nodiscard]] String name() const;

		// The state queried here lives outside the object, which is why even clearInput is const.
		[[nodiscard]] bool down() const;
		[[nodiscard]] bool pressed() const;
		[[nodiscard]] bool up() const;
		void clearInput() const;
		[[nodiscard]] bool cleared() const;
		[[nodiscard]] Duration pressedDuration() const;

		// Byte-wise comparison in memory order (device, code, player index, reserved); -1, 0 or 1.
		[[nodiscard]] constexpr int32 compare(const Input& other) const noexcept
		{
			const uint8 a[4] = {static_cast<uint8>(m_device), m_code, m_playerIndex, m_reserved};
			const uint8 b[4] = {static_cast<uint8>(other.m_device), other.m_code, other.m_playerIndex,
			                    other.m_reserved};
			// The first differing byte decides, so this order is not that of asUint32: keyboard
			// code 65 for player 1 sorts before code 66 for player 0, though its word is larger.
			for (int i = 0; i < 4; ++i)
			{
				if (a[i] != b[i])
				{
					return (a[i] < b[i]) ? -1 : 1;
				}
			}
			return 0;
		}

		[[nodiscard]] friend constexpr bool operator==(const Input& a, const Input& b) noexcept
		{
			return a.compare(b) == 0;
		}

		[[nodiscard]] friend constexpr std::strong_ordering operator<=>(const Input& a, const Input& b) noexcept
		{
			return a.compare(b) <=> 0;
		}

		// Must give equal results for inputs that compare equal, or hashed lookups would miss.
		[[nodiscard]] uint64 hash() const noexcept;

	private:
		InputDevice m_device = InputDevice::Undefined;
		uint8 m_code = 0;
		uint8 m_playerIndex = 0;
		// No constructor sets this byte, so it stays 0, yet it takes part in compare and asUint32.
		uint8 m_reserved = 0;
	};

	// Fails the build if a field is added or widened.
	static_assert(sizeof(Input) == 4);
}

template <>
struct std::hash<zlv::Input>
{
	size_t operator()(const zlv::Input& input) const noexcept { return static_cast<size_t>(input.hash()); }
};
