/*
 * Turns a script value, known only by its address and type id, into text appended to a shared
 * FormatState. Primitives are settled first from the id alone; everything else needs the type
 * information of the engine whose script is currently running. From there a handle is followed to
 * its object, an enum is written by name, and a type in the global namespace is looked up by name
 * in a table of typed readers. Whatever matches none of these gets a bracketed placeholder, so an
 * unknown type still leaves a visible trace in the text.
 */
#include "script/bindings/FormatValue.hpp"
#include <cstring>
#include <new>
#include <string_view>
#include <type_traits>
#include "script/bindings/Registration.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "zlv/Bezier2.hpp"
#include "zlv/Bezier3.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Circular.hpp"
#include "zlv/Color.hpp"
#include "zlv/Date.hpp"
#include "zlv/Duration.hpp"
#include "zlv/Ellipse.hpp"
#include "zlv/Line.hpp"
#include "zlv/LineString.hpp"
#include "zlv/Mat3x2.hpp"
#include "zlv/PointVector.hpp"
#include "zlv/Polygon.hpp"
#include "zlv/Quad.hpp"
#include "zlv/Rect.hpp"
#include "zlv/RoundRect.hpp"
#include "zlv/Stopwatch.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/Timer.hpp"
#include "zlv/Triangle.hpp"

namespace zlv::ScriptBinding
{
	namespace
	{
		// Script frames place values at 4-byte steps: plain values are copied out before they are read.
		template <class T>
		T Load(const void* value)
		{
			// T must be default constructible and bytewise-copyable; memcpy has no alignment
			// requirement, so `value` may lie at any address.
			T result;
			std::memcpy(static_cast<void*>(&result), value, sizeof(T));
			return result;
		}

		template <class T>
		void Plain(FormatState& state, const void* value)
		{
			FormatTo(state, Load<T>(value));
		}

		// Objects that can be copied bytewise are read from an aligned copy too (the engine's FormatTo is built with
		// every sanitizer check); the others are read where they are.
		template <class T>
		void Object(FormatState& state, const void* value)
		{
			// A bytewise copy of a type that owns storage would leave two objects claiming it, so
			// only trivially copyable types take the copying branch. Unlike Load, this branch
			// needs no default constructor.
			if constexpr (std::is_trivially_copyable_v<T>)
			{
				alignas(T) unsigned char bytes[sizeof(T)];
				std::memcpy(bytes, value, sizeof(T));
				FormatTo(state, *std::launder(reinterpret_cast<const T*>(bytes)));
			}
			else
			{
				FormatTo(state, *static_cast<const T*>(value));
			}
		}

		void FormatChar(FormatState& state, const void* value)
		{
			// Appended as a character: going through an integer form would write its code instead.
			state.string.push_back(Load<char32>(value));
		}

		void FormatNone(FormatState& state, const void*)
		{
			state.string.append(U"none");
		}

		void FormatCircular(FormatState& state, const void* value)
		{
			const Circular c = Load<Circular>(value);
			// Borrows the Vec2 form: r first, then theta, as stored and without conversion to x
			// and y.
			FormatTo(state, Vec2{c.r, c.theta});
		}

		void FormatOffsetCircular(FormatState& state, const void* value)
		{
			const OffsetCircular c = Load<OffsetCircular>(value);
			// Center x, center y, r and theta, in the Vec4 form.
			FormatTo(state, Vec4{c.center.x, c.center.y, c.r, c.theta});
		}

		struct Form
		{
			std::string_view name;
			void (*append)(FormatState& state, const void* value);
		};

		// Each name must pair with the C++ type registered under it, since the reader casts the
		// address without any check. The first match wins.
		const Form Forms[] = {
		    {"String", &Object<String>},
		    {"char32", &FormatChar},
		    {"None_t", &FormatNone},
		    {"Duration", &Plain<Duration>},
		    {"Date", &Plain<Date>},
		    {"DateTime", &Plain<DateTime>},
		    {"Stopwatch", &Object<Stopwatch>},
		    {"VariableSpeedStopwatch", &Object<VariableSpeedStopwatch>},
		    {"Timer", &Object<Timer>},
		    {"Color", &Plain<Color>},
		    {"ColorF", &Plain<ColorF>},
		    {"HSV", &Plain<HSV>},
		    {"Point", &Plain<Point>},
		    {"Float2", &Plain<Float2>},
		    {"Vec2", &Plain<Vec2>},
		    {"Float3", &Plain<Float3>},
		    {"Vec3", &Plain<Vec3>},
		    {"Float4", &Plain<Float4>},
		    {"Vec4", &Plain<Vec4>},
		    {"Circular", &FormatCircular},
		    {"OffsetCircular", &FormatOffsetCircular},
		    {"Mat3x2", &Plain<Mat3x2>},
		    {"Bezier2", &Plain<Bezier2>},
		    {"Bezier3", &Plain<Bezier3>},
		    {"Line", &Plain<Line>},
		    {"Rect", &Plain<Rect>},
		    {"RectF", &Plain<RectF>},
		    {"Circle", &Plain<Circle>},
		    {"Ellipse", &Plain<Ellipse>},
		    {"Triangle", &Plain<Triangle>},
		    {"Quad", &Plain<Quad>},
		    {"RoundRect", &Plain<RoundRect>},
		    {"Polygon", &Object<Polygon>},
		    {"LineString", &Object<LineString>},
		};

