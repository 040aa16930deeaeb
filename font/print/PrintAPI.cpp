/*
 * Forwards the public print calls to the engine's Print component; the one piece of state kept
 * here is a PrintBuffer's text, held until its destructor writes it.
 */
#include "core/engine/EngineCore.hpp"
#include "font/print/IZelvoPrint.hpp"
#include "zlv/Print.hpp"

namespace zlv
{
	namespace detail
	{
		void Print_impl::write(const String& text) const
		{
			ZELVO_ENGINE(Print)->write(text);
		}

		void Print_impl::writeln(const String& text) const
		{
			ZELVO_ENGINE(Print)->writeln(text);
		}
	}

	void PutText(const String& text, const double x, const double y)
	{
		ZELVO_ENGINE(Print)->put(text, Vec2{x, y}, 0);
	}

	void PutText(const String& text, const Vec2 center)
	{
		ZELVO_ENGINE(Print)->put(text, center, 0);
	}

	// Placement 1 pins the text's top-left corner to the point, where the centred overloads pass
	// 0.
	void PutTextTopLeft(const String& text, const Vec2 topLeft)
	{
		ZELVO_ENGINE(Print)->put(text, topLeft, 1);
	}

	void PutText(const String& text, const Arg::Anchor<Arg::AnchorPoint::Center> center)
	{
		ZELVO_ENGINE(Print)->put(text, *center, 0);
	}

	void PutText(const String& text, const Arg::Anchor<Arg::AnchorPoint::TopLeft> topLeft)
	{
		ZELVO_ENGINE(Print)->put(text, *topLeft, 1);
	}

	void ClearPrint()
	{
		ZELVO_ENGINE(Print)->clear();
	}

	PrintBuffer::PrintBuffer() : m_state(std::make_unique<FormatState>()) {}

	PrintBuffer::~PrintBuffer()
	{
		// A moved-from buffer holds nothing and writes nothing.
		if (m_state)
		{
			// Goes out as one writeln: line feeds inside still split it, and an empty buffer still
			// ends the current line.
			ZELVO_ENGINE(Print)->writeln(m_state->string);
		}
	}
}
