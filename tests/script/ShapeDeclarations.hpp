#pragma once
// Declaration lists of one script type compared with what the script engine holds, in registration order, and
// registered members called from C++ through the native calling convention.
#include <gtest/gtest.h>
#include <cctype>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>
#include "DeclarationChecks.hpp"
#include "zlv/Script.hpp"

namespace zlv::test::ShapeDeclarations
{
	using namespace AngelScript;

	struct TypeDeclarations
	{
		const char* type;
		std::vector<std::string> properties;
		std::vector<std::string> constructors; // asBEHAVE_CONSTRUCT and asBEHAVE_LIST_CONSTRUCT, in order
		std::vector<std::string> methods;
		std::vector<std::string> functions; // in the namespace of the type's name
		std::vector<std::string> globals;   // global properties in that namespace
	};

	// The engine writes declarations its own way: no blanks, the int32 alias as "int", size_t as "uint64".
	[[nodiscard]] inline std::string Normalised(const std::string& text)
	{
		// Whole words first (the blanks still separate them), then the blanks go.
		std::string words = text;
		auto replaceWord = [&words](const std::string& from, const std::string& to) {
			for (size_t at = words.find(from); at != std::string::npos; at = words.find(from, at + 1))
			{
				const bool startsWord = (at == 0) || !(std::isalnum(static_cast<unsigned char>(words[at - 1])) || words[at - 1] == '_');
				const size_t after = at + from.size();
				const bool endsWord = (after >= words.size()) || !(std::isalnum(static_cast<unsigned char>(words[after])) || words[after] == '_');
				if (startsWord && endsWord)
				{
					words.replace(at, from.size(), to);
				}
			}
		};
		replaceWord("uint32", "uint");
		replaceWord("int32", "int");
		replaceWord("size_t", "uint64");
		std::string out;
		for (const char c : words)
		{
			if (c != ' ')
			{
				out += c;
			}
		}
		return out;
	}

	// What GetDeclaration(true, true, true) gives for a member of `type` declared as `declaration`.
	[[nodiscard]] inline std::string AsMember(const std::string& type, const std::string& declaration)
	{
		const size_t open = declaration.find('(');
		size_t nameStart = open;
		while ((nameStart > 0) &&
		       (std::isalnum(static_cast<unsigned char>(declaration[nameStart - 1])) || declaration[nameStart - 1] == '_'))
		{
			--nameStart;
		}
		return Normalised(declaration.substr(0, nameStart) + type + "::" + declaration.substr(nameStart));
	}

	// "explicit" is kept apart (IsExplicit); a list constructor's pattern is not part of the declaration.
	[[nodiscard]] inline std::string AsConstructor(const std::string& type, const std::string& declaration)
	{
		std::string text = Normalised(declaration);
		if (text.ends_with("explicit"))
		{
			text.resize(text.size() - 8);
		}
		if (const size_t brace = text.find('{'); brace != std::string::npos)
		{
			text.resize(brace);
		}
		return type + "::" + type + text.substr(text.find('('));
	}

	inline void ExpectDeclarations(const TypeDeclarations& d)
	{
		asIScriptEngine* engine = Script::GetEngine();
		ASSERT_NE(engine, nullptr);
		const asITypeInfo* type = engine->GetTypeInfoByName(d.type);
		ASSERT_NE(type, nullptr) << d.type;

		std::vector<std::string> got;
		std::vector<std::string> want;
		for (asUINT i = 0; i < type->GetPropertyCount(); ++i)
		{
			got.push_back(Normalised(type->GetPropertyDeclaration(i)));
		}
		for (const std::string& p : d.properties)
		{
			want.push_back(Normalised(p));
		}
		EXPECT_EQ(got, want) << d.type << " properties";

		// Constructors in order; the list constructor apart (the engine keeps it as "$list").
		got.clear();
		want.clear();
		std::vector<bool> explicitGot;
		std::vector<bool> explicitWant;
		std::vector<std::string> listGot;
		std::vector<std::string> listWant;
		for (asUINT i = 0; i < type->GetBehaviourCount(); ++i)
		{
			asEBehaviours behaviour{};
			const asIScriptFunction* function = type->GetBehaviourByIndex(i, &behaviour);
			if (behaviour == asBEHAVE_CONSTRUCT)
			{
				got.push_back(Normalised(function->GetDeclaration(true, true, true)));
				explicitGot.push_back(function->IsExplicit());
			}
			else if (behaviour == asBEHAVE_LIST_CONSTRUCT)
			{
				listGot.push_back(Normalised(function->GetDeclaration(true, true, true)));
			}
		}
		for (const std::string& c : d.constructors)
		{
			if (c.find('{') != std::string::npos)
			{
				const std::string text = Normalised(c);
				listWant.push_back("void" + std::string{d.type} + "::$list" + text.substr(text.find('(')));
				continue;
			}
			want.push_back(AsConstructor(d.type, c));
			explicitWant.push_back(c.ends_with(" explicit"));
		}
		EXPECT_EQ(got, want) << d.type << " constructors";
		EXPECT_EQ(explicitGot, explicitWant) << d.type << " explicit constructors";
		EXPECT_EQ(listGot, listWant) << d.type << " list constructors";

		got.clear();
		want.clear();
		// Later groups (painting into images) add members after these: compare the first ones.
		for (asUINT i = 0; i < type->GetMethodCount() && i < d.methods.size(); ++i)
		{
			got.push_back(Normalised(type->GetMethodByIndex(i, true)->GetDeclaration(true, true, true)));
		}
		for (const std::string& m : d.methods)
		{
			want.push_back(AsMember(d.type, m));
			EXPECT_NE(type->GetMethodByDecl(m.c_str()), nullptr) << m;
		}
		EXPECT_EQ(got, want) << d.type << " methods";

		got.clear();
		want.clear();
		for (asUINT i = 0; i < engine->GetGlobalFunctionCount(); ++i)
		{
			const asIScriptFunction* function = engine->GetGlobalFunctionByIndex(i);
			if (std::string{function->GetNamespace()} == d.type)
			{
				got.push_back(Normalised(function->GetDeclaration(true, false, true)));
			}
		}
		for (const std::string& f : d.functions)
		{
			want.push_back(Normalised(f));
		}
		EXPECT_EQ(got, want) << d.type << " namespace functions";

		got.clear();
		want.clear();
		for (asUINT i = 0; i < engine->GetGlobalPropertyCount(); ++i)
		{
			const char* name = nullptr;
			const char* nameSpace = nullptr;
			int typeId = 0;
			bool isConst = false;
			engine->GetGlobalPropertyByIndex(i, &name, &nameSpace, &typeId, &isConst);
			if (std::string{nameSpace} == d.type)
			{
				got.push_back(Normalised(std::string{isConst ? "const " : ""} + engine->GetTypeDeclaration(typeId, true) + " " + name));
			}
		}
		for (const std::string& g : d.globals)
		{
			want.push_back(Normalised(g));
		}
		EXPECT_EQ(got, want) << d.type << " namespace properties";
	}

	// Calls the registered member `declaration` of `typeName` on `object` with the arguments the callback sets, and
	// returns the result's bytes as an R.
	template <class R>
	R CallMember(const char* typeName, const char* declaration, void* object,
	             const std::function<void(asIScriptContext*)>& arguments = {})
	{
		asIScriptEngine* engine = Script::GetEngine();
		const asITypeInfo* type = engine->GetTypeInfoByName(typeName);
		asIScriptFunction* function = (type != nullptr) ? type->GetMethodByDecl(declaration) : nullptr;
		return DeclarationChecks::CallFound<R>(engine, function, declaration, object, arguments);
	}
}
