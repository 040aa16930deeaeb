#include <new>
#include <stdexcept>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ScriptArrayConversion.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/LineString.hpp"
#include "zlv/Polygon.hpp"
#include "zlv/Rect.hpp"
#include "zlv/Spline2D.hpp"

// Spline2D: a Catmull-Rom spline kept as cubic segments. The engine's per-segment members trust their index; the
// script's forms test it against size() first, so a script never reads past the segments.
namespace zlv::ScriptBinding
{
	namespace
	{
		static_assert(sizeof(Spline2D) == 48);

		void Spline2D_Construct(const AngelScript::CScriptArray& points, const double tension, void* memory)
		{
			new (memory) Spline2D(FromScriptArray<Vec2>(points), tension);
		}

		void Spline2D_Construct(const LineString& points, const double tension, void* memory)
		{
			new (memory) Spline2D(points, tension);
		}

		void Spline2D_Construct(const AngelScript::CScriptArray& points, const bool closeRing, const double tension,
		                        void* memory)
		{
			new (memory) Spline2D(FromScriptArray<Vec2>(points), CloseRing{closeRing}, tension);
		}

		void Spline2D_Construct(const LineString& points, const bool closeRing, const double tension, void* memory)
		{
			new (memory) Spline2D(points, CloseRing{closeRing}, tension);
		}

		bool Spline2D_opImplConv(const Spline2D* self)
		{
			return not self->isEmpty();
		}

		void RequireSegment(const Spline2D* self, const size_t i, const char* text)
		{
			if (i >= self->size())
			{
				throw std::out_of_range(text);
			}
		}

		RectF Spline2D_fastBoundingRect(const size_t i, const Spline2D* self)
		{
			RequireSegment(self, i, "Spline2D::fastBoundingRect() index out of range");
			return self->fastBoundingRect(i);
		}

		RectF Spline2D_boundingRect(const size_t i, const Spline2D* self)
		{
			RequireSegment(self, i, "Spline2D::boundingRect() index out of range");
			return self->boundingRect(i);
		}

		double Spline2D_length(const size_t i, const double maxError, const Spline2D* self)
		{
			RequireSegment(self, i, "Spline2D::length() index out of range");
			return self->length(i, maxError);
		}

		double Spline2D_lengthBetween(const size_t i, const double t0, const double t1, const double maxError,
		                              const Spline2D* self)
		{
			RequireSegment(self, i, "Spline2D::length() index out of range");
			return self->length(i, t0, t1, maxError);
		}

		Vec2 Spline2D_position(const size_t i, const double t, const Spline2D* self)
		{
			RequireSegment(self, i, "Spline2D::position() index out of range");
			return self->position(i, t);
		}

		Vec2 Spline2D_velocity(const size_t i, const double t, const Spline2D* self)
		{
			RequireSegment(self, i, "Spline2D::velocity() index out of range");
			return self->velocity(i, t);
		}

		// Scripts know the second derivative by the name boundingRect.
		Vec2 Spline2D_secondDerivative(const size_t i, const double t, const Spline2D* self)
		{
			RequireSegment(self, i, "Spline2D::boundingRect() index out of range");
			return self->secondDerivative(i, t);
		}

		double Spline2D_curvature(const size_t i, const double t, const Spline2D* self)
		{
			RequireSegment(self, i, "Spline2D::curvature() index out of range");
			return self->curvature(i, t);
		}
	}

