#include <memory>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/FormatValue.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "zlv/Print.hpp"
#include "zlv/TextToSpeech.hpp"

// Stream-style output from scripts: `Print << a << b;` writes one line to the Print overlay and `Say << a;` speaks
// one text, each when the statement's buffer is released; PutText places a text on this frame's overlay.
namespace zlv::ScriptBinding
{
	namespace
	{
		// A reference-counted buffer that collects text and hands it to Output once, when its last handle goes.
		// Scripts run on the main thread only: the count needs no atomic operations.
		template <class Output>
		class StreamBuffer
		{
		public:
			static StreamBuffer* Factory()
			{
				return new StreamBuffer();
			}

			static StreamBuffer* WithText(const String& text)
			{
				StreamBuffer* buffer = Factory();
				buffer->m_state->string = text;
				return buffer;
			}

			static StreamBuffer* WithValue(const void* value, const int typeId)
			{
				StreamBuffer* buffer = Factory();
				FormatValueTo(*buffer->m_state, value, typeId);
				return buffer;
			}

			void addRef()
			{
				++m_refCount;
			}

			void release()
			{
				if (--m_refCount == 0)
				{
					const std::unique_ptr<StreamBuffer> self{this};
					Output::Emit(m_state->string);
				}
			}

			StreamBuffer& append(const String& text)
			{
				m_state->string.append(text);
				return *this;
			}

			StreamBuffer& appendValue(const void* value, const int typeId)
			{
				FormatValueTo(*m_state, value, typeId);
				return *this;
			}

			// The script's form of the value operator hands out a new handle rather than a reference: the script
			// library loses a returned reference when it destroys a temporary passed as "?&in" (a TextReader()
			// built in the statement) before the next "<<" uses it.
			StreamBuffer* appendValueHandle(const void* value, const int typeId)
			{
				appendValue(value, typeId);
				addRef();
				return this;
			}

		private:
			StreamBuffer() = default;

			std::unique_ptr<FormatState> m_state = std::make_unique<FormatState>();
			int32 m_refCount = 1;
		};

		// One overlay line, even an empty one.
		struct ToPrint
		{
			static void Emit(const String& text)
			{
				Print.writeln(text);
			}
		};

		// Spoken in the default language, even when empty; never printed.
		struct ToSpeech
		{
			static void Emit(const String& text)
			{
				TextToSpeech::Speak(text, LanguageCode::Unspecified);
			}
		};

		using PrintBuffer = StreamBuffer<ToPrint>;
		using SayBuffer = StreamBuffer<ToSpeech>;

		PrintBuffer* PrintBuffer_Factory()
		{
			return PrintBuffer::Factory();
		}

		PrintBuffer* Print_impl_opShl(const String& text, const Print_impl*)
		{
			return PrintBuffer::WithText(text);
		}

		PrintBuffer* Print_impl_opShl(const void* value, const int typeId, const Print_impl*)
		{
			return PrintBuffer::WithValue(value, typeId);
		}

		SayBuffer* SayBuffer_Factory()
		{
			return SayBuffer::Factory();
		}

		SayBuffer* Say_impl_opShl(const String& text, const Say_impl*)
		{
			return SayBuffer::WithText(text);
		}

		SayBuffer* Say_impl_opShl(const void* value, const int typeId, const Say_impl*)
		{
			return SayBuffer::WithValue(value, typeId);
		}

		constexpr WordConstant<Print_impl> PrintTag{};
		constexpr WordConstant<Say_impl> SayTag{};

		void PutText_XY(const String& text, const double x, const double y)
		{
			PutText(text, x, y);
		}

		void PutText_Center(const String& text, const Vec2 center)
		{
			PutText(text, center);
		}

		void PutText_TopLeft(const String& text, const Arg::topLeft_Vec2 topLeft)
		{
			PutTextTopLeft(text, topLeft.value);
		}

		void PutText_Centered(const String& text, const Arg::center_Vec2 center)
		{
			PutText(text, center.value);
		}
	}

	void BindPrint(asIScriptEngine* engine)
	{
		const ClassRows<PrintBuffer> buffer{"PrintBuffer"};
		const ClassRows<Print_impl> print{"Print_impl"};
		const Row rows[] = {
		    buffer.factory<&PrintBuffer_Factory>("PrintBuffer@ f()"),
		    buffer.behaviour<&PrintBuffer::addRef>(asBEHAVE_ADDREF, "void f()"),
		    buffer.behaviour<&PrintBuffer::release>(asBEHAVE_RELEASE, "void f()"),
		    buffer.method<&PrintBuffer::append>("PrintBuffer& opShl(const String&in text)"),
		    buffer.method<&PrintBuffer::appendValueHandle>("PrintBuffer@ opShl(const ?&in)"),
		    print.method<PrintBuffer* (*)(const String&, const Print_impl*), &Print_impl_opShl>(
		        "PrintBuffer@ opShl(const String&in text) const"),
		    print.method<PrintBuffer* (*)(const void*, int, const Print_impl*), &Print_impl_opShl>(
		        "PrintBuffer@ opShl(const ?&in) const"),
		    GlobalProperty("const Print_impl Print", &PrintTag.value),
		    Function<&ClearPrint>("void ClearPrint()"),
		};
		Apply(engine, rows);
	}

	void BindPutText(asIScriptEngine* engine)
	{
		const Row rows[] = {
		    Function<&PutText_XY>("void PutText(const String& in, double, double)"),
		    Function<&PutText_Center>("void PutText(const String& in, Vec2)"),
		    Function<&PutText_TopLeft>("void PutText(const String& in, Arg::topLeft_Vec2)"),
		    Function<&PutText_Centered>("void PutText(const String& in, Arg::center_Vec2)"),
		};
		Apply(engine, rows);
	}

	void BindSay(asIScriptEngine* engine)
	{
		const ClassRows<SayBuffer> buffer{"SayBuffer"};
		const ClassRows<Say_impl> say{"Say_impl"};
		const Row rows[] = {
		    buffer.factory<&SayBuffer_Factory>("SayBuffer@ f()"),
		    buffer.behaviour<&SayBuffer::addRef>(asBEHAVE_ADDREF, "void f()"),
		    buffer.behaviour<&SayBuffer::release>(asBEHAVE_RELEASE, "void f()"),
		    buffer.method<&SayBuffer::append>("SayBuffer& opShl(const String&in text)"),
		    buffer.method<&SayBuffer::appendValueHandle>("SayBuffer@ opShl(const ?&in)"),
		    say.method<SayBuffer* (*)(const String&, const Say_impl*), &Say_impl_opShl>(
		        "SayBuffer@ opShl(const String&in text) const"),
		    // Its own wrapper: a value shifted into Say is spoken like a text, never printed.
		    say.method<SayBuffer* (*)(const void*, int, const Say_impl*), &Say_impl_opShl>(
		        "SayBuffer@ opShl(const ?&in) const"),
		    GlobalProperty("const Say_impl Say", &SayTag.value),
		};
		Apply(engine, rows);
	}
}