		bool FormatPrimitive(FormatState& state, const void* value, const int typeId)
		{
			switch (typeId)
			{
			// Counts as handled but writes nothing, and `value` is not read.
			case asTYPEID_VOID:
				return true;
			case asTYPEID_BOOL:
				FormatTo(state, Load<bool>(value));
				return true;
			case asTYPEID_INT8:
				FormatTo(state, Load<int8>(value));
				return true;
			case asTYPEID_INT16:
				FormatTo(state, Load<int16>(value));
				return true;
			case asTYPEID_INT32:
				FormatTo(state, Load<int32>(value));
				return true;
			case asTYPEID_INT64:
				FormatTo(state, Load<int64>(value));
				return true;
			case asTYPEID_UINT8:
				FormatTo(state, Load<uint8>(value));
				return true;
			case asTYPEID_UINT16:
				FormatTo(state, Load<uint16>(value));
				return true;
			case asTYPEID_UINT32:
				FormatTo(state, Load<uint32>(value));
				return true;
			case asTYPEID_UINT64:
				FormatTo(state, Load<uint64>(value));
				return true;
			case asTYPEID_FLOAT:
				FormatTo(state, Load<float>(value));
				return true;
			case asTYPEID_DOUBLE:
				FormatTo(state, Load<double>(value));
				return true;
			default:
				// Not a primitive: nothing has been appended, so the caller can go on with the
				// type lookup.
				return false;
			}
		}

		void FormatEnum(FormatState& state, const asITypeInfo* type, const void* value)
		{
			// The value is read as 32 bits. If no enumerator matches, the text ends after "::".
			const int32 number = Load<int32>(value);
			state.string.append(TextCodec::FromAscii(type->GetName()));
			state.string.append(U"::");
			// The last of several names sharing a value wins.
			for (asUINT i = type->GetEnumValueCount(); i-- > 0;)
			{
				int enumValue = 0;
				const char* name = type->GetEnumValueByIndex(i, &enumValue);
				if ((name != nullptr) && (enumValue == number))
				{
					state.string.append(TextCodec::FromAscii(name));
					break;
				}
			}
		}
	}

	void FormatValueTo(FormatState& state, const void* value, int typeId)
	{
		if (FormatPrimitive(state, value, typeId))
		{
			return;
		}

		// Outside a running script there is no active context, so anything but a primitive ends in
		// the "?" placeholder below.
		asIScriptContext* context = asGetActiveContext();
		asIScriptEngine* engine = (context != nullptr) ? context->GetEngine() : nullptr;
		const asITypeInfo* type = (engine != nullptr) ? engine->GetTypeInfoById(typeId) : nullptr;
		if (type == nullptr)
		{
			state.string.append(U"[? value (Format not implemented)]");
			return;
		}

		// For a handle, `value` is the address of the pointer, not of the object. It is followed
		// once here, before the enum and table steps, which expect the object's own address.
		if ((typeId & asTYPEID_OBJHANDLE) != 0)
		{
			value = *static_cast<const void* const*>(value);
			if (value == nullptr)
			{
				state.string.append(U"null");
				return;
			}
		}

		const std::string_view name = type->GetName();
		const char* nameSpace = type->GetNamespace();
		// Tested before the namespace, so enums declared inside a namespace are written by name
		// too.
		if ((type->GetFlags() & asOBJ_ENUM) != 0)
		{
			FormatEnum(state, type, value);
			return;
		}
		// A type in a namespace may share a name with a table entry, say a script's own Rect, and
		// reading it as the engine's type would misread its memory.
		if ((nameSpace == nullptr) || (*nameSpace == '\0'))
		{
			for (const Form& form : Forms)
			{
				if (form.name == name)
				{
					form.append(state, value);
					return;
				}
			}
		}

		// For example, a template type named Grid gives "[Grid<> value (Format not implemented)]";
		// its subtypes are not listed.
		state.string.append(U"[");
		state.string.append(TextCodec::FromAscii(name));
		if ((type->GetFlags() & asOBJ_TEMPLATE) != 0)
		{
			state.string.append(U"<>");
		}
		state.string.append(U" value (Format not implemented)]");
	}

	String FormatValueByTypeId(const void* const* values, const int* typeIds, const std::size_t count)
	{
		// One state serves all the values, so their texts join with no separator and a count of 0
		// gives an empty string.
		FormatState state;
		state.decimalPlaces = 5;
		for (std::size_t i = 0; i < count; ++i)
		{
			FormatValueTo(state, values[i], typeIds[i]);
		}
		// A member of a local is not moved implicitly on return; without the move the whole text
		// would be copied.
		return std::move(state.string);
	}
}
