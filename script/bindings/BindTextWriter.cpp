#include <new>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/FormatValue.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/TextWriter.hpp"

// Registers TextWriterBuffer and TextWriter. `writer << a << b;` gathers the texts of a and b in one buffer, which
// writes them and one line end when the statement releases its last handle.
namespace zlv::ScriptBinding
{
	namespace ScriptTextWriter
	{
		// The script's TextWriterBuffer: a reference-counted engine buffer over a handle of its own on the writer, so
		// that a buffer a script keeps still reaches the file after the writer variable it came from has gone.
		class WriterBuffer
		{
		public:
			explicit WriterBuffer(const TextWriter& writer) : m_writer{writer}, m_buffer{m_writer} {}

			WriterBuffer(const WriterBuffer&) = delete;
			WriterBuffer& operator=(const WriterBuffer&) = delete;

			void addRef() noexcept
			{
				++m_count;
			}

			void release()
			{
				if (--m_count == 0)
				{
					delete this;
				}
			}

			WriterBuffer& opShl(const String& text)
			{
				m_buffer << StringView{text};
				return *this;
			}

			WriterBuffer& opShl(const void* value, const int typeId)
			{
				m_buffer << FormatValueByTypeId(&value, &typeId, 1);
				return *this;
			}

			// The script's form of the value operator hands out a new handle rather than a reference: the script
			// library loses a returned reference when it destroys a temporary passed as "?&in" (a TextReader() built
			// in the statement) before the next "<<" uses it.
			WriterBuffer* opShlHandle(const void* value, const int typeId)
			{
				opShl(value, typeId);
				addRef();
				return this;
			}

		private:
			// Destroyed in reverse order: the buffer writes through the handle before the handle goes.
			TextWriter m_writer;
			TextWriterBuffer m_buffer;
			int32 m_count = 1;

			~WriterBuffer() = default;
		};

		// A buffer over a writer that is never opened: it writes nothing.
		WriterBuffer* Factory()
		{
			return new WriterBuffer(TextWriter{});
		}

		void ConstructWithEncoding(const String& path, const int32 encoding, void* memory)
		{
			new (memory) TextWriter(FilePathView{path}, static_cast<TextEncoding>(encoding));
		}

		void ConstructWithMode(const String& path, const int32 openMode, const int32 encoding, void* memory)
		{
			new (memory) TextWriter(FilePathView{path}, static_cast<OpenMode>(openMode), static_cast<TextEncoding>(encoding));
		}

		bool OpenWithEncoding(const String& path, const int32 encoding, TextWriter* self)
		{
			return self->open(FilePathView{path}, static_cast<TextEncoding>(encoding));
		}

		bool Open(const String& path, const int32 openMode, const int32 encoding, TextWriter* self)
		{
			return self->open(FilePathView{path}, static_cast<OpenMode>(openMode), static_cast<TextEncoding>(encoding));
		}

		// Copies share the file: closing or clearing a copy does it for every copy, this one included.
		void Close(const TextWriter* self)
		{
			TextWriter writer{*self};
			(void)writer.close();
		}

		void Clear(const TextWriter* self)
		{
			TextWriter writer{*self};
			writer.clear();
		}

		WriterBuffer* ShiftText(const String& text, const TextWriter* self)
		{
			auto* buffer = new WriterBuffer(*self);
			buffer->opShl(text);
			return buffer;
		}

		WriterBuffer* ShiftValue(const void* value, const int typeId, const TextWriter* self)
		{
			auto* buffer = new WriterBuffer(*self);
			buffer->opShl(value, typeId);
			return buffer;
		}

		void Write(const String& text, TextWriter* self)
		{
			self->write(StringView{text});
		}

		void WriteLine(const String& text, TextWriter* self)
		{
			self->writeln(StringView{text});
		}

		[[nodiscard]] int32 Encoding(const TextWriter* self) noexcept
		{
			return static_cast<int32>(self->encoding());
		}

		[[nodiscard]] String Path(const TextWriter* self)
		{
			String path = self->path();
			return String(std::move(path));
		}
	}

