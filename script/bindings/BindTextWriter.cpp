#include <new>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/FormatValue.hpp"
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
		const ClassRows<WriterBuffer> buffer{"TextWriterBuffer"};
		const ClassRows<TextWriter> writer{"TextWriter"};

		const Row rows[] = {
		    buffer.factory<&Factory>("TextWriterBuffer@ f()"),
		    buffer.behaviour<&WriterBuffer::addRef>(asBEHAVE_ADDREF, "void f()"),
		    buffer.behaviour<&WriterBuffer::release>(asBEHAVE_RELEASE, "void f()"),
		    buffer.method<WriterBuffer& (WriterBuffer::*)(const String&), &WriterBuffer::opShl>(
		        "TextWriterBuffer& opShl(const String&in text)"),
		    buffer.method<&WriterBuffer::opShlHandle>("TextWriterBuffer@ opShl(const ?&in)"),

		    writer.constructor<>("void f()"),
		    writer.copyConstructor("void f(const TextWriter& in)"),
		    writer.behaviour<&ConstructWithEncoding>(asBEHAVE_CONSTRUCT, "void f(const String& in, TextEncoding)"),
		    writer.behaviour<&ConstructWithMode>(
		        asBEHAVE_CONSTRUCT, "void f(const String& in, OpenMode openMode = OpenMode::Trunc, "
		        "TextEncoding encoding = TextEncoding::UTF8_WITH_BOM)"),
		    writer.destructor("void f()"),
		    writer.method<&OpenWithEncoding>("bool open(const String& in, TextEncoding)"),
		    writer.method<&Open>(
		        "bool open(const String& in, OpenMode openMode = OpenMode::Trunc, "
		        "TextEncoding encoding = TextEncoding::UTF8_WITH_BOM)"),
		    writer.method<&Close>("void close() const"),
		    writer.method<&TextWriter::isOpen>("bool isOpen() const"),
		    writer.method<&TextWriter::isOpen>("bool opImplConv() const"),
		    writer.method<&Clear>("void clear() const"),
		    writer.method<void (TextWriter::*)(char32), &TextWriter::write>("void write(uint32)"),
		    writer.method<&Write>("void write(const String&)"),
		    writer.method<void (TextWriter::*)(char32), &TextWriter::writeln>("void writeln(uint32)"),
		    writer.method<&WriteLine>("void writeln(const String&)"),
		    writer.method<&ShiftText>("TextWriterBuffer@ opShl(const String&in text) const"),
		    writer.method<&ShiftValue>("TextWriterBuffer@ opShl(const ?&in) const"),
		    writer.method<&Encoding>("TextEncoding encoding() const"),
		    writer.method<&Path>("String path() const"),
		};
		Apply(engine, rows);
	}
}
