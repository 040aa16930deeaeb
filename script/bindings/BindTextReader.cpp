#include <new>
#include <utility>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "zlv/TextReader.hpp"

// Registers TextReader: a shared handle on an open text source. Copies made by scripts share the source and its
// position; there is no assignment. The reads returning an optional build the script's Optional<char32> or
// Optional<String> in place.
namespace zlv::ScriptBinding
{
	namespace ScriptTextReader
	{
		[[nodiscard]] Optional<TextEncoding> EncodingOf(const int32 encoding) noexcept
		{
			return static_cast<TextEncoding>(encoding);
		}

		void ConstructWithEncoding(const String& path, const int32 encoding, void* memory)
		{
			new (memory) TextReader(FilePathView{path}, EncodingOf(encoding));
		}

		void ConstructDetected(const String& path, ScriptNone, void* memory)
		{
			new (memory) TextReader(FilePathView{path});
		}

		bool OpenWithEncoding(const String& path, const int32 encoding, TextReader* self)
		{
			return self->open(FilePathView{path}, EncodingOf(encoding));
		}

		bool OpenDetected(const String& path, ScriptNone, TextReader* self)
		{
			return self->open(FilePathView{path});
		}

		// A copy shares the source, so closing it closes every copy, this one included.
		void Close(const TextReader* self)
		{
			TextReader reader{*self};
			reader.close();
		}

		// The script type of the optional, from the engine of the running script.
		[[nodiscard]] asITypeInfo* OptionalType(const char* declaration)
		{
			asIScriptContext* context = asGetActiveContext();
			return context ? context->GetEngine()->GetTypeInfoByDecl(declaration) : nullptr;
		}

		ScriptOptional ReadChar(TextReader* self)
		{
			asITypeInfo* type = OptionalType("Optional<char32>");
			if (const Optional<char32> ch = self->readChar())
			{
				return ScriptOptional(&*ch, type);
			}
			return ScriptOptional(type);
		}

		ScriptOptional ReadLine(TextReader* self)
		{
			asITypeInfo* type = OptionalType("Optional<String>");
			if (const Optional<String> line = self->readLine())
			{
				return ScriptOptional(&*line, type);
			}
			return ScriptOptional(type);
		}

		// Texts are built here and moved into the script's slot: the engine's reader never touches a String in a
		// script frame (frames keep values at 4-byte alignment).
		String ReadAll(TextReader* self)
		{
			String text;
			(void)self->readAll(text);
			// A new String, so that the local is not built in the script's slot.
			return String(std::move(text));
		}

		bool ReadLineInto(String& line, TextReader* self)
		{
			String text;
			const bool read = self->readLine(text);
			line = std::move(text);
			return read;
		}

		bool ReadAllInto(String& all, TextReader* self)
		{
			String text;
			const bool read = self->readAll(text);
			all = std::move(text);
			return read;
		}

		[[nodiscard]] int32 Encoding(const TextReader* self) noexcept
		{
			return static_cast<int32>(self->encoding());
		}

		[[nodiscard]] String Path(const TextReader* self)
		{
			String path = self->path();
			return String(std::move(path));
		}
	}

	void BindTextReader(asIScriptEngine* engine)
	{
		using namespace ScriptTextReader;
		const ClassRows<TextReader> reader{"TextReader"};

		const Row rows[] = {
		    reader.constructor<>("void f()"),
		    reader.copyConstructor("void f(const TextReader& in)"),
		    reader.behaviour<&ConstructWithEncoding>(asBEHAVE_CONSTRUCT, "void f(const String& in, TextEncoding)"),
		    reader.behaviour<&ConstructDetected>(asBEHAVE_CONSTRUCT, "void f(const String& in, None_t = unspecified)"),
		    reader.destructor("void f()"),
		    reader.method<&OpenWithEncoding>("bool open(const String& in, TextEncoding)"),
		    reader.method<&OpenDetected>("bool open(const String& in, None_t = unspecified)"),
		    reader.method<&Close>("void close() const"),
		    reader.method<&TextReader::isOpen>("bool isOpen() const"),
		    reader.method<&TextReader::isOpen>("bool opImplConv() const"),
		    reader.method<&ReadChar>("Optional<char32> readChar()"),
		    reader.method<&ReadLine>("Optional<String> readLine()"),
		    reader.method<&ReadAll>("String readAll()"),
		    reader.method<bool (TextReader::*)(char32&), &TextReader::readChar>("bool readChar(char32& out)"),
		    reader.method<&ReadLineInto>("bool readLine(String& out)"),
		    reader.method<&ReadAllInto>("bool readAll(String& out)"),
		    reader.method<&Encoding>("TextEncoding encoding() const"),
		    reader.method<&Path>("String path() const"),
		};
		Apply(engine, rows);
	}
}
