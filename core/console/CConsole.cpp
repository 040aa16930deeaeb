/*
 * Prints text to standard output and tracks whether the console counts as open. Write() and
 * WriteLine() open the engine's console first when the engine is active, then write the text to
 * stdout; without an engine they write all the same.
 */
#include "core/console/CConsole.hpp"
#include <string>
#include "core/engine/EngineCore.hpp"
#include "zlv/Console.hpp"
#include "zlv/TextCodec.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	CConsole::CConsole() = default;

	CConsole::~CConsole()
	{
		close();
	}

	void CConsole::open()
	{
		if (m_isOpen)
		{
			return;
		}

		m_out = stdout;
		m_in = stdin;
		m_err = stderr;
		m_isOpen = true;
		++m_openCount;
	}

	void CConsole::close()
	{
		if (!m_isOpen)
		{
			return;
		}

		std::fflush(m_err);
		m_err = nullptr;
		m_in = nullptr;
		std::fflush(m_out);
		m_out = nullptr;
		m_isOpen = false;
	}

	void CConsole::restoreOutputCodePage() {}

	void CConsole::setUTF8OutputCodePage() {}

	namespace
	{
		void WriteToStandardOutput(const String& text, const bool endLine)
		{
			if (IsEngineActive())
			{
				if (IZelvoConsole* console = ZELVO_ENGINE(Console))
				{
					console->open();
				}
			}

			const std::string bytes = TextCodec::ToSystem(text);
			std::fwrite(bytes.data(), 1, bytes.size(), stdout);

			// Only a finished line is flushed here; text from Write() can stay in the stream's
			// buffer until later.
			if (endLine)
			{
				std::fputc('\n', stdout);
				std::fflush(stdout);
			}
		}
	}

	namespace Console
	{
		void Write(const String& text)
		{
			WriteToStandardOutput(text, false);
		}

		void WriteLine(const String& text)
		{
			WriteToStandardOutput(text, true);
		}
	}
}

ZELVO_COMPONENT_CLASS(Console, CConsole)
