#pragma once
// Runs vector expressions through the script host and writes the value that comes back, and the same value computed
// in C++, as the same text: "(x, y)" with every component as ScriptText gives it.
#include <cstring>
#include <string>
#include <type_traits>
#include <fmt/format.h>
#include "ScriptTestHost.hpp"
#include "zlv/PointVector.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::test
{
	template <class Scalar>
	[[nodiscard]] String ComponentText(const Scalar value)
	{
		if constexpr (std::is_floating_point_v<Scalar>)
		{
			return ScriptText(value);
		}
		else if constexpr (std::is_signed_v<Scalar>)
		{
			return ScriptText(static_cast<int64>(value));
		}
		else
		{
			return ScriptText(static_cast<uint64>(value));
		}
	}

	// The components of a value made of `Count` fields of one scalar type, in field order.
	template <class T, class Scalar = typename T::value_type>
	[[nodiscard]] String ValueText(const T& value)
	{
		constexpr size_t Count = sizeof(T) / sizeof(Scalar);
		Scalar fields[Count];
		std::memcpy(fields, &value, sizeof(T));
		String text = U"(";
		for (size_t i = 0; i < Count; ++i)
		{
			if (i != 0)
			{
				text += U", ";
			}
			text += ComponentText(fields[i]);
		}
		return text + U")";
	}

	// The value of a script expression of the script type `type`, backed by the C++ type T, as ValueText.
	template <class T, class Scalar = typename T::value_type>
	[[nodiscard]] String EvaluateValue(const std::string& type, const std::string& expression, const std::string& prelude = {})
	{
		const std::string code = prelude + type + " main() { return " + expression + "; }";
		return RunScript(TextCodec::FromUTF8(code), TextCodec::FromUTF8(type), [](const void* object) {
			T value;
			std::memcpy(static_cast<void*>(&value), object, sizeof(T));
			return ValueText<T, Scalar>(value);
		});
	}

	// The value of a script expression of a scalar type ("double", "int32", "bool", "size_t").
	[[nodiscard]] inline String EvaluateScalar(const std::string& type, const std::string& expression,
	                                           const std::string& prelude = {})
	{
		return RunScript(TextCodec::FromUTF8(prelude + type + " main() { return " + expression + "; }"));
	}
}