	void BindTextWriter(asIScriptEngine* engine)
	{
		using namespace ScriptTextWriter;
		constexpr const char* B = "TextWriterBuffer";
		constexpr const char* T = "TextWriter";
		constexpr asDWORD OBJLAST = asCALL_CDECL_OBJLAST;

		const Row rows[] = {
		    Behaviour(B, asBEHAVE_FACTORY, "TextWriterBuffer@ f()", asFUNCTIONPR(Factory, (), WriterBuffer*), asCALL_CDECL),
		    Behaviour(B, asBEHAVE_ADDREF, "void f()", asMETHODPR(WriterBuffer, addRef, () noexcept, void), asCALL_THISCALL),
		    Behaviour(B, asBEHAVE_RELEASE, "void f()", asMETHODPR(WriterBuffer, release, (), void), asCALL_THISCALL),
		    Method(B, "TextWriterBuffer& opShl(const String&in text)",
		           asMETHODPR(WriterBuffer, opShl, (const String&), WriterBuffer&), asCALL_THISCALL),
		    Method(B, "TextWriterBuffer@ opShl(const ?&in)", asMETHODPR(WriterBuffer, opShlHandle, (const void*, int), WriterBuffer*),
		           asCALL_THISCALL),

		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f()", DefaultConstructor<TextWriter>(), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const TextWriter& in)", CopyConstructor<TextWriter>(), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const String& in, TextEncoding)",
		              asFUNCTIONPR(ConstructWithEncoding, (const String&, int32, void*), void), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT,
		              "void f(const String& in, OpenMode openMode = OpenMode::Trunc, TextEncoding encoding = "
		              "TextEncoding::UTF8_WITH_BOM)",
		              asFUNCTIONPR(ConstructWithMode, (const String&, int32, int32, void*), void), OBJLAST),
		    Behaviour(T, asBEHAVE_DESTRUCT, "void f()", Destructor<TextWriter>(), OBJLAST),
		    Method(T, "bool open(const String& in, TextEncoding)",
		           asFUNCTIONPR(OpenWithEncoding, (const String&, int32, TextWriter*), bool), OBJLAST),
		    Method(T,
		           "bool open(const String& in, OpenMode openMode = OpenMode::Trunc, TextEncoding encoding = "
		           "TextEncoding::UTF8_WITH_BOM)",
		           asFUNCTIONPR(Open, (const String&, int32, int32, TextWriter*), bool), OBJLAST),
		    Method(T, "void close() const", asFUNCTIONPR(Close, (const TextWriter*), void), OBJLAST),
		    Method(T, "bool isOpen() const", asMETHODPR(TextWriter, isOpen, () const noexcept, bool), asCALL_THISCALL),
		    Method(T, "bool opImplConv() const", asMETHODPR(TextWriter, isOpen, () const noexcept, bool), asCALL_THISCALL),
		    Method(T, "void clear() const", asFUNCTIONPR(Clear, (const TextWriter*), void), OBJLAST),
		    Method(T, "void write(uint32)", asMETHODPR(TextWriter, write, (char32), void), asCALL_THISCALL),
		    Method(T, "void write(const String&)", asFUNCTIONPR(Write, (const String&, TextWriter*), void), OBJLAST),
		    Method(T, "void writeln(uint32)", asMETHODPR(TextWriter, writeln, (char32), void), asCALL_THISCALL),
		    Method(T, "void writeln(const String&)", asFUNCTIONPR(WriteLine, (const String&, TextWriter*), void), OBJLAST),
		    Method(T, "TextWriterBuffer@ opShl(const String&in text) const",
		           asFUNCTIONPR(ShiftText, (const String&, const TextWriter*), WriterBuffer*), OBJLAST),
		    Method(T, "TextWriterBuffer@ opShl(const ?&in) const",
		           asFUNCTIONPR(ShiftValue, (const void*, int, const TextWriter*), WriterBuffer*), OBJLAST),
		    Method(T, "TextEncoding encoding() const", asFUNCTIONPR(Encoding, (const TextWriter*) noexcept, int32), OBJLAST),
		    Method(T, "String path() const", asFUNCTIONPR(Path, (const TextWriter*), String), OBJLAST),
		};
		Apply(engine, rows);
	}
}
