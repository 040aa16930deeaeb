/*
 * Collects rows that pair a script declaration with a C++ function and hands them to the script
 * engine in one step at the end. The small functions ahead of the table give templates and calls
 * with an optional argument one concrete signature each, so that a plain function pointer can be
 * bound. Rows for several types come from a tuple of type and script name, over which the table
 * runs a generic lambda. Order matters: the Math namespace row comes first and the empty one last.
 * The spring functions keep no state of their own; the velocity lives in the caller's variable and
 * is passed by reference.
 */
#include <cstring>
#include <tuple>
#include <type_traits>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/TypeRows.hpp"
#include "zlv/Math.hpp"

// Interpolation in the script namespace Math: Lerp over numbers, vectors, colours and shapes, its inverse, angle
// and exponential interpolation, the linear remapping and the frame-rate independent damping (both named Damp), and
// the critically damped spring SmoothDamp, whose time step defaults to the scene's frame time at the call site.
namespace zlv::ScriptBinding
{
	namespace ScriptInterpolation
	{
		// (b - a) * t + a for each double of a type made of doubles only, in declared order.
		template <class T>
		T LerpFields(const T& a, const T& b, const double t)
		{
			// This only proves that the size is a whole number of doubles, not that the fields are
			// doubles: four 32-bit integers would pass too. A type added to the Lerp list
			// therefore has to be checked by hand.
			static_assert(sizeof(T) % sizeof(double) == 0);
			constexpr size_t Count = sizeof(T) / sizeof(double);
			double x[Count];
			double y[Count];
			// memcpy reads the fields as doubles without a pointer cast that would break the
			// aliasing rules.
			std::memcpy(x, &a, sizeof(T));
			std::memcpy(y, &b, sizeof(T));
			for (size_t i = 0; i < Count; ++i)
			{
				// t is not clamped: from 10 to 20, t = 0.25 gives 10 * 0.25 + 10 = 12.5, and t =
				// 1.5 runs past the end to 25.
				x[i] = (y[i] - x[i]) * t + x[i];
			}
			T result;
			std::memcpy(static_cast<void*>(&result), x, sizeof(T));
			return result;
		}

		// Colour channels are integers: Color's own lerp rounds them.
		template <class T>
		T Lerp(const T& a, const T& b, const double t)
		{
			// The branch not taken is never instantiated, so Color stays clear of the all-doubles
			// rule and the other types need no lerp member for this.
			if constexpr (std::is_same_v<T, Color>)
			{
				return a.lerp(b, t);
			}
			else
			{
				return LerpFields(a, b, t);
			}
		}

		// Picks the five-argument overload of Math::Damp; the four-argument one is bound further
		// down under the same script name. The value and its source range come first, the target
		// range last.
		double Remap(const double value, const double a, const double b, const double& from, const double& to)
		{
			return Math::Damp(value, a, b, from, to);
		}

		template <class V>
		V RemapVector(const double value, const double a, const double b, const V& from, const V& to)
		{
			return Math::Damp(value, a, b, from, to);
		}

		// The ScriptNone argument is never read. It only gives this overload its own signature,
		// and the engine receives none as the speed limit.
		double SmoothDampFree(const double from, const double to, double& velocity, const double smoothTime, ScriptNone,
		                      const double deltaTime)
		{
			return Math::SmoothDamp(from, to, velocity, smoothTime, none, deltaTime);
		}

		// Wraps the plain number, so a maxSpeed of 0 reaches the engine as a limit of 0 and not as
		// no limit.
		double SmoothDampLimited(const double from, const double to, double& velocity, const double smoothTime,
		                         const double maxSpeed, const double deltaTime)
		{
			return Math::SmoothDamp(from, to, velocity, smoothTime, Optional<double>{maxSpeed}, deltaTime);
		}

		template <class V>
		V SmoothDampFreeVector(const V& from, const V& to, V& velocity, const double smoothTime, ScriptNone,
		                       const double deltaTime)
		{
			return Math::SmoothDamp(from, to, velocity, smoothTime, none, deltaTime);
		}

