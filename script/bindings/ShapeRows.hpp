#pragma once
// Rows the 2D shapes share: the shape-pair tests (`bool intersects(const Circle& in) const` for every shape a type
// tests against) and the mouse queries. A type lists only the shapes it tests; the declaration of each row is made
// from the shape's script name at compile time, and the member is the type's own overload for that shape (or its
// template for it), called by the type's path like every other row.
//
//   ApplyInOrder(engine, head,
//                ShapeTestRows<ShapeTest::Intersects, Point, Vec2, Circle>(circle),
//                MouseRows(circle), tail);
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/Registration.hpp"
#include "zlv/Bezier2.hpp"
#include "zlv/Bezier3.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Ellipse.hpp"
#include "zlv/Line.hpp"
#include "zlv/LineString.hpp"
#include "zlv/Polygon.hpp"
#include "zlv/Quad.hpp"
#include "zlv/Rect.hpp"
#include "zlv/RoundRect.hpp"
#include "zlv/Triangle.hpp"

namespace zlv::ScriptBinding
{
	// A declaration joined from parts at compile time (a row keeps a pointer to its text).
	struct JoinedDeclaration
	{
		char text[128]{};

		[[nodiscard]] constexpr const char* c_str() const noexcept { return text; }
	};

	[[nodiscard]] constexpr JoinedDeclaration JoinDeclaration(const std::initializer_list<std::string_view> parts)
	{
		JoinedDeclaration result{};
		size_t at = 0;
		for (const std::string_view part : parts)
		{
			for (const char c : part)
			{
				result.text[at++] = c; // past the end does not compile
			}
		}
		return result;
	}

	// The script name of a shape that others test against.
	template <class Shape>
	inline constexpr std::string_view ShapeName{};
	template <>
	inline constexpr std::string_view ShapeName<Point> = "Point";
	template <>
	inline constexpr std::string_view ShapeName<Vec2> = "Vec2";
	template <>
	inline constexpr std::string_view ShapeName<Line> = "Line";
	template <>
	inline constexpr std::string_view ShapeName<Bezier2> = "Bezier2";
	template <>
	inline constexpr std::string_view ShapeName<Bezier3> = "Bezier3";
	template <>
	inline constexpr std::string_view ShapeName<Rect> = "Rect";
	template <>
	inline constexpr std::string_view ShapeName<RectF> = "RectF";
	template <>
	inline constexpr std::string_view ShapeName<Circle> = "Circle";
	template <>
	inline constexpr std::string_view ShapeName<Ellipse> = "Ellipse";
	template <>
	inline constexpr std::string_view ShapeName<Triangle> = "Triangle";
	template <>
	inline constexpr std::string_view ShapeName<Quad> = "Quad";
	template <>
	inline constexpr std::string_view ShapeName<RoundRect> = "RoundRect";
	template <>
	inline constexpr std::string_view ShapeName<Polygon> = "Polygon";
	template <>
	inline constexpr std::string_view ShapeName<LineString> = "LineString";

	enum class ShapeTest : uint8
	{
		Intersects,
		Contains,
	};

	namespace detail
	{
		template <ShapeTest Test, class Shape>
		inline constexpr JoinedDeclaration ShapeTestDeclaration = [] {
			static_assert(!ShapeName<Shape>.empty(), "a shape with a script name");
			return JoinDeclaration({"bool ", (Test == ShapeTest::Intersects) ? "intersects" : "contains", "(const ",
			                        ShapeName<Shape>, "& in) const"});
		}();

		template <ShapeTest Test, class T, class Shape>
		[[nodiscard]] Row ShapeTestRow(const ClassRows<T>& rows)
		{
			using Member = bool (T::*)(const Shape&) const;
			// The type's own overload for the shape where it has one, else its template for the shape.
			if constexpr (Test == ShapeTest::Intersects)
			{
				return rows.template method<Member, static_cast<Member>(&T::intersects)>(
				    ShapeTestDeclaration<Test, Shape>.c_str());
			}
			else
			{
				return rows.template method<Member, static_cast<Member>(&T::contains)>(
				    ShapeTestDeclaration<Test, Shape>.c_str());
			}
		}
	}

	// `bool intersects(const Shape& in) const` (or `contains`) for each of the shapes, in the order given.
	template <ShapeTest Test, class... Shapes, class T>
	[[nodiscard]] std::array<Row, sizeof...(Shapes)> ShapeTestRows(const ClassRows<T>& rows)
	{
		return {detail::ShapeTestRow<Test, T, Shapes>(rows)...};
	}

	// Whether the shape was clicked, pressed or released by either button, and whether the cursor is over it.
	template <class T>
	[[nodiscard]] std::array<Row, 7> MouseRows(const ClassRows<T>& rows)
	{
		using Query = bool (T::*)() const;
		return {
		    rows.template method<Query, &T::leftClicked>("bool leftClicked() const"),
		    rows.template method<Query, &T::leftPressed>("bool leftPressed() const"),
		    rows.template method<Query, &T::leftReleased>("bool leftReleased() const"),
		    rows.template method<Query, &T::rightClicked>("bool rightClicked() const"),
		    rows.template method<Query, &T::rightPressed>("bool rightPressed() const"),
		    rows.template method<Query, &T::rightReleased>("bool rightReleased() const"),
		    rows.template method<Query, &T::mouseOver>("bool mouseOver() const"),
		};
	}

	// Applies tables of rows one after the other, as one table.
	template <class... Tables>
	void ApplyInOrder(asIScriptEngine* engine, const Tables&... tables)
	{
		(Apply(engine, std::span<const Row>(tables)), ...);
	}
}
