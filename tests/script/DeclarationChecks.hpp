#pragma once
// Declaration lists checked against what the script engine holds, in registration order, and registered members
// called from C++ through the native calling convention so that their returned bytes can be compared with the
// engine's own result.
#include <gtest/gtest.h>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>
#include <angelscript.h>
#include "zlv/Script.hpp"

namespace zlv::test::DeclarationChecks
{
	using namespace AngelScript;

	// The engine writes declarations its own way: no blanks, the int32 alias as "int", size_t as "uint64",
	// and for members the type's name before the member's.
	inline std::string Normalised(std::string text)
	{
		std::string out;
		for (const char c : text)
		{
			if (c != ' ')
			{
				out += c;
			}
		}
		auto replaceAll = [&out](const std::string& from, const std::string& to) {
			for (size_t at = out.find(from); at != std::string::npos; at = out.find(from, at + to.size()))
			{
				out.replace(at, from.size(), to);
			}
		};
		replaceAll("int32", "int");
		replaceAll("size_t", "uint64");
		return out;
	}

	// What GetDeclaration(true, true, true) gives for a member of `type` declared as `declaration`.
	inline std::string AsMember(const std::string& type, const std::string& declaration)
	{
		// The name is the identifier just before the parameter list.
		const size_t open = declaration.find('(');
		size_t nameStart = open;
		while ((nameStart > 0) &&
		       (std::isalnum(static_cast<unsigned char>(declaration[nameStart - 1])) || declaration[nameStart - 1] == '_'))
		{
			--nameStart;
		}
		return Normalised(declaration.substr(0, nameStart) + type + "::" + declaration.substr(nameStart));
	}

	// The engine writes "explicit" apart (IsExplicit), not in the declaration.
	inline std::string AsConstructor(const std::string& type, const std::string& declaration)
	{
		std::string text = Normalised(declaration); // "voidf(...)[explicit]"
		if (text.ends_with("explicit"))
		{
			text.resize(text.size() - 8);
		}
		return type + "::" + type + text.substr(text.find('('));
	}

	// The types whose members naming Polygon and LineString are registered already.
	inline bool NamesPointListsNow(const std::string& typeName)
	{
		for (const char* type : {"Rect", "RectF", "Line", "Triangle", "Quad", "RoundRect", "Bezier2", "Bezier3"})
		{
			if (typeName == type)
			{
				return true;
			}
		}
		return false;
	}

	// The declarations that name a type the host does not declare yet are registered later.
	inline std::vector<std::string> Declarable(const std::vector<std::string>& declarations, const std::string& typeName = {})
	{
		static const char* const pending[] = {"Polygon", "LineString"};
		std::vector<std::string> result;
		for (const std::string& declaration : declarations)
		{
			bool names = false;
			for (const char* type : pending)
			{
				const std::string name = type;
				if (NamesPointListsNow(typeName) && ((name == "Polygon") || (name == "LineString")))
				{
					continue;
				}
				for (size_t at = declaration.find(name); at != std::string::npos; at = declaration.find(name, at + 1))
				{
					const size_t after = at + name.size();
					const bool startsWord = (at == 0) || !std::isalnum(static_cast<unsigned char>(declaration[at - 1]));
					const bool endsWord = (after == declaration.size()) || !std::isalnum(static_cast<unsigned char>(declaration[after]));
					names = names || (startsWord && endsWord);
				}
			}
			if (!names)
			{
				result.push_back(declaration);
			}
		}
		return result;
	}

