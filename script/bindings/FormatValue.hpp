#pragma once
// The text form of a script value given by its address and script type id, as the stream-style buffers (Print, Say,
// text writers) and other "const ?&in" parameters write it: the engine's FormatTo forms for the engine types.
#include <cstddef>
#include "zlv/Format.hpp"
#include "zlv/String.hpp"

namespace zlv::ScriptBinding
{
	// Appends the text of one value. Types without a form write "[<name> value (Format not implemented)]"; an enum
	// writes its name, "::" and the name of its value; a handle writes what it refers to ("null" for none).
	void FormatValueTo(FormatState& state, const void* value, int typeId);

	// The texts of `count` values one after the other, with 5 decimal places.
	[[nodiscard]] String FormatValueByTypeId(const void* const* values, const int* typeIds, std::size_t count);
}
