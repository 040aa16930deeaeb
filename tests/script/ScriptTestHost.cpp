/*
 * Turns a piece of script code into one text that a test can compare. Evaluate and RunBody wrap
 * their snippet into a `main` and pass it to RunScript, which creates a script, lets RunMain run
 * it and releases it again. RunMain works on the script's own context and leaves the choice of
 * text for a finished run to ReturnText, which must read the result before the context is
 * unprepared. ScriptFiles stands apart from this path and supplies the files for tests that load
 * scripts from disk.
 */
#include "ScriptTestHost.hpp"

#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>
#include "zlv/TextCodec.hpp"

// Every member of the standard string behind String, built here without the alignment check: the linker takes the
// first copy it meets, and this executable's own objects come before the engine library, so a String in a script
// frame is handled by these copies rather than by those of a source built with the check.
template class std::basic_string<char32_t>;

namespace zlv::test
{
	using namespace AngelScript;

	String ScriptText(const double value)
	{
		return TextCodec::FromUTF8(fmt::format("{}", value));
	}

	// Kept apart from the double form because widening changes the digits: 0.1f prints as 0.1, but
	// as a double it would print as 0.10000000149011612.
	String ScriptText(const float value)
	{
		return TextCodec::FromUTF8(fmt::format("{}", value));
	}

	String ScriptText(const int64 value)
	{
		return TextCodec::FromUTF8(fmt::format("{}", value));
	}

	String ScriptText(const uint64 value)
	{
		return TextCodec::FromUTF8(fmt::format("{}", value));
	}

	String ScriptText(const bool value)
	{
		return value ? String{U"true"} : String{U"false"};
	}

	namespace
	{
		String ReturnText(asIScriptContext* context, const asIScriptFunction* function, StringView typeDeclaration,
		                  const ObjectFormatter& formatter)
		{
			const int typeId = function->GetReturnTypeId();
			switch (typeId)
			{
			case asTYPEID_VOID:
				return String{};
			case asTYPEID_BOOL:
				return ScriptText(context->GetReturnByte() != 0);
			case asTYPEID_INT8:
				// The register bytes are unsigned, so the small signed types are cast first: the
				// byte 0xFF becomes -1 and not 255.
				return ScriptText(int64{static_cast<int8>(context->GetReturnByte())});
			case asTYPEID_INT16:
				return ScriptText(int64{static_cast<int16>(context->GetReturnWord())});
			case asTYPEID_INT32:
				return ScriptText(int64{static_cast<int32>(context->GetReturnDWord())});
			case asTYPEID_INT64:
				return ScriptText(static_cast<int64>(context->GetReturnQWord()));
			case asTYPEID_UINT8:
				return ScriptText(uint64{context->GetReturnByte()});
			case asTYPEID_UINT16:
				return ScriptText(uint64{context->GetReturnWord()});
			case asTYPEID_UINT32:
				return ScriptText(uint64{context->GetReturnDWord()});
			case asTYPEID_UINT64:
				return ScriptText(uint64{context->GetReturnQWord()});
			case asTYPEID_FLOAT:
				return ScriptText(context->GetReturnFloat());
			case asTYPEID_DOUBLE:
				return ScriptText(context->GetReturnDouble());
			default:
				break;
			}

			asIScriptEngine* engine = context->GetEngine();
			const String declaration = TextCodec::FromUTF8(engine->GetTypeDeclaration(typeId, true));
			const void* object = context->GetReturnObject();
			// When the context has no return object to give, the value is read from where the
			// context stores it.
			if (object == nullptr)
			{
				object = context->GetAddressOfReturnValue();
			}
			// Tried before the built-in cases, so a formatter given for "String" takes precedence.
			// An empty formatter counts as false and is not called.
			if ((!typeDeclaration.empty()) && (declaration == typeDeclaration) && formatter)
			{
				return formatter(object);
			}
			if (declaration == U"String")
			{
				return *static_cast<const String*>(object);
			}
			if (declaration == U"char32")
			{
				return String(1, *static_cast<const char32*>(object));
			}
			return declaration + U" value";
		}
	}

	ScriptFiles::ScriptFiles()
	{
		const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
		// The test's name and the process id keep parallel runs apart. Two ScriptFiles in the same
		// test would share the folder, and the second constructor would empty it. The name comes
		// from the running test, so an object must be created inside one.
		m_folder = std::filesystem::temp_directory_path() /
		           (std::string{"zelvo-script-"} + info->name() + "-" + std::to_string(::getpid()));
		std::filesystem::remove_all(m_folder);
		std::filesystem::create_directories(m_folder);
	}

	ScriptFiles::~ScriptFiles()
	{
		// The overload with an error code does not throw on a failed removal, which matters in a
		// destructor.
		std::error_code error;
		std::filesystem::remove_all(m_folder, error);
	}

	String ScriptFiles::write(const std::string& name, const std::string& bytes) const
	{
		const auto file = m_folder / name;
		std::filesystem::create_directories(file.parent_path());
		// The stream is a temporary, so it is flushed and closed at the end of this statement,
		// before a script can read the file. Binary mode keeps line ends as given.
		std::ofstream{file, std::ios::binary} << bytes;
		return TextCodec::FromUTF8(file.string());
	}

	String ScriptFiles::path(const std::string& name) const
	{
		return TextCodec::FromUTF8((m_folder / name).string());
	}

	String RunMain(const ScriptID id, const StringView typeDeclaration, const ObjectFormatter& formatter)
	{
		// The null script counts as not compiled and has no messages, so empty code gives just
		// "compile error:".
		if (!Script::Compiled(id))
		{
			String text = U"compile error:";
			for (const String& message : Script::GetMessages(id))
			{
				text += U"\n" + message;
			}
			return text;
		}

		asIScriptFunction* function = Script::GetFunction(id, U"main");
		if (function == nullptr)
		{
			return String{U"no main"};
		}
		asIScriptContext* context = Script::GetModule(id)->context;
		context->Prepare(function);
		ScriptID running = id;
		uint64 frameWord = 1;
		// Both slots point at locals of this function, so they are cleared below before it
		// returns; the context outlives the call and would otherwise keep dangling pointers.
		context->SetUserData(&running, 3000);
		context->SetUserData(&frameWord, 3001);
		const int result = context->Execute();
		String text;
		if (result == asEXECUTION_FINISHED)
		{
			text = ReturnText(context, function, typeDeclaration, formatter);
		}
		else if (result == asEXECUTION_EXCEPTION)
		{
			text = U"exception: " + TextCodec::FromUTF8(context->GetExceptionString());
		}
		else
		{
			text = TextCodec::FromUTF8(fmt::format("execution result {}", result));
		}
		context->Unprepare();
		context->SetUserData(nullptr, 3000);
		context->SetUserData(nullptr, 3001);
		return text;
	}

	String RunScript(const StringView code, const StringView typeDeclaration, const ObjectFormatter& formatter)
	{
		const ScriptID id = Script::CreateFromCode(code);
		String text = RunMain(id, typeDeclaration, formatter);
		Script::Release(id);
		return text;
	}

	String Evaluate(const StringView type, const StringView expression)
	{
		return RunScript(String{type} + U" main() { return " + String{expression} + U"; }");
	}

	String RunBody(const StringView type, const StringView body)
	{
		return RunScript(String{type} + U" main() { " + String{body} + U" }");
	}
}