	inline void ExpectDeclarations(const char* typeName, const std::vector<std::string>& properties,
	                        const std::vector<std::string>& constructors, const std::vector<std::string>& allMethods,
	                        const std::vector<std::string>& functions)
	{
		const std::vector<std::string> methods = Declarable(allMethods, typeName);
		asIScriptEngine* engine = Script::GetEngine();
		ASSERT_NE(engine, nullptr);
		const asITypeInfo* type = engine->GetTypeInfoByName(typeName);
		ASSERT_NE(type, nullptr);

		std::vector<std::string> got;
		std::vector<std::string> want;
		for (asUINT i = 0; i < type->GetPropertyCount(); ++i)
		{
			got.push_back(Normalised(type->GetPropertyDeclaration(i)));
		}
		for (const std::string& p : properties)
		{
			want.push_back(Normalised(p));
		}
		EXPECT_EQ(got, want) << typeName << " properties";

		got.clear();
		want.clear();
		std::vector<bool> explicitGot;
		std::vector<bool> explicitWant;
		for (asUINT i = 0; i < type->GetBehaviourCount(); ++i)
		{
			asEBehaviours behaviour{};
			const asIScriptFunction* function = type->GetBehaviourByIndex(i, &behaviour);
			if (behaviour == asBEHAVE_CONSTRUCT)
			{
				got.push_back(Normalised(function->GetDeclaration(true, true, true)));
				explicitGot.push_back(function->IsExplicit());
			}
		}
		for (const std::string& c : constructors)
		{
			want.push_back(AsConstructor(typeName, c));
			explicitWant.push_back(c.ends_with(" explicit"));
		}
		EXPECT_EQ(got, want) << typeName << " constructors";
		EXPECT_EQ(explicitGot, explicitWant) << typeName << " explicit constructors";

		got.clear();
		want.clear();
		// The image bindings add their painting members after these; compare the first ones.
		for (asUINT i = 0; i < type->GetMethodCount() && i < methods.size(); ++i)
		{
			got.push_back(Normalised(type->GetMethodByIndex(i, true)->GetDeclaration(true, true, true)));
		}
		for (size_t i = 0; i < methods.size(); ++i)
		{
			want.push_back(AsMember(typeName, methods[i]));
			// The same function found again by the declaration as written.
			const asIScriptFunction* byDeclaration = type->GetMethodByDecl(methods[i].c_str());
			EXPECT_NE(byDeclaration, nullptr) << methods[i];
			if ((byDeclaration != nullptr) && (i < type->GetMethodCount()))
			{
				EXPECT_EQ(byDeclaration, type->GetMethodByIndex(static_cast<asUINT>(i), true)) << methods[i];
			}
		}
		EXPECT_EQ(got, want) << typeName << " methods";

		for (const std::string& f : functions)
		{
			const std::string qualified = Normalised(f);
			const asIScriptFunction* function = nullptr;
			for (asUINT i = 0; i < engine->GetGlobalFunctionCount(); ++i)
			{
				const asIScriptFunction* candidate = engine->GetGlobalFunctionByIndex(i);
				if ((std::string{candidate->GetNamespace()} == typeName) &&
				    (Normalised(candidate->GetDeclaration(true, false, true)) == qualified))
				{
					function = candidate;
				}
			}
			EXPECT_NE(function, nullptr) << typeName << "::" << f;
		}
	}

	// Calls a registered member the caller has looked up (`declaration` names it in messages) on `object`, with the
	// arguments `arguments` sets (none when it is empty), and returns the result's bytes.
	template <class R>
	R CallFound(asIScriptEngine* engine, asIScriptFunction* function, const char* declaration, void* object,
	            const std::function<void(asIScriptContext*)>& arguments = {})
	{
		EXPECT_NE(function, nullptr) << declaration;
		R result{};
		if (function == nullptr)
		{
			return result;
		}
		asIScriptContext* context = engine->CreateContext();
		EXPECT_GE(context->Prepare(function), 0);
		EXPECT_GE(context->SetObject(object), 0);
		if (arguments)
		{
			arguments(context);
		}
		EXPECT_EQ(context->Execute(), asEXECUTION_FINISHED) << declaration;
		if constexpr (std::is_class_v<R>)
		{
			std::memcpy(static_cast<void*>(&result), context->GetReturnObject(), sizeof(R));
		}
		else
		{
			std::memcpy(&result, context->GetAddressOfReturnValue(), sizeof(R));
		}
		context->Release();
		return result;
	}

	template <class R>
	R CallMember(const char* typeName, const char* declaration, void* object,
	             const std::function<void(asIScriptContext*)>& arguments)
	{
		asIScriptEngine* engine = Script::GetEngine();
		const asITypeInfo* type = engine->GetTypeInfoByName(typeName);
		return CallFound<R>(engine, type->GetMethodByDecl(declaration), declaration, object, arguments);
	}

	template <class T>
	void ExpectSameBytes(const T& got, const T& want, const char* what)
	{
		EXPECT_EQ(std::memcmp(&got, &want, sizeof(T)), 0) << what;
	}
}
