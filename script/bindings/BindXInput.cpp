#include <cstddef>
#include <limits>
#include <new>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ScriptTypes.hpp"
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
		const ClassRows<XInputVibration> vibration{"XInputVibration"};
		const ClassRows<XInput_helper> helper{"XInput_helper"};
		const ClassRows<XInput_impl> state{"XInput_impl"};

		const Row rows[] = {
		    vibration.property("double leftMotor", offsetof(XInputVibration, leftMotor)),
		    vibration.property("double rightMotor", offsetof(XInputVibration, rightMotor)),
		    vibration.constructor<>("void f()"),

		    helper.method<&XInput_helper_opCall>("const XInput_impl& opCall(size_t) const"),
		    GlobalProperty("const XInput_helper XInput", &XInputConstant.value),

		    state.property("uint32 playerIndex", offsetof(XInput_impl, playerIndex)),
		    state.property("Input buttonUp", offsetof(XInput_impl, buttonUp)),
		    state.property("Input buttonDown", offsetof(XInput_impl, buttonDown)),
		    state.property("Input buttonLeft", offsetof(XInput_impl, buttonLeft)),
		    state.property("Input buttonRight", offsetof(XInput_impl, buttonRight)),
		    state.property("Input buttonStart", offsetof(XInput_impl, buttonStart)),
		    state.property("Input buttonMenu", offsetof(XInput_impl, buttonMenu)),
		    state.property("Input buttonBack", offsetof(XInput_impl, buttonBack)),
		    state.property("Input buttonView", offsetof(XInput_impl, buttonView)),
		    state.property("Input buttonLThumb", offsetof(XInput_impl, buttonLThumb)),
		    state.property("Input buttonRThumb", offsetof(XInput_impl, buttonRThumb)),
		    state.property("Input buttonLB", offsetof(XInput_impl, buttonLB)),
		    state.property("Input buttonRB", offsetof(XInput_impl, buttonRB)),
		    state.property("Input buttonA", offsetof(XInput_impl, buttonA)),
		    state.property("Input buttonB", offsetof(XInput_impl, buttonB)),
		    state.property("Input buttonX", offsetof(XInput_impl, buttonX)),
		    state.property("Input buttonY", offsetof(XInput_impl, buttonY)),
		    state.property("double leftTrigger", offsetof(XInput_impl, leftTrigger)),
		    state.property("double rightTrigger", offsetof(XInput_impl, rightTrigger)),
		    state.property("double leftThumbX", offsetof(XInput_impl, leftThumbX)),
		    state.property("double leftThumbY", offsetof(XInput_impl, leftThumbY)),
		    state.property("double rightThumbX", offsetof(XInput_impl, rightThumbX)),
		    state.property("double rightThumbY", offsetof(XInput_impl, rightThumbY)),

		    state.behaviour<&XInput_impl_Construct>(asBEHAVE_CONSTRUCT, "void f(size_t) explicit"),
		    state.method<&XInput_impl::isConnected>("bool isConnected() const"),
		    state.method<&XInput_impl::isConnected>("bool opImplConv() const"),
		    state.method<&XInput_impl_Direction<&XInput_impl::leftThumbD4>>(
		        "Optional<int32> leftThumbD4(double threshold = 0.2) const"),
		    state.method<&XInput_impl_Direction<&XInput_impl::leftThumbD8>>(
		        "Optional<int32> leftThumbD8(double threshold = 0.2) const"),
		    state.method<&XInput_impl_Direction<&XInput_impl::rightThumbD4>>(
		        "Optional<int32> rightThumbD4(double threshold = 0.2) const"),
		    state.method<&XInput_impl_Direction<&XInput_impl::rightThumbD8>>(
		        "Optional<int32> rightThumbD8(double threshold = 0.2) const"),
		    state.method<&XInput_impl::setVibration>("void setVibration(const XInputVibration& in) const"),
		    state.method<&XInput_impl::getVibration>("const XInputVibration& getVibration() const"),
		    state.method<&XInput_impl::stopVibration>("void stopVibration() const"),
		    state.method<&XInput_impl::pauseVibration>("void pauseVibration() const"),
		    state.method<&XInput_impl::resumeVibration>("void resumeVibration() const"),
		};
		static_assert(std::size(rows) == 3 + 2 + 23 + 1 + 11, "vibration, XInput, 23 state fields, constructor, 11 methods");
		Apply(engine, rows);
	}
}
