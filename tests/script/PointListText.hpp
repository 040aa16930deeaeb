#pragma once
// Text forms of the point-list shapes (Polygon, LineString, Spline2D, Shape2D) for comparing a script's value with
// the same value built in C++: RunValue runs a script body returning the type and formats what comes back.
#include <string>
#include "ScriptTestHost.hpp"
#include "zlv/Error.hpp"
#include "zlv/LineString.hpp"
#include "zlv/Polygon.hpp"
#include "zlv/Rect.hpp"
#include "zlv/Shape2D.hpp"
#include "zlv/Spline2D.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::test
{
	template <class P>
	[[nodiscard]] String PointText(const P& p)
	{
		return U"(" + ScriptText(static_cast<double>(p.x)) + U", " + ScriptText(static_cast<double>(p.y)) + U")";
	}

	template <class Points>
	[[nodiscard]] String PointsText(const Points& points)
	{
		String text = U"[";
		for (const auto& p : points)
		{
			text += PointText(p);
		}
		return text + U"]";
	}

	[[nodiscard]] inline String ListText(const LineString& s)
	{
		return PointsText(s);
	}

	// The outer ring, the holes, the triangulation and the bounding rectangle.
	[[nodiscard]] inline String ListText(const Polygon& p)
	{
		String text = U"outer " + PointsText(p.outer()) + U" holes";
		for (const Array<Vec2>& hole : p.inners())
		{
			text += U" " + PointsText(hole);
		}
		text += U" triangles " + ScriptText(static_cast<uint64>(p.num_triangles()));
		const RectF& r = p.boundingRect();
		text += U" rect " + PointText(r.pos) + PointText(r.size);
		return text;
	}

	[[nodiscard]] inline String ListText(const Shape2D& s)
	{
		String text = U"vertices " + PointsText(s.vertices()) + U" indices";
		for (const TriangleIndex& t : s.indices())
		{
			text += U" (" + ScriptText(static_cast<uint64>(t.i0)) + U", " + ScriptText(static_cast<uint64>(t.i1)) + U", " +
			        ScriptText(static_cast<uint64>(t.i2)) + U")";
		}
		return text;
	}

	// Size, ring flag and every segment's control points.
	[[nodiscard]] inline String ListText(const Spline2D& s)
	{
		String text = U"size " + ScriptText(static_cast<uint64>(s.size())) + U" ring " + ScriptText(s.isRing());
		for (size_t i = 0; i < s.size(); ++i)
		{
			const Spline2D::Segment& segment = s.segment(i);
			text += U" [";
			for (int k = 0; k < 4; ++k)
			{
				text += PointText(Vec2{segment.x[k], segment.y[k]});
			}
			text += U"]";
		}
		return text;
	}

	// Runs "<type> main() { <body> }" (an expression without ';' is returned) and formats the returned T.
	template <class T>
	[[nodiscard]] String RunValue(const std::string& type, const std::string& body, const std::string& prelude = {})
	{
		const std::string code = prelude + type + " main() { " +
		                         ((body.find(';') != std::string::npos) ? body : ("return " + body + ";")) + " }";
		return RunScript(TextCodec::FromUTF8(code), TextCodec::FromUTF8(type),
		                 [](const void* object) { return ListText(*static_cast<const T*>(object)); });
	}

	// Runs a body returning a scalar or String (an expression without ';' is returned).
	[[nodiscard]] inline String RunScalar(const std::string& type, const std::string& body, const std::string& prelude = {})
	{
		const std::string code = prelude + type + " main() { " +
		                         ((body.find(';') != std::string::npos) ? body : ("return " + body + ";")) + " }";
		return RunScript(TextCodec::FromUTF8(code));
	}

	// What a call does in C++, as the runner writes it for a script returning 0 after the same call.
	template <class Call>
	[[nodiscard]] String OutcomeText(Call&& call)
	{
		try
		{
			call();
			return ScriptText(int64{0});
		}
		catch (const Error& error)
		{
			return U"exception: " + String{error.what()};
		}
		catch (const std::exception& error)
		{
			return U"exception: " + TextCodec::FromUTF8(error.what());
		}
	}

	[[nodiscard]] inline String ExceptionText(const std::string& text)
	{
		return U"exception: " + TextCodec::FromUTF8(text);
	}
}
