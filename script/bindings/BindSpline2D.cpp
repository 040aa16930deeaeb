/*
 * Makes the engine's spline available to AngelScript as a value type. Members that concern the
 * whole curve are bound directly, while those that take a segment index go through wrappers that
 * call RequireSegment() before the engine. Four constructor wrappers cover the two point sources,
 * a script array or a LineString, each with or without a ring flag. In all wrappers the object or
 * its memory is the last parameter, after the script's own arguments.
 */
#include <new>
#include <stdexcept>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ScriptArrayConversion.hpp"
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
		// Compilation stops here if the engine class changes size.
		static_assert(sizeof(Spline2D) == 48);

		void Spline2D_Construct(const AngelScript::CScriptArray& points, const double tension, void* memory)
		{
			// The converted array is a temporary that lasts until the constructor is done.
			new (memory) Spline2D(FromScriptArray<Vec2>(points), tension);
		}

		void Spline2D_Construct(const LineString& points, const double tension, void* memory)
		{
			// A LineString is already an engine type, so it is passed on without conversion.
			new (memory) Spline2D(points, tension);
		}

		void Spline2D_Construct(const AngelScript::CScriptArray& points, const bool closeRing, const double tension,
		                        void* memory)
		{
			// Scripts pass a plain bool, while the engine wants the flag as its own type,
			// CloseRing. On the script side the second argument's type decides: Spline2D(points,
			// true) sets the ring flag and leaves the tension at 0.0, and Spline2D(points, 0.5)
			// sets the tension.
			new (memory) Spline2D(FromScriptArray<Vec2>(points), CloseRing{closeRing}, tension);
		}

		void Spline2D_Construct(const LineString& points, const bool closeRing, const double tension, void* memory)
		{
			new (memory) Spline2D(points, CloseRing{closeRing}, tension);
		}

		// Gives scripts an implicit conversion to bool that is true when the spline has segments.
		bool Spline2D_opImplConv(const Spline2D* self)
		{
			return not self->isEmpty();
		}

		void RequireSegment(const Spline2D* self, const size_t i, const char* text)
		{
			// With 3 segments the indices 0 to 2 pass and 3 throws; an empty spline refuses them
			// all. The index is unsigned, so a negative number converted by the script becomes a
			// huge one and is refused too. The exception leaves the wrapper before the engine
			// member is reached.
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

		// Measures a whole segment; the form below measures the part between two parameters.
		double Spline2D_length(const size_t i, const double maxError, const Spline2D* self)
		{
			RequireSegment(self, i, "Spline2D::length() index out of range");
			return self->length(i, maxError);
		}

		double Spline2D_lengthBetween(const size_t i, const double t0, const double t1, const double maxError,
		                              const Spline2D* self)
		{
			// The text matches that of the whole-segment form because scripts call both length().
			RequireSegment(self, i, "Spline2D::length() index out of range");
			return self->length(i, t0, t1, maxError);
		}

		Vec2 Spline2D_position(const size_t i, const double t, const Spline2D* self)
		{
			// The test covers the segment index; `t` is passed to the engine as it came.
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
			// The message carries the script's name for the function, so the author of the script
			// can find the call. The extra double argument is what separates it from the bounding
			// rectangle of the same name.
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
		const ClassRows<Spline2D> spline{"Spline2D"};
		using AngelScript::CScriptArray;
		// The constructor wrappers share a C++ name and are told apart by pointer type; the
		// segment wrappers have names of their own and need none. For length() the number of
		// arguments decides: length(i, 0.5) sets the allowed error, while length(i, 0.0, 0.5)
		// measures a part of the segment with the default error. draw() has three forms, starting
		// with a colour, a number or a LineStyle. LineString, Polygon, LineStyle and the other
		// types named here must be registered before the rows are applied.
		const Row rows[] = {
		    spline.constructor<>("void f()"),
		    spline.copyConstructor("void f(const Spline2D& in)"),
		    spline.behaviour<void (*)(const CScriptArray&, double, void*), &Spline2D_Construct>(asBEHAVE_CONSTRUCT, "void f(const Array<Vec2>& in, double tension = 0.0) explicit"),
		    spline.behaviour<void (*)(const LineString&, double, void*), &Spline2D_Construct>(asBEHAVE_CONSTRUCT, "void f(const LineString& in, double tension = 0.0) explicit"),
		    spline.behaviour<void (*)(const CScriptArray&, bool, double, void*), &Spline2D_Construct>(asBEHAVE_CONSTRUCT, "void f(const Array<Vec2>& in, bool closeRing, double tension = 0.0) explicit"),
		    spline.behaviour<void (*)(const LineString&, bool, double, void*), &Spline2D_Construct>(asBEHAVE_CONSTRUCT, "void f(const LineString& in, bool closeRing, double tension = 0.0) explicit"),
		    spline.destructor("void f()"),

		    spline.method<Spline2D& (Spline2D::*)(const Spline2D&), &Spline2D::operator=>("Spline2D& opAssign(const Spline2D& in)"),
		    spline.method<size_t (Spline2D::*)() const, &Spline2D::size>("size_t size() const"),
		    spline.method<bool (Spline2D::*)() const, &Spline2D::isEmpty>("bool isEmpty() const"),
		    spline.method<&Spline2D_opImplConv>("bool opImplConv() const"),
		    spline.method<bool (Spline2D::*)() const, &Spline2D::isRing>("bool isRing() const"),
		    spline.method<void (Spline2D::*)(), &Spline2D::clear>("void clear()"),
		    spline.method<&Spline2D_fastBoundingRect>("RectF fastBoundingRect(size_t) const"),
		    spline.method<&Spline2D_boundingRect>("RectF boundingRect(size_t) const"),
		    // The default error is written as a quotient: the script compiler reads the decimal 0.01 one unit off.
		    spline.method<&Spline2D_length>("double length(size_t i, double maxError = 1.0 / 100) const"),
		    spline.method<&Spline2D_lengthBetween>("double length(size_t i, double t0, double t1, double maxError = 1.0 / 100) const"),
		    spline.method<&Spline2D_position>("Vec2 position(size_t, double) const"),
		    spline.method<&Spline2D_velocity>("Vec2 velocity(size_t, double) const"),
		    spline.method<&Spline2D_secondDerivative>("Vec2 boundingRect(size_t, double) const"),
		    spline.method<&Spline2D_curvature>("double curvature(size_t, double) const"),
		    spline.method<LineString (Spline2D::*)(int32) const, &Spline2D::asLineString>("LineString asLineString(int32 quality = 24) const"),
		    spline.method<Polygon (Spline2D::*)(double, int32, int32) const, &Spline2D::calculateRoundBuffer>("Polygon calculateRoundBuffer(double distance, int32 quality = 24, int32 bufferQuality = 24) const"),
		    spline.method<const Spline2D& (Spline2D::*)(const ColorF&, int32) const, &Spline2D::draw>("const Spline2D& draw(const ColorF& in = Palette::White, int32 quality = 24) const"),
		    spline.method<const Spline2D& (Spline2D::*)(double, const ColorF&, int32) const, &Spline2D::draw>("const Spline2D& draw(double, const ColorF& in = Palette::White, int32 quality = 24) const"),
		    spline.method<const Spline2D& (Spline2D::*)(const LineStyle&, double, const ColorF&, int32) const, &Spline2D::draw>("const Spline2D& draw(const LineStyle& in, double, const ColorF& in = Palette::White, int32 quality = 24) "
		           "const"),
		    spline.method<void (Spline2D::*)(Spline2D&), &Spline2D::swap>("void swap(Spline2D& inout)"),
		};
		Apply(engine, rows);
	}
}
