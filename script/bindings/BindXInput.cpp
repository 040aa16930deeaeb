#include <cstddef>
#include <limits>
#include <new>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/Wrappers.hpp"
#include "script/containers/ScriptOptional.hpp"
#include "zlv/XInput.hpp"

// The game controllers of the four XInput users: the vibration record, each user's state with its buttons, triggers
// and sticks, and the global XInput through which a script reaches a user as XInput(userIndex).
namespace zlv::ScriptBinding
{
	namespace
	{
		static_assert((sizeof(XInputVibration) == 16) && (offsetof(XInputVibration, rightMotor) == 8));

		// The whole index reaches the engine, which answers its disconnected record for every index past the last
		// user: a narrowed index would make 2^32 + 1 reach user 1.
		const XInput_impl& XInput_helper_opCall(const uint64 userIndex, const XInput_helper* self)
		{
			return (*self)(static_cast<size_t>(userIndex));
		}

		// The engine's helper holds nothing: the script's constant is one in a word of its own, as scripts read it.
		constexpr WordConstant<XInput_helper> XInputConstant{};

		// An index past 32 bits names no user (rather than the user its low bits would).
		void XInput_impl_Construct(const uint64 userIndex, void* memory)
		{
			constexpr uint64 Last = std::numeric_limits<uint32>::max();
			new (memory) XInput_impl(static_cast<uint32>((userIndex < Last) ? userIndex : Last));
		}

		// The direction as a script Optional<int32>, made in the return slot. Through the generic convention: the
		// optional is a class with a destructor, returned through memory.
		template <Optional<int32> (XInput_impl::*Direction)(double) const>
		void XInput_impl_Direction(asIScriptGeneric* generic)
		{
			const auto* self = static_cast<const XInput_impl*>(generic->GetObject());
			const double threshold = generic->GetArgDouble(0);
			const Optional<int32> direction = (self->*Direction)(threshold);
			asITypeInfo* type = generic->GetEngine()->GetTypeInfoByDecl("Optional<int32>");
			void* slot = generic->GetAddressOfReturnLocation();
			if (direction)
			{
				const int32 value = *direction;
				new (slot) ScriptOptional(&value, type);
			}
			else
			{
				new (slot) ScriptOptional(type);
			}
		}
	}