		template <class V>
		V SmoothDampLimitedVector(const V& from, const V& to, V& velocity, const double smoothTime, const double maxSpeed,
		                          const double deltaTime)
		{
			return Math::SmoothDamp(from, to, velocity, smoothTime, Optional<double>{maxSpeed}, deltaTime);
		}
	}

	void BindInterpolation(asIScriptEngine* engine)
	{
		using namespace ScriptInterpolation;
		// An entry added here gets its own Lerp row. Apart from Color, the types go through
		// LerpFields and must consist of doubles only.
		const std::tuple lerped{
		    Named<Vec2>{"Vec2"},       Named<Vec3>{"Vec3"},     Named<Vec4>{"Vec4"},       Named<Color>{"Color"},
		    Named<ColorF>{"ColorF"},   Named<HSV>{"HSV"},       Named<Line>{"Line"},       Named<RectF>{"RectF"},
		    Named<Circle>{"Circle"},   Named<Ellipse>{"Ellipse"}, Named<Triangle>{"Triangle"}, Named<Quad>{"Quad"},
		};
		const std::tuple vectors{Named<Vec2>{"Vec2"}, Named<Vec3>{"Vec3"}, Named<Vec4>{"Vec4"}};

		TypeRows table;
		table.add(Namespace("Math"));
		// The written-out pointer type selects one overload of Math::Lerp; a row without it works
		// only for a name that has a single function.
		table.add(Function<double (*)(double, double, double), &Math::Lerp>("double Lerp(double, double, double)"));
		table.forEach(lerped, [&]<class T>(const Named<T> type) {
			// For Vec2 the text becomes "Vec2 Lerp(const Vec2& in, const Vec2& in, double)".
			return Function<&Lerp<T>>(table.text("{0} Lerp(const {0}& in, const {0}& in, double)", type.name));
		});
		table.add(Function<&Math::InvLerp>("double InvLerp(double, double, double)"));
		table.add(Function<&Remap>("double Damp(double value, double a, double b, const double& in, const double& in)"));
		table.forEach(vectors, [&]<class V>(const Named<V> type) {
			return Function<&RemapVector<V>>(
			    table.text("{0} Damp(double value, double a, double b, const {0}& in, const {0}& in)", type.name));
		});
		table.add(Function<&Math::LerpAngle>("double LerpAngle(double, double, double)"));
		table.add(Function<&Math::Eerp>("double Eerp(double, double, double)"));
		table.add(Function<double (*)(double, double, double, double), &Math::Damp>("double Damp(double, double, double, double)"));
		table.forEach(vectors, [&]<class V>(const Named<V> type) {
			return Function<V (*)(const V&, const V&, double, double), &Math::Damp>(
			    table.text("{0} Damp(const {0}& in, const {0}& in, double, double)", type.name));
		});
		// Only this form can be called without a fifth argument: SmoothDamp(x, 100, v, 0.5) lands
		// here, while SmoothDamp(x, 100, v, 0.5, 300) takes the limited form below.
		table.add(Function<&SmoothDampFree>("double SmoothDamp(double from, double to, double& inout velocity, double smoothTime, "
		                                    "None_t = unspecified, double deltaTime = Scene::DeltaTime())"));
		table.add(Function<&SmoothDampLimited>("double SmoothDamp(double from, double to, double& inout velocity, double smoothTime, "
		                                       "double maxSpeed, double deltaTime = Scene::DeltaTime())"));
		// Unlike the lambdas above, this one returns no row but adds two itself, which makes six
		// rows for the three vector types.
		table.forEach(vectors, [&]<class V>(const Named<V> type) {
			table.add(Function<&SmoothDampFreeVector<V>>(
			    table.text("{0} SmoothDamp(const {0}& in from, const {0}& in to, {0}& inout velocity, double smoothTime, "
			               "None_t = unspecified, double deltaTime = Scene::DeltaTime())",
			               type.name)));
			table.add(Function<&SmoothDampLimitedVector<V>>(
			    table.text("{0} SmoothDamp(const {0}& in from, const {0}& in to, {0}& inout velocity, double smoothTime, "
			               "double maxSpeed, double deltaTime = Scene::DeltaTime())",
			               type.name)));
		});
		// Leaves the Math namespace again, so that later registrations do not end up in it.
		table.add(Namespace(""));
		table.apply(engine);
	}
}
