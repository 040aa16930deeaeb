/*
 * Registers the mouse buttons as global constants read in place, and three functions in the script
 * namespace Mouse, through one table.
 */
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/InputArray.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "zlv/Mouse.hpp"

// The mouse buttons as Input constants, the buttons of this frame and the wheel.
namespace zlv::ScriptBinding
{
	namespace
	{
		// The script declaration returns a handle, so by AngelScript's convention the caller
		// receives a reference to the array and releases it when done.
		CScriptArray* Mouse_GetAllInputs()
		{
			return MakeInputArray(Mouse::GetAllInputs());
		}
	}

	void BindMouse(asIScriptEngine* engine)
	{
		const Row rows[] = {
		    GlobalProperty("const Input MouseL", &MouseL),
		    GlobalProperty("const Input MouseR", &MouseR),
		    GlobalProperty("const Input MouseM", &MouseM),
		    GlobalProperty("const Input MouseX1", &MouseX1),
		    GlobalProperty("const Input MouseX2", &MouseX2),
		    GlobalProperty("const Input MouseX3", &MouseX3),
		    GlobalProperty("const Input MouseX4", &MouseX4),
		    GlobalProperty("const Input MouseX5", &MouseX5),

		    Namespace("Mouse"),
		    Function<&Mouse_GetAllInputs>("Array<Input>@ GetAllInputs()"),
		    Function<&Mouse::Wheel>("double Wheel()"),
		    Function<&Mouse::WheelH>("double WheelH()"),
		    Namespace(""),
		};
		// The five are the three functions plus the two Namespace rows, giving 13 rows.
		static_assert(std::size(rows) == 8 + 5, "eight buttons and three functions in namespace Mouse");
		Apply(engine, rows);
	}
}
