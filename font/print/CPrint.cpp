#include "font/print/CPrint.hpp"

namespace zlv
{
	CPrint::~CPrint() = default;

	void CPrint::init() {}

	void CPrint::write(const String&) {}

	void CPrint::writeln(const String&) {}

	void CPrint::put(const String&, const Vec2&, int32) {}

	void CPrint::draw() {}

	void CPrint::clear() {}

	void CPrint::showUnhandledEditingText(StringView) {}
}
