#pragma once
// Table-driven shape snippets: each case is a script body returning a value of a named type, compared as text with
// the same value computed in C++ (ValueText: every double field in order).
#include <gtest/gtest.h>
#include <cstring>
#include <initializer_list>
#include <string>
#include "VectorScriptTest.hpp"
#include "zlv/Bezier2.hpp"
#include "zlv/Bezier3.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Ellipse.hpp"
#include "zlv/Line.hpp"
#include "zlv/Quad.hpp"
#include "zlv/Rect.hpp"
#include "zlv/RoundRect.hpp"
#include "zlv/Triangle.hpp"

namespace zlv::test
{
	struct ShapeCase
	{
		const char* type; // a shape type, "Vec2", or a scalar type
		const char* body; // an expression, or statements ending in a return when it holds a ';'
		String expected;
	};

	template <class T>
	[[nodiscard]] String RunShapeValue(const std::string& type, const std::string& code)
	{
		return RunScript(TextCodec::FromUTF8(code), TextCodec::FromUTF8(type), [](const void* object) {
			T value;
			std::memcpy(static_cast<void*>(&value), object, sizeof(T));
			return ValueText<T, double>(value);
		});
	}

	[[nodiscard]] inline String RunShapeCase(const ShapeCase& c)
	{
		const std::string type = c.type;
		const std::string body = c.body;
		const std::string code =
		    type + " main() { " + ((body.find(';') != std::string::npos) ? body : ("return " + body + ";")) + " }";
		if (type == "Circle")
		{
			return RunShapeValue<Circle>(type, code);
		}
		if (type == "Ellipse")
		{
			return RunShapeValue<Ellipse>(type, code);
		}
		if (type == "Vec2")
		{
			return RunShapeValue<Vec2>(type, code);
		}
		if (type == "Line")
		{
			return RunShapeValue<Line>(type, code);
		}
		if (type == "RectF")
		{
			return RunShapeValue<RectF>(type, code);
		}
		if (type == "Triangle")
		{
			return RunShapeValue<Triangle>(type, code);
		}
		if (type == "Quad")
		{
			return RunShapeValue<Quad>(type, code);
		}
		if (type == "RoundRect")
		{
			return RunShapeValue<RoundRect>(type, code);
		}
		if (type == "Bezier2")
		{
			return RunShapeValue<Bezier2>(type, code);
		}
		if (type == "Bezier3")
		{
			return RunShapeValue<Bezier3>(type, code);
		}
		return RunScript(TextCodec::FromUTF8(code));
	}

	inline void ExpectShapeCases(std::initializer_list<ShapeCase> cases)
	{
		for (const ShapeCase& c : cases)
		{
			EXPECT_EQ(TextCodec::ToUTF8(RunShapeCase(c)), TextCodec::ToUTF8(c.expected)) << c.body;
		}
	}
}
