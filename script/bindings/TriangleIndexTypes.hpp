#pragma once
// TriangleIndex as scripts hold it: the engine's three 16-bit indices, then two bytes of padding that stay zero.
// The script compiler lays a value larger than 4 bytes out in whole 4-byte words and refuses (by aborting the process)
// a 6-byte element in an initialisation list such as `Array<TriangleIndex> a = {t};`; at 8 bytes every list holds it.
// The indices lie where the engine's lie, so element i of a script array reads as the engine's value at the array's
// own stride.
#include <cstddef>
#include "script/bindings/Registration.hpp"
#include "zlv/Mat3x2.hpp"

namespace zlv::ScriptBinding
{
	struct ScriptTriangleIndex
	{
		uint16 i0;
		uint16 i1;
		uint16 i2;
		uint16 padding;
	};

	static_assert(offsetof(ScriptTriangleIndex, i0) == offsetof(TriangleIndex, i0) &&
	              offsetof(ScriptTriangleIndex, i1) == offsetof(TriangleIndex, i1) &&
	              offsetof(ScriptTriangleIndex, i2) == offsetof(TriangleIndex, i2) && sizeof(ScriptTriangleIndex) == 8);

	template <>
	struct ScriptLayout<ScriptTriangleIndex>
	    : Members<&ScriptTriangleIndex::i0, &ScriptTriangleIndex::i1, &ScriptTriangleIndex::i2, &ScriptTriangleIndex::padding>
	{
	};
}
