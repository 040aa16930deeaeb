#pragma once
// Checks that a namespace of the script host holds exactly the given function declarations, in registration order,
// each found by its declaration text (so parameter kinds, const-ness and names of types must match).
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <angelscript.h>
#include "zlv/Script.hpp"

namespace zlv::test::ServiceDeclarations
{
	inline void ExpectNamespaceFunctions(const std::string& nameSpace, const std::vector<std::string>& declarations)
	{
		using namespace AngelScript;
		asIScriptEngine* engine = Script::GetEngine();
		ASSERT_NE(engine, nullptr);

		std::vector<asUINT> inNamespace;
		for (asUINT i = 0; i < engine->GetGlobalFunctionCount(); ++i)
		{
			if (engine->GetGlobalFunctionByIndex(i)->GetNamespace() == nameSpace)
			{
				inNamespace.push_back(i);
			}
		}
		EXPECT_EQ(inNamespace.size(), declarations.size()) << nameSpace;

		engine->SetDefaultNamespace(nameSpace.c_str());
		for (size_t k = 0; k < declarations.size(); ++k)
		{
			const asIScriptFunction* function = engine->GetGlobalFunctionByDecl(declarations[k].c_str());
			EXPECT_NE(function, nullptr) << nameSpace << "::" << declarations[k];
			if ((function != nullptr) && (k < inNamespace.size()))
			{
				EXPECT_EQ(function, engine->GetGlobalFunctionByIndex(inNamespace[k]))
				    << nameSpace << "::" << declarations[k] << " is not registered at place " << k;
			}
		}
		engine->SetDefaultNamespace("");
	}

	// The names and values of a script enum, in registration order.
	inline std::vector<std::pair<std::string, int>> EnumValues(const char* name)
	{
		using namespace AngelScript;
		std::vector<std::pair<std::string, int>> values;
		const asITypeInfo* type = Script::GetEngine()->GetTypeInfoByName(name);
		if (type == nullptr)
		{
			return values;
		}
		for (asUINT i = 0; i < type->GetEnumValueCount(); ++i)
		{
			int value = 0;
			const char* valueName = type->GetEnumValueByIndex(i, &value);
			values.emplace_back(valueName, value);
		}
		return values;
	}
}

namespace zlv::test::ServiceDeclarations
{
	// Script locals put before a call, so that the call's temporaries and variables land at each 4-byte step of the
	// script's frame in turn (the frame keeps values in 4-byte steps, engine code expects its own alignment).
	inline const char* const FramePaddings[] = {"", "int32 pad1 = 1;", "int32 pad1 = 1; int32 pad2 = 2;",
	                                            "int32 pad1 = 1; int32 pad2 = 2; int32 pad3 = 3;"};
}
