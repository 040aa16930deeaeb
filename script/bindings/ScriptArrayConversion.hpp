#pragma once
// Conversions between the script's Array<T> and the engine's Array<T> for wrappers of shapes that hold point lists.
//
// Script to engine: an engine array of as many zero elements as the script array holds, element i copied whole from
// the script array's element i. Engine to script: a list buffer (a 32-bit count, then the elements at the script
// element's size, which may exceed the engine's when the script value carries padding, the padding zero) that the
// script array is created from; a null handle when the buffer cannot be had or the array cannot be made (the array
// raises "Out of memory" then), or when no script is running.
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include "script/containers/ScriptArray.hpp"
#include "zlv/Array.hpp"

namespace zlv::ScriptBinding
{
	template <class E>
	[[nodiscard]] Array<E> FromScriptArray(const AngelScript::CScriptArray& array)
	{
		static_assert(std::is_trivially_copyable_v<E>, "elements are copied bytewise");
		const uint32 count = array.size();
		Array<E> result(count);
		for (uint32 i = 0; i < count; ++i)
		{
			std::memcpy(static_cast<void*>(&result[i]), array.opIndex(i), sizeof(E));
		}
		return result;
	}

	// `declaration` names the script array type, "Array<Vec2>".
	template <class E>
	[[nodiscard]] AngelScript::CScriptArray* ToScriptArray(const E* elements, const size_t count, const char* declaration)
	{
		static_assert(std::is_trivially_copyable_v<E>, "elements are copied bytewise");
		AngelScript::asIScriptContext* context = AngelScript::asGetActiveContext();
		if ((context == nullptr) || (count > AngelScript::CScriptArray::MaxCount(sizeof(E))))
		{
			return nullptr;
		}
		AngelScript::asITypeInfo* type = context->GetEngine()->GetTypeInfoByDecl(declaration);
		if (type == nullptr)
		{
			return nullptr;
		}
		size_t stride = sizeof(E);
		if (AngelScript::asITypeInfo* subType = type->GetSubType();
		    (subType != nullptr) && (subType->GetFlags() & AngelScript::asOBJ_VALUE))
		{
			stride = static_cast<size_t>(subType->GetSize());
		}
		if ((stride < sizeof(E)) || (count > AngelScript::CScriptArray::MaxCount(static_cast<AngelScript::asUINT>(stride))))
		{
			return nullptr;
		}
		const uint32 count32 = static_cast<uint32>(count);
		void* buffer = std::calloc(1, sizeof(uint32) + stride * count);
		if (buffer == nullptr)
		{
			return nullptr;
		}
		std::memcpy(buffer, &count32, sizeof(uint32));
		auto* const first = static_cast<unsigned char*>(buffer) + sizeof(uint32);
		for (size_t i = 0; i < count; ++i)
		{
			std::memcpy(first + i * stride, &elements[i], sizeof(E));
		}
		AngelScript::CScriptArray* array = AngelScript::CScriptArray::Create(type, buffer);
		std::free(buffer);
		return array;
	}

	template <class E>
	[[nodiscard]] AngelScript::CScriptArray* ToScriptArray(const Array<E>& elements, const char* declaration)
	{
		return ToScriptArray(elements.data(), elements.size(), declaration);
	}
}
