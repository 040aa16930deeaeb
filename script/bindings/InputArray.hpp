#pragma once
// The inputs a device lists for this frame, as a new script Array<Input>.
#include <cstdlib>
#include <cstring>
#include "script/bindings/Wrappers.hpp"
#include "script/containers/ScriptArray.hpp"
#include "zlv/Array.hpp"
#include "zlv/Input.hpp"

namespace zlv::ScriptBinding
{
	// Built from a list buffer (a uint32 count, then the packed inputs), as a script's own list would be. When the
	// buffer cannot be had the script gets "Out of memory" instead of a null handle it would not expect.
	[[nodiscard]] inline CScriptArray* MakeInputArray(const Array<Input>& inputs)
	{
		asIScriptContext* context = asGetActiveContext();
		if (context == nullptr)
		{
			return nullptr;
		}
		asITypeInfo* type = context->GetEngine()->GetTypeInfoByDecl("Array<Input>");
		const uint32 count = static_cast<uint32>(inputs.size());
		void* buffer = std::malloc(sizeof(uint32) + sizeof(Input) * inputs.size());
		if (buffer == nullptr)
		{
			RaiseScriptException("Out of memory");
			return nullptr;
		}
		std::memcpy(buffer, &count, sizeof(count));
		if (count != 0)
		{
			std::memcpy(static_cast<unsigned char*>(buffer) + sizeof(count), inputs.data(), sizeof(Input) * inputs.size());
		}
		CScriptArray* array = CScriptArray::Create(type, buffer);
		std::free(buffer);
		return array;
	}
}
