#pragma once
#include "font/print/IZelvoPrint.hpp"

namespace zlv
{
	// Placeholder body: the component draws nothing yet.
	class CPrint final : public IZelvoPrint
	{
	public:
		~CPrint() override;
		void init() override;
		void write(const String& text) override;
		void writeln(const String& text) override;
		void put(const String& text, const Vec2& pos, int32 placement) override;
		void draw() override;
		void clear() override;
		void showUnhandledEditingText(StringView text) override;
	};
}