	void BindSpline2D(asIScriptEngine* engine)
	{
		constexpr const char* Type = "Spline2D";
		using AngelScript::CScriptArray;
		const Row rows[] = {
		    Behaviour(Type, asBEHAVE_CONSTRUCT, "void f()", DefaultConstructor<Spline2D>(), asCALL_CDECL_OBJLAST),
		    Behaviour(Type, asBEHAVE_CONSTRUCT, "void f(const Spline2D& in)", CopyConstructor<Spline2D>(), asCALL_CDECL_OBJLAST),
		    Behaviour(Type, asBEHAVE_CONSTRUCT, "void f(const Array<Vec2>& in, double tension = 0.0) explicit",
		              asFUNCTIONPR(Spline2D_Construct, (const CScriptArray&, double, void*), void), asCALL_CDECL_OBJLAST),
		    Behaviour(Type, asBEHAVE_CONSTRUCT, "void f(const LineString& in, double tension = 0.0) explicit",
		              asFUNCTIONPR(Spline2D_Construct, (const LineString&, double, void*), void), asCALL_CDECL_OBJLAST),
		    Behaviour(Type, asBEHAVE_CONSTRUCT, "void f(const Array<Vec2>& in, bool closeRing, double tension = 0.0) explicit",
		              asFUNCTIONPR(Spline2D_Construct, (const CScriptArray&, bool, double, void*), void),
		              asCALL_CDECL_OBJLAST),
		    Behaviour(Type, asBEHAVE_CONSTRUCT, "void f(const LineString& in, bool closeRing, double tension = 0.0) explicit",
		              asFUNCTIONPR(Spline2D_Construct, (const LineString&, bool, double, void*), void), asCALL_CDECL_OBJLAST),
		    Behaviour(Type, asBEHAVE_DESTRUCT, "void f()", Destructor<Spline2D>(), asCALL_CDECL_OBJLAST),

		    Method(Type, "Spline2D& opAssign(const Spline2D& in)", asMETHODPR(Spline2D, operator=, (const Spline2D&), Spline2D&),
		           asCALL_THISCALL),
		    Method(Type, "size_t size() const", asMETHODPR(Spline2D, size, () const, size_t), asCALL_THISCALL),
		    Method(Type, "bool isEmpty() const", asMETHODPR(Spline2D, isEmpty, () const, bool), asCALL_THISCALL),
		    Method(Type, "bool opImplConv() const", asFUNCTIONPR(Spline2D_opImplConv, (const Spline2D*), bool),
		           asCALL_CDECL_OBJLAST),
		    Method(Type, "bool isRing() const", asMETHODPR(Spline2D, isRing, () const, bool), asCALL_THISCALL),
		    Method(Type, "void clear()", asMETHODPR(Spline2D, clear, (), void), asCALL_THISCALL),
		    Method(Type, "RectF fastBoundingRect(size_t) const",
		           asFUNCTIONPR(Spline2D_fastBoundingRect, (size_t, const Spline2D*), RectF), asCALL_CDECL_OBJLAST),
		    Method(Type, "RectF boundingRect(size_t) const",
		           asFUNCTIONPR(Spline2D_boundingRect, (size_t, const Spline2D*), RectF), asCALL_CDECL_OBJLAST),
		    // The default error is written as a quotient: the script compiler reads the decimal 0.01 one unit off.
		    Method(Type, "double length(size_t i, double maxError = 1.0 / 100) const",
		           asFUNCTIONPR(Spline2D_length, (size_t, double, const Spline2D*), double), asCALL_CDECL_OBJLAST),
		    Method(Type, "double length(size_t i, double t0, double t1, double maxError = 1.0 / 100) const",
		           asFUNCTIONPR(Spline2D_lengthBetween, (size_t, double, double, double, const Spline2D*), double),
		           asCALL_CDECL_OBJLAST),
		    Method(Type, "Vec2 position(size_t, double) const",
		           asFUNCTIONPR(Spline2D_position, (size_t, double, const Spline2D*), Vec2), asCALL_CDECL_OBJLAST),
		    Method(Type, "Vec2 velocity(size_t, double) const",
		           asFUNCTIONPR(Spline2D_velocity, (size_t, double, const Spline2D*), Vec2), asCALL_CDECL_OBJLAST),
		    Method(Type, "Vec2 boundingRect(size_t, double) const",
		           asFUNCTIONPR(Spline2D_secondDerivative, (size_t, double, const Spline2D*), Vec2), asCALL_CDECL_OBJLAST),
		    Method(Type, "double curvature(size_t, double) const",
		           asFUNCTIONPR(Spline2D_curvature, (size_t, double, const Spline2D*), double), asCALL_CDECL_OBJLAST),
		    Method(Type, "LineString asLineString(int32 quality = 24) const",
		           asMETHODPR(Spline2D, asLineString, (int32) const, LineString), asCALL_THISCALL),
		    Method(Type, "Polygon calculateRoundBuffer(double distance, int32 quality = 24, int32 bufferQuality = 24) const",
		           asMETHODPR(Spline2D, calculateRoundBuffer, (double, int32, int32) const, Polygon), asCALL_THISCALL),
		    Method(Type, "const Spline2D& draw(const ColorF& in = Palette::White, int32 quality = 24) const",
		           asMETHODPR(Spline2D, draw, (const ColorF&, int32) const, const Spline2D&), asCALL_THISCALL),
		    Method(Type, "const Spline2D& draw(double, const ColorF& in = Palette::White, int32 quality = 24) const",
		           asMETHODPR(Spline2D, draw, (double, const ColorF&, int32) const, const Spline2D&), asCALL_THISCALL),
		    Method(Type,
		           "const Spline2D& draw(const LineStyle& in, double, const ColorF& in = Palette::White, int32 quality = 24) "
		           "const",
		           asMETHODPR(Spline2D, draw, (const LineStyle&, double, const ColorF&, int32) const, const Spline2D&),
		           asCALL_THISCALL),
		    Method(Type, "void swap(Spline2D& inout)", asMETHODPR(Spline2D, swap, (Spline2D&), void), asCALL_THISCALL),
		};
		Apply(engine, rows);
	}
}
