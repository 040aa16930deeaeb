/*
 * Declares two parsing templates and their specializations for the listed value types. Those types
 * are forward declared, which is enough for a function's return type, so this header does not pull
 * in their definitions; a caller needs the complete type to use the result.
 */
#pragma once
// Parse<T> and ParseOpt<T> for the vector, colour, polar, curve, matrix and shape value types. Each reads the
// type's bracketed text form ("(1, 2)", "((1, 0),(0, 1),(0, 0))", "#ff8000", ...); separators are read but
// never compared. Parse<T> throws ParseError "Parse<type>("text") failed"; ParseOpt<T> returns none.
#include "Common.hpp"
#include "String.hpp"

namespace zlv
{
	// Has no general body: the specializations declared below name the supported types.
	template <class T>
	[[nodiscard]] T Parse(StringView text);

	template <class T>
	[[nodiscard]] Optional<T> ParseOpt(StringView text);

	struct Point;
	template <class Type>
	struct Vector2D;
	template <class Type>
	struct Vector3D;
	template <class Type>
	struct Vector4D;
	struct Color;
	struct ColorF;
	struct HSV;
	struct Mat3x2;
	struct Circular;
	struct OffsetCircular;
	struct Bezier2;
	struct Bezier3;
	struct Rect;
	struct RectF;
	struct Line;
	struct Circle;
	struct Ellipse;
	struct RoundRect;
	struct Triangle;
	struct Quad;

// Declares both specializations together, so a type cannot get one without the other. They must be
// visible before their first use, or the call would instantiate the primary template instead.
#define ZLV_DECLARE_PARSE(T)                                                                                           \
	template <>                                                                                                        \
	[[nodiscard]] T Parse<T>(StringView text);                                                                         \
	template <>                                                                                                        \
	[[nodiscard]] Optional<T> ParseOpt<T>(StringView text);

	ZLV_DECLARE_PARSE(Point)
	ZLV_DECLARE_PARSE(Vector2D<float>)
	ZLV_DECLARE_PARSE(Vector2D<double>)
	ZLV_DECLARE_PARSE(Vector3D<float>)
	ZLV_DECLARE_PARSE(Vector3D<double>)
	ZLV_DECLARE_PARSE(Vector4D<float>)
	ZLV_DECLARE_PARSE(Vector4D<double>)
	ZLV_DECLARE_PARSE(Color)
	ZLV_DECLARE_PARSE(ColorF)
	ZLV_DECLARE_PARSE(HSV)
	ZLV_DECLARE_PARSE(Mat3x2)
	ZLV_DECLARE_PARSE(Circular)
	ZLV_DECLARE_PARSE(OffsetCircular)
	ZLV_DECLARE_PARSE(Bezier2)
	ZLV_DECLARE_PARSE(Bezier3)
	ZLV_DECLARE_PARSE(Rect)
	ZLV_DECLARE_PARSE(RectF)
	ZLV_DECLARE_PARSE(Line)
	ZLV_DECLARE_PARSE(Circle)
	ZLV_DECLARE_PARSE(Ellipse)
	ZLV_DECLARE_PARSE(RoundRect)
	ZLV_DECLARE_PARSE(Triangle)
	ZLV_DECLARE_PARSE(Quad)

#undef ZLV_DECLARE_PARSE
}
