#include "font/print/CPrint.hpp"
#include "core/engine/EngineCore.hpp"
#include "renderer/renderer2d/IZelvoRenderer2D.hpp"

namespace zlv
{
	namespace
	{
		// Empty parts are kept: "a\n" is "a" and an empty new line. An empty text has no parts.
		[[nodiscard]] Array<String> SplitLines(const String& text)
		{
			Array<String> parts;
			if (text.empty())
			{
				return parts;
			}
			size_t begin = 0;
			for (;;)
			{
				const size_t end = text.find(U'\n', begin);
				if (end == String::npos)
				{
					parts.push_back(text.substr(begin));
					return parts;
				}
				parts.push_back(text.substr(begin, end - begin));
				begin = end + 1;
			}
		}

		[[nodiscard]] Vec2 Apply(const Mat3x2& m, const Vec2& p) noexcept
		{
			return {m._11 * p.x + m._21 * p.y + m._31, m._12 * p.x + m._22 * p.y + m._32};
		}
	}

	CPrint::CPrint() = default;

	CPrint::~CPrint() = default;

	void CPrint::init() {}

	void CPrint::write(const String& text)
	{
		const Array<String> parts = SplitLines(text);
		std::lock_guard lock{m_mutex};
		appendUnlocked(parts);
	}

	void CPrint::writeln(const String& text)
	{
		const Array<String> parts = SplitLines(text);
		std::lock_guard lock{m_mutex};
		appendUnlocked(parts);
		m_lines.emplace_back();
	}

	void CPrint::put(const String& text, const Vec2& pos, const int32 placement)
	{
		std::lock_guard lock{m_mutex};
		Vec2 screenPos = pos;
		if (const EngineCore* engine = detail::GetEngineCore(); engine && engine->pRenderer2D)
		{
			screenPos = Apply(engine->pRenderer2D->getCameraTransform(),
			                  Apply(engine->pRenderer2D->getLocalTransform(), pos));
		}
		m_putTexts.push_back(PutTextEntry{text, screenPos, placement});
	}

	void CPrint::draw()
	{
		std::lock_guard lock{m_mutex};

		if ((m_lines.size() == 1) && m_lines.front().empty() && m_putTexts.empty())
		{
			return;
		}

		m_putTexts.clear();
	}

	void CPrint::clear()
	{
		std::lock_guard lock{m_mutex};
		clearUnlocked();
	}

	void CPrint::showUnhandledEditingText(const StringView text)
	{
		m_editingText.assign(text.begin(), text.end());
	}

	Array<String> CPrint::getLines() const
	{
		std::lock_guard lock{m_mutex};
		return m_lines;
	}

	Array<PutTextEntry> CPrint::getPutTexts() const
	{
		std::lock_guard lock{m_mutex};
		return m_putTexts;
	}

	bool CPrint::isOverflowed() const
	{
		std::lock_guard lock{m_mutex};
		return m_overflowed;
	}

	void CPrint::appendUnlocked(const Array<String>& parts)
	{
		if (parts.empty())
		{
			return;
		}
		m_lines.back().append(parts.front());
		for (size_t i = 1; i < parts.size(); ++i)
		{
			m_lines.push_back(parts[i]);
		}
	}

	void CPrint::clearUnlocked()
	{
		m_lines.assign(1, String{});
		m_lineRows.clear();
		m_overflowed = false;
	}
}