	void BindXInput(asIScriptEngine* engine)
	{
		constexpr asDWORD OBJLAST = asCALL_CDECL_OBJLAST;
		constexpr asDWORD THIS = asCALL_THISCALL;
		constexpr const char* V = "XInputVibration";
		constexpr const char* T = "XInput_impl";
		const asSFuncPtr leftD4 = asFUNCTION(XInput_impl_Direction<&XInput_impl::leftThumbD4>);
		const asSFuncPtr leftD8 = asFUNCTION(XInput_impl_Direction<&XInput_impl::leftThumbD8>);
		const asSFuncPtr rightD4 = asFUNCTION(XInput_impl_Direction<&XInput_impl::rightThumbD4>);
		const asSFuncPtr rightD8 = asFUNCTION(XInput_impl_Direction<&XInput_impl::rightThumbD8>);

		const Row rows[] = {
		    ObjectProperty(V, "double leftMotor", offsetof(XInputVibration, leftMotor)),
		    ObjectProperty(V, "double rightMotor", offsetof(XInputVibration, rightMotor)),
		    Behaviour(V, asBEHAVE_CONSTRUCT, "void f()", DefaultConstructor<XInputVibration>(), OBJLAST),

		    Method("XInput_helper", "const XInput_impl& opCall(size_t) const",
		           asFUNCTIONPR(XInput_helper_opCall, (uint64, const XInput_helper*), const XInput_impl&), OBJLAST),
		    GlobalProperty("const XInput_helper XInput", &XInputConstant.value),

		    ObjectProperty(T, "uint32 playerIndex", offsetof(XInput_impl, playerIndex)),
		    ObjectProperty(T, "Input buttonUp", offsetof(XInput_impl, buttonUp)),
		    ObjectProperty(T, "Input buttonDown", offsetof(XInput_impl, buttonDown)),
		    ObjectProperty(T, "Input buttonLeft", offsetof(XInput_impl, buttonLeft)),
		    ObjectProperty(T, "Input buttonRight", offsetof(XInput_impl, buttonRight)),
		    ObjectProperty(T, "Input buttonStart", offsetof(XInput_impl, buttonStart)),
		    ObjectProperty(T, "Input buttonMenu", offsetof(XInput_impl, buttonMenu)),
		    ObjectProperty(T, "Input buttonBack", offsetof(XInput_impl, buttonBack)),
		    ObjectProperty(T, "Input buttonView", offsetof(XInput_impl, buttonView)),
		    ObjectProperty(T, "Input buttonLThumb", offsetof(XInput_impl, buttonLThumb)),
		    ObjectProperty(T, "Input buttonRThumb", offsetof(XInput_impl, buttonRThumb)),
		    ObjectProperty(T, "Input buttonLB", offsetof(XInput_impl, buttonLB)),
		    ObjectProperty(T, "Input buttonRB", offsetof(XInput_impl, buttonRB)),
		    ObjectProperty(T, "Input buttonA", offsetof(XInput_impl, buttonA)),
		    ObjectProperty(T, "Input buttonB", offsetof(XInput_impl, buttonB)),
		    ObjectProperty(T, "Input buttonX", offsetof(XInput_impl, buttonX)),
		    ObjectProperty(T, "Input buttonY", offsetof(XInput_impl, buttonY)),
		    ObjectProperty(T, "double leftTrigger", offsetof(XInput_impl, leftTrigger)),
		    ObjectProperty(T, "double rightTrigger", offsetof(XInput_impl, rightTrigger)),
		    ObjectProperty(T, "double leftThumbX", offsetof(XInput_impl, leftThumbX)),
		    ObjectProperty(T, "double leftThumbY", offsetof(XInput_impl, leftThumbY)),
		    ObjectProperty(T, "double rightThumbX", offsetof(XInput_impl, rightThumbX)),
		    ObjectProperty(T, "double rightThumbY", offsetof(XInput_impl, rightThumbY)),

		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(size_t) explicit",
		              asFUNCTIONPR(XInput_impl_Construct, (uint64, void*), void), OBJLAST),
		    Method(T, "bool isConnected() const", asMETHODPR(XInput_impl, isConnected, () const, bool), THIS),
		    Method(T, "bool opImplConv() const", asMETHODPR(XInput_impl, isConnected, () const, bool), THIS),
		    Method(T, "Optional<int32> leftThumbD4(double threshold = 0.2) const", leftD4, asCALL_GENERIC),
		    Method(T, "Optional<int32> leftThumbD8(double threshold = 0.2) const", leftD8, asCALL_GENERIC),
		    Method(T, "Optional<int32> rightThumbD4(double threshold = 0.2) const", rightD4, asCALL_GENERIC),
		    Method(T, "Optional<int32> rightThumbD8(double threshold = 0.2) const", rightD8, asCALL_GENERIC),
		    Method(T, "void setVibration(const XInputVibration& in) const",
		           asMETHODPR(XInput_impl, setVibration, (const XInputVibration&) const, void), THIS),
		    Method(T, "const XInputVibration& getVibration() const",
		           asMETHODPR(XInput_impl, getVibration, () const, const XInputVibration&), THIS),
		    Method(T, "void stopVibration() const", asMETHODPR(XInput_impl, stopVibration, () const, void), THIS),
		    Method(T, "void pauseVibration() const", asMETHODPR(XInput_impl, pauseVibration, () const, void), THIS),
		    Method(T, "void resumeVibration() const", asMETHODPR(XInput_impl, resumeVibration, () const, void), THIS),
		};
		static_assert(std::size(rows) == 3 + 2 + 23 + 1 + 11, "vibration, XInput, 23 state fields, constructor, 11 methods");
		Apply(engine, rows);
	}
}
